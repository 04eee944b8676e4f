#pragma once

#include <exception>

namespace hearthline {

/// Logs an exception that ended a callback, and counts it.
void ReportException(const std::exception& exception);

/// How many exceptions have been reported since the runtime started.
int ReportedExceptionCount();

/// Runs a callback so that an exception costs that callback and nothing more; false if one did.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        ReportException(exception);
        return false;
    }
}

}  // namespace hearthline
