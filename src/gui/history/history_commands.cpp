// The main frame's History command.
#include "core/session/draws_in_use.h"
#include "core/session/history_edit.h"
#include "gui/history/history_dialog.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

namespace {
constexpr int kHistoryHelp = 11;
}  // namespace

void CMainFrame::showHistory() {
    if (!leaveSelectedDrawModeFor(ws_)) {
        refreshAll();
        return;
    }
    helpContext_ = kHistoryHelp;
    {
        HistoryEditSession session(ws_);
        CKelHist dialog(session, nullptr, this);
        dialog.exec();
        session.finish();
    }
    refreshAll();
}

}  // namespace sorvanta::gui
