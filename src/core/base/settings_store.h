#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// The per-user settings: named values in the sections "Settings", "Display" and
// "General". The desktop program keeps them in its INI settings file. Text values
// are UTF-8.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::string> readText(std::string_view section,
                                                std::string_view key) const = 0;
    virtual void writeText(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
    virtual void remove(std::string_view section, std::string_view key) = 0;

    // An integer value; `fallback` when missing or not a number.
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    void writeInt(std::string_view section, std::string_view key, int value);

    // Path of the profile file "Control.ini" that the companion screen saver reads
    // (empty: there is none and nothing is written).
    std::string controlIniPath;
};

}  // namespace sorvanta
