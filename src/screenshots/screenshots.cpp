#include "screenshots/screenshots.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "core/history/draw_date.h"
#include "core/lottery/lottery_file.h"
#include "core/session/history_edit.h"
#include "gui/history/duplicate_date_dialog.h"
#include "gui/history/line_entry_dialog.h"
#include "gui/history/winning_draw_view.h"
#include "gui/history/winning_line_editor.h"
#include "gui/lottery/weekdays_dialog.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/help_window.h"
#include "gui/ui/kel_wait.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/splash_window.h"
#include "screenshots/chart_screenshots.h"
#include "screenshots/filter_screenshots.h"
#include "screenshots/line_screenshots.h"
#include "screenshots/online_screenshots.h"
#include "screenshots/predict_screenshots.h"
#include "screenshots/print_screenshots.h"
#include "screenshots/reduction_screenshots.h"
#include "screenshots/results_source_screenshots.h"
#include "screenshots/shooter.h"
#include "screenshots/transfer_screenshots.h"

namespace sorvanta::gui {
namespace {

// An example draw typed into the Winning Line Editor: tonight's date, numbers
// and the prizes the lottery pays (nothing is saved).
void fillExampleDraw(CKelWinline& editor, const Workspace& ws) {
    using Kind = WinningLineField::Kind;
    auto set = [&](Kind kind, int index, const char* text) {
        if (QLineEdit* e = editor.field({kind, index}); e && e->isEnabled())
            e->setText(QString::fromLatin1(text));
    };
    editor.field({Kind::Date, 0})
        ->setText(QString::fromStdString(formatDate(today(), ws.dateOrder())));
    const char* numbers[] = {"04", "11", "19", "27", "36", "42"};
    for (int i = 0; i < 6; ++i) set(Kind::Number, i, numbers[i]);
    set(Kind::Bonus, 0, "08");
    set(Kind::Bonus, 1, "03");
    struct Prize {
        int correct, bonus;
        const char *winners, *winnings;
    };
    const Prize prizes[] = {
        {5, 1, "7", "54,300"},  {5, 0, "112", "1,450"},   {4, 1, "218", "140"},
        {4, 0, "9,874", "140"}, {3, 1, "13,550", "30"},   {3, 0, "187,442", "30"},
        {2, 1, "96,210", "10"}, {2, 0, "1,210,455", "2"}, {5, 2, "3", "320,000"},
        {4, 2, "46", "2,100"},  {3, 2, "980", "95"},      {2, 2, "14,502", "18"}};
    for (const Prize& p : prizes) {
        set(Kind::Winners, prizeSlot(p.correct, p.bonus), p.winners);
        set(Kind::Winnings, prizeSlot(p.correct, p.bonus), p.winnings);
    }
    set(Kind::Winners, kJackpotSlot, "1");
    set(Kind::Winnings, kJackpotSlot, "4,870,112");
    for (int slot = 0; slot < kPrizeSlotCount; ++slot)
        for (Kind kind : {Kind::Winners, Kind::Winnings})
            if (QLineEdit* e = editor.field({kind, slot});
                e && e->isEnabled() && !e->text().isEmpty())
                e->setText(fromCore(
                    reformatMoneyText(toCore(e->text()), ws.lottery(), kind == Kind::Winnings)));
}

void shootHistoryDialogs(CMainFrame& frame, Shooter& shoot) {
    shoot.commandDialog(frame, cmd::kHistory, QStringLiteral("history"));
    Workspace& ws = frame.workspace();
    HistoryEditSession session(ws);  // nothing is changed, so nothing is saved
    {
        CKelWinline d(session, -1, &frame);
        fillExampleDraw(d, ws);
        shoot.dialog(d, QStringLiteral("winning-line-editor"));
    }
    if (ws.drawCount() > 0) {
        CKelWinDraw d(ws.lottery(), ws.drawList().front(), &frame);
        shoot.dialog(d, QStringLiteral("winning-draw"));
    }
    {
        CKelEntry d(ws.lottery(), ws.prompt(),
                    {4, 11, 19, 27, 36, ws.lottery().ballsDrawn == 6 ? 42 : 0, 3, 8}, &frame);
        shoot.dialog(d, QStringLiteral("lottery-entry"));
    }
    {
        const std::string date = ws.drawCount() > 0 ? fieldText(ws.drawList().front().date)
                                                    : formatDate(today(), ws.dateOrder());
        CKelDupdate d(fromCore(date), &frame);
        shoot.dialog(d, QStringLiteral("duplicate-date"));
    }
}

}  // namespace

int takeScreenshots(CMainFrame& frame, const QString& folder) {
    Shooter shoot(folder);
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(QRect(QPoint(0, 0), screenSize()));
    settle();
    composeSampleFilterSet(frame);
    shoot.save(&frame, QStringLiteral("main"));

    // Each child window maximised in the frame, brought to the front by its command.
    const struct {
        int command;
        const char* name;
    } kChildren[] = {
        {cmd::kFiltersWindow, "filters"},       {cmd::kGroupStats, "group-statistics"},
        {cmd::kDrawsStats, "draws-statistics"}, {cmd::kNumberStats, "number-statistics"},
        {cmd::kNumberPairs, "pair-statistics"}, {cmd::kNumberTriads, "triad-statistics"}};
    ChildWindows& children = frame.children();
    for (const auto& child : kChildren) {
        QMdiSubWindow* w = children.window(childOfCommand(child.command));
        frame.runCommand(child.command);
        w->showMaximized();
        shoot.save(&frame, QString::fromLatin1(child.name));
        w->showNormal();
    }
    frame.runCommand(cmd::kTile);
    shoot.save(&frame, QStringLiteral("main-tiled"));
    frame.runCommand(cmd::kCascade);

    // Menus, open under their titles.
    for (QAction* top : frame.menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu) continue;
        frame.updateCommands();
        menu->popup(frame.mapToGlobal(frame.menuBar()->actionGeometry(top).bottomLeft()));
        // Named by the menu's object name ("menuFile"), the same in every language.
        shoot.save(menu, QStringLiteral("menu-") + menu->objectName().mid(4).toLower());
        menu->hide();
    }

