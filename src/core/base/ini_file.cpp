#include "core/base/ini_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/base/text_codec.h"

namespace sorvanta {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 code unit of "%UXXXX" at `i`, or -1.
long escapedUnit(std::string_view s, size_t i) {
    if (i + 5 >= s.size() || s[i] != '%' || s[i + 1] != 'U') return -1;
    long unit = 0;
    for (size_t j = i + 2; j < i + 6; ++j) {
        const int d = hexDigit(s[j]);
        if (d < 0) return -1;
        unit = unit * 16 + d;
    }
    return unit;
}

// Group and key names: QSettings writes "%XX" and "%UXXXX" (UTF-16 code units, a
// character beyond U+FFFF as two) for special characters.
std::string unescapeName(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (const long unit = escapedUnit(s, i); unit >= 0) {
            const long low = escapedUnit(s, i + 6);
            if (unit >= 0xD800 && unit <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
                std::string units;
                for (const long u : {unit, low}) {
                    units += static_cast<char>(u >> 8);
                    units += static_cast<char>(u & 0xFF);
                }
                out += utf16ToUtf8(units, true);
                i += 11;
            } else {
                appendUtf8(out, static_cast<std::uint32_t>(unit));
                i += 5;
            }
            continue;
        }
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

}  // namespace

std::string unescapeIniValue(std::string_view raw) {
    std::string_view s = trim(raw);
    std::string out;
    bool inQuotes = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (c == '\\' && i + 1 < s.size()) {
            const char e = s[++i];
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case '0':
                    out += '\0';
                    break;
                case 'x': {
                    unsigned cp = 0;
                    size_t j = i + 1;
                    while (j < s.size() && j < i + 5 && hexDigit(s[j]) >= 0)
                        cp = cp * 16 + static_cast<unsigned>(hexDigit(s[j++]));
                    appendUtf8(out, cp);
                    i = j - 1;
                    break;
                }
                default:
                    out += e;
                    break;  // \\ \" \' \?
            }
            continue;
        }
        out += c;
    }
    return out;
}

IniFile IniFile::parse(std::string_view text) {
    text = withoutUtf8Bom(text);
    IniFile ini;
    std::string group = "General";
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            group = unescapeName(line.substr(1, close - 1));
            if (group == "%General") group = "General";
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string key = unescapeName(trim(line.substr(0, eq)));
        if (key.empty()) continue;
        ini.groups_[group][key] = unescapeIniValue(line.substr(eq + 1));
    }
    return ini;
}

IniFile IniFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str());
}

std::optional<std::string> IniFile::value(const std::string& group, const std::string& key) const {
    auto g = groups_.find(group);
    if (g == groups_.end()) return std::nullopt;
    auto k = g->second.find(key);
    if (k == g->second.end()) return std::nullopt;
    return k->second;
}

std::optional<int> IniFile::intValue(const std::string& group, const std::string& key) const {
    auto v = value(group, key);
    if (!v || v->empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(v->c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < -2147483647L - 1 || n > 2147483647L) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace sorvanta
