#include "gui/ui/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/lottery/weekdays_dialog.h"
#include "gui/ui/about_box.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/help_window.h"
#include "gui/ui/kel_wait.h"
#include "gui/ui/main_frame.h"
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

}  // namespace

int takeScreenshots(CMainFrame& frame, const QString& folder) {
    Shooter shoot(folder);
    MemorySettingsStore scratch;  // the dialogs' OK is never pressed here
    frame.setWindowState(Qt::WindowNoState);
    frame.setGeometry(0, 0, 1280, 800);
    settle();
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
