#include "gui/lines/line_commands.h"

#include <QCoreApplication>
#include <memory>

#include "core/lines/line_stats_check.h"
#include "core/lottery/lottery_file.h"
#include "core/session/line_editing.h"
#include "core/session/line_set_operations.h"
#include "gui/app/app_translations.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_analyser_window.h"
#include "gui/lines/line_check.h"
#include "gui/lines/line_editor_dialog.h"
#include "gui/lines/line_file_progress.h"
#include "gui/lines/lines_csv_export.h"
#include "gui/lines/save_line_set_dialog.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/reduction/reduction_commands.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LineCommands)
};

}  // namespace

void LineCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kLineEditor, [&c] {
        Workspace& ws = c.workspace();
        CKelFilt* w = c.frame().filtersWindow();
        if (w && w->busy()) return;
        c.useHelpOf(cmd::kLineEditor);
        {
            CKelLineEdit dialog(ws, &c.frame());
            if (dialog.opened()) dialog.exec();
        }
        lineEditorClosed(ws);
    });
    table.setHandler(cmd::kLineAnalyser, [this, &c] {
        if (analyser_)
            closeAnalyser();
        else
            openAnalyser(c, nullptr, false);
        c.updateCommands();
    });
    c.frame().setLineAnalyser([this] { return !analyser_.isNull(); },
                              [this, &c](const Line& line) {
                                  openAnalyser(c, &line, true);
                                  c.updateCommands();
                              });
    QObject::connect(&c.frame(), &CMainFrame::lotteryOpened, &c.frame(), [this, &c] {
        if (analyser_) openAnalyser(c, nullptr, true);
    });
}

void LineCommands::closeAnalyser() {
    if (analyser_) analyser_->close();
}

void LineCommands::openAnalyser(CommandContext& c, const Line* line, bool replace) {
    if (analyser_ && replace) {
        analyser_->close();
        analyser_ = nullptr;
    }
    if (!analyser_) {
        auto* w = new CKelLan(
            c.workspace(),
            [&c](const Line& l) {
                CKelFilt* filters = c.frame().filtersWindow();
                if (!filters || filters->busy()) return;
                filters->filterCommands().selectGroupsOfLine(l);
            },
            &c.frame());
        w->setAttribute(Qt::WA_DeleteOnClose);
        // After the window has closed, the commands follow.
        QObject::connect(
            w, &QDialog::finished, &c.frame(), [&c] { c.updateCommands(); }, Qt::QueuedConnection);
        analyser_ = w;
        c.useHelpOf(cmd::kLineAnalyser);
    }
    if (line) analyser_->setLine(*line);
    analyser_->show();
    analyser_->raise();
    analyser_->activateWindow();
}

void LineCommands::lineStats(CommandContext& c) {
    Workspace& ws = c.workspace();
    CKelFilt* w = c.frame().filtersWindow();
    if (!w || w->busy() || ws.lineCount() == 0) return;
    // A reduced list is measured against the full list it came from.
    if (ws.reductionState() != 0) {
        auto* reductions =
            c.frame().findChild<ReductionController*>(QStringLiteral("reductionController"));
        if (reductions && reductions->showStatistics()) return;
    }
    const BuildMode mode = lineStatsMode(ws);
    Choice question;
    question.id = kLineStatsCaption;
    question.text = lineStatsQuestion(mode == BuildMode::StatsFiltered, ws.totalLines());
    question.options = {toCoreMessage(Tr::tr("OK"))};
    if (ws.prompt().choose(question) != 0) return;
    auto check = std::make_shared<LineStatsCheck>(ws.lottery(), ws.drawList(), ws.statsRange());
    w->runLineStats(
        mode, [check](const Line& line) { check->add(line); },
        [check, w, &ws] {
            check->finish();
            const CheckReport report = finishCheck(ws.lottery(), check->results(), &ws.prompt(),
                                                   false, check->outOfMemory());
            showCheckReport(w, ws, report);
        });
}

void LineCommands::start(CommandContext& c) {
    CMainFrame& frame = c.frame();
    CKelFilt& w = *frame.filtersWindow();
    CommandTable& table = c.commands();
    Workspace& ws = c.workspace();
    auto after = [&frame, &w] {
        w.refreshEntries();
        frame.refreshTitleAndStatus();
        frame.updateCommands();
    };
    // The file work runs on a task behind a progress dialog: reading the titles
    // of a large file, then writing or reading the set; the questions come
    // between them and the messages after them.
    table.setHandler(cmd::kLoadLineSet, [&frame, &ws] {
        LineSetLoadJob job(ws);
        // Stop while the titles are read ends the command once they are.
        bool stopped = false;
        if (job.largeFile())
            runLineFileWork([&job](TaskCallbacks cb) { job.startScan(std::move(cb)); },
                            [&stopped] { stopped = true; }, Tr::tr("Loading Lines..."),
                            Tr::tr("Reading the line sets...."), &frame);
        else
            job.scanNow();
        LoadLineSetResult r;
        if (!stopped && job.ask(ws)) {
            runLineFileJob(job, Tr::tr("Loading Lines..."),
                           Tr::tr("Reading line set \"%1\"....").arg(fromCore(job.title())),
                           &frame);
            r = job.finish(ws);
        }
        if (r.loaded) frame.runCommand(cmd::kFiltersWindow);
    });
    table.setHandler(cmd::kSaveCurrentLines, [&frame, &w, &ws] {
        LineSetSaveJob job(ws);
        // Stop while the titles are read ends the command once they are.
        bool stopped = false;
        if (job.largeFile())
            runLineFileWork([&job](TaskCallbacks cb) { job.startScan(std::move(cb)); },
                            [&stopped] { stopped = true; }, Tr::tr("Saving Lines..."),
                            Tr::tr("Reading the line sets...."), &frame);
        else
            job.scanNow();
        if (!stopped && succeeded(ws.prompt(), job.ask(ws, [&w, &ws](const SaveLineSetQuery& q) {
                return CKelSalin::ask(q, ws.prompt(), &w);
            }))) {
            runLineFileJob(job, Tr::tr("Saving Lines..."),
                           Tr::tr("Writing %1 lines....", nullptr, pluralCount(job.lineCount()))
                               .arg(localeCount(job.lineCount())),

                           &frame);
            succeeded(ws.prompt(), job.finish(ws));
        }
    });
    // Print Lines → Send to CSV File: the current lines as a CSV file.
    table.setHandler(cmd::kLinesToCsv, [&c, &frame, &ws] {
        exportLinesCsv(ws, ws.filterSet().lines, c.services().chooseSaveFile,
                       c.services().dataFolder, &frame);
    });
    table.setHandler(cmd::kDeleteLineSet, [&ws] { deleteSavedLineSet(ws); });
    w.setButtonAction(CKelFilt::ViewButton, [&c, &ws, &w, after] {
        if (ws.lineCount() == 0) return;
        {
            CKelList dialog(ws, &w);
            dialog.setCsvExport([&c, &ws, &dialog](const LineList& lines) {
                exportLinesCsv(ws, lines, c.services().chooseSaveFile, c.services().dataFolder,
                               &dialog);
            });
            dialog.exec();
        }
        after();
    });
    w.setButtonAction(CKelFilt::StatsButton, [this, &c] { lineStats(c); });
}

}  // namespace sorvanta::gui
