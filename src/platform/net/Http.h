#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Errors.h"
#include "platform/reactive/Observable.h"

#include <string>

namespace hearthline {

class Texture;

/// A request was refused, failed, took too long or was answered with too much.
struct HttpError : Error {
    using Error::Error;
};

/// What a request may cost before it is given up.
struct HttpLimits {
    size_t maxBytes = size_t{1} << 20U;
    /// Real time.
    double seconds = 15;
};

/// GET requests to http and https addresses. Each subscriber makes a request of its own, which gives one value or
/// an `HttpError` in a later frame; disposing the subscription gives the request up.
namespace Http {

inline constexpr HttpLimits kImageLimits{size_t{8} << 20U, 30};

Observable<std::string> GetText(const std::string& url, HttpLimits limits = {});
Observable<Asset<Texture>> GetTexture(const std::string& url, HttpLimits limits = kImageLimits);

}  // namespace Http
}  // namespace hearthline
