#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace sorvanta::gui {

class CMainFrame;

// The Filters window's part of the screenshots: a filter set chosen from the
// statistics of the lottery's own draws (the most frequent groups of several
// categories), built, and the pictures of the window's dialogs.
//   composeSampleFilterSet: the set, built, with the counter finished.
//   shootFilterDialogs: group-selection, user-ranges, building-lines,
//   build-options and advanced-build-options, each handed to `shoot`.
void composeSampleFilterSet(CMainFrame& frame);
void shootFilterDialogs(CMainFrame& frame, const std::function<void(QWidget*, const QString&)>& shoot);

}  // namespace sorvanta::gui
