/*
 * Wraps a text request in an observable that logs how the request ended, then passes the text or
 * the error on to the observer.
 */
#include "framework/helpers/Web.h"

#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace hearthline::QuorlExtensions {

Observable<std::string> GetWWW(const std::string& url) {
    return Observable<std::string>([url](const Observer<std::string>& observer) {
        const auto onText = [url, observer](const std::string& text) {
            Log::Info("load success from :{0}", url);
            observer.OnLast(text);
        };
        const auto onError = [url, observer](const std::exception_ptr& error) {
            Log::Error("cannot read from :{0}", url);
            observer.OnError(error);
        };
        // The request's subscription joins the observer's own, so that ending the outer one ends
        // this one too.
        observer.GetSubscription().Add(Http::GetText(url).Subscribe(onText, onError));
    });
}

}  // namespace hearthline::QuorlExtensions
