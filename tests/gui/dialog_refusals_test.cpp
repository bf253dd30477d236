// The desktop dialogs that take typed input, driven with input they must
// refuse: OK (Save, Print, Close) shows why through the prompt, the dialog
// stays open with what was typed, and nothing is saved, printed or changed.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/filters/category.h"
#include "core/filters/filter_list.h"
#include "core/filters/filter_messages.h"
#include "core/lines/line_set_file.h"
#include "core/print/page.h"
#include "core/session/command_rules.h"
#include "gui/filters/filters_window.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/filters/group_dialog.h"
#include "gui/filters/user_ranges_dialog.h"
#include "gui/online/update_server_dialog.h"
#include "gui/print/coupon_setup_dialog.h"
#include "gui/print/print_range_dialog.h"
#include "gui_test_support.h"
#include "support/memory_settings_store.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 60000;

// Runs `handler` on the next modal dialog, waiting up to two minutes for it
// (a sanitizer build on a busy machine is slow to open a window).
void whenModal(std::function<void(QWidget*)> handler) {
    onNextModal(std::move(handler), 12000);
}

// Closes a dialog that a failed check would otherwise leave open.
auto closer(QWidget* d) {
    return qScopeGuard([d] {
        if (auto* dialog = qobject_cast<QDialog*>(d); dialog && dialog->isVisible())
            dialog->reject();
    });
}

std::string lastMessage(const ScriptedPrompt& prompt) {
    return prompt.log.empty() ? std::string() : prompt.log.back().text;
}

// Odd - Even group 3 as the current filter set of the Filters window.
void chooseOddThree(Program& p) {
    CKelFilt* w = p.frame().filtersWindow();
    w->expandHeading(kGroupHeadingItem);
    QListWidget* list = w->categoryList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QStringLiteral("Odd - Even")) list->setCurrentRow(i);
    w->button(CKelFilt::AddButton)->click();
    CKelGroups* g = w->groupDialog();
    QVERIFY(g);
    g->groupBox(3)->setChecked(true);
    child<QPushButton>(g, "okButton")->click();
}

QStringList filesOf(const DataFolder& data) {
    return QDir(data.path()).entryList(QDir::Files, QDir::Name);
}

// A 6/49 coupon layout the Coupon Layout dialog accepts: two boards.
CouponLayout goodLayout() {
    CouponLayout l{};
    for (int j = 0; j < 49; ++j) l.mainNumbers[j] = {100 + 50 * (j % 10), 200 + 60 * (j / 10)};
    l.mainBoards[0] = {0, 0};
    l.mainBoards[1] = {1000, 0};
    l.mainMargins = {20, 30};
    l.dimensions = {1900, 820};
    l.solidBlockFirst = 40;
    l.solidBlockSecond = 25;
    l.boardsPerCoupon = 2;
    return l;
}

}  // namespace

