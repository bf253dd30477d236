#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// A read-only view of an INI file as Qt's QSettings writes it: "[Group]" lines,
// "key=value" lines, ";" or "#" comments. Values are unescaped the way QSettings
// writes strings (surrounding double quotes, backslash escapes, "\xhhhh" code
// points); "@Variant(...)" and "@ByteArray(...)" values are returned as they
// stand. Keys outside any group belong to "General". Group and key names are
// case-sensitive, as QSettings treats them on Linux.
class IniFile {
public:
    IniFile() = default;
    // Parses INI text (LF or CR LF line ends). Malformed lines are ignored.
    static IniFile parse(std::string_view text);
    // Reads and parses a file; an empty IniFile when it cannot be read.
    static IniFile load(const std::string& path);

    // The value of `key` in `group`, or nullopt when it is not there.
    std::optional<std::string> value(const std::string& group, const std::string& key) const;
    // The value as an integer; nullopt when missing or not a whole number.
    std::optional<int> intValue(const std::string& group, const std::string& key) const;

    const std::map<std::string, std::map<std::string, std::string>>& groups() const {
        return groups_;
    }

private:
    std::map<std::string, std::map<std::string, std::string>> groups_;
};

// The unescaped text of one QSettings value as written in the file.
std::string unescapeIniValue(std::string_view raw);

}  // namespace sorvanta
