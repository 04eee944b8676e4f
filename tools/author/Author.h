#pragma once

#include <string>
#include <vector>

/// Runs the commands that classes offer to their authors. `Run` needs a runtime.
namespace hearthline::Author {

struct Request {
    std::string file;
    /// In a scene or template: the object's path, with ":Class" to choose among its components.
    std::string object;
    std::string command;
    std::vector<std::string> arguments;
    /// Where an asset that the command returns is saved.
    std::string assetFolder;
};

/// A line for each class that has commands of its own.
std::string ListCommands();

/// Runs the command, saves what it changed, and tells its result. If it throws, no file has changed.
std::string Run(const Request& request);

}  // namespace hearthline::Author
