/*
 * Checks the typed settings against a store that keeps plain strings in memory. Setting a value
 * turns it into text under a "section/key" name, and reading turns it back, with a fallback given
 * by the caller. Looking directly at the stored map ties down the format as well as the round
 * trip.
 */
#include "core/base/setting_values.h"

#include <gtest/gtest.h>

#include "support/memory_settings_store.h"

namespace sorvanta {
namespace {

// The typed values keep the stored text of the settings file: numbers in
// decimal, a bool as 1 or 0, text as it is.
TEST(SettingValues, StoreTheTextTheFileHolds) {
    MemorySettingsStore store;
    setting::kDateFormat.set(store, 2);
    setting::kCouponLandscape.set(store, false);
    setting::kTour.set(store, true);
    setting::kCurrentLottery.set(store, "uk649.kel");
    setting::windowPlacement("TriadsStats").set(store, "0,1,-1");
    // The whole map is compared, so an extra or misnamed key fails too. Stored keys may differ
    // from the constants: kCouponLandscape is kept as "Orient".
    EXPECT_EQ(store.values, (std::map<std::string, std::string>{
                                {"Display/TriadsStats", "0,1,-1"},
                                {"Settings/CurrentLottery", "uk649.kel"},
                                {"Settings/DateFormat", "2"},
                                {"Settings/Orient", "0"},
                                {"Settings/Tour", "1"},
                            }));
    EXPECT_EQ(setting::kDateFormat.get(store, 1), 2);
    EXPECT_FALSE(setting::kCouponLandscape.get(store, true));
    EXPECT_EQ(setting::kCurrentLottery.find(store), "uk649.kel");
    setting::kCurrentLottery.remove(store);
    // find reports a missing value as nullopt, where get would need a fallback.
    EXPECT_EQ(setting::kCurrentLottery.find(store), std::nullopt);
}

TEST(SettingValues, MissingOrUnreadableValuesGiveTheFallback) {
    MemorySettingsStore store;
    EXPECT_EQ(setting::kCouponSideMargin.get(store, 30), 30);
    EXPECT_TRUE(setting::kTour.get(store, true));
    EXPECT_EQ(setting::kSearchDir.get(store, "home"), "home");
    EXPECT_EQ(setting::kCouponTopMargin.find(store), std::nullopt);
    // These texts are put in directly, past the typed setters, to show how reading treats them:
    // "x" is no number and gives the fallback 30, while the leading blank in " 45" is skipped and
    // 45 is read.
    store.values["Settings/TopMargin"] = "x";
    store.values["Settings/InvertPrint"] = "2";
    store.values["Settings/SideMargin"] = " 45";
    EXPECT_EQ(setting::kCouponTopMargin.get(store, 30), 30);
    EXPECT_TRUE(setting::kCouponReverse.get(store, false));  // any number but 0
    EXPECT_EQ(setting::kCouponSideMargin.get(store, 30), 45);
}

}  // namespace
}  // namespace sorvanta
