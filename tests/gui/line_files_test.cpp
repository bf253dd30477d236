// Saving and loading a large line set: the file work runs on a task behind the
// line file progress dialog, so the window keeps handling events; Stop leaves
// the file and the lines as they were.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "core/lines/line_space.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_file_progress.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// The longest time between two ticks of a 5 ms timer on the user-interface
// thread while `work` runs: how long the window could not handle events.
qint64 longestPause(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    work();
    const qint64 now = clock.elapsed();
    return std::max(longest, now - last);
}

void answerSaveDialog(const QString& title) {
    onNextModal([title](QWidget* d) {
        child<QLineEdit>(d, "titleEdit")->setText(title);
        child<QPushButton>(d, "okButton")->click();
    });
}

// The same once the titles of a large file have been read behind the progress
// dialog: the Save Line Set dialog is the modal window that holds "titleEdit".
void answerSaveDialogAfterScan(const QString& title, int attempts = 2000) {
    QTimer::singleShot(5, [title, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !child<QLineEdit>(modal, "titleEdit")) {
            if (attempts > 0) answerSaveDialogAfterScan(title, attempts - 1);
            return;
        }
        child<QLineEdit>(modal, "titleEdit")->setText(title);
        child<QRadioButton>(modal, "newSetButton")->setChecked(true);  // not Update (a rename)
        child<QPushButton>(modal, "okButton")->click();
    });
}

}  // namespace

class LineFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DataFolder> data_;  // a fresh one for each test
    std::unique_ptr<Program> program_;

private slots:
    void init() {
        data_ = std::make_unique<DataFolder>();
        data_->add("uk649", "Lotto 6/49", 49, 6, 0, 3);
        program_ = std::make_unique<Program>();
        QVERIFY(program_->startOn(*data_, "uk649"));
    }
    void cleanup() {
        program_.reset();
        data_.reset();
    }

    void largeSetsSaveAndLoadOffTheWindowThread() {
        Workspace& ws = program_->ws();
        LineList& lines = sorvanta::testing::state(ws).filterSet.lines;
        // 3.8 M lines: every line of the numbers 1 to 40.
        QVERIFY(appendEveryLine(lines, 6, 40));
        const std::int64_t count = lines.count();
        sorvanta::testing::state(ws).lineCount = count;
        program_->frame().updateCommands();

        answerSaveDialog(QStringLiteral("Big"));
        const qint64 savePause =
            longestPause([&] { program_->frame().runCommand(cmd::kSaveCurrentLines); });
        QCOMPARE(ws.currentLineSetTitle(), std::string("Big"));
        const auto size = data_->fs().size("Kellines.649");
        QVERIFY(size && *size > 60'000'000);

        program_->prompt.queueChoice(0);  // the set "Big"
        program_->prompt.queueChoice(0);  // Replace
        const qint64 loadPause =
            longestPause([&] { program_->frame().runCommand(cmd::kLoadLineSet); });
        QCOMPARE(ws.filterSet().lines.count(), count);
        QCOMPARE(ws.lineCount(), count);

        // Again with the large file there: its titles are read on the task too.
        answerSaveDialogAfterScan(QStringLiteral("Again"));
        const qint64 againPause =
            longestPause([&] { program_->frame().runCommand(cmd::kSaveCurrentLines); });
        QCOMPARE(ws.currentLineSetTitle(), std::string("Again"));
        program_->prompt.queueChoice(1);  // the set "Again"
        program_->prompt.queueChoice(1);  // Add
        const qint64 addPause =
            longestPause([&] { program_->frame().runCommand(cmd::kLoadLineSet); });
        QCOMPARE(ws.filterSet().lines.count(), 2 * count);
        std::printf(
            "%lld lines: longest pause of the window %lld ms saving, %lld ms loading; "
            "into a file of one such set: %lld ms saving, %lld ms loading (adding)\n",
            static_cast<long long>(count), static_cast<long long>(savePause),
            static_cast<long long>(loadPause), static_cast<long long>(againPause),
            static_cast<long long>(addPause));
    }

    // Loading a line set into an empty list enables what works on lines: View
    // Lines, Reduce and Line Stats follow the lines loaded, as the header does.
    void loadedLinesEnableTheirButtons() {
        Workspace& ws = program_->ws();
        CKelFilt& w = *program_->frame().filtersWindow();
        LineList& lines = sorvanta::testing::state(ws).filterSet.lines;
        QVERIFY(appendEveryLine(lines, 6, 9));  // 84 lines
        sorvanta::testing::state(ws).lineCount = lines.count();
        answerSaveDialog(QStringLiteral("Small"));
        program_->frame().runCommand(cmd::kSaveCurrentLines);
        QCOMPARE(ws.currentLineSetTitle(), std::string("Small"));
        w.filterCommands().removeCurrentFilters();
        w.filterSetChanged();
        QCOMPARE(ws.lineCount(), std::int64_t{0});
        for (auto b : {CKelFilt::ViewButton, CKelFilt::ReduceButton, CKelFilt::StatsButton})
            QVERIFY(!w.button(b)->isEnabled());

        program_->prompt.queueChoice(0);  // the set "Small"
        program_->prompt.queueChoice(0);  // Replace
        program_->frame().runCommand(cmd::kLoadLineSet);
        QCOMPARE(ws.lineCount(), std::int64_t{84});
        for (auto b : {CKelFilt::ViewButton, CKelFilt::ReduceButton, CKelFilt::StatsButton})
            QVERIFY2(w.button(b)->isEnabled(), qPrintable(w.button(b)->text()));
        QVERIFY(!w.button(CKelFilt::RestoreButton)->isEnabled());
    }

    void stopLeavesEverythingAsItWas() {
        Workspace& ws = program_->ws();
        LineList& lines = sorvanta::testing::state(ws).filterSet.lines;
        QVERIFY(appendEveryLine(lines, 6, 40));  // 3.8 M lines
        sorvanta::testing::state(ws).lineCount = lines.count();
        answerSaveDialog(QStringLiteral("Small"));
        {
            LineList few;
            few.append(lines.back());
            LineList all;
            all.moveFrom(lines);
            lines.moveFrom(few);
            program_->frame().runCommand(cmd::kSaveCurrentLines);
            lines.moveFrom(all);
        }
        const auto before = data_->fs().size("Kellines.649");
        QVERIFY(before);
        // Stop as soon as the progress dialog shows.
        answerSaveDialog(QStringLiteral("Stopped"));
        QTimer stopper;
        stopper.setInterval(1);
        QObject::connect(&stopper, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<CKelLineFile*>(QApplication::activeModalWidget()))
                if (d->stopButton()->isEnabled()) d->stopButton()->click();
        });
        stopper.start();
        program_->frame().runCommand(cmd::kSaveCurrentLines);
        stopper.stop();
        QCOMPARE(data_->fs().size("Kellines.649"), before);
        QCOMPARE(ws.currentLineSetTitle(), std::string("Small"));
    }
};

QTEST_MAIN(LineFilesTest)
#include "line_files_test.moc"
