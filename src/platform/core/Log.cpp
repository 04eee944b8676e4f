/*
 * Funnels the level functions into Write, which picks between the installed sink and standard
 * error. The formatting overloads build their text first and then take the same path.
 */
#include "platform/core/Log.h"

#include "platform/core/ClassName.h"
#include "platform/core/Entity.h"

#include <cstdio>
#include <utility>

namespace hearthline::Log {
namespace {

Sink currentSink;

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

void Write(LogLevel level, std::string_view text) {
    // The sink gets the bare text without prefix or newline, and must copy what it keeps, since
    // the view may point at a temporary.
    if (currentSink) return currentSink(level, text);
    const std::string line = fmt::format("{}{}\n", PrefixOf(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception& exception) {
    // Through the reference, typeid gives the exception's dynamic type, not std::exception.
    Error("{}: {}", ClassName(typeid(exception)), exception.what());
}

void InfoAt(const Entity& context, std::string_view text) {
    Info("{} [{}]", text, context.Description());
}

void ErrorAt(const Entity& context, std::string_view text) {
    Error("{} [{}]", text, context.Description());
}

}  // namespace hearthline::Log
