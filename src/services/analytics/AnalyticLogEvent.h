#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace hearthline {

namespace AnalyticsEventName {
inline constexpr const char* appLoading = "app_loading";
inline constexpr const char* gameSceneLevel = "game_scene_level";
inline constexpr const char* buy_iap = "buy_iap";
inline constexpr const char* show_video = "show_video";
}  // namespace AnalyticsEventName

/// An analytics event with at most one parameter, kept as a value.
struct AnalyticLogEvent {
    explicit AnalyticLogEvent(std::string name) : Name(std::move(name)) {}
    AnalyticLogEvent(std::string name, std::string parameterName, std::string value)
        : Name(std::move(name)),
          ParameterName(std::move(parameterName)),
          StringValue(std::move(value)),
          ValueType(typeid(std::string)) {}
    /// Keeps a literal from being taken for a boolean.
    AnalyticLogEvent(std::string name, std::string parameterName, const char* value)
        : AnalyticLogEvent(std::move(name), std::move(parameterName), std::string(value)) {}
    AnalyticLogEvent(std::string name, std::string parameterName, int value)
        : Name(std::move(name)), ParameterName(std::move(parameterName)), IntValue(value), ValueType(typeid(int)) {}
    AnalyticLogEvent(std::string name, std::string parameterName, float value)
        : Name(std::move(name)), ParameterName(std::move(parameterName)), FloatValue(value), ValueType(typeid(float)) {}
    AnalyticLogEvent(std::string name, std::string parameterName, bool value)
        : Name(std::move(name)), ParameterName(std::move(parameterName)), BoolValue(value), ValueType(typeid(bool)) {}

    std::string Name;
    std::string ParameterName;
    std::string StringValue;
    int IntValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;
    /// Which of the values was given; `void` for none.
    std::type_index ValueType = typeid(void);
};

}  // namespace hearthline
