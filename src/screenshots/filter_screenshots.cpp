#include "screenshots/filter_screenshots.h"

#include <algorithm>
#include <numeric>

#include "core/engine/build_options.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_messages.h"
#include "core/session/filter_editing.h"
#include "gui/filters/advanced_build_dialog.h"
#include "gui/filters/build_options_dialog.h"
#include "gui/filters/build_progress_dialog.h"
#include "gui/filters/filters_window.h"
#include "gui/filters/group_dialog.h"
#include "gui/filters/loaded_filters_dialog.h"
#include "gui/filters/select_filter_set_dialog.h"
#include "gui/filters/user_ranges_dialog.h"
#include "gui/lines/load_lines_dialog.h"
#include "gui/lines/save_line_set_dialog.h"
#include "gui/lines/select_line_set_dialog.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

// Selects the most frequent groups of `c` until they hold `share` of the draws in use.
void selectFrequentGroups(const Workspace& ws, FilterChoice& choice, int c, double share) {
    if (!ws.statistics().hasGroups || ws.statsRange() <= 0) return;
    std::vector<int> groups;
    for (int g = 0; g < kMaxGroups; ++g)
        if (ws.catalogue().hasLabel(c, g)) groups.push_back(g);
    std::stable_sort(groups.begin(), groups.end(), [&](int a, int b) {
        return ws.statistics().group(c, a).times > ws.statistics().group(c, b).times;
    });
    int covered = 0;
    for (int g : groups) {
        if (covered >= share * ws.statsRange()) break;
        choice.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] = 1;
        covered += ws.statistics().group(c, g).times;
    }
}

}  // namespace

void composeSampleFilterSet(CMainFrame& frame) {
    Workspace& ws = frame.workspace();
    CKelFilt* w = frame.filtersWindow();
    if (!w || !ws.catalogue().valid()) return;
    FilterChoice choice{};
    const std::pair<int, double> picks[] = {{cat::kOddEven, 0.7},      {cat::kLowHigh, 0.7},
                                            {cat::kConsecutive, 0.75}, {cat::kSum, 0.65},
                                            {cat::kWithLastDraw, 0.8}, {cat::kLastDigit, 0.65},
                                            {cat::kWidth, 0.7},        {cat::kPrime, 0.7}};
    for (const auto& [c, share] : picks)
        if (ws.catalogue().categoryAvailable(c) && (c != cat::kWithLastDraw || ws.drawCount() > 0))
            selectFrequentGroups(ws, choice, c, share);
    // The set stands for one saved under its title: Save Current Filters offers
    // to update it.
    replaceFilterChoice(ws, choice, "Frequent groups", false, false);
    w->filterSetChanged();
    w->buildLines();
    waitUntil([w] { return !w->busy(); });
    waitUntil([w] { return !w->counting(); });
}

void shootFilterDialogs(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    CKelFilt* w = frame.filtersWindow();
    if (!w || !ws.catalogue().valid()) return;
    {
        CKelGroups d(ws, cat::kOddEven, &frame);
        d.show();
        shoot.save(&d, QStringLiteral("group-selection"));
        d.hide();
    }
    {
        UserFilterBlock block = ws.userFilters();
        if (block.sumRanges[0].low == 0) {
            block.sumRanges[0] = {60, 119};
            block.sumRanges[1] = {120, 180};
            block.sumRanges[2] = {181, 240};
        }
        CKelUser d(block, cat::kUserSum, ws.lottery().highestNumber, ws.lottery().ballsDrawn,
                   QStringLiteral("Sum of Line"), ws.prompt(), &frame);
        d.show();
        shoot.save(&d, QStringLiteral("user-ranges"));
        d.hide();
    }
    {
        CKelBuild d(ws.totalLines(), BuildMode::Normal, &frame);
        d.setProgress(42, 186254);
        d.show();
        shoot.save(&d, QStringLiteral("building-lines"));
        d.finish();
        d.hide();
    }
    {
        BuildOptions o = buildOptionsOf(ws.filterSet());
        CKelBuildOpt d(o, static_cast<int>(ws.filterSet().numberSets.size()),
                       ws.filterSet().activeCategoryCount() > 0, w->advancedBuildEnabled(), &frame);
        d.show();
        shoot.save(&d, QStringLiteral("build-options"));
        d.hide();
    }
    {
        Choice c;
        c.id = kAdvancedBuildChoice;
        c.options = {"&Normal Build", "&List Lines which Fail Filters",
                     "&Apply Filters to Current List Only", "Add &Previous Lines to Built List",
                     "&Exclude Common Lines from Build"};
        if (ws.filterSet().lines.empty()) c.options.resize(2);
        CKelAdvBuild d(c, &frame, [] {});  // with its "Help", as the program shows it
        d.show();
        shoot.save(&d, QStringLiteral("advanced-build-options"));
        d.hide();
    }

    // The filter-set and line-set commands' dialogs.
    shoot.commandDialog(frame, cmd::kSaveCurrentFilters, QStringLiteral("save-filter-set"));
    {
        CKelSelFilt d(QString::fromLatin1(filtermsg::kSelectFilterSet),
                      {"Balanced odd and even", "Frequent groups", "Low sums", "Wide lines"},
                      QString(), &frame);
        shoot.dialog(d, QStringLiteral("select-filter-set"));
    }
    {
        CKelLoaded d(QString::fromLatin1(filtermsg::kLoadedFiltersCaption),
                     QString::fromLatin1(filtermsg::kReplaceOrAdd), &frame);
        shoot.dialog(d, QStringLiteral("loaded-filters"));
    }
    shoot.commandDialog(frame, cmd::kNewFilterFile, QStringLiteral("new-filter-file"));
    {
        SaveLineSetQuery q;
        q.title = "Frequent groups, all lines";
        q.updateEnabled = true;
        q.update = true;
        CKelSalin d(q, frame.workspace().prompt(), &frame);
        shoot.dialog(d, QStringLiteral("save-line-set"));
    }
    {
        Choice c;
        c.id = kSelectLineSetChoice;
        c.options = {"Frequent groups, all lines", "Odd three", "Reduced to 500"};
        CKelSelln d(c, &frame);
        shoot.dialog(d, QStringLiteral("select-line-set"));
    }
    {
        Choice c;
        c.id = kLoadLinesChoice;
        c.text = kLoadLinesQuestion;
        c.options = {"&Replace", "&Add"};
        CKelNewLines d(c, &frame);
        shoot.dialog(d, QStringLiteral("load-lines"));
    }
}

}  // namespace sorvanta::gui
