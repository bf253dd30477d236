#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/settings_store.h"

namespace sorvanta {

// Settings kept in a map, for tests.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> readText(std::string_view section,
                                        std::string_view key) const override {
        auto it = values.find(joinKey(section, key));
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void writeText(std::string_view section, std::string_view key,
                   std::string_view value) override {
        values[joinKey(section, key)] = std::string(value);
    }
    void remove(std::string_view section, std::string_view key) override {
        values.erase(joinKey(section, key));
    }

    // "Section/Key" -> value.
    std::map<std::string, std::string> values;

private:
    static std::string joinKey(std::string_view section, std::string_view key) {
        std::string k(section);
        k += '/';
        k += key;
        return k;
    }
};

}  // namespace sorvanta
