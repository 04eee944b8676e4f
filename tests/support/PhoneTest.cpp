/*
 * The screen of the test's phone is set on the host in the constructor, before the first Play
 * starts the session.
 */
#include "support/PhoneTest.h"

#include "platform/host/desktop/SizeOption.h"

namespace hearthline {

void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.size << " with insets " << phone.insets;
}

PhoneTest::PhoneTest() {
    session.host.screenSize = ParseScreenSize(GetParam().size);
    // The insets are parsed against the screen size, so that has to be set first.
    session.host.safeInsets = ParseInsets(GetParam().insets, session.host.screenSize);
}

std::string PhoneName(const testing::TestParamInfo<Phone>& info) {
    return info.param.name;
}

}  // namespace hearthline
