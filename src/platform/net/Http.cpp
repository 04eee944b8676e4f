#include "platform/net/Http.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/net/Download.h"
#include "platform/net/Url.h"
#include "platform/routine/Routine.h"

namespace hearthline::Http {

namespace {

std::exception_ptr Failure(const std::string& url, const std::string& reason) {
    // The query is left out of the message, which gets logged, because it may hold a key.
    return std::make_exception_ptr(HttpError("GET " + url.substr(0, url.find('?')) + ": " + reason));
}

Routine Fetch(std::string url, HttpLimits limits, Observer<std::string> observer) {
    const std::unique_ptr<Download> download =
        IsWebUrl(url) ? Host::Current().StartDownload(url, limits.maxBytes) : nullptr;
    const double deadline = Time::RealNow() + limits.seconds;

    std::optional<DownloadResult> result;
    while (!result) {
        co_await NextFrame();
        result = download ? download->Poll() : DownloadResult{.error = "not an http or https address"};
        if (!result && Time::RealNow() >= deadline) result = DownloadResult{.error = "timed out"};
    }

    if (!result->error.empty()) {
        observer.OnError(Failure(url, result->error));
        co_return;
    }
    observer.OnNext(result->body);
    observer.OnCompleted();
}

}  // namespace

Observable<std::string> GetText(const std::string& url, HttpLimits limits) {
    return Observable<std::string>([url, limits](const Observer<std::string>& observer) {
        observer.GetSubscription().Add(RunRoutine(Fetch(url, limits, observer)));
    });
}

}  // namespace hearthline::Http
