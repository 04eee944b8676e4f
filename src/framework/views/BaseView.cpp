#include "framework/views/BaseView.h"

#include "framework/kernel/GameKernel.h"
#include "framework/kernel/RxKernel.h"

namespace hearthline {

void BaseView::OnKernelLoaded() {
    ResetBehaviour::OnKernelLoaded();
    KernelLoadedRegister();
}

Ref<ScreenRoot> BaseView::ScreenRoot() const {
    return {};
}

GameKernel& BaseView::Kernel() {
    return *RxKernel::Instance->gameKernel;
}

}  // namespace hearthline
