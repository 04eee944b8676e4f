#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reflect/Type.h"

namespace hearthline {

/// A reactive property that holds a type, or null.
using TypeReactiveProperty = ReactiveProperty<const Type*>;

}  // namespace hearthline
