/*
 * Checks the JSON layer from both sides: described records written and read through ToJson and
 * FromJson, and plain documents through ParseJson. The sample types near the top cover the kinds
 * of field that can be saved. The later cases deal with key order, repeated keys and the cost of
 * finding keys, which is counted instead of timed so that the result does not depend on the
 * machine.
 */
#include "platform/reflect/Json.h"

#include "platform/core/Errors.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

// Snow follows Rain and is therefore 6, the number in which it is saved.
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
    // Left out of DESCRIBE, so it is neither written nor read.
    int notSaved = 0;

    DESCRIBE(SavedSample, SavedBase, gold, ticks, speed, place, weather, flags, inner, class_)
};

TEST(SavedJson, HoldsTheDescribedFieldsInOrderAndReadsBackExactly) {
    // The base's field comes first, and class_ loses its underscore. The ticks need all 64 bits
    // and would change if they passed through a double; the speed must come out as 0.1 and not
    // with the digits of the nearest double.
    const std::string text = R"({"won":true,"gold":{"value":250},"ticks":-8584000000000000001,"speed":0.1,)"
                             R"("place":{"x":1.5,"y":-2.0},"weather":6,"flags":[true,false],"inner":{"won":true},)"
                             R"("class":"a\"b"})";
    EXPECT_EQ(ToJson(FromJson<SavedSample>(text)), text);
}

TEST(SavedJson, ReadsEveryTextBackAsItWasWritten) {
    // A backslash before the closing quote is the hard case: left unescaped, it would swallow the
    // quote.
    for (const std::string text : {"plain", "a\\b", "ends in \\", "\\\"", "tab\tand\nline", "caf\u00e9 \u221e"}) {
        SavedSample sample;
        sample.class_ = text;
        EXPECT_EQ(FromJson<SavedSample>(ToJson(sample)).class_, text) << ToJson(sample);
    }
}

TEST(SavedJson, KeepsWhatIsAbsentAndIgnoresWhatIsUnknown) {
    // A name that is not described is ignored even if the type has such a member, and a property
    // object without a value keeps its default.
    const auto sample = FromJson<SavedSample>(R"({"notSaved":4,"later":[1],"gold":{}})");
    EXPECT_EQ(sample.gold.Value(), 3);
    EXPECT_EQ(sample.notSaved, 0);
    EXPECT_FALSE(sample.inner);
}

TEST(SavedJson, RefusesWhatDoesNotFitAndSaysWhere) {
    // Messages lead to the place by field name and index, counted from 0. The numbers are valid
    // JSON but exceed an int, a signed 64-bit integer and a float. The last text would exhaust the
    // stack of a recursive parser that had no limit.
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

/// {"k<first>":0,...} with `count` keys counting down, so that their order is not that of their names.
std::string KeysDown(int count, int first = 0) {
    std::string text;
    for (int i = count - 1; i >= 0; --i) text += fmt::format("{}\"k{}\":{}", text.empty() ? "" : ",", first + i, i);
    return "{" + text + "}";
}

TEST(JsonDocument, KeepsTheOrderOfItsKeysAndTheLastValueOfARepeatedOne) {
    // Small objects are searched in a different way from large ones.
    for (const int keys : {3, 9, 40}) {
        SCOPED_TRACE(keys);
        const std::string text = KeysDown(keys);
        std::string repeated = text;
        // Inserted before the closing brace, so both repeats stand at the end.
        repeated.insert(repeated.size() - 1, R"(,"k1":"last","k0":[])");
        std::string expected = text;
        // A repeated key stays where it first stood and takes the later value. The 6 is the length
        // of "k1":1 with its quotes.
        expected.replace(expected.find(R"("k1":1)"), 6, R"("k1":"last")");
        expected.replace(expected.find(R"("k0":0)"), 6, R"("k0":[])");

        EXPECT_EQ(ParseJson(text).dump(), text);
        EXPECT_EQ(ParseJson(repeated).dump(), expected);
    }
}

TEST(JsonDocument, FindsEachKeyInAFewProbesAndComparesKeysAboutOnceForEachRepeatedOne) {
    constexpr int kMany = 20000;
    std::string smallObjects;
    for (int i = 0; i < kMany / 8; ++i) smallObjects += (i == 0 ? "" : ",") + KeysDown(8);
    const std::string wide = KeysDown(kMany);
    // Joins two objects into one by cutting the closing brace of the first and the opening brace
    // of the second.
    const std::string twice = wide.substr(0, wide.size() - 1) + "," + KeysDown(kMany).substr(1);
    // Doubled braces are literal ones for fmt. The names a, b, c and d are the 4 extra keys
    // counted below.
    const std::string nested = fmt::format(R"({{"a":{},"b":{{"c":{}}},"d":{}}})", wide, wide, KeysDown(kMany, kMany));

    const struct {
        const char* shape;
        std::string text;
        int keys;
    } cases[] = {
        {"one object with many keys", wide, kMany},
        {"each key twice", twice, 2 * kMany},
        {"objects within objects", nested, 3 * kMany + 4},
        {"many small objects", "[" + smallObjects + "]", kMany},
    };
    for (const auto& row : cases) {
        // The counters keep running, so the cost of one parse is the difference.
        const KeySearchCost before = KeySearchCosts();
        ParseJson(row.text);
        const KeySearchCost after = KeySearchCosts();
        // A small object is searched through, which costs a few more for each key; an index that is half free
        // meets a free slot after about two, and each key is placed again each time that the index grows.
        EXPECT_LE(after.comparisons - before.comparisons, 4 * row.keys) << row.shape;
        // The bounds grow with the number of keys: 20000 keys may take 160000 probes, whereas
        // comparing each key with those before it would take about 200 million steps.
        EXPECT_LE(after.probes - before.probes, 8 * row.keys) << row.shape;
    }
}

}  // namespace
}  // namespace hearthline
