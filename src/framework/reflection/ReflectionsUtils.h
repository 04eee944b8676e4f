#pragma once

#include "platform/reflect/Value.h"

#include <string_view>
#include <vector>

namespace hearthline {

namespace ReflectionsUtils {

/// The type of a field or property, or of a method's result.
const Type& GetUnderlyingType(const Member& member);
/// Reads a field or property; throws `NotImplementedError` for any other member.
Value GetValue(const Member& member, const Value& forObject);

}  // namespace ReflectionsUtils

namespace TypeExtension {

/// True for integers and reals; booleans, characters and enumerations are not numbers.
bool IsNumericType(const Type& type);

/// The static methods of all listed classes whose first parameter is exactly of this type.
std::vector<const Member*> GetExtensionMethods(const Type& type);
/// The first of them with this name, or null.
const Member* GetExtensionMethod(const Type& type, std::string_view methodName);

}  // namespace TypeExtension

}  // namespace hearthline
