// libFuzzer's entry points:  hearthline-fuzz --input=NAME [LIBFUZZER OPTIONS] CORPUS_FOLDER

#include "faults/Damage.h"
#include "faults/InputFeeder.h"
#include "platform/core/Random.h"
#include "platform/reflect/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace hearthline {
namespace {

constexpr std::string_view kInputOption = "--input=";
constexpr std::string_view kLengthOption = "-max_len=";

std::optional<InputFeeder> feeder;

/// The longest input that libFuzzer was told to make, if it was.
std::optional<std::size_t> LongestInput(std::span<char*> arguments) {
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with(kLengthOption)) continue;
        std::size_t length = 0;
        const std::string_view number = argument.substr(kLengthOption.size());
        if (std::from_chars(number.data(), number.data() + number.size(), length).ec == std::errc()) return length;
    }
    return std::nullopt;
}

/// The sample with as many made-up keys in its first object as its length allows: where a cost grows faster than
/// the bytes, the mutations of a short input never show it.
std::optional<std::string> ManyKeysLike(const std::string& sample, std::size_t length) {
    const std::size_t open = sample.find('{');
    if (open == std::string::npos || !Json::accept(sample)) return std::nullopt;

    const std::size_t after = sample.find_first_not_of(" \t\r\n", open + 1);
    const bool isEmpty = after != std::string::npos && sample[after] == '}';
    std::string keys;
    for (int i = 0;; ++i) {
        const std::string key = fmt::format("\"k{}\":{},", i, i % 10);
        if (sample.size() + keys.size() + key.size() > length) break;
        keys += key;
    }
    if (keys.empty()) return std::nullopt;
    if (isEmpty) keys.pop_back();
    return std::string(sample).insert(open + 1, keys);
}

void WriteSamples(const OutsideInput& input, const std::filesystem::path& corpus, std::optional<std::size_t> length) {
    for (std::size_t i = 0; i < input.samples.size(); ++i) {
        const std::string& sample = input.samples[i];
        std::ofstream(corpus / fmt::format("sample{}", i), std::ios::binary) << sample;
        const auto wide = length ? ManyKeysLike(sample, *length) : std::nullopt;
        if (wide) std::ofstream(corpus / fmt::format("sample{}-many-keys", i), std::ios::binary) << *wide;
    }
}

void Prepare(std::span<char*> arguments) {
    const std::string_view option = arguments.size() > 1 ? arguments[1] : "";
    const OutsideInput& input =
        FindOutsideInput(option.starts_with(kInputOption) ? option.substr(kInputOption.size()) : "");

    if (const std::filesystem::path corpus = arguments.back(); std::filesystem::is_directory(corpus)) {
        WriteSamples(input, corpus, LongestInput(arguments));
    }

    // The game must end before the class-wide state that it made on its first input.
    feeder.emplace(input).Feed(input.samples.front());
    std::atexit([] { feeder.reset(); });
}

}  // namespace
}  // namespace hearthline

/// An input lives for microseconds, so a short memory of freed blocks, without their callers, is enough and far
/// quicker.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "quarantine_size_mb=4:malloc_context_size=0";
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t mostSize);

extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) try {
    hearthline::Prepare({*arguments, static_cast<size_t>(*argumentCount)});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hearthline-fuzz: {}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hearthline::feeder->Feed({data, data + size});
    return 0;
}

/// Most changes of bytes end in the parser, so a share of the changes keep the form and spoil a value.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t mostSize, unsigned seed) {
    constexpr unsigned kValueEvery = 3;
    if (seed % kValueEvery != 0) return LLVMFuzzerMutate(data, size, mostSize);

    std::string bytes(data, data + size);
    hearthline::RandomGenerator dice(seed);
    hearthline::Damage::ChangeValue(bytes, dice);
    return bytes.copy(reinterpret_cast<char*>(data), mostSize);
}
