#pragma once

#include "framework/views/BaseView.h"
#include "platform/reflect/Value.h"

#include <string>
#include <vector>

namespace hearthline {

/// Names a field of a message.
struct EventPropertyDescriptor {
    std::string Key;

    DESCRIBE_RECORD(EventPropertyDescriptor, Key)
};

/// A value for that field.
template <class T>
struct PropertyDescriptor : EventPropertyDescriptor {
    T Value{};

    DESCRIBE(PropertyDescriptor, EventPropertyDescriptor, Value)
};

using BooleanPropertyDescriptor = PropertyDescriptor<bool>;
using IntegerPropertyDescriptor = PropertyDescriptor<int>;
using FloatPropertyDescriptor = PropertyDescriptor<float>;
using StringPropertyDescriptor = PropertyDescriptor<std::string>;

/// Publishes a message whose class and fields the scene chooses by name.
class PublishEventButton : public BaseView {
public:
    std::string EventClassName;
    std::vector<BooleanPropertyDescriptor> BooleanProperties;
    std::vector<IntegerPropertyDescriptor> IntegerProperties;
    std::vector<FloatPropertyDescriptor> FloatProperties;
    std::vector<StringPropertyDescriptor> StringProperties;

    /// Whether the class and all the fields exist; what does not is logged.
    bool Check() const;
    void PublishEvent() const;

    void OnCreate() override;

private:
    struct Setting {
        std::string key;
        Value value;
    };

    /// The four lists as one, in the order in which they are applied.
    std::vector<Setting> Settings() const;
    bool IsSound() const;

    DESCRIBE(PublishEventButton, BaseView, EventClassName, BooleanProperties, IntegerProperties, FloatProperties,
             StringProperties)
    METHODS(Check, PublishEvent)
};

}  // namespace hearthline
