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

}  // namespace sorvanta
