#pragma once

#include "platform/reactive/Observable.h"

#include <string>

namespace hearthline::QuorlExtensions {

/// The text at an address, with a log line for its success or failure.
Observable<std::string> GetWWW(const std::string& url);

}  // namespace hearthline::QuorlExtensions
