#pragma once

#include <type_traits>

// A class lists its members once, at its end, and that drives loading, copying, saving, binding by
// name and the authoring tool:
//
//     class AutoHide : public Component {
//         ...
//         DESCRIBE(AutoHide, Component, seconds, hideToo)
//         COMMANDS(Test)
//     };
//
// A class without fields or commands of its own needs no list. A trailing underscore is dropped
// from the stored name. Of an overloaded function the form without parameters is the one listed.

/// The stored fields of a class, in their order, after those of its base.
#define DESCRIBE(Class, Base, ...)                                  \
public:                                                             \
    using Self = Class;                                             \
    using Super = Base;                                             \
    template <class Builder>                                        \
    static void DescribeFields([[maybe_unused]] Builder& builder) { \
        HEARTHLINE_FOR_EACH(HEARTHLINE_FIELD, __VA_ARGS__)          \
    }

/// The same for a class without a described base.
#define DESCRIBE_RECORD(Class, ...) DESCRIBE(Class, void, __VA_ARGS__)

/// Getters that can be read by name and are not stored. Needs `DESCRIBE`.
#define PROPERTIES(...) HEARTHLINE_FUNCTIONS(Property, __VA_ARGS__)
/// Functions that scenes and delayed calls can call by name. Needs `DESCRIBE`.
#define METHODS(...) HEARTHLINE_FUNCTIONS(Method, __VA_ARGS__)
/// Methods that the authoring tool offers as well. Needs `DESCRIBE`.
#define COMMANDS(...) HEARTHLINE_FUNCTIONS(Command, __VA_ARGS__)

#define HEARTHLINE_FIELD(name) builder.template AddField<&Self::name>(#name);
#define HEARTHLINE_FUNCTION(name) builder.AddFunction(#name, &Self::name, 0);

// The test keeps a derived class from listing its base's functions a second time.
#define HEARTHLINE_FUNCTIONS(Kind, ...)                                   \
public:                                                                   \
    template <class Builder>                                              \
    static void Describe##Kind##List([[maybe_unused]] Builder& builder) { \
        if constexpr (std::is_same_v<typename Builder::Class, Self>) {    \
            HEARTHLINE_FOR_EACH(HEARTHLINE_FUNCTION, __VA_ARGS__)         \
        }                                                                 \
    }

// Applies a macro to each of up to 80 names; every rescan unrolls one more.
#define HEARTHLINE_FOR_EACH(macro, ...) __VA_OPT__(HEARTHLINE_RESCAN_64(HEARTHLINE_STEP(macro, __VA_ARGS__)))
#define HEARTHLINE_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(HEARTHLINE_STEP_AGAIN HEARTHLINE_PARENTHESES(macro, __VA_ARGS__))
#define HEARTHLINE_STEP_AGAIN() HEARTHLINE_STEP
#define HEARTHLINE_PARENTHESES ()
#define HEARTHLINE_RESCAN_64(...) \
    HEARTHLINE_RESCAN_16(HEARTHLINE_RESCAN_16(HEARTHLINE_RESCAN_16(HEARTHLINE_RESCAN_16(__VA_ARGS__))))
#define HEARTHLINE_RESCAN_16(...) \
    HEARTHLINE_RESCAN_4(HEARTHLINE_RESCAN_4(HEARTHLINE_RESCAN_4(HEARTHLINE_RESCAN_4(__VA_ARGS__))))
#define HEARTHLINE_RESCAN_4(...) HEARTHLINE_RESCAN(HEARTHLINE_RESCAN(HEARTHLINE_RESCAN(HEARTHLINE_RESCAN(__VA_ARGS__))))
#define HEARTHLINE_RESCAN(...) __VA_ARGS__
