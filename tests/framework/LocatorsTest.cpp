/*
 * Checks how service locators find or make one component for each key under a container. A request
 * first looks among the components already known, then copies a matching template into the
 * container and keeps the copy for later requests. Keys are either the exact class or the Index
 * number, and two children with the same key are refused on construction. Stall and Bakery differ
 * only in class, so they show when a derived class is wrongly taken for its base.
 */
#include "framework/locators/DynamicLazyServiceLocator.h"
#include "framework/locators/IndexScript.h"
#include "platform/reflect/TypeOf.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

struct Stall : IndexScript {
    // Counts OnCreate calls, which shows whether a copy was started and not merely made.
    int creations = 0;

    void OnCreate() override { ++creations; }
};

struct Bakery : Stall {};

class LocatorsTest : public RuntimeTest {
protected:
    LocatorsTest() { AddClasses<Stall, Bakery>(); }

    template <class T>
    static Ref<IndexScript> MakeTemplate(int id) {
        SceneObject& object = SceneObject::Create("template");
        // Templates are switched off before they get their component, and copies made from them
        // are expected to be inactive too.
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        component.Index = id;
        return component;
    }

    Transform& container = SceneObject::Create("container").GetTransform();
};

TEST_F(LocatorsTest, MakesOneInactiveCopyOfTheFirstTemplateOfExactlyThatClass) {
    // The Bakery comes first and is also a Stall, but the class must match exactly, so Index 2 is
    // the one copied.
    LazyServiceLocator<IndexScript> locator(container,
                                            {MakeTemplate<Bakery>(1), MakeTemplate<Stall>(2), MakeTemplate<Stall>(3)});
    EXPECT_FALSE(locator.HasItem<Stall>());

    const Ref<Stall> stall = locator.GetService<Stall>();
    EXPECT_EQ(stall->Index, 2);
    EXPECT_EQ(stall->creations, 1);
    EXPECT_FALSE(stall->Object().IsActive());
    EXPECT_EQ(locator.GetService<Stall>().Get(), stall.Get());
    EXPECT_EQ(container.ChildCount(), 1);

    // The request by type id makes the copy without calling OnCreate, unlike the typed request
    // above.
    EXPECT_EQ(locator.GetBaseService(typeid(Bakery)).As<Bakery>()->creations, 0);
}

TEST_F(LocatorsTest, OnlyTheTypedRequestLogsAClassWithoutATemplate) {
    LazyServiceLocator<IndexScript> locator(container, {MakeTemplate<Bakery>(1)});
    EXPECT_FALSE(locator.GetBaseService(typeid(IndexScript)));
    // A Bakery template doesn't serve a request for its base class. One log line for two failed
    // requests shows that the untyped one is silent.
    EXPECT_FALSE(locator.GetService<IndexScript>());
    EXPECT_EQ(Logged("not found IndexScript"), 1);
}

TEST_F(LocatorsTest, StartsFromTheChildrenAndRefusesTwoWithOneKey) {
    auto& child = Make<Stall>("child", container);
    LazyServiceLocator<IndexScript> locator(container, {MakeTemplate<Stall>(1)});
    // A child that is already there is used before any template is copied.
    EXPECT_EQ(locator.GetService<Stall>().Get(), &child);
    locator.DeactiveAll();
    EXPECT_FALSE(child.Object().IsActive());

    // The twin shares both the class and the default Index, so it clashes in a locator keyed by
    // either.
    Make<Stall>("twin", container);
    EXPECT_THROW(ServiceLocator<IndexScript>{container}, DuplicateKeyError);
    EXPECT_THROW(LazyIndexServiceLocator<IndexScript>(container, {}), DuplicateKeyError);
}

TEST_F(LocatorsTest, MakesATemplateOnceByIdAndOnceMoreByClass) {
    int made = 0;
    DynamicLazyServiceLocator<IndexScript> locator(container, {MakeTemplate<Stall>(5)}, [&](IndexScript&) { ++made; });
    EXPECT_TRUE(locator.Contains(5));
    EXPECT_FALSE(locator.Contains(6));
    // An unknown id gives an empty reference and doesn't run the callback, as the count of 1 below
    // confirms.
    EXPECT_FALSE(locator.GetService(6));

    const Ref<IndexScript> byId = locator.GetService(5);
    EXPECT_EQ(locator.GetService(5).Get(), byId.Get());
    EXPECT_EQ(made, 1);
    // Copies made by id and by class are kept apart, so one template ends up as two children.
    EXPECT_NE(locator.GetService<Stall>().Get(), byId.Get());
    EXPECT_EQ(container.ChildCount(), 2);
}

}  // namespace
}  // namespace hearthline
