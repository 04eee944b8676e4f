/*
 * Drives the text components through the messages and calls that change a label, then reads back
 * what the label shows. A helper builds a small object from JSON whose plain label starts as
 * "untouched", so a test can tell a rewrite from no change. The counter tests collect the reported
 * steps in a list of the fixture and let time or frames pass before they check it.
 */
#include "framework/kernel/GameKernel.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/reflect/TypeOf.h"
#include "platform/storage/Preferences.h"
#include "support/UiTest.h"
#include "ui/buttons/UiMessages.h"
#include "ui/layout/RectCopy.h"
#include "ui/text/BindingToStringTextChange.h"
#include "ui/text/EventTexts.h"
#include "ui/text/MyCustomText.h"
#include "ui/text/TweenValueText.h"

namespace hearthline {
namespace {

struct LaidOutEvent : Message {
    int count = 4;
    bool isDone = false;
    RectCopy layout{{}, {1.5F, 2}};

    DESCRIBE(LaidOutEvent, Message, count, isDone, layout)
};

class TextsTest : public UiTest {
protected:
    TextsTest() { AddClasses<LaidOutEvent>(); }

    // `components` continues the JSON after the Text entry. The helper closes the two braces still
    // open, so the caller must close its own component.
    template <class T = Text>
    static T& LabelWith(const std::string& components) {
        return Build<T>(R"({"name": "label", "components": {"Text": {"text": "untouched"}, )" + components + "}}");
    }

    /// A counter that notes its steps.
    TweenValueText& Counter(int start) {
        auto& counter = LabelWith<TweenValueText>(R"("TweenValueText": {})");
        counter.OnChanged = [this](int step) { steps.push_back(step); };
        counter.TestSetValue(start);
        return counter;
    }

    // The list is `count` equal steps and then the remainder: Steps(33, 3, 1) stands for 33 * 3 +
    // 1 = 100.
    static std::vector<int> Steps(int count, int size, int last) {
        std::vector<int> expected(count, size);
        expected.push_back(last);
        return expected;
    }

    std::vector<int> steps;
};

TEST_F(TextsTest, AMessageRewritesTheLabelFromWhereverItIsToldToRead) {
    Preferences::SetInt("best", 12);
    // The first text of a pair leaves its component open; the loop adds the event's name and
    // closes it. With count at 4, NumberAdd gives 5, and D2 pads 4 to 04 before the display format
    // puts its x in front.
    const std::pair<std::string, std::string> cases[] = {
        {R"("TextBindingOnEventComponent": {"PropertyName": "count", "NumberAdd": 1,)", "5"},
        {R"("TextUpdateOnScreenChange": {"PropertyName": "count", "DisplayFormat": "x{0}", "ToStringFormat": "D2",)",
         "x04"},
        {R"("TextUpdateOnEventComponent": {"PropertyName": "layout.Size.x", "ToStringFormat": "F2",)", "1.50"},
        {R"("TextUpdateOnEventComponent": {"UpdateFrom": "Preference", "PreferenceKey": "best",)", "12"},
        {R"("TextUpdateOnEventComponent": {"UpdateFrom": "ViewProperty", "View": ".", "PropertyName": "EventName",)",
         "LaidOutEvent"},
    };
    for (const auto& [start, expected] : cases) {
        const Text& label = LabelWith(start + R"("EventName": "LaidOutEvent"})");
        FrameworkView::Publish(StartWaveEvent());
        EXPECT_EQ(label.text, "untouched");
        FrameworkView::Publish(LaidOutEvent());
        EXPECT_EQ(label.text, expected);
    }
}

TEST_F(TextsTest, AViewsReactiveValueCanShowFromTheStartAlsoOnAnInactiveObject) {
    Scenes::Build(R"({"components": {"OnEventActiveManager": {}, "RxScrollItem": {"Index": 6}}, "children": [
        {"name": "label", "active": false, "components": {"RichText": {}, "TextUpdateOnEventComponent": {"EventName": "TestA",
            "UpdateFrom": "ViewProperty", "View": "..", "PropertyName": "Index", "UpdateOnStart": true}}}]})");
    // The label is inactive and no message is published, so the 6 must come from the update on
    // start.
    EXPECT_EQ(LabelOf("label"), "6");
}

TEST_F(TextsTest, AFaultySetUpIsLoggedAndNeverChangesTheLabel) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("EventName": "")", "Event class Name must be set label"},
        {R"("EventName": "Nothing")", "Nothing Not found"},
        {R"("EventName": "LaidOutEvent")", "Event Property must be set"},
        {R"("EventName": "LaidOutEvent", "PropertyName": "a.b")", "a.b property not found in LaidOutEvent"},
        {R"("EventName": "LaidOutEvent", "PropertyName": "isDone")", "isDone is not string or numeric type"},
        {R"("EventName": "LaidOutEvent", "PropertyName": "layout.b")", "b not found in layout(RectCopy)"},
        {R"("EventName": "LaidOutEvent", "UpdateFrom": "ViewProperty")", "View must be set"},
        {R"("EventName": "LaidOutEvent", "UpdateFrom": "Preference")", "Preference Key must be set"},
    };
    for (const auto& [fields, error] : cases) {
        const Text& label = LabelWith(R"("TextUpdateOnEventComponent": {"UpdateOnStart": true, )" + fields + "}");
        FrameworkView::Publish(LaidOutEvent());
        // Though an update on start is asked for and a matching message follows, the error must be
        // logged once.
        EXPECT_EQ(Logged(error), 1) << error;
        EXPECT_EQ(label.text, "untouched") << error;
    }
}

