/*
 * Fetches text through Http and checks that either the answer or an error arrives in a later
 * frame, then checks which addresses Application::OpenUrl accepts. Get subscribes, makes sure that
 * nothing has arrived yet, runs frames beyond the time limit and returns what came. Answers come
 * from a loopback server or from the host's table.
 */
#include "platform/net/Http.h"

#include "platform/host/Application.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::StartsWith;

class HttpTest : public RuntimeTest {
protected:
    /// The answer's text, or "error: " and the reason.
    std::string Get(const std::string& url, HttpLimits limits = {.maxBytes = 100, .seconds = 1}) {
        std::string outcome;
        const auto onError = [&](const std::exception_ptr& error) {
            try {
                // Rethrowing is the way to look inside an exception_ptr. An error of another type
                // than HttpError is not caught here.
                std::rethrow_exception(error);
            } catch (const HttpError& failure) {
                outcome = std::string("error: ") + failure.what();
            }
        };
        Http::GetText(url, limits).Subscribe([&](const std::string& text) { outcome = text; }, onError);
        EXPECT_EQ(outcome, "") << "an answer came inside the call";
        // Longer than the default limit of one second, so a timeout also arrives while outcome,
        // which the callbacks hold by reference, still exists.
        RunSeconds(2);
        return outcome;
    }
};

TEST_F(HttpTest, GivesTheTextOrAnErrorInALaterFrame) {
    LoopbackServer server;
    // An entry without a value stands for a server that never answers.
    host.answers["http://localhost/silent"] = std::nullopt;
    EXPECT_EQ(Get(server.Serve("/now", "today")), "today");
    EXPECT_THAT(Get(server.Url("/missing")), StartsWith("error: "));
    // One byte more than the limit of 100.
    EXPECT_THAT(Get(server.Serve("/large", std::string(101, 'x'))), StartsWith("error: "));
    EXPECT_THAT(Get("http://localhost/silent"), testing::EndsWith("timed out"));
    // A refused address is also reported in a later frame, as Get checks for each call.
    EXPECT_THAT(Get("file:///etc/hostname"), testing::EndsWith("not an http or https address"));
}

TEST_F(HttpTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"file:///etc/hostname", "--help", "javascript:alert(1)", "https://a.test/x y", ""}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Application::OpenUrl("https://a.test/$(x)"));
    // The accepted address reaches the host unchanged, special characters included, and the
    // refused ones never get there.
    EXPECT_THAT(host.openedUrls, testing::ElementsAre("https://a.test/$(x)"));
}

}  // namespace
}  // namespace hearthline
