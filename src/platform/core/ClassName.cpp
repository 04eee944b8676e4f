/*
 * Turns a type's runtime identity into a readable class name, demangling it on the first request
 * and answering later ones from a table that is kept for the whole run.
 */
#include "platform/core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace hearthline {
namespace {

std::string ReadableName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : id.name();
    for (const std::string_view scope : {"hearthline::", "(anonymous namespace)::"}) {
        // Searches again after each cut, so scopes nested inside template arguments go too.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace

const std::string& ClassName(const std::type_info& id) {
    static std::unordered_map<std::type_index, std::string> names;
    // The returned reference outlives later insertions, since an unordered_map never moves its
    // elements.
    const auto [entry, isNew] = names.try_emplace(id);
    if (isNew) entry->second = ReadableName(id);
    return entry->second;
}

}  // namespace hearthline
