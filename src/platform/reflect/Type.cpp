/*
 * Searches the members and bases of a Type and keeps the process-wide list of classes, by name and
 * by type id. Member searches climb from a class to its bases through the base getter. The list
 * holds bare pointers, so a listed Type must live as long as the process, and it has no lock of
 * its own.
 */
#include "platform/reflect/Type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace hearthline {
namespace {

struct ClassList {
    std::map<std::string, const Type*, std::less<>> byName;
    std::unordered_map<std::type_index, const Type*> byId;
};

ClassList& GetClassList() {
    static ClassList list;
    return list;
}

}  // namespace

// The class's own members come first, so one of them hides a member of the same name in a base.
const Member* Type::FindMember(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return &member;
    }
    return base ? base().FindMember(memberName) : nullptr;
}

const Member* Type::FindField(std::string_view fieldName) const {
    const Member* member = FindMember(fieldName);
    return member && member->kind == Member::Kind::Field ? member : nullptr;
}

std::vector<const Member*> Type::AllMembers() const {
    std::vector<const Member*> all = base ? base().AllMembers() : std::vector<const Member*>();
    for (const Member& member : members) all.push_back(&member);
    return all;
}

bool Type::IsA(const Type& other) const {
    return this == &other || (base && base().IsA(other));
}

// A later type with the same name or id replaces the earlier entry.
void Classes::Add(const Type& type) {
    GetClassList().byName[type.name] = &type;
    GetClassList().byId[*type.id] = &type;
}

const Type* Classes::Find(std::string_view name) {
    const auto& types = GetClassList().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const Type* Classes::Find(const std::type_info& id) {
    const auto& types = GetClassList().byId;
    const auto found = types.find(id);
    return found == types.end() ? nullptr : found->second;
}

std::vector<const Type*> Classes::All() {
    std::vector<const Type*> all;
    for (const auto& [name, type] : GetClassList().byName) all.push_back(type);
    return all;
}

}  // namespace hearthline
