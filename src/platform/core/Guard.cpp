#include "platform/core/Guard.h"

#include "platform/core/Log.h"
#include "platform/core/Static.h"

namespace hearthline {
namespace {

Static<int> reportedCount;

}  // namespace

void ReportException(const std::exception& exception) {
    ++reportedCount;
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

}  // namespace hearthline
