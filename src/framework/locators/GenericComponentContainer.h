#pragma once

#include "framework/helpers/Hierarchy.h"
#include "platform/core/Errors.h"

namespace hearthline {

/// The components of one kind that a container's direct children held when it was made.
template <class T>
class GenericComponentContainer {
public:
    explicit GenericComponentContainer(Ref<Transform> parent)
        : _list(QuorlExtensions::GetComponentsInFirstBornChildren<T>(*parent)), Parent(parent) {}
    virtual ~GenericComponentContainer() = default;

    int Count() const { return SizeOf(_list); }
    virtual Ref<T> operator[](int index) const { return At(_list, index); }

protected:
    std::vector<Ref<T>> _list;
    Ref<Transform> Parent;
};

}  // namespace hearthline
