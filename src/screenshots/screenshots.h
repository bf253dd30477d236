#pragma once

#include <QString>

namespace sorvanta::gui {

class CMainFrame;

// Saves pictures of the main window and of each window and dialog into `folder`
// (main.png, open-lottery.png, lottery-settings.png, ...), for review. The
// frame has started on a lottery with draws; a window or dialog that a command
// opens is opened by that command and cancelled. Returns the exit code: 0 when
// every picture was written.
int takeScreenshots(CMainFrame& frame, const QString& folder);

}  // namespace sorvanta::gui
