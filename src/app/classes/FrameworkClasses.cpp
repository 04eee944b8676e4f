/*
 * Registers the views, kernels, locators and pool items of the framework. Base types such as
 * BaseView, BaseKernel and BasePoolItem are listed by name beside more specific ones like
 * GameKernel and EffectEntityView.
 */
#include "animation/RxAnimator.h"
#include "app/classes/Classes.h"
#include "framework/kernel/BaseKernel.h"
#include "framework/kernel/IntroSceneLoader.h"
#include "framework/kernel/RxKernel.h"
#include "framework/locators/IndexScript.h"
#include "framework/locators/ServiceManager.h"
#include "framework/pools/PoolManager.h"
#include "platform/reflect/TypeOf.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void AddFrameworkClasses() {
    AddClasses<Message, FrameworkView, BaseView>();
    AddClasses<RxKernel, GameKernel, BaseKernel, SceneLoader, IntroSceneLoader>();
    AddClasses<IndexScript, ServiceManager>();
    AddClasses<BasePoolItem, EffectEntityView, ItemEntityView, PoolManager>();
}

}  // namespace hearthline
