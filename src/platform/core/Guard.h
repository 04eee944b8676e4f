#pragma once

#include <exception>

namespace hearthline {

/// Logs an exception that ended a callback, and counts it.
void ReportException(const std::exception& exception);

/// How many exceptions have been reported since the runtime started.
int ReportedExceptionCount();

/// Runs a callback so that an exception costs that callback and nothing more.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        ReportException(exception);
    }
}

}  // namespace hearthline
