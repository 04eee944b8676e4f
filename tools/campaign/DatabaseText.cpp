/*
 * Writes levels as JSON that holds only what differs from a usual record. The common house is
 * compared with a default one, the houses of each level with the common house, and obstacles with
 * a default obstacle, so a field left out stands for the value in that usual record. Each record
 * becomes one line, built by Differences from the Text of its fields.
 */
#include "campaign/Writers.h"

#include <fmt/format.h>

namespace hearthline {
namespace {

std::string Text(float number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}", number + 0.0F);
}

std::string Text(int number) {
    return std::to_string(number);
}

std::string Text(bool isOn) {
    return isOn ? "true" : "false";
}

std::string Text(Vec3 vector) {
    return fmt::format("[{}, {}, {}]", Text(vector.x), Text(vector.y), Text(vector.z));
}

// Here w comes last, and whatever reads the text must take the four in this order.
std::string Text(Quat turn) {
    return fmt::format("[{}, {}, {}, {}]", Text(turn.x), Text(turn.y), Text(turn.z), Text(turn.w));
}

std::string Text(const std::vector<int>& numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ", "));
}

/// A JSON object on one line, of those fields of a record that differ from the usual.
template <class Record>
class Differences {
public:
    // Keeps references only, so both records must outlive this object; the Line functions use it
    // up within one expression.
    Differences(const Record& record, const Record& usual) : _record(record), _usual(usual) {}

    template <class Field>
    Differences& Add(std::string_view name, Field Record::*field) {
        // The text goes to the other Add, as a string is no pointer to a member.
        return _record.*field == _usual.*field ? *this : Add(name, Text(_record.*field));
    }

    Differences& Add(std::string_view name, const std::string& text) {
        // An empty object is what Line gives for a nested record without differences, so that
        // record is left out. Other text goes in as it is and must already be valid JSON.
        if (text != "{}") _members.push_back(fmt::format("\"{}\": {}", name, text));
        return *this;
    }

    // Doubled braces print as single ones, so no members at all give exactly the empty object that
    // Add looks for.
    std::string Line() const { return fmt::format("{{{}}}", fmt::join(_members, ", ")); }

private:
    const Record& _record;
    const Record& _usual;
    std::vector<std::string> _members;
};

// Fields are written in the order of these calls. A field that is not added here is never written,
// even if it differs.
std::string Line(const HouseAIData& behaviour, const HouseAIData& usual) {
    return Differences(behaviour, usual)
        .Add("quantityToStartAttack", &HouseAIData::quantityToStartAttack)
        .Add("newAttackTimeGap", &HouseAIData::newAttackTimeGap)
        .Add("delayToAttack", &HouseAIData::delayToAttack)
        .Add("colorChangeDelayAttack", &HouseAIData::colorChangeDelayAttack)
        .Add("notAttack", &HouseAIData::notAttack)
        .Line();
}

// A house that differs only in color 1 and startQuantity 12 gives {"color": 1, "startQuantity":
// 12}. The nested aiData is compared field by field through its own Line.
std::string Line(const HouseData& house, const HouseData& usual) {
    return Differences(house, usual)
        .Add("position", &HouseData::position)
        .Add("color", &HouseData::color)
        .Add("startQuantity", &HouseData::startQuantity)
        .Add("maxQuantity", &HouseData::maxQuantity)
        .Add("id", &HouseData::id)
        .Add("maxFloor", &HouseData::maxFloor)
        .Add("humanSpeed", &HouseData::humanSpeed)
        .Add("houseType", &HouseData::houseType)
        .Add("attackInterval", &HouseData::attackInterval)
        .Add("spawnHumanInterval", &HouseData::spawnHumanInterval)
        .Add("amountAttackByQuantity", &HouseData::amountAttackByQuantity)
        .Add("limitAttack", &HouseData::limitAttack)
        .Add("aiData", Line(house.aiData, usual.aiData))
        .Line();
}

std::string Line(const ImpedimentData& obstacle, const ImpedimentData& usual) {
    return Differences(obstacle, usual)
        .Add("index", &ImpedimentData::index)
        .Add("position", &ImpedimentData::position)
        .Add("scale", &ImpedimentData::scale)
        .Add("rotation", &ImpedimentData::rotation)
        .Line();
}

template <class Record>
std::string List(std::string_view name, const std::vector<Record>& records, const Record& usual) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    // The type of the record picks the Line overload.
    for (const Record& record : records) lines.push_back(Line(record, usual));
    return fmt::format("      \"{}\": [\n        {}\n      ]", name, fmt::join(lines, ",\n        "));
}

}  // namespace

std::string DatabaseText(const std::vector<Level>& levels, const HouseData& common) {
    std::vector<std::string> texts;
    for (const Level& level : levels) {
        std::string text = List("houses", level.houses, common);
        // A level without obstacles gets no such member, while the houses are listed in every
        // case.
        if (!level.impediment.empty()) text += ",\n" + List("impediment", level.impediment, ImpedimentData());
        texts.push_back("    {\n" + text + "\n    }");
    }

    return fmt::format("{{\n  \"commonHouse\": {},\n  \"levels\": [\n{}\n  ]\n}}\n", Line(common, HouseData()),
                       fmt::join(texts, ",\n"));
}

}  // namespace hearthline
