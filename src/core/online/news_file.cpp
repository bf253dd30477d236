#include "core/online/news_file.h"

#include <charconv>

#include "core/base/ascii_text.h"
#include "core/base/text_codec.h"
#include "core/online/http_client.h"

namespace sorvanta {

namespace {

// A version like "3.2" as thousandths (3200); "3.304" is 3304. -1 when unreadable.
long versionValue(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return -1;
    long whole = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, whole);
    if (r.ec != std::errc() || whole < 0 || whole > 1000000) return -1;
    long thousandths = 0;
    if (r.ptr != end) {
        if (*r.ptr != '.') return -1;
        long scale = 100;
        for (const char* p = r.ptr + 1; p != end; ++p) {
            if (*p < '0' || *p > '9') return -1;
            thousandths += (*p - '0') * scale;
            scale /= 10;
        }
    }
    return whole * 1000 + thousandths;
}

// The first "<" starts "<end>".
bool isEndLine(std::string_view line) {
    const size_t at = line.find('<');
    return at != std::string_view::npos && asciiLowered(line.substr(at, 5)) == "<end>";
}
}  // namespace

bool newsTagAccepts(std::string_view tag, NewsMode mode) {
    bool accepted = false;
    size_t start = 0;
    while (start <= tag.size()) {
        size_t end = tag.find(';', start);
        if (end == std::string_view::npos) end = tag.size();
        const std::string word = asciiLowered(trimmed(tag.substr(start, end - start)));
        start = end + 1;
        if (word.rfind("version:", 0) == 0) {
            if (!accepted) continue;
            const std::string_view range = std::string_view(word).substr(8);
            const size_t dash = range.find('-');
            const long low =
                dash == std::string_view::npos ? 0 : versionValue(range.substr(0, dash));
            const long high =
                versionValue(dash == std::string_view::npos ? range : range.substr(dash + 1));
            if (low < 0 || high < 0 || kServerVersion < low || kServerVersion > high) return false;
        } else if (mode == NewsMode::Manual ? (word == "all" || word == "full")
                                            : word == "special") {
            accepted = true;
        }
    }
    return accepted;
}

bool parseNews(std::string_view text, NewsMode mode, std::vector<std::string>& lines) {
    text = withoutUtf8Bom(text);
    bool any = false;
    bool collecting = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (collecting) {
            if (isEndLine(line)) {
                collecting = false;
            } else if (line.empty() || line.front() != '#') {
                lines.emplace_back(line);
            }
            continue;
        }
        const size_t open = line.find('<');
        if (open == std::string_view::npos) continue;
        const size_t close = line.find('>', open + 1);
        if (close == std::string_view::npos || close == open + 1) continue;
        if (newsTagAccepts(line.substr(open + 1, close - open - 1), mode)) {
            collecting = true;
            any = true;
        }
    }
    return any;
}

}  // namespace sorvanta
