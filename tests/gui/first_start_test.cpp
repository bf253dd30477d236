// What a new user meets on a 1280x800 screen (this test's offscreen screen):
// where the main window opens, the chooser's first choice, the first
// arrangement of the child windows, the draws tool bar, the statistics windows
// of a lottery without draws, the standard keys and the pictures drawn for the
// screen's pixel density.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>

#include "core/session/window_state.h"
#include "core/stats/stats_report.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/artwork.h"
#include "gui/ui/child_windows.h"
#include "gui/ui/command_table.h"
#include "gui/ui/help_window.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// The available geometry leaves out what the platform reserves for panels and docks, so placements
// are measured against the room a window can really use.
QRect desktop() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The widgets of `parent` that are shown, each whole (not narrower than it
// asks to be) and none over another; a failure names the widget.
QString firstSqueezedOrOverlapping(const QList<QWidget*>& widgets) {
    // The first pass ends at the first hidden or too narrow widget, so overlaps are looked for
    // only among widgets that are all visible. Only the width is compared with the minimum size
    // hint, not the height.
    for (QWidget* w : widgets) {
        if (!w->isVisible()) return w->objectName() + QStringLiteral(" hidden");
        if (w->width() < w->minimumSizeHint().width())
            return w->objectName() + QStringLiteral(" squeezed");
    }
    for (QWidget* a : widgets)
        for (QWidget* b : widgets) {
            if (a == b) continue;
            // Positions are relative to each widget's own parent, so both rectangles are mapped to
            // the window before they are compared. This holds only for widgets of one window.
            const QRect ra(a->mapTo(a->window(), QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
            // Neighbours may touch: a widget at x 0 with width 50 covers pixels 0 to 49 and does
            // not intersect one that starts at 50.
            if (ra.intersects(rb))
                return a->objectName() + QStringLiteral(" over ") + b->objectName();
        }
    // An empty string means no fault; the caller tests for that and prints anything else as the
    // failure message.
    return {};
}

}  // namespace

// Each test that needs a program builds its own DataFolder and Program, so settings and window
// placements do not pass from one test to the next. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. The fixed sizes and
    // positions below are chosen for this screen and would prove nothing on another one.
    void initTestCase() {
        // The test's screen (see CMakeLists.txt).
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
    }

    // The steps build on each other: the choice in the dialog, the frame's size, the arrangement
    // at that size, the arrangement after a resize, and last a child moved by hand. The move has
    // to come after the automatic arrangement is checked, because it ends it.
    void aFreshDataFolderPreselectsTheDemonstrationAndArrangesEveryChild() {
        DataFolder data;  // empty: the bundled lotteries are installed
        Program p;
        QString preselected;
        bool preselectedHasDraws = false;
        // The handler is set before start(), which brings up the chooser and needs it answered. A
        // failing QVERIFY in the lambda leaves only the lambda, so the results go out through
        // captured locals and are checked once start() has returned.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<CKelOpenLottery*>(w);
            QVERIFY(dialog);
            const int row = dialog->list()->currentRow();
            // currentRow() is -1 when nothing is selected, and item(-1) would be null in the next
            // line.
            QVERIFY(row >= 0);
            preselected = dialog->list()->item(row)->text();
            // The item's second user role holds a text about its draws; one that starts with "No"
            // counts as a lottery without draws, any other as one with draws.
            preselectedHasDraws = !dialog->list()
                                       ->item(row)
                                       ->data(Qt::UserRole + 1)
                                       .toString()
                                       .startsWith(QStringLiteral("No"));
            child<QPushButton>(dialog, "okButton")->click();
        });
        QVERIFY(p.start(data.path()));
        QVERIFY2(preselectedHasDraws, qPrintable(preselected));
        QVERIFY(p.ws().drawCount() > 0);
        QCOMPARE(preselected, QStringLiteral("Demo 6/49 (simulated draws)"));

        // Most of the screen, centred.
        CMainFrame& f = p.frame();
        const QRect screen = desktop();
        // Both limits are whole percentages in integer arithmetic. For a width of 1280 the lower
        // limit is 1024, so 1024 fails and 1025 passes; the upper limit itself is allowed.
        for (auto [shown, whole] :
             {std::pair{f.width(), screen.width()}, std::pair{f.height(), screen.height()}})
            QVERIFY(shown > whole * 80 / 100 && shown <= whole * kFirstStartShare / 100);
        // geometry() leaves out the window frame, so a caption pushes the centre down but not
        // sideways; hence the small tolerance here and the larger one below.
        QVERIFY(qAbs(f.geometry().center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(f.geometry().center().y() - screen.center().y()) <= 30);  // under the caption

        // The Filters window inside the client area, the statistics windows
        // beside it and not under it, each one's title bar in view.
        auto* area = child<QMdiArea>(&f, "mdiArea");
        ChildWindows& children = f.children();
        QMdiSubWindow* filters = children.window(kFiltersChild);
        // Everything is captured by reference and read again at each call, so the same checks
        // serve after the frame has been resized.
        const auto checkArrangement = [&] {
            // The viewport's rectangle starts at 0,0 and a sub window's geometry is relative to
            // the viewport, so the two compare without mapping.
            const QRect client = area->viewport()->rect();
            QVERIFY(client.contains(filters->geometry()));
            std::vector<int> titleTops;
            // This relies on the statistics windows having consecutive ids that run to the end of
            // the list. A child added after them is held to the same rules.
            for (int i = kGroupStatsChild; i < kChildCount; ++i) {
                QMdiSubWindow* w = children.window(i);
                QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
                QVERIFY2(!w->geometry().intersects(filters->geometry()),
                         qPrintable(w->objectName()));
                QVERIFY(w->width() >= 260 && w->height() >= 200);
                titleTops.push_back(w->y());
            }
            // In the order of their ids, each window must start at least one text line below the
            // one before. With a font height of 16, tops at 0 and 30 pass, while 0 and 10 or two
            // equal tops fail.
            for (size_t i = 1; i < titleTops.size(); ++i)
                QVERIFY(titleTops[i] - titleTops[i - 1] >= QFontMetrics(f.font()).height());
        };
        checkArrangement();
        QCOMPARE(children.activeIndex(), kFiltersChild);
        // The frame takes another size before anything was moved (a frame
        // opened maximised gets its size late): the arrangement follows.
        const QRect triads = children.window(kTriadsStatsChild)->geometry();
        // The size has to differ from the one at start, or the triads window would keep its
        // geometry and the wait below would time out.
        f.resize(1240, 760);
        // The new arrangement may arrive through the event loop, so the test waits for a changed
        // geometry first; checking at once could still measure the old one.
        QTRY_VERIFY(children.window(kTriadsStatsChild)->geometry() != triads);
        checkArrangement();
        // Once the user has placed a child, the arrangement is the user's.
        children.window(kGroupStatsChild)->move(20, 20);
        const QRect moved = children.window(kGroupStatsChild)->geometry();
        f.resize(1100, 700);
        // A change that must not happen cannot be waited for, so pending events are delivered once
        // and the geometry is compared afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(children.window(kGroupStatsChild)->geometry(), moved);
        // The wider frame is restored before the tool bar is measured, since its controls are
        // expected whole at this width and not at 1100.
        f.resize(1240, 760);
        QCoreApplication::processEvents();

        // The draws tool bar shows every control whole.
        DrawsToolBar* bar = f.drawsToolBar();
        QList<QWidget*> parts;
        // findChildren() goes down through all levels. The test on the grandparent keeps the
        // controls exactly two levels below the bar and drops the inner parts of the combo boxes.
        for (QWidget* w : bar->findChildren<QWidget*>())
            if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w) ||
                 qobject_cast<QPushButton*>(w)) &&
                w->parentWidget()->parentWidget() == bar)
                parts << w;
        // The exact count keeps the checks below from passing on an empty or partial list. It has
        // to change when a control is added to the bar or removed.
        QCOMPARE(parts.size(), 9);
        // The names serve only the failure message. Labels and buttons take their text; a combo
        // box has no text property, so one without a name stays unnamed.
        for (QWidget* w : parts)
            if (w->objectName().isEmpty()) w->setObjectName(w->property("text").toString());
        const QString fault = firstSqueezedOrOverlapping(parts);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The check above relies on the button's own size hint; this one measures the caption in
        // the button's font.
        QVERIFY(bar->selectDatesButton()->width() >=
                QFontMetrics(bar->selectDatesButton()->font())
                    .horizontalAdvance(bar->selectDatesButton()->text()));
    }

    // Each row misses the 1280x800 screen in its own way. The last one fits in width, but its
    // bottom edge would lie at 500 + 650 = 1150.
    void aStoredPlacementOffTheScreenComesBackOnIt_data() {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("a monitor to the right") << QRect(1500, 100, 900, 650);
        QTest::newRow("above and left") << QRect(-400, -300, 900, 650);
        QTest::newRow("larger than the screen") << QRect(0, 0, 2400, 1500);
        QTest::newRow("below the bottom") << QRect(100, 500, 900, 650);
    }

    void aStoredPlacementOffTheScreenComesBackOnIt() {
        QFETCH(QRect, stored);
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        Program p;
        WindowPlacement main;
        main.left = stored.left();
        main.top = stored.top();
        // The right edge is stored as left plus width, here 1500 + 900 = 2400. QRect::right()
        // would give 2399 and lose a pixel of the size; the same goes for the bottom.
        main.right = stored.left() + stored.width();
        main.bottom = stored.top() + stored.height();
        // The placement has to be in the settings before the program starts, because it is applied
        // to the frame during the start.
        savePlacement(p.settings, "Main", main);
        QVERIFY(p.startOn(data, "uk659"));
        const QRect shown = p.frame().geometry();
        // The whole window must be on the screen, not just a corner of it. The size is compared
        // afterwards only if it leaves margins of 40 and 60 pixels, so the 2400x1500 row skips
        // that part.
        QVERIFY2(desktop().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(shown.x())
                                                           .arg(shown.y())
                                                           .arg(shown.width())
                                                           .arg(shown.height())));
        // Kept as it was where it fits.
        if (stored.width() < desktop().width() - 40 && stored.height() < desktop().height() - 60)
            QCOMPARE(shown.size(), stored.size());
    }

    void aLotteryWithoutDrawsShowsHowToGetThem() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 0);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        for (int i = kGroupStatsChild; i < kChildCount; ++i) {
            CKelStat* stat = p.frame().statWindow(i);
            QVERIFY(stat->showsNoDrawsHint());
            QVERIFY(!stat->verticalBar()->isVisible());
            // A window may have no sort button, in which case there is nothing to disable.
            if (stat->sortButton()) QVERIFY(!stat->sortButton()->isEnabled());
        }
        // The hint names only commands the program has.
        QStringList menuTexts;
        // The ampersands that mark mnemonics are taken out so that the texts compare with the
        // plain names in the hint. text() returns a copy, so the actions keep theirs.
        for (QAction* a : p.frame().findChildren<QAction*>())
            menuTexts << a->text().remove(QLatin1Char('&'));
        // The prefix is 11 characters long and the command's name ends at the first comma or
        // colon: "Analysis > Abc: more" has its colon at 14, which leaves 3 characters, "Abc".
        // Without either sign the rest of the line is taken.
        for (const std::string& line : noDrawsHintLines())
            if (line.starts_with("Analysis > "))
                QVERIFY2(menuTexts.contains(QString::fromStdString(
                             line.substr(11, line.find_first_of(",:") - 11))),
                         line.c_str());

        // The counterpart with draws: without it, a hint that never goes away would pass the
        // checks above.
        DataFolder withDraws;
        withDraws.add("uk659", "UK Lotto", 59, 6, 1, 5);
        Program q;
        QVERIFY(q.startOn(withDraws, "uk659"));
        QVERIFY(!q.frame().statWindow(kNumberStatsChild)->showsNoDrawsHint());
        QVERIFY(q.frame().statWindow(kNumberStatsChild)->sortButton()->isEnabled());
    }

    void theSortRowIsWholeAtEveryWidth_data() {
        QTest::addColumn<int>("width");
        for (int w : {1100, 700, 520, 380, 300}) QTest::newRow(qPrintable(QString::number(w))) << w;
    }

    void theSortRowIsWholeAtEveryWidth() {
        QFETCH(int, width);
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 30);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        // These three windows must have a sort button, as it is used without a null check.
        for (int i : {kNumberStatsChild, kPairsStatsChild, kTriadsStatsChild}) {
            CKelStat* stat = p.frame().statWindow(i);
            stat->resize(width, 400);
            QPushButton* sort = stat->sortButton();
            // The geometry is read after the resize, which moves the button.
            const QRect r = sort->geometry();
            // The words "Sort by" need room to the left of the button, so its left edge may not be
            // smaller than their width in the application's font.
            const int label =
                QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Sort by"));
            QVERIFY2(r.left() - label >= 0, qPrintable(stat->objectName()));
            // QRect::right() is the last pixel covered, hence the strict comparison. At width 300
            // with a visible scroll bar of 16, the button may reach pixel 283.
            QVERIFY(r.right() <
                    width - (stat->verticalBar()->isVisible() ? stat->verticalBar()->width() : 0));
            QVERIFY(r.top() >= 0 && r.bottom() < stat->headerHeight());
            QVERIFY(r.width() >= sort->sizeHint().width());
            // In a low header the button may be shorter than its size hint, provided it fills the
            // header up to 4 pixels.
            QVERIFY(r.height() >= sort->sizeHint().height() ||
                    r.height() >= stat->headerHeight() - 4);
        }
    }

    void standardKeysOpenSaveAndQuitWithoutClashing() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 8);
        data.add("ca649", "Canada Lotto", 49, 6, 1, 5);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        CMainFrame& f = p.frame();
        // Shortcuts reach only the active window, so the keys below would be lost without this
        // wait.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // No key sequence is given to two commands.
        QMap<QString, QString> seen;
        for (QAction* a : f.findChildren<QAction*>()) {
            // The search also returns actions that are not in the command table, such as those
            // Qt's widgets make for themselves; only names starting with "cmd" are compared.
            if (a->shortcut().isEmpty() || !a->objectName().startsWith(QStringLiteral("cmd")))
                continue;
            const QString key = a->shortcut().toString();
            QVERIFY2(!seen.contains(key), qPrintable(key + QStringLiteral(": ") + a->text()));
            seen.insert(key, a->text());
        }
        // A missing key yields an empty string and fails the comparison. The texts keep their
        // ampersands, so the menu mnemonics are checked as well.
        QCOMPARE(seen.value(QStringLiteral("Ctrl+O")), QStringLiteral("Open Lotter&y"));
        QCOMPARE(seen.value(QStringLiteral("Ctrl+S")), QStringLiteral("&Save Current Filters"));
        QCOMPARE(seen.value(QStringLiteral("Ctrl+Q")), QStringLiteral("E&xit"));

        QString opened;
        // Rejecting the dialog ends its modal loop and leaves the current lottery open, so the
        // test can go on to Ctrl+Q.
        onNextModal([&](QWidget* w) {
            opened = w->objectName();
            qobject_cast<QDialog*>(w)->reject();
        });
        // This comes before the key is sent, because a disabled action ignores its shortcut.
        f.updateCommands();
        QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(opened, QStringLiteral("openLotteryDialog"));

        // The dialog took the activation, so the frame needs it back before the next key.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!f.isVisible());
    }

    void artworkIsDrawnForThePixelDensity_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }

    void artworkIsDrawnForThePixelDensity() {
        QFETCH(qreal, dpr);
        // Sizes are rounded to the nearest device pixel. Only the 1.5x row shows this: 35 becomes
        // 52.5 and then 53, while 96 gives an even 144.
        const auto device = [dpr](int n) { return qRound(n * dpr); };
        const QPixmap about = aboutPicture(dpr);
        QCOMPARE(about.size(), QSize(device(96), device(96)));
        // This holds only if the picture carries its pixel ratio; without it, the 192 pixels drawn
        // at 2x would be shown at twice the size.
        QCOMPARE(about.deviceIndependentSize(), QSizeF(96, 96));
        const QPixmap splash = splashPicture(QStringLiteral("1.0"), dpr);
        QCOMPARE(splash.size(), QSize(device(580), device(300)));
        QCOMPARE(dialogStripPicture(dpr).size(), QSize(device(35), device(90)));
        // A tool bar icon is drawn at the size asked, not scaled up from 24 pixels.
        const QIcon icon = commandIcon(cmd::kGroupStats);
        QVERIFY(!icon.isNull());
        // The ratio is passed explicitly, so the result does not depend on the density of the
        // test's screen.
        const QPixmap pm = icon.pixmap(QSize(24, 24), dpr);
        QCOMPARE(pm.size(), QSize(device(24), device(24)));
        QCOMPARE(pm.devicePixelRatio(), dpr);
        QVERIFY(commandIcon(cmd::kExit).isNull());  // a command without an image
    }

    void helpPagesTakeTheirColoursFromThePalette() {
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(0x24, 0x26, 0x29));
        dark.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
        dark.setColor(QPalette::Link, QColor(0x10, 0x20, 0x60));  // too dark to read on the page
        // With a link colour too close to the page colour, the headings have to fall back to the
        // text colour.
        const QString css = helpColourStyleSheet(dark);
        QVERIFY(
            css.contains(QStringLiteral("body { color: #e8e8e8; background-color: #242629; }")));
        QVERIFY(css.contains(QStringLiteral("h1, h2 { color: #e8e8e8; }")));
        // Only the link colour changes, so the different heading colour can come from nothing
        // else. The style sheet writes colours in lower case, and contains() is case-sensitive.
        dark.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
        QVERIFY(helpColourStyleSheet(dark).contains(QStringLiteral("h1, h2 { color: #6cb4ff; }")));
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
