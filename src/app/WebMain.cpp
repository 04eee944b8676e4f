/*
 * Starts the game in a web page: the host and the runtime are set up, the host is set running, and
 * the first scene is loaded.
 */
#include "app/classes/Classes.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/web/WebHost.h"

#include <cstdlib>

int main() try {
    using namespace hearthline;

    // The page goes on calling these after this function has returned.
    static WebHost host;
    AddAllClasses();
    // Made after the host it refers to, so it is also destroyed before it.
    static Runtime runtime(host);

    host.Run();
    runtime.LoadFirstScene("Intro");
    return EXIT_SUCCESS;
} catch (const hearthline::StartError& error) {
    hearthline::WebHost::Fail(error.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    hearthline::Log::Exception(error);
    // Only a StartError shows its own text on the page; the details of other errors go to the log.
    hearthline::WebHost::Fail("The game could not start on this device.");
    return EXIT_FAILURE;
}
