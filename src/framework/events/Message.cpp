/*
 * Tests the class found by name against Message, so listed types of other kinds give null too.
 */
#include "framework/events/Message.h"

#include "platform/reflect/TypeOf.h"

namespace hearthline {

const Type* FindMessageClass(std::string_view name) {
    const Type* type = Classes::Find(name);
    return type && type->IsA(TypeOf<Message>()) ? type : nullptr;
}

}  // namespace hearthline
