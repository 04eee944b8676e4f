/*
 * Gives the main camera's aspect, or the screen's width over its height while there is no main
 * camera.
 */
#include "ui/layout/NearestAspect.h"

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"

namespace hearthline {

float ScreenAspect() {
    if (const Ref<Camera> camera = Camera::Main()) return camera->Aspect();
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

}  // namespace hearthline
