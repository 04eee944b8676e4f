#pragma once

#include "support/PlayTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hearthline {

/// A screen shape with the pixels that a notch or a system bar hides.
struct Phone {
    /// The test's name on this phone.
    const char* name;
    const char* size;
    /// As the play tool's --insets takes them: TOP,RIGHT,BOTTOM,LEFT.
    const char* insets;
};

void PrintTo(const Phone& phone, std::ostream* out);

/// The whole game played on the phone of the test's parameter.
class PhoneTest : public PlayTest, public testing::WithParamInterface<Phone> {
protected:
    PhoneTest();
};

/// Names each instance of a `PhoneTest` after its phone.
std::string PhoneName(const testing::TestParamInfo<Phone>& info);

}  // namespace hearthline
