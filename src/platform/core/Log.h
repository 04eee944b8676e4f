#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace hearthline {

class Entity;

enum class LogLevel { Info, Warning, Error };

/// The program's log, which goes to standard error unless a sink takes it.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// An empty sink restores standard error.
void SetSink(Sink sink);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

/// A line about one object or component, whose description follows the text.
void InfoAt(const Entity& context, std::string_view text);
void ErrorAt(const Entity& context, std::string_view text);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::format(pattern, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::format(pattern, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
}

}  // namespace Log
}  // namespace hearthline
