/*
 * Counts reported exceptions and routes each to the stored start failure or to the log.
 * SetStarting opens the first route, and a message kept there outlasts the switch back.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"

namespace hearthline {
namespace {

Static<int> reportedCount;
Static<bool> isStarting;
Static<std::optional<std::string>> startFailure;

}  // namespace

void ReportException(const std::exception& exception) {
    ++reportedCount;
    // A second exception during the start falls through to the log, so the first message is not
    // overwritten.
    if (isStarting && !startFailure) {
        startFailure = exception.what();
        return;
    }
    Log::Exception(exception);
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

int ReportedExceptionCount() {
    return reportedCount;
}

void SetStarting(bool starting) {
    isStarting = starting;
}

const std::optional<std::string>& StartFailure() {
    return startFailure;
}

}  // namespace hearthline
