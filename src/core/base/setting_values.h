#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/base/settings_store.h"

namespace sorvanta {

// One value of the settings file, named once with its section, key and type.
// Integers are stored as decimal text; a bool as 1 or 0 (read: any number but
// 0 is true); text as UTF-8.
template <typename T>
struct SettingValue {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>);
    std::string_view section;
    std::string_view key;

    // The stored value; `fallback` when missing (or, for a number, not one).
    T get(const SettingsStore& store, const T& fallback) const {
        if constexpr (std::is_same_v<T, std::string>)
            return store.readText(section, key).value_or(fallback);
        else if constexpr (std::is_same_v<T, bool>)
            return store.readInt(section, key, fallback ? 1 : 0) != 0;
        else
            return store.readInt(section, key, fallback);
    }
    // The stored value, or nullopt when there is none.
    std::optional<T> find(const SettingsStore& store) const {
        if (!store.readText(section, key)) return std::nullopt;
        return get(store, T{});
    }
    void set(SettingsStore& store, const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            store.writeText(section, key, value);
        else if constexpr (std::is_same_v<T, bool>)
            store.writeInt(section, key, value ? 1 : 0);
        else
            store.writeInt(section, key, value);
    }
    void remove(SettingsStore& store) const { store.remove(section, key); }
};

// The program's settings.
namespace setting {
// "stem.kel" of the lottery opened last; empty: none.
inline constexpr SettingValue<std::string> kCurrentLottery{"Settings", "CurrentLottery"};
// 1 day first, 2 month first.
inline constexpr SettingValue<int> kDateFormat{"Settings", "DateFormat"};
// The tour is shown at start-up.
inline constexpr SettingValue<bool> kTour{"Settings", "Tour"};
// Coupon printing: landscape, printed in reverse, the margins (0.1 mm).
inline constexpr SettingValue<bool> kCouponLandscape{"Settings", "Orient"};
inline constexpr SettingValue<bool> kCouponReverse{"Settings", "InvertPrint"};
inline constexpr SettingValue<int> kCouponSideMargin{"Settings", "SideMargin"};
inline constexpr SettingValue<int> kCouponTopMargin{"Settings", "TopMargin"};
// The update server's address chosen by the user; missing: the built-in one.
inline constexpr SettingValue<std::string> kUpdateServer{"Settings", "UpdateServer"};
// Where Help's support address points; missing: the built-in one.
inline constexpr SettingValue<std::string> kSupportAddress{"Settings", "SupportAddress"};
// The folder last searched for working files.
inline constexpr SettingValue<std::string> kSearchDir{"Settings", "SearchDir"};
// The language chosen: "" (the system's), "en" or a shipped language's code.
inline constexpr SettingValue<std::string> kLanguage{"Settings", "Language"};
// The child windows' activation order ("a,b,c,...").
inline constexpr SettingValue<std::string> kWindowOrder{"Display", "WindowOrder"};
// The tool bars' state (base64 of the main window's saveState).
inline constexpr SettingValue<std::string> kBarState{"General", "BarState"};
// The placement text of the window named `name`.
constexpr SettingValue<std::string> windowPlacement(std::string_view name) {
    return {"Display", name};  // window_state.h's kDisplaySection
}
}  // namespace setting

}  // namespace sorvanta
