/*
 * Runs one libcurl transfer on a multi handle, so that the caller's thread is never held until the
 * download ends. The constructor sets the request up and attaches it, and each `Poll` lets libcurl
 * do what it can at once. Meanwhile `Receive` gathers the body, and `Result` turns the final code
 * into a body or an error text.
 */
#include "platform/host/native/CurlDownload.h"

#include <curl/curl.h>

#include <array>

namespace hearthline {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kNewsWaitMilliseconds = 10;

}  // namespace

struct CurlDownload::Transfer {
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    size_t maxBytes = 0;
    bool tooLarge = false;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> error{};

    static size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, Transfer* transfer) {
        // The size is tested before anything is kept. With a limit of 100 and 90 bytes held, 10
        // more are taken and 11 are refused. Returning 0 for a piece that has bytes makes libcurl
        // abort with a write error, which `Result` tells from others by this flag.
        transfer->tooLarge = transfer->body.size() + count > transfer->maxBytes;
        if (transfer->tooLarge) return 0;

        transfer->body.append(bytes, count);
        return count;
    }

    DownloadResult Result(CURLcode code) {
        // Moves the body out, so a transfer can give its result only once.
        if (code == CURLE_OK) return {.body = std::move(body)};
        if (tooLarge) return {.error = "the answer is too large"};
        return {.error = error.front() != 0 ? error.data() : curl_easy_strerror(code)};
    }
};

CurlDownload::CurlDownload(const std::string& url, size_t maxBytes) : _transfer(std::make_unique<Transfer>()) {
    _transfer->maxBytes = maxBytes;

    CURL* request = _transfer->request;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
    // An address that starts with "https:" cannot be redirected to plain http.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns a status of 400 or above into an error, where the error page would otherwise arrive as
    // the body.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that is still running.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    // libcurl keeps this pointer and the one for `Receive`, so the transfer lives on the heap, at
    // an address that stays the same until the destructor has run.
    curl_easy_setopt(request, CURLOPT_ERRORBUFFER, _transfer->error.data());
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, _transfer.get());
    curl_multi_add_handle(_transfer->driver, request);
}

CurlDownload::~CurlDownload() {
    // libcurl wants the request detached before either handle is cleaned up.
    curl_multi_remove_handle(_transfer->driver, _transfer->request);
    curl_easy_cleanup(_transfer->request);
    curl_multi_cleanup(_transfer->driver);
}

std::optional<DownloadResult> CurlDownload::Poll() {
    int count = 0;
    const CURLMcode code = curl_multi_perform(_transfer->driver, &count);
    if (code != CURLM_OK) return DownloadResult{.error = curl_multi_strerror(code)};

    // The message comes only when the transfer has ended, well or badly. `count` is merely a place
    // for libcurl to write to and is not read.
    const CURLMsg* message = curl_multi_info_read(_transfer->driver, &count);
    if (!message) return std::nullopt;
    return _transfer->Result(message->data.result);
}

void CurlDownload::WaitForNews() {
    // Unlike `curl_multi_wait`, this sleeps even when there is no socket to watch yet, so a loop
    // around `Poll` does not spin.
    curl_multi_poll(_transfer->driver, nullptr, 0, kNewsWaitMilliseconds, nullptr);
}

}  // namespace hearthline