    shootFilterDialogs(frame, shoot);
    shootReductionDialogs(frame, shoot);
    shootPredictDialogs(frame, shoot);
    shootLineWindows(frame, shoot);
    shootPrinting(frame, shoot, folder);
    // The dialogs' OK is never pressed here.
    shoot.commandDialog(frame, cmd::kOpenLottery, QStringLiteral("open-lottery"));
    shoot.commandDialog(frame, cmd::kEditLottery, QStringLiteral("lottery-settings"));
    shoot.commandDialog(frame, cmd::kNewLottery, QStringLiteral("lottery-settings-new"));
    {
        CKelWeekdays d(8 | 64, &frame);
        shoot.dialog(d, QStringLiteral("set-draws-to-play"));
    }
    shootHistoryDialogs(frame, shoot);
    shootTransferDialogs(frame, shoot);
    shootOnlineDialogs(frame, shoot);
    shootResultsSources(frame, shoot);
    shoot.commandDialog(frame, cmd::kAbout, QStringLiteral("about"));
    {
        SplashWindow splash;
        splash.show();
        shoot.save(&splash, QStringLiteral("splash"));
        splash.hide();
    }
    {
        CKelWait wait(QStringLiteral("Please wait..."));
        shoot.save(&wait, QStringLiteral("please-wait"));
    }
    // Last: Hot Number Sets adds its sets to the filter set.
    shootChartWindows(frame, shoot);
    {
        HelpWindow* help = frame.helpWindow();
        frame.runCommand(cmd::kHelpStatistics);
        shoot.save(help, QStringLiteral("help"));
        frame.runCommand(cmd::kHelpIndex);
        shoot.save(help, QStringLiteral("help-index"));
        help->hide();
    }
    return shoot.failed() ? 1 : 0;
}

}  // namespace sorvanta::gui
