#pragma once

#include <exception>
#include <optional>
#include <string>

namespace hearthline {

/// Logs an exception that ended a callback, and counts it.
void ReportException(const std::exception& exception);

/// The message of an exception that was handed on, as a stream's error is.
std::string MessageOf(const std::exception_ptr& error);

/// How many exceptions have been reported since the runtime started.
int ReportedExceptionCount();

/// While the program starts, the first exception reported ends the start in place of one callback: it is kept, not
/// logged, for the runtime to hand on to the host.
void SetStarting(bool isStarting);
/// The message of the exception that ended the start, if one has.
const std::optional<std::string>& StartFailure();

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
