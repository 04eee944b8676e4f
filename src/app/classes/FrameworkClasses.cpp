#include "app/classes/Classes.h"
#include "framework/kernel/RxKernel.h"
#include "framework/locators/IndexScript.h"
#include "framework/pools/ItemEntityView.h"
#include "platform/reflect/TypeOf.h"

namespace hearthline {

void AddFrameworkClasses() {
    AddClasses<Message, FrameworkView, BaseView, RxKernel, GameKernel, IndexScript, BasePoolItem, ItemEntityView>();
}

}  // namespace hearthline
