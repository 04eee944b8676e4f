// libFuzzer's entry points:  hearthline-fuzz --input=NAME [LIBFUZZER OPTIONS] CORPUS_FOLDER

#include "faults/Damage.h"
#include "faults/InputFeeder.h"
#include "platform/core/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace hearthline {
namespace {

constexpr std::string_view kInputOption = "--input=";

std::optional<InputFeeder> feeder;

void Prepare(std::span<char*> arguments) {
    const std::string_view option = arguments.size() > 1 ? arguments[1] : "";
    const OutsideInput& input =
        FindOutsideInput(option.starts_with(kInputOption) ? option.substr(kInputOption.size()) : "");

    if (const std::filesystem::path corpus = arguments.back(); std::filesystem::is_directory(corpus)) {
        for (std::size_t i = 0; i < input.samples.size(); ++i) {
            std::ofstream(corpus / fmt::format("sample{}", i), std::ios::binary) << input.samples[i];
        }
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
