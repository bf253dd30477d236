#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// Looks up an environment variable; replaceable in tests.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
// The process environment (unset or empty variables give nullopt).
std::optional<std::string> systemEnv(const char* name);

// The user's home folder: $HOME, else the password database entry.
std::string userHomeFolder(const EnvLookup& env = systemEnv);

// The desktop program's settings file, which QSettings("Vandor", "Sorvanta")
// keeps on Linux: $XDG_CONFIG_HOME (default ~/.config) + "/Vandor/Sorvanta.conf".
std::string desktopSettingsPath(const EnvLookup& env = systemEnv);

// The values of the settings file that the command-line tool uses.
struct DesktopSettings {
    std::string currentLottery;     // Settings/CurrentLottery: "stem.kel", empty = none
    std::optional<int> dateFormat;  // Settings/DateFormat: 1 day first, 2 month first
};
// Reads the settings file; missing file or values give empty fields.
DesktopSettings readDesktopSettings(const std::string& path);

// The default date order from a short date pattern ("dd/MM/yyyy", "%m/%d/%y",
// ...): lower-cased and without "%", a pattern containing "d/m", "d.m" or "d-m"
// is day first (1); anything else month first (2).
int dateOrderFromPattern(std::string_view shortDatePattern);
// The short date pattern of the user's locale (LC_TIME from the environment).
std::string systemShortDatePattern();

}  // namespace sorvanta
