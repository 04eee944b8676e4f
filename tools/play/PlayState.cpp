#include "play/PlayState.h"

#include "platform/reflect/Json.h"
#include "platform/scene/Scenes.h"
#include "play/PlaySession.h"

#include <nlohmann/json.hpp>

namespace hearthline::PlayState {
namespace {

struct FieldReader {
    const char* name;
    Json (*read)(const PlaySession&);
};

/// In the order of the line. Every reader also works before the game's objects exist.
const FieldReader kFields[] = {
    {"time", [](const PlaySession&) -> Json { return std::round(PlaySession::Seconds() * 1000) / 1000; }},
    {"objects", [](const PlaySession&) -> Json { return Scenes::ObjectCount(); }},
    {"drawCalls", [](const PlaySession& session) -> Json { return session.DrawCalls(); }},
    {"exceptions", [](const PlaySession& session) -> Json { return session.Exceptions(); }},
};

}  // namespace

std::string Line(const PlaySession& session) {
    Json state;
    for (const FieldReader& field : kFields) state[field.name] = field.read(session);
    return state.dump();
}

std::string Field(const PlaySession& session, const std::string& name) {
    for (const FieldReader& field : kFields) {
        if (field.name != name) continue;
        const Json value = field.read(session);
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
    throw PlayError("the state has no field " + name);
}

}  // namespace hearthline::PlayState
