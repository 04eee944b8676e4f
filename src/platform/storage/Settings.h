#pragma once

#include <string>
#include <vector>

/// The addresses and ids of outside services: the asset "Settings.json", overridden key by key by a file of that
/// name under the persistent data path. A key that the asset lacks throws `KeyNotFoundError`.
namespace hearthline::Settings {

std::string Text(const std::string& key);
std::vector<std::string> List(const std::string& key);

}  // namespace hearthline::Settings
