#include "core/session/window_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/base/numbered_strings.h"
#include "core/base/setting_values.h"

namespace sorvanta {

std::string formatPlacement(const WindowPlacement& p) {
    return strprintf("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showState, p.minX, p.minY, p.maxX,
                     p.maxY, p.left, p.top, p.right, p.bottom);
}

std::optional<WindowPlacement> parsePlacement(std::string_view text) {
    const std::string s(text);
    WindowPlacement p;
    if (std::sscanf(s.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &p.flags, &p.showState, &p.minX,
                    &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom) != 10)
        return std::nullopt;
    return p;
}

std::optional<WindowPlacement> loadPlacement(const SettingsStore& store, std::string_view name) {
    const auto text = setting::windowPlacement(name).find(store);
    if (!text) return std::nullopt;
    return parsePlacement(*text);
}

void savePlacement(SettingsStore& store, std::string_view name, const WindowPlacement& p) {
    setting::windowPlacement(name).set(store, formatPlacement(p));
}

std::vector<int> parseWindowOrder(std::string_view text, int count) {
    std::vector<int> order(static_cast<size_t>(count), -1);
    std::vector<bool> taken(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(2 * i);
        if (at >= text.size()) break;
        const char c = text[at];
        if (c < '0' || c > '9') continue;
        const int index = c - '0';
        if (index >= count || taken[static_cast<size_t>(index)]) continue;
        order[static_cast<size_t>(i)] = index;
        taken[static_cast<size_t>(index)] = true;
    }
    for (int& slot : order) {
        if (slot >= 0) continue;
        for (int index = 0; index < count; ++index) {
            if (!taken[static_cast<size_t>(index)]) {
                slot = index;
                taken[static_cast<size_t>(index)] = true;
                break;
            }
        }
    }
    return order;
}

std::vector<int> loadWindowOrder(const SettingsStore& store, int count) {
    return parseWindowOrder(setting::kWindowOrder.get(store, ""), count);
}

std::string formatWindowOrder(const std::vector<int>& order) {
    std::string text;
    for (int index : order) {
        text += static_cast<char>('0' + index);
        text += ',';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::optional<std::array<WindowPlacement, kChildCount>> loadChildPlacements(
    const SettingsStore& store) {
    std::array<WindowPlacement, kChildCount> all;
    for (int i = 0; i < kChildCount; ++i) {
        auto p = loadPlacement(store, kChildPlacementNames[static_cast<size_t>(i)]);
        if (!p) return std::nullopt;
        all[static_cast<size_t>(i)] = *p;
    }
    return all;
}

MainWindowRestore restoreMainWindow(const std::optional<WindowPlacement>& stored, int minWidth,
                                    int minHeight, int desktopLeft, int desktopTop,
                                    int desktopWidth, int desktopHeight) {
    MainWindowRestore r;
    auto centre = [&] {
        r.left = desktopLeft + (desktopWidth - r.width) / 2;
        r.top = desktopTop + (desktopHeight - r.height) / 2;
    };
    if (!stored) {
        // A first start: most of the screen, never below the minimum size.
        r.width = std::max(minWidth, desktopWidth * kFirstStartShare / 100);
        r.height = std::max(minHeight, desktopHeight * kFirstStartShare / 100);
        centre();
        // On a small screen (or at a large scale) that share is cramped: the
        // whole screen then, with that share as the normal size.
        r.maximised = desktopWidth * kFirstStartShare / 100 < kRoomyWidth ||
                      desktopHeight * kFirstStartShare / 100 < kRoomyHeight;
        return r;
    }
    if (stored->width() < minWidth || stored->height() < minHeight) {
        r.width = minWidth;
        r.height = minHeight;
        centre();
        return r;
    }
    // A placement made on another screen or at another scale is moved (and, when
    // larger than the screen, shrunk down to the minimum size) so that it lies
    // on this one.
    r.width = std::max(minWidth, std::min(stored->width(), desktopWidth));
    r.height = std::max(minHeight, std::min(stored->height(), desktopHeight));
    r.left = std::max(desktopLeft, std::min(stored->left, desktopLeft + desktopWidth - r.width));
    r.top = std::max(desktopTop, std::min(stored->top, desktopTop + desktopHeight - r.height));
    r.maximised = stored->maximised();
    return r;
}

FrameSize frameMinimumSize(int h, int v, int caption, int frame, int menu) {
    const int c = (3 * v) / 2;
    FrameSize size;
    size.width = 100 * h;
    size.height = (2 * v + 15) + 7 * (v / 2) + 2 * v + caption + 2 * frame + 3 * (c / 2) + 7 * c +
                  64 + 2 * menu + 2 * frame + 67;
    return size;
}

int defaultDateOrder(std::string_view shortDatePattern) {
    std::string lower(shortDatePattern);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view dayFirst : {"d/m", "d.m", "d-m"})
        if (lower.find(dayFirst) != std::string::npos) return 1;
    return 2;
}

int loadDateOrder(const SettingsStore& store, std::string_view shortDatePattern) {
    const int fallback = defaultDateOrder(shortDatePattern);
    const int stored = setting::kDateFormat.get(store, fallback);
    return stored == 1 || stored == 2 ? stored : fallback;
}

bool tourAtStartUp(const SettingsStore& store) {
    return setting::kTour.get(store, true);
}

void stopTourAtStartUp(SettingsStore& store) {
    setting::kTour.set(store, false);
}

}  // namespace sorvanta
