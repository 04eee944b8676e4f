#pragma once

#include <string>
#include <typeinfo>

namespace hearthline {

/// The name of a class without its namespace.
const std::string& ClassName(const std::type_info& id);

template <class T>
const std::string& ClassName() {
    return ClassName(typeid(T));
}

}  // namespace hearthline
