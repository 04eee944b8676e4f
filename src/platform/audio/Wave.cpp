/*
 * Builds a whole WAV file in memory, a header of 44 bytes and then the samples, and writes it at
 * once. Numbers are put together byte by byte, so the result does not depend on the machine's byte
 * order.
 */
#include "platform/audio/Wave.h"

#include "platform/audio/SoundFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace hearthline {

namespace {

constexpr int kSampleBytes = 2;
constexpr int kFormatBytes = 16;
constexpr int kHeaderBytesAfterSize = 36;
constexpr int kUncompressed = 1;

void PutLittleEndian(std::string& bytes, long value, int count) {
    // The lowest byte goes first: 258 in two bytes becomes 2, then 1.
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Header(long dataBytes) {
    std::string bytes = "RIFF";
    PutLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, kFormatBytes, 4);
    PutLittleEndian(bytes, kUncompressed, 2);
    PutLittleEndian(bytes, kSoundChannels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, long{kSampleRate} * kSoundChannels * kSampleBytes, 4);
    PutLittleEndian(bytes, long{kSoundChannels} * kSampleBytes, 2);
    PutLittleEndian(bytes, 8L * kSampleBytes, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

void WriteWave(const std::string& path, const std::vector<float>& samples) {
    std::string bytes = Header(static_cast<long>(samples.size()) * kSampleBytes);
    // Without the clamp a loud sample would wrap around to the other sign; 1.5 is written as 32767
    // and -1 as -32767.
    for (const float sample : samples)
        PutLittleEndian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);

    std::ofstream file(path, std::ios::binary);
    // The flush makes a failed write show here, where it can still be thrown.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace hearthline
