/*
 * Fetches remote values as JSON text and serves them by name, in two steps: `Fetch` stores an
 * answer, and `Activate` makes it the one that `Value` reads. An answer goes through `Accept`,
 * whether it comes from the server or is replayed from memory, and errors go through `Fail`; both
 * leave the outcome in the fetch record. The active text is saved, so that the next run starts
 * from it. Texts are compared first, so an unchanged answer costs neither a parse nor a write.
 */
#include "platform/outside/local/HttpRemoteValues.h"

#include "platform/core/Errors.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/reactive/Timers.h"
#include "platform/reflect/Json.h"
#include "platform/storage/SavedFile.h"
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace hearthline {
namespace {

Observable<std::string> NextFrameAnswer(const std::string& text) {
    return Timers::After(0, Timers::Clock::Real).Select([text] { return text; });
}

Observable<std::string> AskServer() {
    const std::string url = Settings::Text("remoteConfigUrl");
    return url.empty() ? NextFrameAnswer("{}") : Http::GetText(url);
}

/// Most values are texts or whole numbers, which need no writer.
std::string TextOf(Json& value) {
    if (value.is_string()) return std::move(value.get_ref<std::string&>());
    // An unsigned number also counts as an integer, so this test comes first; otherwise
    // 18446744073709551615 would come out as -1.
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return value.dump();
}

}  // namespace

HttpRemoteValues::HttpRemoteValues() {
    SavedFile(kFileName).Load([this](const std::string& text) {
        // Parsing comes first: if it throws, the values and their text both stay as they were.
        _active = Parse(text);
        _activeText = text;
    });
}

RemoteValues HttpRemoteValues::Parse(std::string_view text) {
    Json document = ParseJson(text);
    if (!document.is_object()) throw DataError("the remote values are not a JSON object");

    auto& members = document.get_ref<Json::object_t&>();
    RemoteValues values;
    values.reserve(members.size());
    for (auto& [name, value] : members) {
        // A null member is left out, so `Value` falls back on its default.
        if (!value.is_null()) values.emplace(name, RemoteValue{TextOf(value)});
    }
    return values;
}

void HttpRemoteValues::Fetch(TimeSpan cacheAge, std::function<void(FetchOutcome)> onEnd) {
    _record.status = FetchRecord::Status::Pending;

    const TimeSpan age = DateTime::Now() - _record.fetchTime;
    // A negative age, as after the clock was set back, is not fresh. With a cache age of 60
    // seconds, an answer 59 seconds old is replayed and one 60 seconds old is not.
    const bool isFresh = _answer && age >= TimeSpan() && age < cacheAge;
    const auto onAnswer = [this, isFresh, onEnd](const std::string& answer) {
        const FetchOutcome outcome = Accept(answer);
        // A replay keeps the old time, so repeated fetches cannot prolong the cache.
        if (outcome == FetchOutcome::Completed && !isFresh) _record.fetchTime = DateTime::Now();
        onEnd(outcome);
    };
    const auto onError = [this, onEnd](const std::exception_ptr& error) { onEnd(Fail(MessageOf(error))); };

    (isFresh ? NextFrameAnswer(*_answer) : AskServer()).Subscribe(onAnswer, onError).AddTo(_requests);
}

FetchOutcome HttpRemoteValues::Accept(const std::string& answer) {
    // An answer may be large enough to cost frames, so one that is already read is not read again.
    if (answer == _activeText) {
        _fetched.clear();
    } else if (answer != _answer) {
        try {
            _fetched = Parse(answer);
        } catch (const DataError& error) {
            // The previous answer and its values remain, since neither has been assigned yet.
            return Fail(error.what());
        }
    }

    _answer = answer;
    _record.status = FetchRecord::Status::Success;
    return FetchOutcome::Completed;
}

FetchOutcome HttpRemoteValues::Fail(const std::string& reason) {
    Log::Warning("Cannot fetch the remote values: {}", reason);
    _record.status = FetchRecord::Status::Failed;
    return FetchOutcome::Faulted;
}

void HttpRemoteValues::Activate() {
    if (!_answer || *_answer == _activeText) return;

    _active = std::exchange(_fetched, {});
    _activeText = *_answer;
    SavedFile(kFileName).Save(_activeText);
}

RemoteValue HttpRemoteValues::Value(const std::string& name) {
    for (const RemoteValues* values : {&_active, &_defaults}) {
        if (const auto found = values->find(name); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace hearthline