TEST_F(TextsTest, ACounterStepsToItsTarget) {
    TweenValueText& counter = Counter(0);
    counter.TestAdd(100);
    RunSeconds(0.35);
    // Emptying the list keeps the 34 entries of the climb out of the next check.
    EXPECT_EQ(std::exchange(steps, {}), Steps(33, 3, 1));
    EXPECT_EQ(LabelOf("label"), "0100");

    counter.Handler(TweenValueTextUpdate("Score", TextChangeAction::TweenTo, 70, 0.5F));
    // A stop for another name must not halt this counter, which goes from 100 to 70 in 30 steps of
    // 1 with a remainder of 0. Steps are reported without a sign, even on the way down.
    counter.Handler(TweenValueTextUpdate("Lives", TextChangeAction::Stop, 0));
    RunSeconds(0.35);
    EXPECT_EQ(steps, Steps(30, 1, 0));
    EXPECT_EQ(counter.ShownValue(), 70);
}

TEST_F(TextsTest, AnAddFinishesTheOneBeforeItAndCountsDownWhenItIsNegative) {
    TweenValueText& counter = Counter(50);
    counter.TestAdd(100);
    RunSeconds(0.1);
    // The new target counts from the end of the first add, 50 + 100 - 140 = 10, and not from the
    // value shown at this moment.
    counter.TestAdd(-140);
    RunSeconds(0.1);
    EXPECT_GT(counter.ShownValue(), 10);

    RunSeconds(1);
    EXPECT_EQ(counter.ShownValue(), 10);
}

TEST_F(TextsTest, WithoutADurationOrAnIntervalACounterTakesOneStep) {
    TweenValueText& counter = Counter(50);
    counter.TestTweenTo(20);
    RunFrames(3);
    counter.IntervalTime = 0;
    counter.TestAdd(500);
    RunFrames(3);

    // 50 to 20 is one step of 30, and 20 to 520 one of 500; a remainder of 0 follows each.
    EXPECT_THAT(steps, testing::ElementsAre(30, 0, 500, 0));
    EXPECT_EQ(counter.ShownValue(), 520);
}

TEST_F(TextsTest, AnEasedCountReportsExactlyWhatItHasFallenBy) {
    // The float nearest to 123456789 is 123456792, so steps worked out from rounded values could
    // miss the exact sum.
    Counter(123456789).Handler(TweenValueTextUpdate("Score", TextChangeAction::EasedTweenTo, 0, 1));
    RunSeconds(1.1);

    int reported = 0;
    for (const int step : steps) reported += step;
    EXPECT_EQ(reported, 123456789);
    EXPECT_EQ(LabelOf("label"), "0000");
}

TEST_F(TextsTest, AStringSetterPrefersTheRichLabelAndRepairsABrokenFormat) {
    auto& setter = LabelWith<BindingToStringTextChange>(
        R"("RichText": {}, "BindingToStringTextChange": {"DisplayFormat": "<b>{0} of {1}", "UpperCase": true, "RemoveHtmlTag": true})");
    setter.OnChanged("1", "3");
    EXPECT_EQ(setter.GetComponent<RichText>()->text, "1 OF 3");
    EXPECT_EQ(setter.GetComponent<Text>()->text, "untouched");

    setter.DisplayFormat = "no placeholder";
    setter.OnChanged("a");
    setter.OnChanged("b");
    EXPECT_EQ(setter.GetComponent<RichText>()->text, "B");
    // Two changes but one error: the first repairs the format, and the second finds it usable.
    EXPECT_EQ(Logged("DisplayFormat is not valid"), 1);
}

TEST_F(TextsTest, ABitmapTextSpacesItsGlyphsAndReusesItsImages) {
    auto& text = Make<MyCustomText>();
    text.fontData = Asset<MyCustomFont>::Make();
    text.fontData->Characters = {{'a', Asset<Sprite>::Make(nullptr, Vec2(20, 40))}};
    const auto placeOf = [&](int index) { return text.chars[index]->GetTransform().LocalPosition().x; };

    // The font has no é, so its image is hidden but keeps its index, and the second a is found at
    // 2.
    text.SetText("aéa");
    EXPECT_EQ(text.chars[0]->GetRectTransform()->Size(), Vec2(25, 50));
    EXPECT_FALSE(text.chars[1]->Object().IsActive());
    EXPECT_FLOAT_EQ(placeOf(2), 26.625F);

    text.alignCenter = true;
    text.SetText("aa");
    // Centred on 0, the two glyphs lie 25.625 apart: the width of 25 and a gap of 0.625.
    EXPECT_FLOAT_EQ(placeOf(0), -12.8125F);
    EXPECT_FLOAT_EQ(placeOf(1), 12.8125F);
    EXPECT_EQ(text.Object().ChildCount(), 3);
    EXPECT_FALSE(text.chars[2]->Object().IsActive());
}

}  // namespace
}  // namespace hearthline
