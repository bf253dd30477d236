#include "core/base/desktop_settings.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/setting_values.h"

namespace sorvanta {

std::optional<std::string> systemEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::string userHomeFolder(const EnvLookup& env) {
    if (auto home = env("HOME")) return *home;
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result &&
        result->pw_dir)
        return result->pw_dir;
    return ".";
}

std::string desktopSettingsPath(const EnvLookup& env) {
    std::string base;
    if (auto xdg = env("XDG_CONFIG_HOME"))
        base = *xdg;
    else
        base = userHomeFolder(env) + "/.config";
    return base + "/Vandor/Sorvanta.conf";
}

DesktopSettings readDesktopSettings(const std::string& path) {
    const IniFile ini = IniFile::load(path);
    DesktopSettings s;
    const auto& lottery = setting::kCurrentLottery;
    const auto& dateFormat = setting::kDateFormat;
    s.currentLottery =
        ini.value(std::string(lottery.section), std::string(lottery.key)).value_or("");
    s.dateFormat = ini.intValue(std::string(dateFormat.section), std::string(dateFormat.key));
    if (s.dateFormat && *s.dateFormat != 1 && *s.dateFormat != 2) s.dateFormat.reset();
    return s;
}

int dateOrderFromPattern(std::string_view pattern) {
    std::string p;
    for (char c : pattern)
        if (c != '%') p += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "dd/mm" holds "d/m" as well; so does "%d/%m" once the "%" are gone.
    for (const char* dayFirst : {"d/m", "d.m", "d-m"})
        if (p.find(dayFirst) != std::string::npos) return 1;
    return 2;
}

std::string systemShortDatePattern() {
    locale_t loc = ::newlocale(LC_TIME_MASK, "", nullptr);
    if (loc == nullptr) return "%m/%d/%y";
    std::string pattern = ::nl_langinfo_l(D_FMT, loc);
    ::freelocale(loc);
    return pattern;
}

}  // namespace sorvanta
