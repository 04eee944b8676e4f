#pragma once

#include <string>

namespace hearthline {

class RandomGenerator;

/// Ways to spoil an input.
namespace Damage {

/// Puts an awkward number or text in place of one of the input's own, so that it mostly still parses. An input
/// without any gets a byte changed.
void ChangeValue(std::string& bytes, RandomGenerator& dice);
/// Changes, drops or repeats some bytes, or cuts the input short.
void ChangeBytes(std::string& bytes, RandomGenerator& dice);

}  // namespace Damage
}  // namespace hearthline
