/*
 * Runs the thirteen area lists one after another; a new area needs its call here besides its
 * declaration in the header.
 */
#include "app/classes/Classes.h"

namespace hearthline {

void AddAllClasses() {
    AddRenderClasses();
    AddCanvasClasses();
    AddFrameworkClasses();
    AddAnimationClasses();
    AddDataClasses();
    AddGameClasses();
    AddToolkitClasses();
    AddScreenClasses();
    AddBindingClasses();
    AddWidgetClasses();
    AddDialogClasses();
    AddRewardClasses();
    AddServiceClasses();
}

}  // namespace hearthline
