/*
 * Holds sound examples of the outside inputs, which serve both as a check that good input is
 * accepted and as the stock that damaged forms are made from. They vary types and leave fields out
 * on purpose of coverage, so each variation here is one that the loaders must take without a
 * complaint. Addresses inside them come from shared constants, so that the answers placed on the
 * host are found.
 */
#include "faults/Samples.h"

#include "platform/render/Texture.h"

#include <fmt/core.h>

namespace hearthline::Samples {
namespace {

using std::string_view_literals::operator""sv;

/// 4 by 2 pixels of two bits, with a palette and its transparency.
constexpr std::string_view kPalettePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x02\x02\x03\x00\x00"
    "\x00\x02\xc6\x95\xf0\x00\x00\x00\x0c\x50\x4c\x54\x45\x0a\x14\x1e\x28\x32\x3c\x46\x50\x5a\x64\x6e\x78\xc6\x48\x77"
    "\xdf\x00\x00\x00\x02\x74\x52\x4e\x53\x00\x80\x9b\x2b\x4e\x18\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x01\x01\x04\x00"
    "\xfb\xff\x00\x1b\x01\x44\x00\x9b\x00\x61\xdd\x42\xb8\xed\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

/// 2 by 2 greys of 16 bits, interlaced.
constexpr std::string_view kInterlacedPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x10\x00\x00\x00"
    "\x01\x70\x4a\xbe\x2d\x00\x00\x00\x16\x49\x44\x41\x54\x78\x01\x01\x0b\x00\xf4\xff\x00\x01\x02\x00\x03\x04\x04\x05"
    "\x06\x07\x08\x00\xa4\x00\x29\x32\xd1\x29\xca\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

}  // namespace

std::string PlayerData() {
    // The adjacent raw strings join into one JSON text. Tables are stored as parallel lists in
    // which Keys[i] belongs to Items[i]. Some have a DefaultValue, some lack it, and the last is
    // empty. The time tick is too large for 32 bits, so a loader must read it as a wider number.
    return R"({"won":false,"isMusicEnable":{"value":1},"isSoundEnable":{"value":0},"currentLevel":{"value":5},)"
           R"("energy":{"value":15},"gold":{"value":100},"diamond":{"value":30},"levelProgress":{"levelStarList":[1,3]},)"
           R"("adsRewardCounter":{"Keys":[1],"DefaultValue":0,"Items":[1]},"adsRewardTaken":{"Keys":[2],"Items":[4]},)"
           R"("adsTimeTick":{"Keys":[1],"DefaultValue":0,"Items":[639396000000000000]},)"
           R"("subscriptions":{"Keys":[0],"DefaultValue":0,"Items":[20900]},"tutorialFinished":{"Keys":[],"Items":[]}})";
}

std::string DailyData() {
    // The same kind of table holds booleans in one place and numbers in the others.
    return R"({"dailyGiftChecked":false,"subscriptionChecked":{"Keys":[0],"Items":[true]},)"
           R"("dailyQuestData":{"Keys":[1,2],"DefaultValue":0,"Items":[5,7]},"shopPriceStock":{"Keys":[1],"Items":[1]},)"
           R"("adsRewardCounter":{"Keys":[1],"Items":[1]},"adsTimeTick":{"Keys":[1],"Items":[639396000000000000]}})";
}

std::string WeeklyData() {
    return R"({"changed":true,"shopPriceStock":{"Keys":[1,2],"DefaultValue":0,"Items":[1,3]}})";
}

std::string Preferences() {
    // A flat object that mixes numbers, one of them negative, with a text. The empty SavedGame is
    // the form that means no game is saved. LastEpochWeek is a whole number here, though
    // LoadPreferences reads it as a float.
    return R"({"my_first_open":1,"LastEpochDate":20879,"LastEpochWeek":10,"LastLoggedEpochDate":2027061,)"
           R"("startup_ago_session_0":15,"startup_ago_session_1":-1,"SavedGame":""})";
}

std::string SavedGame() {
    // The two houses differ on purpose of the missing fields: the second has no id, maxFloor or y,
    // but brings aiData, which the first lacks. The impediment gives just part of its position and
    // rotation.
    return R"({"startState":{"houses":[{"position":{"x":0,"y":0,"z":-9},"color":1,"startQuantity":12,"maxQuantity":40,)"
           R"("id":0,"maxFloor":9,"humanSpeed":4.5,"houseType":1,"attackInterval":0.7,"spawnHumanInterval":1.2,)"
           R"("amountAttackByQuantity":[10],"limitAttack":3},{"position":{"x":2,"z":9},"color":2,"startQuantity":8,)"
           R"("maxQuantity":20,"humanSpeed":4,"attackInterval":1,"spawnHumanInterval":2,"limitAttack":1,)"
           R"("aiData":{"quantityToStartAttack":3,"newAttackTimeGap":3,"delayToAttack":2,"colorChangeDelayAttack":1}}],)"
           R"("impediment":[{"index":1,"position":{"x":9},"scale":{"x":1,"y":1,"z":1},"rotation":{"y":0,"w":1}}]},)"
           R"("nUndo":5,"nHint":1,"states":[],"froze":0,"speedUp":0})";
}

std::string Settings() {
    // Both addresses must be the constants under which the answers are placed, or a served answer
    // would never be asked for.
    return fmt::format(R"({{"timeScriptUrl":"{}","remoteConfigUrl":"{}","bannerUnitId":"b","interstitialUnitId":"i",)"
                       R"("rewardedUnitId":"r","testDeviceIds":["one","two"]}})",
                       kTimeUrl, kRemoteValuesUrl);
}

std::string RemoteValues() {
    // The keys are numbers written as text, the form that RemoteConfigHelper::ToIntString gives.
    // The values cover whole and fractional numbers, a boolean, the text "true", a list in one
    // text and JSON within a text.
    return R"({"0":1,"10":3,"11":20.5,"12":true,"13":"true","14":2,"15":"sku_basil,sku_ember","17":"{}","19":6,"20":10,)"
           R"("22":"Title","23":"Text","26":5,"27":20,"100":"https://server.invalid/policy"})";
}

std::string Promotion() {
    // The image link is the address at which PlacePromotion serves a sheet, so following the list
    // leads to an image.
    return fmt::format(R"({{"list_view_ads":[{{"app_name":"Kites","store_link":"market://details?id=example.kites",)"
                       R"("type_app":"game","img_link":"{}","total_frame":12}}]}})",
                       kImageUrl);
}

std::string ReminderTexts() {
    // The second entry has a number for a title and null for its content. As a sound sample it
    // must still load without a warning.
    return R"({"notifications":[{"title":"Come back","content":"The village waits."},{"title":7,"content":null}]})";
}

std::string Notifications() {
    // The outermost value is an array here, unlike the objects in the other JSON samples.
    return R"([{"due":"2027-03-02T14:45:01","delaySeconds":87288,"title":"Gift","text":"It is ready.",)"
           R"("smallIcon":"Crown","smallIconColor":"#0099ff","applicationIconAsLargeIcon":true,"silent":false}])";
}

std::vector<std::string> Images() {
    Texture sheet(10, 4);
    sheet.FillBlock(2, 1, 5, 2, {1, 0.5F, 0, 1});
    // The encoded sheet must stay first, as PlacePromotion takes the front one for its sound
    // image. The other two are built from views that know their length. Built from a plain
    // pointer, they would end at the first zero byte, which is the ninth, and keep just the eight
    // bytes of the PNG signature.
    return {sheet.EncodePng(), std::string(kPalettePng), std::string(kInterlacedPng)};
}

std::vector<std::string> Times() {
    // One moment in three notations: ISO 8601, month first with a 12-hour clock, and the form used
    // in HTTP headers. The first two name no time zone.
    return {"2027-03-02T14:45:00", "3/2/2027 2:45 PM", "Tue, 02 Mar 2027 14:45:00 GMT"};
}

}  // namespace hearthline::Samples
