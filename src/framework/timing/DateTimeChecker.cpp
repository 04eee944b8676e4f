/*
 * Keeps two day numbers in the preferences, both under names derived from one key, and compares
 * them with today's epoch day. The object caches neither, so every query reads storage again.
 */
#include "framework/timing/DateTimeChecker.h"

#include "framework/helpers/Dates.h"
#include "platform/storage/Preferences.h"

namespace hearthline {

using QuorlExtensions::GetEpochDate;

bool DateTimeChecker::Haskey() const {
    return Preferences::Has(_key);
}

int DateTimeChecker::GetLastDate() const {
    return Preferences::GetInt(_key);
}

bool DateTimeChecker::IsUnChecked() const {
    return GetLastDate() < GetEpochDate();
}

void DateTimeChecker::Check() const {
    // Must precede the write below, which creates the key. A first check on day 100 stores 100 as
    // the start; one on day 103 leaves it, and `DaysFromStartDate` gives 3.
    if (!Haskey()) SetStartDate();
    Preferences::SetInt(_key, GetEpochDate());
}

void DateTimeChecker::Back1Day() const {
    Preferences::SetInt(_key, GetEpochDate() - 1);
}

void DateTimeChecker::SetStartDate() const {
    SetStartDate(GetEpochDate());
}

void DateTimeChecker::SetStartDate(int day) const {
    Preferences::SetInt(KeyStartDate(), day);
}

void DateTimeChecker::SetCurrentAsStartDate(bool forced) const {
    if (forced || !Preferences::Has(KeyStartDate())) SetStartDate();
}

int DateTimeChecker::DaysFromStartDate() const {
    return GetEpochDate() - Preferences::GetInt(KeyStartDate());
}

}  // namespace hearthline
