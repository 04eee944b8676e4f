#include "platform/reflect/Json.h"

#include "platform/core/Errors.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

ENUM(Weather, Sun, Rain = 5, Snow);

struct SavedBase {
    bool won = false;

    DESCRIBE_RECORD(SavedBase, won)
};

struct SavedSample : SavedBase {
    ReactiveProperty<int> gold{3};
    std::int64_t ticks = 0;
    float speed = 0.1F;
    Vec2 place;
    Weather weather = Weather::Snow;
    std::vector<bool> flags;
    std::optional<SavedBase> inner;
    std::string class_;
    int notSaved = 0;

    DESCRIBE(SavedSample, SavedBase, gold, ticks, speed, place, weather, flags, inner, class_)
};

TEST(SavedJson, HoldsTheDescribedFieldsInOrderAndReadsBackExactly) {
    const std::string text = R"({"won":true,"gold":{"value":250},"ticks":-8584000000000000001,"speed":0.1,)"
                             R"("place":{"x":1.5,"y":-2.0},"weather":6,"flags":[true,false],"inner":{"won":true},)"
                             R"("class":"a\"b"})";
    EXPECT_EQ(ToJson(FromJson<SavedSample>(text)), text);
}

TEST(SavedJson, KeepsWhatIsAbsentAndIgnoresWhatIsUnknown) {
    const auto sample = FromJson<SavedSample>(R"({"notSaved":4,"later":[1],"gold":{}})");
    EXPECT_EQ(sample.gold.Value(), 3);
    EXPECT_EQ(sample.notSaved, 0);
    EXPECT_FALSE(sample.inner);
}

TEST(SavedJson, RefusesWhatDoesNotFitAndSaysWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"won":)", "unexpected end"},
        {R"([])", "expected the fields of SavedSample"},
        {R"({"gold":{"value":3000000000}})", "gold: the number is too large"},
        {R"({"ticks":18446744073709551615})", "ticks: the number is too large"},
        {R"({"place":{"x":1e300}})", "place.x: the number is too large"},
        {R"({"flags":[true,1]})", "flags[1]: expected true or false"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { FromJson<SavedSample>(row.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(row.second)));
    }
}

}  // namespace
}  // namespace hearthline
