#include "core/base/settings_store.h"

#include <charconv>

namespace sorvanta {

int SettingsStore::readInt(std::string_view section, std::string_view key, int fallback) const {
    const auto text = readText(section, key);
    if (!text) return fallback;
    int value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    while (first < last && *first == ' ') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == first) return fallback;
    return value;
}

void SettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
    writeText(section, key, std::to_string(value));
}

namespace {
std::string joinKey(std::string_view section, std::string_view key) {
    std::string k(section);
    k += '/';
    k += key;
    return k;
}
}  // namespace

std::optional<std::string> MemorySettingsStore::readText(std::string_view section,
                                                         std::string_view key) const {
    auto it = values.find(joinKey(section, key));
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::writeText(std::string_view section, std::string_view key,
                                    std::string_view value) {
    values[joinKey(section, key)] = std::string(value);
}

void MemorySettingsStore::remove(std::string_view section, std::string_view key) {
    values.erase(joinKey(section, key));
}

}  // namespace sorvanta
