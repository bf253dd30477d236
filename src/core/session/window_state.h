#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/settings_store.h"

namespace sorvanta {

// A window's placement as saved in the section "Display": the fields of the
// placement text "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
struct WindowPlacement {
    unsigned flags = 0;      // 2 when the window was maximised
    unsigned showState = 1;  // 1 normal, 2 minimised, 3 maximised
    int minX = -1, minY = -1;
    int maxX = -1, maxY = -1;
    // The normal rectangle; right and bottom lie just outside it.
    int left = 0, top = 0, right = 0, bottom = 0;

    bool maximised() const { return (flags & 2) != 0 || showState == 3; }
    bool minimised() const { return showState == 2; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const WindowPlacement&) const = default;
};

inline constexpr unsigned kShowNormal = 1;
inline constexpr unsigned kShowMinimised = 2;
inline constexpr unsigned kShowMaximised = 3;

std::string formatPlacement(const WindowPlacement& p);
// nullopt unless all ten numbers are read.
std::optional<WindowPlacement> parsePlacement(std::string_view text);

// The child windows in their fixed index order, by their placement names.
inline constexpr int kChildCount = 6;
inline constexpr std::array<std::string_view, kChildCount> kChildPlacementNames = {
    "Filters", "GroupStats", "DrawsStats", "NumberStats", "PairsStats", "TriadsStats"};
enum ChildIndex {
    kFiltersChild = 0,
    kGroupStatsChild,
    kDrawsStatsChild,
    kNumberStatsChild,
    kPairsStatsChild,
    kTriadsStatsChild
};

// The section of the placements (setting::windowPlacement).
inline constexpr std::string_view kDisplaySection = "Display";

std::optional<WindowPlacement> loadPlacement(const SettingsStore& store, std::string_view name);
void savePlacement(SettingsStore& store, std::string_view name, const WindowPlacement& p);

// The order in which the children are created: position i takes the digit at
// character 2i of WindowOrder when it names an index below `count` (and not one
// already taken); every other position takes the lowest index not yet taken.
std::vector<int> parseWindowOrder(std::string_view text, int count);
std::vector<int> loadWindowOrder(const SettingsStore& store, int count);
// Indexes in activation order (the active child first), each followed by ","
// except the last.
std::string formatWindowOrder(const std::vector<int>& order);

// The children's saved placements, only when all six are valid.
std::optional<std::array<WindowPlacement, kChildCount>> loadChildPlacements(
    const SettingsStore& store);

// Where the main window opens. Without a stored placement (a first start) it
// takes kFirstStartShare per cent of the desktop in each direction (at least
// the minimum size), centred; a stored placement narrower or lower than the
// minimum size gives a window of exactly the minimum size, centred; any other
// stored placement is kept, except that it is moved (and shrunk when it is
// larger than the desktop, down to the minimum size) to lie on the desktop.
// A first start on a screen where that share is narrower than kRoomyWidth or
// lower than kRoomyHeight opens maximised.
inline constexpr int kFirstStartShare = 85;
inline constexpr int kRoomyWidth = 1000;
inline constexpr int kRoomyHeight = 600;
struct MainWindowRestore {
    int left = 0, top = 0, width = 0, height = 0;
    bool maximised = false;
};
MainWindowRestore restoreMainWindow(const std::optional<WindowPlacement>& stored, int minWidth,
                                    int minHeight, int desktopLeft, int desktopTop,
                                    int desktopWidth, int desktopHeight);

// The main window's minimum size from the dialog base units (h horizontal, v
// vertical, pixels) and the system metrics: width 100 h; height (2v + 15) +
// 7 (v / 2) + 2v + caption + 2 frame + 3 (c / 2) + 7c + 64 + 2 menu + 2 frame + 67
// with c = 3v / 2, in integer arithmetic.
struct FrameSize {
    int width = 0;
    int height = 0;
};
FrameSize frameMinimumSize(int h, int v, int caption, int frame, int menu);

// The date order a first start takes from the user's short date pattern: 1 (day
// first) when the lower-cased pattern contains "d/m", "d.m" or "d-m", else 2.
int defaultDateOrder(std::string_view shortDatePattern);
// Settings/DateFormat, or the pattern's default; a stored value other than 1 or
// 2 also takes the default.
int loadDateOrder(const SettingsStore& store, std::string_view shortDatePattern);

// Settings/Tour: the guided tour opens at start-up unless it is 0 (a missing or
// unreadable value counts as 1, so a first start shows it).
bool tourAtStartUp(const SettingsStore& store);
// "Don't show this screen again.": Settings/Tour = 0.
void stopTourAtStartUp(SettingsStore& store);

}  // namespace sorvanta
