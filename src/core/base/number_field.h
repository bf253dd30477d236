#pragma once

#include <cctype>
#include <string_view>

namespace sorvanta {

// The value of a number typed into an entry field: one to four digits,
// surrounding spaces ignored; 0 for anything else (empty, a sign, letters).
inline int numberFieldValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 4) return 0;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace sorvanta
