/*
 * Answers questions about reflected members and types. Member lookups check the member first and
 * throw on an unsuitable one, while the search for extension methods walks every listed class anew
 * on each call.
 */
#include "framework/reflection/ReflectionsUtils.h"

#include "platform/core/Errors.h"

namespace hearthline {

const Type& ReflectionsUtils::GetUnderlyingType(const Member& member) {
    // `type` is a callable that may be empty, so it is tested before the call below.
    if (!member.type) {
        throw ArgumentError("Input MemberInfo must be if type EventInfo, FieldInfo, MethodInfo, or PropertyInfo");
    }
    return member.type();
}

Value ReflectionsUtils::GetValue(const Member& member, const Value& forObject) {
    if (member.kind != Member::Kind::Field && member.kind != Member::Kind::Property) {
        throw NotImplementedError(member.name + " is neither a field nor a property");
    }
    return forObject.Get(member);
}

bool TypeExtension::IsNumericType(const Type& type) {
    return type.IsNumeric() && !type.Is<char>() && !type.Is<char16_t>() && !type.Is<char32_t>();
}

std::vector<const Member*> TypeExtension::GetExtensionMethods(const Type& type) {
    std::vector<const Member*> methods;
    for (const Type* listed : Classes::All()) {
        for (const Member& member : listed->members) {
            // The emptiness test must come first, because `front()` on an empty list is undefined.
            // Ids are compared by what they point to, so a base or derived type does not match.
            const bool extendsType = !member.parameters.empty() && *member.parameters.front()().id == *type.id;
            if (member.isStatic && extendsType) methods.push_back(&member);
        }
    }
    return methods;
}

const Member* TypeExtension::GetExtensionMethod(const Type& type, std::string_view methodName) {
    for (const Member* method : GetExtensionMethods(type)) {
        if (method->name == methodName) return method;
    }
    return nullptr;
}

}  // namespace hearthline