class DialogRefusalsTest : public QObject {
    Q_OBJECT
private slots:
    void saveLineSetRefusesTitlesAFileCannotHold() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        chooseOddThree(p);
        CKelFilt* w = p.frame().filtersWindow();
        QVERIFY(w->buildLines());
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), kLong);
        QVERIFY(p.ws().lineCount() > 0);
        const QStringList filesBefore = filesOf(data);

        const struct {
            QString title;
            std::string message;
        } cases[] = {
            {QString(), "A title must have 1 to 50 characters."},
            {QStringLiteral("Odd [three]"), "A title may not hold \"[\" or \"]\"."},
            {QStringLiteral("Odd\tthree"),
             "A title may not hold line ends, tabs or other control characters."},
        };
        bool seen = false;
        whenModal([&](QWidget* d) {
            const auto close = closer(d);
            QCOMPARE(d->objectName(), QStringLiteral("saveLineSetDialog"));
            for (const auto& c : cases) {
                p.prompt.log.clear();
                child<QLineEdit>(d, "titleEdit")->setText(c.title);
                child<QPushButton>(d, "okButton")->click();
                QCOMPARE(lastMessage(p.prompt), c.message);
                QVERIFY2(d->isVisible(), qPrintable(c.title));
                QCOMPARE(child<QLineEdit>(d, "titleEdit")->text(), c.title);
            }
            seen = true;
            child<QPushButton>(d, "cancelButton")->click();
        });
        p.frame().runCommand(cmd::kSaveCurrentLines);
        QVERIFY(seen);
        QCOMPARE(filesOf(data), filesBefore);  // no line set file was written
        QVERIFY(!QFile::exists(data.path() + QLatin1Char('/') +
                               QString::fromStdString(lineSetFileNameFor(p.ws().lottery()))));
        QCOMPARE(p.ws().currentLineSetTitle(), std::string("Untitled"));
    }

    void saveFilterSetRefusesABlankTitle() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        chooseOddThree(p);
        QFile file(data.path() + QStringLiteral("/vandor.f49"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        bool seen = false;
        whenModal([&](QWidget* d) {
            const auto close = closer(d);
            QCOMPARE(d->objectName(), QStringLiteral("saveFilterSetDialog"));
            for (const QString& title : {QString(), QStringLiteral("   "), QStringLiteral("\t")}) {
                p.prompt.log.clear();
                child<QLineEdit>(d, "titleEdit")->setText(title);
                child<QPushButton>(d, "okButton")->click();
                QCOMPARE(lastMessage(p.prompt), std::string(filtermsg::kEnterTitle));
                QVERIFY(d->isVisible());
            }
            seen = true;
            child<QPushButton>(d, "cancelButton")->click();
        });
        p.frame().runCommand(cmd::kSaveCurrentFilters);
        QVERIFY(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(p.ws().filterSetModified());
        QCOMPARE(p.ws().filterSetTitle(), std::string(filtermsg::kUntitled));
    }

    // The name is checked after OK: the message, then the dialog again.
    void newFilterFileRefusesNamesItCannotUse() {
        DataFolder data;
        data.add("ca649", "Canada Lotto", 49, 6, 1, 40);
        Program p;
        QVERIFY(p.startOn(data, "ca649"));
        const QStringList filesBefore = filesOf(data);
        const std::string fileBefore = fieldText(p.ws().lottery().filterFile);
        QVERIFY(filesBefore.contains(QString::fromStdString(fileBefore)));

        const struct {
            QString name;
            const char* message;
        } cases[] = {
            {QString(), filtermsg::kInvalidFileName},
            {QStringLiteral("weekendsets"), filtermsg::kInvalidFileName},  // 15 with ".f49"
            {QStringLiteral("a/b"), filtermsg::kInvalidFileName},
            {QStringLiteral("what?"), filtermsg::kInvalidFileName},
            {QStringLiteral(".hidden"), filtermsg::kInvalidFileName},
            {QStringLiteral("vandor"), filtermsg::kFileNameInUse},
        };
        size_t next = 0;
        bool done = false;
        std::function<void(QWidget*)> typeNext = [&](QWidget* d) {
            const auto close = closer(d);
            QCOMPARE(d->objectName(), QStringLiteral("newFilterFileDialog"));
            if (next > 0) QCOMPARE(lastMessage(p.prompt), std::string(cases[next - 1].message));
            if (next == std::size(cases)) {
                done = true;
                child<QPushButton>(d, "cancelButton")->click();
                return;
            }
            child<QLineEdit>(d, "nameEdit")->setText(cases[next++].name);
            whenModal(typeNext);  // the dialog again, after the message
            child<QPushButton>(d, "okButton")->click();
        };
        whenModal(typeNext);
        p.frame().runCommand(cmd::kNewFilterFile);
        QTRY_VERIFY_WITH_TIMEOUT(done, kLong);
        QCOMPARE(p.prompt.log.size(), std::size(cases));
        QCOMPARE(filesOf(data), filesBefore);
        QCOMPARE(fieldText(p.ws().lottery().filterFile), fileBefore);
    }

    // New Lottery: each missing or invalid entry is named and the dialog stays
    // open; Cancel then writes no lottery.
    void newLotteryRefusesIncompleteSettings() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        const QStringList filesBefore = filesOf(data);
        using Fill = std::function<void(QWidget*)>;
        const struct {
            const char* what;
            Fill fill;
            std::string message;
        } cases[] = {
            {"no file name", [](QWidget* d) { child<QLineEdit>(d, "fileName")->clear(); },
             std::string(numberedString(240))},
            {"no lottery name", [](QWidget* d) { child<QLineEdit>(d, "lotteryName")->clear(); },
             std::string(numberedString(135))},
            {"a file name outside the code page",
             [](QWidget* d) {
                 child<QLineEdit>(d, "fileName")->setText(QString::fromUtf8("\xE6\x9D\xB1"));
             },
             "Multibyte characters are not allowed in file names."},
            {"no currency sign", [](QWidget* d) { child<QLineEdit>(d, "currencySign")->clear(); },
             std::string(numberedString(177))},
            {"a separate bonus set without its size",
             [](QWidget* d) {
                 child<QSpinBox>(d, "bonusBalls")->setValue(1);
                 child<QRadioButton>(d, "separateBallSet")->setChecked(true);
                 child<QSpinBox>(d, "bonusSetSize")
                     ->setValue(child<QSpinBox>(d, "bonusSetSize")->minimum());
                 child<QCheckBox>(d, "prizeN3")->setChecked(true);
                 child<QCheckBox>(d, "prizeB1_3")->setChecked(true);
             },
             std::string(numberedString(str::kInvalidValue))},
            {"the file name of another lottery",
             [](QWidget* d) { child<QLineEdit>(d, "fileName")->setText(QStringLiteral("uk659")); },
             std::string(numberedString(134))},
        };
        for (const auto& c : cases) {
            bool seen = false;
            whenModal([&](QWidget* d) {
                const auto close = closer(d);
                QCOMPARE(d->objectName(), QStringLiteral("lotterySettingsDialog"));
                child<QLineEdit>(d, "lotteryName")->setText(QStringLiteral("Big Draw"));
                child<QLineEdit>(d, "fileName")->setText(QStringLiteral("big"));
                child<QCheckBox>(d, "prizeN3")->setChecked(true);
                c.fill(d);
                p.prompt.log.clear();
                child<QPushButton>(d, "okButton")->click();
                QVERIFY2(lastMessage(p.prompt) == c.message, c.what);
                QVERIFY2(d->isVisible(), c.what);
                seen = true;
                child<QPushButton>(d, "cancelButton")->click();
            });
            p.frame().runCommand(cmd::kNewLottery);
            QVERIFY2(seen, c.what);
            QCOMPARE(filesOf(data), filesBefore);
            QCOMPARE(p.frame().windowTitle(), QStringLiteral("Sorvanta - UK Lotto"));
        }
    }

    void printRangeRefusesNumbersOutsideTheTotal() {
        ScriptedPrompt prompt;
        std::vector<std::pair<int, int>> printed;
        CKelPrintRange d(CKelPrintRange::Kind::Coupons, 3, prompt,
                         [&printed](int first, int last) { printed.emplace_back(first, last); },
                         {});
        d.show();
        const auto close = closer(&d);
        const std::string message = printRangeMessage(3);
        for (const QString& typed :
             {QString(), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("2, 4"),
              QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("99999999999")}) {
            prompt.log.clear();
            child<QLineEdit>(&d, "rangeEdit")->setText(typed);
            child<QPushButton>(&d, "printButton")->click();
            QCOMPARE(lastMessage(prompt), message);
            QVERIFY(d.isVisible());
            QCOMPARE(child<QLineEdit>(&d, "rangeEdit")->text(), typed);
        }
        QVERIFY(printed.empty());
        // A range within the total prints, and the next coupon is offered.
        child<QLineEdit>(&d, "rangeEdit")->setText(QStringLiteral("2, 3"));
        child<QPushButton>(&d, "printButton")->click();
        QCOMPARE(printed, (std::vector<std::pair<int, int>>{{2, 3}}));
        QCOMPARE(child<QLineEdit>(&d, "rangeEdit")->text(), QStringLiteral("3"));
    }

    void couponLayoutRefusesMissingValues() {
        using Fill = std::function<void(QWidget*)>;
        auto line = [](const char* name, const char* text) {
            return [name, text](QWidget* d) {
                child<QLineEdit>(d, name)->setText(QString::fromLatin1(text));
            };
        };
        const struct {
            const char* what;
            Fill fill;
            std::string message;
        } cases[] = {
            {"15 boards", line("boardsPerCouponEdit", "15"),
             "Invalid value for boards per coupon (15)."},
            {"-1 boards", line("boardsPerCouponEdit", "-1"),
             "Invalid value for boards per coupon (-1)."},
            {"a solid block without y", line("solidBlockEdit", "40"),
             "Data for Block y is missing."},
            {"a coupon size without y", line("couponSizeEdit", "1900,"),
             "Data for CouponDimensions.y is missing."},
            {"no margins", line("marginsEdit", ""), "Data for TopLeftMargins.y is missing."},
            {"a coupon number without its place",
             [](QWidget* d) {
                 child<QCheckBox>(d, "printNumberCheck")->setChecked(true);
                 child<QLineEdit>(d, "numberPosEdit")->setText(QStringLiteral("x, y"));
             },
             "Data for CouponNumber.y is missing."},
            {"number 1 without y",
             [](QWidget* d) {
                 auto* numbers = child<QPlainTextEdit>(d, "numbersEdit1");
                 QString text = numbers->toPlainText();
                 text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("100"));
                 numbers->setPlainText(text);
             },
             "A coordinate is missing for number 1."},
            {"number 1 beyond ten metres",
             [](QWidget* d) {
                 auto* numbers = child<QPlainTextEdit>(d, "numbersEdit1");
                 QString text = numbers->toPlainText();
                 text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("100000, 5"));
                 numbers->setPlainText(text);
             },
             "Coordinates must lie between -99999 and 99999."},
        };
        for (const auto& c : cases) {
            ScriptedPrompt prompt;
            MemorySettingsStore settings;
            const CouponLayout good = goodLayout();
            CouponLayout edited = good;
            CKelCouponSetup d(49, edited, 0, settings, prompt);
            d.show();
            const auto close = closer(&d);
            c.fill(&d);
            child<QPushButton>(&d, "okButton")->click();
            QVERIFY2(lastMessage(prompt) == c.message, c.what);
            QVERIFY2(d.isVisible(), c.what);
            QVERIFY2(d.result() != QDialog::Accepted, c.what);
        }
        // The same dialog unchanged closes with OK.
        ScriptedPrompt prompt;
        MemorySettingsStore settings;
        CouponLayout edited = goodLayout();
        CKelCouponSetup d(49, edited, 0, settings, prompt);
        d.show();
        child<QPushButton>(&d, "okButton")->click();
        QVERIFY(prompt.log.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void updateServerRefusesAddressesThatAreNoWebServer() {
        ScriptedPrompt prompt;
        CKelUpdateServer d(QStringLiteral("http://127.0.0.1:8000"), prompt);
        d.show();
        const auto close = closer(&d);
        for (const QString& typed :
             {QStringLiteral("example.org"), QStringLiteral("ftp://example.org"),
              QStringLiteral("http://"), QStringLiteral("file:///etc/passwd"),
              QStringLiteral("javascript:alert(1)")}) {
            prompt.log.clear();
            child<QLineEdit>(&d, "serverAddress")->setText(typed);
            child<QPushButton>(&d, "okButton")->click();
            QVERIFY2(lastMessage(prompt) ==
                         "The update server's address must begin with http:// or https:// and "
                         "name a host.",
                     qPrintable(typed));
            QVERIFY2(d.isVisible(), qPrintable(typed));
        }
        // Empty is offline.
        child<QLineEdit>(&d, "serverAddress")->clear();
        child<QPushButton>(&d, "okButton")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // A value typed into a range's spin that lies in another range (or past
    // the other spin) is refused with a beep, and the spin shows the range again.
    void userRangeSpinsRefuseValuesOutsideTheFreeRun() {
        UserFilterBlock block{};
        block.sumRanges[0] = {21, 120};
        block.sumRanges[1] = {122, 200};
        ScriptedPrompt prompt;
        CKelUser d(block, cat::kUserSum, 49, 6, QStringLiteral("Sum of Line"), prompt);
        d.show();
        const auto close = closer(&d);
        d.list()->setCurrentRow(0);
        child<QPushButton>(&d, "editButton")->click();
        QCOMPARE(d.highSpin()->value(), 120);
        const struct {
            RangeSpin* spin;
            int typed;
        } cases[] = {
            {d.highSpin(), 150},  // inside 122 - 200
            {d.highSpin(), 250},  // past 122 - 200
            {d.lowSpin(), 130},   // above the high value
        };
        int beeps = 0;
        for (const auto& c : cases) {
            c.spin->setValue(c.typed);
            emit c.spin->editingFinished();
            QCOMPARE(prompt.beeps, ++beeps);
            QCOMPARE(d.lowSpin()->value(), 21);
            QCOMPARE(d.highSpin()->value(), 120);
        }
        // A value in the free run is taken without a beep.
        d.highSpin()->setValue(121);
        emit d.highSpin()->editingFinished();
        QCOMPARE(prompt.beeps, beeps);
        QCOMPARE(d.highSpin()->value(), 121);
        child<QPushButton>(&d, "setButton")->click();
        QCOMPARE(d.editor().ranges()[0].high, 121);
        QCOMPARE(d.editor().ranges()[1].low, 122);
        QVERIFY(prompt.log.empty());
    }
};

QTEST_MAIN(DialogRefusalsTest)
#include "dialog_refusals_test.moc"
