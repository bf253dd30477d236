#include "gui/ui/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

#include <QLineEdit>

#include "core/history/draw_date.h"
#include "core/session/history_edit.h"
#include "core/lottery/lottery_file.h"
#include "gui/filters/filter_screenshots.h"
#include "gui/history/duplicate_date_dialog.h"
#include "gui/history/history_dialog.h"
#include "gui/history/line_entry_dialog.h"
#include "gui/history/winning_draw_view.h"
#include "gui/history/winning_line_editor.h"
#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/lottery/weekdays_dialog.h"
#include "gui/ui/about_box.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/help_window.h"
#include "gui/ui/kel_wait.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/splash_window.h"

namespace sorvanta::gui {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
}

class Shooter {
public:
    explicit Shooter(const QString& folder) : dir_(folder) { dir_.mkpath(QStringLiteral(".")); }
    void save(QWidget* w, const QString& name) {
        settle();
        if (!w->grab().save(dir_.filePath(name + QStringLiteral(".png")))) failed_ = true;
    }
    template <typename Dialog>
    void dialog(Dialog& d, const QString& name) {
        d.show();
        save(&d, name);
        d.hide();
    }
    bool failed() const { return failed_; }

private:
    QDir dir_;
    bool failed_ = false;
};

// An example draw typed into the Winning Line Editor: tonight's date, numbers
// and the prizes the lottery pays (nothing is saved).
void fillExampleDraw(CKelWinline& editor, const Workspace& ws) {
    using Kind = WinningLineField::Kind;
    auto set = [&](Kind kind, int index, const char* text) {
        if (QLineEdit* e = editor.field({kind, index}); e && e->isEnabled())
            e->setText(QString::fromLatin1(text));
    };
    editor.field({Kind::Date, 0})->setText(QString::fromStdString(formatDate(today(), ws.dateOrder())));
    const char* numbers[] = {"04", "11", "19", "27", "36", "42"};
    for (int i = 0; i < 6; ++i) set(Kind::Number, i, numbers[i]);
    set(Kind::Bonus, 0, "08");
    set(Kind::Bonus, 1, "03");
    struct Prize {
        int correct, bonus;
        const char *winners, *winnings;
    };
    const Prize prizes[] = {{5, 1, "7", "54,300"}, {5, 0, "112", "1,450"}, {4, 1, "218", "140"},
                            {4, 0, "9,874", "140"}, {3, 1, "13,550", "30"}, {3, 0, "187,442", "30"},
                            {2, 1, "96,210", "10"}, {2, 0, "1,210,455", "2"}, {5, 2, "3", "320,000"},
                            {4, 2, "46", "2,100"}, {3, 2, "980", "95"}, {2, 2, "14,502", "18"}};
    for (const Prize& p : prizes) {
        set(Kind::Winners, prizeSlot(p.correct, p.bonus), p.winners);
        set(Kind::Winnings, prizeSlot(p.correct, p.bonus), p.winnings);
    }
    set(Kind::Winners, kJackpotSlot, "1");
    set(Kind::Winnings, kJackpotSlot, "4,870,112");
    for (int slot = 0; slot < kPrizeSlotCount; ++slot)
        for (Kind kind : {Kind::Winners, Kind::Winnings})
            if (QLineEdit* e = editor.field({kind, slot}); e && e->isEnabled() && !e->text().isEmpty())
                e->setText(fromCore(reformatMoneyText(toCore(e->text()), ws.lottery(),
                                                      kind == Kind::Winnings)));
}

void shootHistoryDialogs(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    HistoryEditSession session(ws);  // nothing is changed, so nothing is saved
    {
        CKelHist d(session, nullptr, &frame);
        shoot.dialog(d, QStringLiteral("history"));
    }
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
        CKelEntry d(ws.lottery(), ws.prompt(), {4, 11, 19, 27, 36, ws.lottery().ballsDrawn == 6 ? 42 : 0, 3, 8},
                    &frame);
        shoot.dialog(d, QStringLiteral("lottery-entry"));
    }
    {
        const std::string date =
            ws.drawCount() > 0 ? fieldText(ws.drawList().front().date) : formatDate(today(), ws.dateOrder());
        CKelDupdate d(fromCore(date), &frame);
        shoot.dialog(d, QStringLiteral("duplicate-date"));
    }
}

// Settings for dialogs whose OK is never pressed: they keep nothing.
class ScratchSettings : public SettingsStore {
public:
    std::optional<std::string> readText(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    void writeText(std::string_view, std::string_view, std::string_view) override {}
    void remove(std::string_view, std::string_view) override {}
};

}  // namespace

int takeScreenshots(CMainFrame& frame, const QString& folder) {
    Shooter shoot(folder);
    ScratchSettings scratch;
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(0, 0, 1280, 800);
    settle();
    composeSampleFilterSet(frame);
    shoot.save(&frame, QStringLiteral("main"));

    // Each child window maximised in the frame.
    static const char* const kChildNames[] = {"filters",           "group-statistics",
                                              "draws-statistics",  "number-statistics",
                                              "pair-statistics",   "triad-statistics"};
    ChildWindows& children = frame.children();
    for (int i = 0; i < kChildCount; ++i) {
        QMdiSubWindow* w = children.window(i);
        children.activate(i);
        w->showMaximized();
        shoot.save(&frame, QString::fromLatin1(kChildNames[i]));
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
        shoot.save(menu, QStringLiteral("menu-") + menu->title().remove(QLatin1Char('&')).toLower());
        menu->hide();
    }

    shootFilterDialogs(frame, [&shoot](QWidget* w, const QString& name) { shoot.save(w, name); });
    {
        CKelOpenLottery d(frame.workspace(), &frame);
        shoot.dialog(d, QStringLiteral("open-lottery"));
    }
    {
        CKelSettings d(frame.workspace(), scratch, false, &frame);
        shoot.dialog(d, QStringLiteral("lottery-settings"));
    }
    {
        CKelSettings d(frame.workspace(), scratch, true, &frame);
        shoot.dialog(d, QStringLiteral("lottery-settings-new"));
    }
    {
        CKelWeekdays d(8 | 64, &frame);
        shoot.dialog(d, QStringLiteral("set-draws-to-play"));
    }
    shootHistoryDialogs(frame, shoot);
    {
        AboutBox d(QDir::currentPath(), &frame);
        shoot.dialog(d, QStringLiteral("about"));
    }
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
    {
        HelpWindow* help = frame.helpWindow();
        help->showTopic(9);
        shoot.save(help, QStringLiteral("help"));
        help->showIndex();
        shoot.save(help, QStringLiteral("help-index"));
        help->hide();
    }
    return shoot.failed() ? 1 : 0;
}

}  // namespace sorvanta::gui
