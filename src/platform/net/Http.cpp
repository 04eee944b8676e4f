/*
 * Turns the host's downloads into observables: a subscription to `GetText` runs a routine that
 * polls its download once a frame until it ends or its time is up. `GetTexture` subscribes to
 * `GetText`, decodes the body and passes errors on. Each adds its inner work to the observer's
 * subscription, which ties the two lifetimes together.
 */
#include "platform/net/Http.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/net/Download.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"

namespace hearthline::Http {

namespace {

std::exception_ptr Failure(const std::string& url, const std::string& reason) {
    // The query is left out of the message, which gets logged, because it may hold a key.
    return std::make_exception_ptr(HttpError("GET " + url.substr(0, url.find('?')) + ": " + reason));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first `co_await`.
Routine Fetch(std::string url, HttpLimits limits, Observer<std::string> observer) {
    const std::unique_ptr<Download> download =
        IsWebUrl(url) ? Host::Current().StartDownload(url, limits.maxBytes) : nullptr;
    const double deadline = Time::RealNow() + limits.seconds;

    std::optional<DownloadResult> result;
    while (!result) {
        // Waiting before the first look means that even a refused address, which has no download,
        // is reported in a later frame and not during the subscription.
        co_await NextFrame();
        result = download ? download->Poll() : DownloadResult{.error = "not an http or https address"};
        // The poll comes first, so a result that is there in the frame of the deadline still
        // counts.
        if (!result && Time::RealNow() >= deadline) result = DownloadResult{.error = "timed out"};
    }

    if (!result->error.empty()) {
        observer.OnError(Failure(url, result->error));
        co_return;
    }
    observer.OnNext(result->body);
    observer.OnCompleted();
}

void Decode(const std::string& url, const std::string& body, const Observer<Asset<Texture>>& observer) {
    // Limits the unpacked picture, which `maxBytes` cannot do, as a small PNG may unpack to a huge
    // one. It counts pixels, not sides: 4096 by 1024 makes the same 4194304.
    constexpr size_t kMostPixels = size_t{2048} * 2048;

    Asset<Texture> picture;
    try {
        picture = Asset<Texture>::Make(Texture::DecodePng(body, kMostPixels));
    } catch (const FormatError& error) {
        return observer.OnError(Failure(url, error.what()));
    }
    // Outside the `try`, so a `FormatError` thrown by a subscriber is not reported as a bad
    // picture.
    observer.OnLast(picture);
}

}  // namespace

Observable<std::string> GetText(const std::string& url, HttpLimits limits) {
    return Observable<std::string>([url, limits](const Observer<std::string>& observer) {
        observer.GetSubscription().Add(RunRoutine(Fetch(url, limits, observer)));
    });
}

Observable<Asset<Texture>> GetTexture(const std::string& url, HttpLimits limits) {
    return Observable<Asset<Texture>>([url, limits](const Observer<Asset<Texture>>& observer) {
        const auto onBody = [url, observer](const std::string& body) { Decode(url, body, observer); };
        const auto onError = [observer](const std::exception_ptr& error) { observer.OnError(error); };
        observer.GetSubscription().Add(GetText(url, limits).Subscribe(onBody, onError));
    });
}

}  // namespace hearthline::Http
