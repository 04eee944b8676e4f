/*
 * Checks when views register, how long their subscriptions last and which subscribers a published
 * message reaches. Several tests begin with a hidden view, so that activation, which registers it,
 * happens at a moment the test picks. Callbacks append to a shared list, and comparing the whole
 * list checks order, repeats and missing calls at once. Where an error is to be reported rather
 * than thrown to the test, expectedExceptions is set just before the step that causes it.
 */
#include "framework/events/SubjectController.h"
#include "framework/kernel/RxKernel.h"
#include "framework/kernel/SceneLoader.h"
#include "framework/views/DisposableManager.h"
#include "platform/core/Errors.h"
#include "platform/reflect/TypeOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Forwards both registration hooks to replaceable functions, so a test can record a call or throw
// from inside a hook. The defaults do nothing, because calling an empty std::function would throw.
struct ProbeView : BaseView {
    std::function<void()> onRegister = [] {};
    std::function<void()> onKernel = [] {};

    void Register() override { onRegister(); }
    void KernelLoadedRegister() override { onKernel(); }
};

struct Greeting : Message {
    int number = 0;

    DESCRIBE(Greeting, Message, number)
};

struct WarmGreeting : Greeting {};

struct Farewell : Message {};

class ViewsTest : public RuntimeTest {
protected:
    // The object is switched off before the view is added, which leaves time to set the callbacks
    // before activation runs them.
    static ProbeView& MakeHiddenView() {
        SceneObject& object = SceneObject::Create("view");
        object.SetActive(false);
        return object.AddComponent<ProbeView>();
    }

    std::vector<std::string> calls;
};

TEST_F(ViewsTest, RegistersOnceEvenIfRegisteringActivatesTheObject) {
    ProbeView& view = MakeHiddenView();
    // Activation registers a view too, so this re-enters registration from within its own hook.
    // With the second CheckRegister there are three chances to register, and a single entry is
    // expected.
    view.onRegister = [&] {
        calls.emplace_back("register");
        view.Object().SetActive(true);
    };

    view.CheckRegister();
    view.CheckRegister();
    EXPECT_THAT(calls, ElementsAre("register"));
}

TEST_F(ViewsTest, AFailedRegistrationIsTriedAgain) {
    ProbeView& view = MakeHiddenView();
    view.onRegister = [] { throw Error("not yet"); };
    EXPECT_THROW(view.CheckRegister(), Error);

    // The failed attempt must not count as a registration, or activation would skip this new
    // callback and the list would stay empty.
    view.onRegister = [&] { calls.emplace_back("register"); };
    view.Object().SetActive(true);
    EXPECT_THAT(calls, ElementsAre("register"));
}

TEST_F(ViewsTest, ViewsThatWaitForTheKernelHearOfItOnceAndInOrder) {
    for (const std::string name : {"first", "destroyed", "failing", "last"}) {
        ProbeView& view = MakeHiddenView();
        // The name is captured by value because the callback runs after the loop, when the loop
        // variable no longer exists.
        view.onKernel = [this, name] {
            calls.push_back(name);
            if (name == "failing") throw Error("broken view");
        };
        view.Object().SetActive(true);
        if (name == "destroyed") view.Object().Destroy();
    }
    EXPECT_TRUE(calls.empty());

    expectedExceptions = 1;
    SceneLoader::SubjectKernelLoaded.OnNext(KernelState::Loaded);
    // The repeated announcement must reach nobody, which is why a single exception is expected
    // although the failing view is still there.
    SceneLoader::SubjectKernelLoaded.OnNext(KernelState::Loaded);
    EXPECT_THAT(calls, ElementsAre("first", "failing", "last"));
}

