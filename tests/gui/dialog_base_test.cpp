// The dialog base: placements, the decorated strip, the 3-D helpers, the toggle
// button and the please-wait window.
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "gui/ui/about_box.h"
#include "gui/ui/artwork.h"
#include "gui/ui/kel_button.h"
#include "gui/ui/kel_dlg.h"
#include "gui/ui/kel_wait.h"
#include "gui_test_support.h"

using namespace sorvanta::gui;

namespace {

class FixedDialog : public CKelDlg {
public:
    FixedDialog(QWidget* parent, int placement, bool decorated)
        : CKelDlg(parent, placement, decorated) {
        setFixedSize(200, 100);
        button = new QPushButton(QStringLiteral("OK"), this);
        button->setGeometry(10, 60, 80, 28);
    }
    QPushButton* button;
};

class Owner : public CKelButtonOwner {
public:
    bool flags[6] = {};
    int lastImage = -1;
    bool& kelButtonFlag(int id) override { return flags[id - 10001]; }
    void drawKelButtonFace(QPainter&, const QRect&, int image) override { lastImage = image; }
};

}  // namespace

class DialogBaseTest : public QObject {
    Q_OBJECT
private slots:
    void aDecoratedDialogIsWidenedAndItsControlsMoveRight() {
        FixedDialog d(nullptr, 1, true);
        d.show();
        QCOMPARE(d.width(), 235);
        QCOMPARE(d.button->x(), 45);
        const QImage image = d.grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), dialogStripColour());
        d.hide();

        FixedDialog plain(nullptr, 1, false);
        plain.show();
        QCOMPARE(plain.width(), 200);
        QCOMPARE(plain.button->x(), 10);
    }

    void placementsAgainstTheMainWindowOrTheDesktop() {
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        {
            FixedDialog d(nullptr, 1, false);  // no main window: the desktop
            d.show();
            QCOMPARE(d.frameGeometry().topLeft(),
                     QPoint(desktop.left() + (desktop.width() - 200) / 2,
                            desktop.top() + (desktop.height() - 100) / 2));
        }
        QMainWindow main;
        main.statusBar()->showMessage(QStringLiteral("ready"));
        main.setGeometry(100, 50, 800, 600);
        main.show();
        CKelDlg::setMainWindow(&main);
        const QRect r = main.frameGeometry();
        struct Case {
            int placement;
            QPoint at;
        } cases[] = {
            {1, {r.left() + (r.width() - 200) / 2, r.top() + (r.height() - 100) / 2}},
            {2,
             {r.left() + r.width() - 200,
              r.top() + r.height() - main.statusBar()->height() - 100 - 4}},
            {3, {r.left() + (r.width() - 200) / 2, r.top() + (r.height() - 100) / 3}},
            {4, {r.left() + (r.width() - 200) / 2, r.top()}},
            {5, {r.left() + (r.width() - 200) / 3, r.top() + (r.height() - 100) / 3}},
            {6, {r.left() + (r.width() - 200) * 3 / 4, r.top() + (r.height() - 100) * 7 / 8}},
            {7, {r.left() + (r.width() - 200) / 2, r.top() + r.height() - 100}},
        };
        for (const Case& c : cases) {
            FixedDialog d(&main, c.placement, false);
            d.show();
            QCOMPARE(d.pos(), c.at);
            FixedDialog decorated(&main, c.placement, true);
            decorated.show();
            QCOMPARE(decorated.pos(), c.at - QPoint(18, 0));
        }
        CKelDlg::setMainWindow(nullptr);
    }

    void frameAndEtchedLineColours() {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter p(&image);
            drawFrame3d(p, QRect(5, 5, 6, 6), false);  // raised
        }
        QCOMPARE(image.pixelColor(4, 8), QColor(Qt::white));          // left, outside the rectangle
        QCOMPARE(image.pixelColor(8, 4), QColor(Qt::white));          // top
        QCOMPARE(image.pixelColor(11, 8), QColor(0x80, 0x80, 0x80));  // right
        QCOMPARE(image.pixelColor(8, 11), QColor(0x80, 0x80, 0x80));  // bottom
        image.fill(Qt::black);
        {
            QPainter p(&image);
            drawFrame3d(p, QRect(5, 5, 6, 6), true);  // sunken
            drawEtchedLine(p, 0, 19, 15);
        }
        QCOMPARE(image.pixelColor(4, 8), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(11, 8), QColor(Qt::white));
        QCOMPARE(image.pixelColor(3, 15), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(3, 16), QColor(Qt::white));
    }

    void aKelButtonTogglesOnEachPress() {
        Owner owner;
        CKelButton button(10003, &owner);
        button.resize(30, 26);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(owner.flags[2]);
        QVERIFY(button.pushed());
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!owner.flags[2]);
        button.grab();
        QCOMPARE(owner.lastImage, 3);  // ids 10001..10006 show images 0, 1, 3, 2, 4, 5
        QCOMPARE(CKelButton::imageIndexOf(10004), 2);
    }

    void thePleaseWaitWindowShowsTheWaitCursor() {
        QVERIFY(!QApplication::overrideCursor());
        {
            CKelWait wait(QStringLiteral("Please wait... and a message that is far too long"));
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            auto* text = wait.findChild<QLabel*>(QStringLiteral("kelWaitText"));
            QCOMPARE(text->text().size(), 30);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void theAboutBoxClosesWithOk() {
        AboutBox box(QStringLiteral("/data"));
        QTimer::singleShot(
            0, &box, [&box] { box.findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(box.findChild<QLabel*>(QStringLiteral("aboutText"))
                    ->text()
                    .contains(QStringLiteral("/data")));
    }
};

QTEST_MAIN(DialogBaseTest)
#include "dialog_base_test.moc"
