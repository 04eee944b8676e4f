#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hearthline {

class HeadlessHost;

/// One kind of file or answer that the game does not control.
struct OutsideInput {
    /// What must be running for it to be loaded.
    enum class Stage { NewRuntime, Level };

    std::string_view name;
    Stage stage;
    /// Sound forms of it, for damaged ones to be made from.
    std::vector<std::string> samples;
    /// Puts the bytes where the game will look for them. It needs a runtime.
    void (*place)(HeadlessHost& host, const std::string& bytes);
    /// Calls the game's own code that loads what was placed.
    void (*load)(const std::string& bytes);
    /// Whether the log must complain of these bytes.
    bool (*deservesComplaint)(const std::string& bytes);
};

std::span<const OutsideInput> OutsideInputs();
/// Throws `PlayError`, which lists the names, for an unknown one.
const OutsideInput& FindOutsideInput(std::string_view name);

}  // namespace hearthline
