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

int ReportedExceptionCount() {
    return reportedCount;
}

}  // namespace hearthline