TEST_F(ViewsTest, TheFirstKernelObjectHooksNewViewsAtOnceAndASecondIsRefused) {
    // The kernel object exists before the view, so activating the view is enough to run its kernel
    // hook and no announcement is sent.
    RxKernel& kernel = Make<RxKernel>();
    ProbeView& view = MakeHiddenView();
    view.onKernel = [&] { calls.emplace_back("kernel"); };
    view.Object().SetActive(true);
    EXPECT_THAT(calls, ElementsAre("kernel"));

    expectedExceptions = 1;
    Make<RxKernel>();
    EXPECT_EQ(Logged("Loading Kernel twice is not a good practice!"), 1);
    EXPECT_EQ(RxKernel::Instance.Get(), &kernel);
}

TEST_F(ViewsTest, DestroyingAViewEndsItsSubscriptionsForGood) {
    auto& view = Make<ProbeView>();
    const Subscription subscription = DisposeWith(SubjectController::CheckWin().Subscribe(), view);
    // Hiding a view must leave its subscriptions open; destroying it is what ends them.
    view.Object().SetActive(false);
    EXPECT_FALSE(subscription.IsDisposed());

    view.Object().Destroy();
    EXPECT_TRUE(subscription.IsDisposed());
    // Binding a new subscription to a destroyed view throws, and the message carries the name of
    // the view's class.
    EXPECT_THAT([&] { DisposeWith(Subscription::Open(), view); },
                ThrowsMessage<Error>(HasSubstr("ProbeView object is already disposed")));
}

TEST_F(ViewsTest, TheGameScopeIsClearedApartFromTheScreenScopeAndStaysUsable) {
    const Subscription ofScreen = DisposableManager::AddToScreenChangeDisposable(Subscription::Open());
    const Subscription ofGame = DisposableManager::AddToWaveDisposable(Subscription::Open());

    DisposableManager::ClearGameDisposables();
    EXPECT_TRUE(ofGame.IsDisposed());
    EXPECT_FALSE(ofScreen.IsDisposed());
    // Clearing empties the scope without closing it, so a subscription added afterwards stays
    // open.
    EXPECT_FALSE(DisposableManager::AddToWaveDisposable(Subscription::Open()).IsDisposed());
}

TEST_F(ViewsTest, AMessageReachesTheSubscribersOfItsClassAndItsBasesInOrder) {
    FrameworkView::OnEvent<Message>().Subscribe([&] { calls.emplace_back("any"); });
    FrameworkView::OnEvent<Farewell>().Subscribe([&] { calls.emplace_back("farewell"); });
    FrameworkView::OnEvent<Greeting>().Subscribe([&](const Greeting& greeting) {
        calls.push_back("greeting " + std::to_string(greeting.number));
        // A subscriber added during delivery must not get the message being delivered, or "too
        // late" would join the list.
        FrameworkView::OnEvent<Message>().Subscribe([&] { calls.emplace_back("too late"); });
    });

    WarmGreeting greeting;
    greeting.number = 7;
    PublishMessageMessageSystem::Publish(greeting);
    EXPECT_THAT(calls, ElementsAre("any", "greeting 7"));
}

TEST_F(ViewsTest, AMessageClassCanBeListenedToByName) {
    AddClasses<Greeting, WarmGreeting, Farewell>();
    // A name that belongs to no message class gives null, not an error.
    EXPECT_EQ(FindMessageClass("RxKernel"), nullptr);
    const Type* greeting = FindMessageClass(ClassName<Greeting>());
    ASSERT_NE(greeting, nullptr);

    // The class is known only at run time here, so the callback gets a plain Message and reads the
    // field by its described name. Farewell passes by, and WarmGreeting arrives as a Greeting with
    // its default number, hence the single "0".
    RxKernel::EventAggregator().GetEvent(*greeting).Subscribe(
        [&](const Message& message) { calls.push_back(Value::OfListed(message).Get("number").ToText()); });
    FrameworkView::Publish(Farewell());
    FrameworkView::Publish(WarmGreeting());
    EXPECT_THAT(calls, ElementsAre("0"));
}

}  // namespace
}  // namespace hearthline
