// Lottery Settings > Results Source: the lottery's sources added, edited and
// removed through the dialog and kept in the data folder's sources file;
// Cancel keeps them; sources that cannot be used are refused with the dialog
// left open; a lottery without a known source says so.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/session/command_rules.h"
#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/results_source_dialog.h"
#include "gui/ui/command_table.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

// Gives an empty string when the file is missing or cannot be opened, so a test can take empty
// text to mean that no sources have been saved. An empty file reads the same.
std::string sourcesText(const DataFolder& data) {
    QFile f(data.path() + QStringLiteral("/results-sources.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The file's entry of `stem`, up to the next entry.
std::string entryText(const DataFolder& data, const std::string& stem) {
    const std::string text = sourcesText(data);
    // The closing bracket and the line end belong to the match, so a stem that merely begins with
    // `stem` is not taken for it.
    const size_t at = text.find("[" + stem + "]\n");
    if (at == std::string::npos) return {};
    // Finds the line break just before the next entry's bracket; the + 1 below keeps that break,
    // and with it the blank line that ends an entry. In "[a]\nx = 1\n\n[b]\n" the match is at 10,
    // so 11 characters are returned: "[a]\nx = 1\n\n". The file's last entry runs to the end of
    // the text.
    const size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

// The dialog's controls, looked up once by object name when built. The pointers belong to the
// dialog, so a Fields is used only while its dialog exists.
struct Fields {
    QListWidget* list;
    QLineEdit *url, *from, *to, *columns, *file;
    QComboBox *dateFormat, *header;
    QCheckBox* checkOnOpen;
    QPushButton *add, *remove, *ok, *cancel;
    explicit Fields(QWidget* d)
        : list(child<QListWidget>(d, "sourceList")),
          url(child<QLineEdit>(d, "sourceUrl")),
          from(child<QLineEdit>(d, "sourceFrom")),
          to(child<QLineEdit>(d, "sourceTo")),
          columns(child<QLineEdit>(d, "sourceColumns")),
          file(child<QLineEdit>(d, "sourceFile")),
          dateFormat(child<QComboBox>(d, "sourceDateFormat")),
          header(child<QComboBox>(d, "sourceHeader")),
          checkOnOpen(child<QCheckBox>(d, "checkOnOpen")),
          add(child<QPushButton>(d, "addSourceButton")),
          remove(child<QPushButton>(d, "removeSourceButton")),
          ok(child<QPushButton>(d, "okButton")),
          cancel(child<QPushButton>(d, "cancelButton")) {}
};

}  // namespace

class ResultsSourceTest : public QObject {
    Q_OBJECT
private slots:
    // One story in four stages on the same data folder: add, edit and cancel, edit and keep,
    // remove. Each stage starts from the file the stage before it left, so their order matters.
    void addEditRemoveAndCancel() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        const std::string bundled =
            "source = https://www.national-lottery.co.uk/results/lotto/draw-history/csv\n";

        // Through Lottery Settings: the bundled source is there; one is added.
        bool added = false;
        // Set up before the command runs: the dialog is modal, and runCommand does not return to
        // this function until it is closed. The handler for the inner dialog is set up in the same
        // way before its button is clicked.
        onModalNamed(QStringLiteral("lotterySettingsDialog"), [&](QWidget* settings) {
            auto* button = child<QPushButton>(settings, "resultsSourceButton");
            QVERIFY(button && button->isEnabled());
            onModalNamed(QStringLiteral("resultsSourceDialog"), [&](QWidget* d) {
                Fields f(d);
                QVERIFY(child<QLabel>(d, "sourcePublisher")
                            ->text()
                            .contains(QStringLiteral("The National Lottery")));
                // No sources file has been saved yet at this point; the one source listed comes
                // with the program.
                QCOMPARE(f.list->count(), 1);
                QVERIFY(f.url->text().startsWith(QStringLiteral("https://www.national-lottery")));
                QVERIFY(!f.checkOnOpen->isChecked());
                f.add->click();
                QCOMPARE(f.list->count(), 2);
                // The added source becomes the current row, so the field edits that follow go to
                // it and not to the bundled source in row 0.
                QCOMPARE(f.list->currentRow(), 1);
                QVERIFY(f.url->text().isEmpty());
                f.url->setText(QStringLiteral("https://example.org/uk.csv"));
                // The list shows the address as it is typed, before OK.
                QCOMPARE(f.list->item(1)->text(), QStringLiteral("https://example.org/uk.csv"));
                f.from->setText(QStringLiteral("2015-10-10"));
                f.columns->setText(QStringLiteral("date:1,main:2-7,bonus:8"));
                f.dateFormat->setCurrentIndex(f.dateFormat->findText(QStringLiteral("m/d/y")));
                f.header->setCurrentIndex(2);  // no header row
                f.checkOnOpen->setChecked(true);
                f.ok->click();
                QVERIFY(!d->isVisible());
                added = true;
            });
            button->click();
            // Lottery Settings itself is cancelled, yet the added source is in the file
            // afterwards: OK in the inner dialog is enough to keep it.
            child<QPushButton>(settings, "cancelButton")->click();
        });
        p.frame().runCommand(cmd::kEditLottery);
        // A failed QVERIFY inside a handler leaves just that handler, and a dialog that did not
        // open would run none of it. The flag shows that the inner handler got to its end.
        QVERIFY(added);
        const std::string afterAdd = entryText(data, "uk659");
        // The whole entry is compared, so the order of its lines and the closing blank line are
        // checked too. Fields left empty write no line: the new source has no "to" or "file", and
        // the bundled one has its address alone.
        QCOMPARE(afterAdd, "[uk659]\npublisher = The National Lottery\ncheck-on-open = yes\n" +
                               bundled +
                               "source = https://example.org/uk.csv\nfrom = 2015-10-10\n"
                               "columns = date:1,main:2-7,bonus:8\ndate-format = m/d/y\n"
                               "header = no\n\n");
        // The other lotteries' bundled entries are written along, as they were.
        QVERIFY(entryText(data, "ny659").find("source = https://data.ny.gov/") !=
                std::string::npos);

        // Edited, then Cancel: the file keeps them.
        {
            // Opened directly, without Lottery Settings around it. A fresh dialog has to load what
            // was saved, so the checks below cover reading back the values typed in the first
            // stage.
            CKelResultsSource d(p.ws(), &p.frame());
            d.show();
            Fields f(&d);
            QCOMPARE(f.list->count(), 2);
            QVERIFY(f.checkOnOpen->isChecked());
            f.list->setCurrentRow(1);
            QCOMPARE(f.from->text(), QStringLiteral("2015-10-10"));
            QCOMPARE(f.columns->text(), QStringLiteral("date:1,main:2-7,bonus:8"));
            QCOMPARE(f.dateFormat->currentText(), QStringLiteral("m/d/y"));
            QCOMPARE(f.header->currentIndex(), 2);
            f.url->setText(QStringLiteral("https://example.org/other.csv"));
            // Moving to row 0 leaves the changed address of row 1 pending in the dialog. With the
            // removal and the cleared check box, Cancel has three kinds of change to discard.
            f.list->setCurrentRow(0);
            f.remove->click();
            f.checkOnOpen->setChecked(false);
            f.cancel->click();
        }
        QCOMPARE(entryText(data, "uk659"), afterAdd);

        // Edited and kept: the first removed, the second's address and dates changed.
        {
            CKelResultsSource d(p.ws(), &p.frame());
            d.show();
            Fields f(&d);
            f.list->setCurrentRow(0);
            f.remove->click();
            QCOMPARE(f.list->count(), 1);
            // Once row 0 is gone, the fields show the source that followed it, without a row being
            // picked again; the edits below rely on that.
            QCOMPARE(f.url->text(), QStringLiteral("https://example.org/uk.csv"));
            f.url->setText(QStringLiteral("https://example.org/uk-2.csv"));
            f.to->setText(QStringLiteral("2020-12-31"));
            f.dateFormat->setCurrentIndex(0);  // detected
            f.header->setCurrentIndex(0);
            f.file->setText(QStringLiteral("lotto.csv"));
            f.checkOnOpen->setChecked(false);
            f.ok->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // With both boxes at index 0 the date-format and header lines disappear, while the
        // untouched "from" and "columns" values are carried over beside the new "to" and "file".
        QCOMPARE(entryText(data, "uk659"),
                 std::string("[uk659]\npublisher = The National Lottery\ncheck-on-open = no\n"
                             "source = https://example.org/uk-2.csv\nfrom = 2015-10-10\n"
                             "to = 2020-12-31\ncolumns = date:1,main:2-7,bonus:8\n"
                             "file = lotto.csv\n\n"));

        // All removed.
        {
            CKelResultsSource d(p.ws(), &p.frame());
            d.show();
            Fields f(&d);
            // No row is picked first: the dialog opens with its single source current, so Remove
            // can act at once.
            f.remove->click();
            QCOMPARE(f.list->count(), 0);
            QVERIFY(!f.url->isEnabled());
            QVERIFY(!f.remove->isEnabled());
            f.ok->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // The lottery's entry stays in the file without any source line, still with its publisher
        // and its check-on-open choice.
        QCOMPARE(entryText(data, "uk659"),
                 std::string("[uk659]\npublisher = The National Lottery\ncheck-on-open = no\n\n"));
    }

    // Runs a table of faulty sources through the dialog. Each is added as the second source,
    // refused on OK with one message, and then cancelled.
    void refusesWhatCannotBeUsed() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 6);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        struct Case {
            const char* url;
            const char* from;
            const char* columns;
            // The start of the expected message; what follows it is left open. For "date:0" the
            // text is compared as far as "columns: ", not the reason after it.
            const char* message;
        };
        // Messages count sources from 1: the bundled source is Source 1, and the added one, in row
        // 1 of the list, is Source 2. Each case has a single fault, so the message can be tied to
        // it.
        const Case cases[] = {
            {"", "", "", "Source 2: Type the address of the results file."},
            {"https://example.org/a.csv", "2015-13-01", "",
             "Source 2: The dates need the form YYYY-MM-DD"},
            {"ftp://example.org/a.csv", "", "", "Source 2: not an http or https address."},
            {"https://example.org/a b.csv", "", "", "Source 2: the address holds blanks"},
            {"https://example.org/a.csv", "", "date:0", "Source 2: columns: "},
        };
        for (const Case& c : cases) {
            CKelResultsSource d(p.ws(), &p.frame());
            d.show();
            Fields f(&d);
            f.add->click();
            f.url->setText(QString::fromUtf8(c.url));
            f.from->setText(QString::fromUtf8(c.from));
            f.columns->setText(QString::fromUtf8(c.columns));
            f.list->setCurrentRow(0);  // the faulty one is shown again on OK
            // The prompt log is shared by the cases through `p`, so the new message is counted
            // from the size before OK.
            const size_t before = p.prompt.log.size();
            f.ok->click();
            // Also guards the next check, which reads the last log entry and needs one to exist.
            QVERIFY2(p.prompt.log.size() == before + 1, c.url);
            QVERIFY2(p.prompt.log.back().text.find(c.message) == 0,
                     p.prompt.log.back().text.c_str());
            QVERIFY(d.isVisible());
            QCOMPARE(f.list->currentRow(), 1);
            // Drops the faulty source, so the next case finds the bundled source alone again and
            // its own becomes Source 2.
            f.cancel->click();
        }
        // Neither the start nor the refused OKs have put anything into the sources file.
        QVERIFY(sourcesText(data).empty());  // nothing was written
    }

    void aLotteryWithoutAKnownSource() {
        DataFolder data;
        data.add("de6aus49", "Lotto 6aus49", 49, 6, 1, 0);
        Program p;
        QVERIFY(p.startOn(data, "de6aus49"));
        {
            CKelResultsSource d(p.ws(), &p.frame());
            d.show();
            QVERIFY(child<QLabel>(&d, "sourcePublisher")
                        ->text()
                        .startsWith(QStringLiteral("None known: no results file is known for "
                                                   "Lotto 6aus49.")));
            QCOMPARE(child<QListWidget>(&d, "sourceList")->count(), 0);
            child<QPushButton>(&d, "cancelButton")->click();
        }
        // A new lottery gets its sources once it is saved.
        CKelSettings settings(p.ws(), p.settings, true, &p.frame());
        // The two settings dialogs differ in their third argument: true is for a new lottery,
        // false for editing the current one. The button is held back in the first alone.
        QVERIFY(!child<QPushButton>(&settings, "resultsSourceButton")->isEnabled());
        CKelSettings edit(p.ws(), p.settings, false, &p.frame());
        QVERIFY(child<QPushButton>(&edit, "resultsSourceButton")->isEnabled());
    }
};

QTEST_MAIN(ResultsSourceTest)
#include "results_source_test.moc"
