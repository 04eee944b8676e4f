#include "app/classes/Classes.h"

namespace hearthline {

void AddAllClasses() {
    AddFrameworkClasses();
    AddAnimationClasses();
    AddDataClasses();
    AddGameClasses();
    AddToolkitClasses();
    AddScreenClasses();
    AddBindingClasses();
    AddWidgetClasses();
    AddRewardClasses();
    AddServiceClasses();
}

}  // namespace hearthline
