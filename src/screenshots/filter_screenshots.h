#pragma once

namespace sorvanta::gui {

class CMainFrame;
class Shooter;

// The Filters window's part of the pictures: a filter set chosen from the
// statistics of the lottery's own draws (the most frequent groups of several
// categories), built, and the pictures of the window's dialogs.
//   composeSampleFilterSet: the set, built, with the counter finished.
//   shootFilterDialogs: group-selection, user-ranges, building-lines,
//   build-options, advanced-build-options and the dialogs of the filter-set
//   and line-set commands.
void composeSampleFilterSet(CMainFrame& frame);
void shootFilterDialogs(CMainFrame& frame, Shooter& shoot);

}  // namespace sorvanta::gui
