/*
 * Checks reading, writing and searching types at run time through a small described record.
 * Members are looked up by name in the type's description, and values are reached through a Value
 * that refers to the real object, so edits show up in the record itself. The list helpers log a
 * wrong list or item type and carry on, but throw for an index out of range.
 */
#include "framework/pools/ItemEntityView.h"
#include "framework/reflection/ReflectionExtensions.h"
#include "framework/reflection/ReflectionsUtils.h"
#include "framework/timing/RxTimers.h"
#include "platform/reflect/TypeOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using namespace ReflectionExtensions;
using testing::ElementsAre;

// Each member stands for one case: a real list, a fixed array that isn't one, an enum, a property,
// and two methods with the same parameter. Only static Length counts as an extension of
// RxTimerFloat.
struct Basket {
    std::vector<int> apples{1, 2, 3};
    std::array<int, 2> handles{};
    ItemType kind = ItemType::None;

    int Size() const { return SizeOf(apples); }
    void Greet(RxTimerFloat) {}
    static float Length(RxTimerFloat timer) { return timer.Duration; }

    // Lookup by name finds what is described here, so a new member must be added to these lists as
    // well.
    DESCRIBE_RECORD(Basket, apples, handles, kind)
    PROPERTIES(Size)
    METHODS(Greet, Length)
};

class ReflectionTest : public RuntimeTest {
protected:
    static const Member& MemberOf(std::string_view name) { return *TypeOf<Basket>().FindMember(name); }

    Basket basket;
    // Refers to basket rather than copying it, and so must be declared after it.
    Value whole = ValueOf(basket);
};

TEST_F(ReflectionTest, ReadsFieldsAndPropertiesButNoMethods) {
    // For a method the underlying type is its return type, although asking for its value throws.
    EXPECT_TRUE(ReflectionsUtils::GetUnderlyingType(MemberOf("Length")).Is<float>());
    EXPECT_EQ(ReflectionsUtils::GetValue(MemberOf("Size"), whole).ToInteger(), 3);
    EXPECT_THROW(ReflectionsUtils::GetValue(MemberOf("Length"), whole), NotImplementedError);

    // A plain integer is accepted for an enum field; 4 is Gold.
    SetValue(MemberOf("kind"), whole, Boxed(4));
    EXPECT_EQ(basket.kind, ItemType::Gold);
}

TEST_F(ReflectionTest, TellsNumbersInterfacesAndExtensionMethods) {
    // An unsigned byte is a number here, but char and bool are not, although C++ treats them all
    // as integral.
    EXPECT_TRUE(TypeExtension::IsNumericType(TypeOf<std::uint8_t>()));
    EXPECT_FALSE(TypeExtension::IsNumericType(TypeOf<char>()));
    EXPECT_FALSE(TypeExtension::IsNumericType(TypeOf<bool>()));

    EXPECT_TRUE(IsImplementingInterface<IPoolItem>(TypeOf<ItemEntityView>()));
    EXPECT_FALSE(IsImplementingInterface<IPoolItem>(TypeOf<BaseView>()));
    EXPECT_TRUE(IsImplementingInterface(TypeOf<ItemEntityView>(), "FrameworkView"));

    // The search covers registered classes, so Basket has to be added first.
    AddClasses<Basket>();
    EXPECT_THAT(TypeExtension::GetExtensionMethods(TypeOf<RxTimerFloat>()), ElementsAre(&MemberOf("Length")));
}

TEST_F(ReflectionTest, EditsAListOfAnyType) {
    const Value apples = whole.Get("apples");
    // Step by step: 1 2 3 4 after adding, 1 3 4 without the value 2, 3 4 without the first
    // position, then 9 4.
    Add(apples, Boxed(4));
    Remove(apples, Boxed(2));
    RemoveAt(apples, 0);
    Set(apples, 0, Boxed(9));
    EXPECT_THAT(basket.apples, ElementsAre(9, 4));
    EXPECT_THROW(Get(apples, 2), IndexOutOfRangeError);
    EXPECT_TRUE(log.empty());
}

TEST_F(ReflectionTest, LogsAWrongListOrItemAndGoesOn) {
    // The array is still counted; the log is the only sign that it isn't a list.
    EXPECT_EQ(Count(whole.Get("handles")), 2);
    EXPECT_EQ(Logged("is not list"), 1);

    Add(whole.Get("apples"), Boxed(7.0F));
    EXPECT_EQ(Logged("float must be int"), 1);
    // The float is reported but converted and added all the same.
    EXPECT_EQ(basket.apples.back(), 7);
}

}  // namespace
}  // namespace hearthline
