/*
 * Builds the messages of errors that carry details, and throws the one for an empty reference with
 * the readable name of its target class.
 */
#include "platform/core/Errors.h"

#include "platform/core/ClassName.h"
#include "platform/core/Ref.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

std::string OutOfRangeMessage(std::string_view parameter, std::string_view message) {
    // Either text may be empty: "date" alone gives: The value is out of range (parameter "date").
    const std::string_view reason = message.empty() ? "The value is out of range" : message;
    return parameter.empty() ? std::string(reason) : fmt::format("{} (parameter \"{}\")", reason, parameter);
}

}  // namespace

ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string_view parameterName, std::string_view message)
    : ArgumentError(OutOfRangeMessage(parameterName, message)), parameter(parameterName) {}

IndexOutOfRangeError::IndexOutOfRangeError(long long index, std::size_t size)
    : Error(fmt::format("Index {} is outside a list of {}", index, size)) {}

void ThrowEmptyReference(const std::type_info& target) {
    throw EmptyReferenceError(fmt::format("An empty reference to {} was used", ClassName(target)));
}

}  // namespace hearthline
