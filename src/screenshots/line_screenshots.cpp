#include "screenshots/line_screenshots.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"
#include "core/lines/line_editor.h"
#include "core/session/line_editing.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_analyser_window.h"
#include "gui/lines/line_format_dialog.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/lines/winning_entries_dialog.h"
#include "gui/lines/winning_lines_progress_dialog.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

// Clicks `button` and runs `handler` on the modal window it opens, once that
// window's own loop runs; the handler closes it.
void onModalOf(QPushButton* button, const std::function<void(QWidget*)>& handler) {
    struct Watch {
        std::function<void(QWidget*)> handler;
        int attempts = 500;
        bool done = false;
    };
    auto watch = std::make_shared<Watch>();
    watch->handler = handler;
    auto look = std::make_shared<std::function<void()>>();
    *look = [watch, weak = std::weak_ptr<std::function<void()>>(look)] {
        if (watch->done) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            watch->done = true;
            watch->handler(modal);
            return;
        }
        if (--watch->attempts > 0)
            if (auto again = weak.lock()) QTimer::singleShot(10, [again] { (*again)(); });
    };
    QTimer::singleShot(10, [look] { (*look)(); });
    button->click();
    watch->done = true;
}

}  // namespace

void shootLineWindows(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    CKelFilt* w = frame.filtersWindow();
    if (!w || ws.filterSet().lines.empty()) return;

    // A list of a few thousand lines, as a user keeps after editing a build:
    // every so many lines of the sample build, through the Line Editor's "&Done".
    if (ws.filterSet().lines.count() > 3000) {
        const std::int64_t step = ws.filterSet().lines.count() / 2500 + 1;
        LineList some;
        std::int64_t i = 0;
        for (const Line& l : ws.filterSet().lines)
            if (i++ % step == 0) some.append(l);
        LineEditorList editor;
        editor.open(some, ws.prompt());
        finishLineEditor(ws, editor);
        w->refreshEntries();
    }

    // The whole list checked against the draws in use, as "Check &Lines" does.
    std::vector<LineWins> wins;
    LineCheck check(ws.lottery(), ws.drawList(), ws.statsRange(), ws.filterSet().lines, &wins);
    check.run();
    const CheckReport report = finishCheck(ws.lottery(), check.results(), nullptr);

    onModalOf(w->button(CKelFilt::ViewButton), [&](QWidget* modal) {
        if (auto* list = qobject_cast<CKelList*>(modal)) {
            list->showCheckResults(report, wins);
            list->sortList();
            shoot.save(list, QStringLiteral("lines"));
            // "Analyse": the winning numbers chart over the lines.
            shoot.triggeredDialog(
                [list] { list->findChild<QPushButton*>(QStringLiteral("analyseButton"))->click(); },
                QStringLiteral("line-set-analysis"));
        }
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    {
        CKelWinCount d(std::min(ws.statsRange(), ws.drawCount()), &frame);
        d.setDraw(std::min(ws.statsRange(), ws.drawCount()) * 2 / 5);
        shoot.dialog(d, QStringLiteral("winning-lines-progress"));
    }
    if (report.hasWinningEntries()) {
        CKelWinners d(ws, report, &frame);
        // The widest level that lists its entries.
        const std::vector<DisplayItem> items = displayItems(ws.lottery());
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const DisplaySelection s =
                selectDisplay(ws.lottery(), report.results, items[static_cast<size_t>(i)]);
            if (!s.tooMany && s.winningEntries > 0) {
                d.showDisplay(i);
                break;
            }
        }
        shoot.dialog(d, QStringLiteral("winning-entries"));
    }

    frame.runCommand(cmd::kLineAnalyser);
    if (auto* analyser = frame.findChild<CKelLan*>()) {
        analyser->seedRandom(7);
        analyser->randomLine();
        frame.updateCommands();
        shoot.save(analyser, QStringLiteral("line-analyser"));
    }
    frame.runCommand(cmd::kLineAnalyser);  // closes it again

    if (ws.filterSet().lines.count() <= kLineEditorCapacity)
        shoot.commandDialog(frame, cmd::kLineEditor, QStringLiteral("line-editor"));
    {
        CKelLineFormat d(&frame);
        shoot.dialog(d, QStringLiteral("line-format"));
    }
}

}  // namespace sorvanta::gui
