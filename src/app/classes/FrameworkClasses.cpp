#include "app/classes/Classes.h"
#include "platform/reflect/TypeOf.h"

namespace hearthline {

void AddFrameworkClasses() {
    AddClasses<>();
}

}  // namespace hearthline
