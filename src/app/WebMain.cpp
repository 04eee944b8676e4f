#include "app/classes/Classes.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/web/WebHost.h"
#include "platform/scene/Scenes.h"

#include <cstdlib>

int main() try {
    using namespace hearthline;

    // The page goes on calling these after this function has returned.
    static WebHost host;
    AddAllClasses();
    static Runtime runtime(host);

    host.Run();
    Scenes::Load("Intro");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    hearthline::Log::Exception(error);
    hearthline::WebHost::Fail("The game could not start on this device.");
    return EXIT_FAILURE;
}
