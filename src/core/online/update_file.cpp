#include "core/online/update_file.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/base/ascii_text.h"
#include "core/base/text_codec.h"
#include "core/online/http_client.h"
#include "core/online/server_names.h"

namespace sorvanta {

namespace {

// The number after "[loadlots]"; a missing or unreadable number counts as 0.
long loadlotsVersion(std::string_view rest) {
    rest = trimmed(rest);
    long v = 0;
    const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
    if (r.ec != std::errc()) return 0;
    return v;
}
}  // namespace

UpdateInfo parseUpdateFile(std::string_view text) {
    text = withoutUtf8Bom(text);
    enum class Section { None, Paths, Ignored, Lotteries };
    UpdateInfo info;
    Section section = Section::None;
    bool counting = false;
    const std::array<std::pair<const char*, std::string UpdateInfo::*>, 5> keys{{
        {"history_full2=", &UpdateInfo::historyFull},
        {"history2=", &UpdateInfo::history},
        {"lottery2=", &UpdateInfo::lottery},
        {"messages=", &UpdateInfo::messages},
        {"website=", &UpdateInfo::website},
    }};

    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.size() <= 1 || raw.substr(0, 2) == "//") continue;
        const std::string line = asciiLowered(raw);

        if (line.find("[paths]") != std::string::npos) {
            section = Section::Paths;
            continue;
        }
        if (line.find("[lotteries]") != std::string::npos) {
            section = Section::Ignored;
            continue;
        }
        if (const size_t at = line.find("[loadlots]"); at != std::string::npos) {
            section = Section::Lotteries;
            counting = kServerVersion >= loadlotsVersion(std::string_view(line).substr(at + 10));
            continue;
        }
        if (section == Section::Paths) {
            for (const auto& [key, field] : keys) {
                const size_t at = line.find(key);
                if (at == std::string::npos) continue;
                info.*field = std::string(
                    trimmed(std::string_view(line).substr(at + std::string_view(key).size())));
                break;
            }
        } else if (section == Section::Lotteries && counting) {
            const std::string stem(trimmed(line));
            if (stem.empty()) continue;
            if (isSafeLotteryStem(stem))
                info.supportedLotteries.push_back(stem + ".kel");
            else
                info.refusedNames.push_back(stem);
        }
    }
    return info;
}

}  // namespace sorvanta
