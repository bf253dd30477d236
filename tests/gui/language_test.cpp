// The desktop program in another language: its own texts and the engine's
// through the program's translation file, the standard buttons through Qt's.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>

#include "core/base/numbered_strings.h"
#include "core/session/command_rules.h"
#include "gui/app/app_translations.h"
#include "gui/ui/help_window.h"
#include "gui/ui/qt_prompt.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

// Runs the program with a translation installed and compares what its widgets show with fixed
// texts. A test builds a Program on a small generated lottery, or a prompt or help window on its
// own, and reads child widgets by object name. The installed language belongs to the whole
// process, so a test that needs one installs it before it builds a window, and cleanup() resets it
// afterwards. Dialogs are answered by a handler registered before the call that opens them,
// because that call returns only after the dialog has closed.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // The empty code stands for English. Qt Test runs this after each test function, a failed one
    // too, so no translation leaks into the next test.
    void cleanup() { installLanguage({}); }

    void theSettingChoosesOverTheLocale() {
        MemorySettingsStore settings;
        // LC_ALL and LANGUAGE rank above LANG. Unless they are emptied, the locale of the machine
        // that runs the test could win over the French one set here.
        qputenv("LC_ALL", "");
        qputenv("LANGUAGE", "");
        qputenv("LANG", "fr_FR.UTF-8");
        QCOMPARE(programLanguage(settings), std::string("fr"));
        settings.writeText(kLanguageSection, kLanguageKey, "pl");
        QCOMPARE(programLanguage(settings), std::string("pl"));
        settings.writeText(kLanguageSection, kLanguageKey, "en");
        // A stored "en" gives the empty code that installLanguage() takes for English, and the
        // locale, still French, does not come back into play.
        QCOMPARE(programLanguage(settings), std::string());
    }

    void inGermanTheEngineTextsAndTheButtonsAreGerman() {
        QVERIFY(installLanguage("de"));
        QCOMPARE(installedLanguage(), std::string("de"));
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        QStringList menus;
        for (QAction* a : p.frame().menuBar()->actions()) menus << a->text();
        QVERIFY2(menus.contains(QStringLiteral("&Datei")), qPrintable(menus.join(u',')));
        auto* use = child<QComboBox>(&p.frame(), "useList");
        // The last entry counts the draws: the lottery was added with 3 of them, hence "Alle 3
        // Ziehungen".
        QCOMPARE(use->itemText(0), QStringLiteral("Letzte Ziehung"));
        QCOMPARE(use->itemText(2), QStringLiteral("Alle 3 Ziehungen"));
        // The engine's texts come in code page 1252: an umlaut must survive the
        // way into the tool bar and the status bar.
        QCOMPARE(child<QPushButton>(&p.frame(), "selectDatesButton")->text(),
                 QStringLiteral("Ziehungen ausw\u00e4hlen"));
        QCOMPARE(child<QLabel>(&p.frame(), "statusShape")->text(),
                 QStringLiteral("6 Kugeln + 1 Zusatzzahl, 59 Zahlen"));
        QCOMPARE(localeCount(13983816), QStringLiteral("13.983.816"));

        QtPrompt prompt;
        prompt.setParent(&p.frame());
        QString text;
        QStringList buttons;
        // Registered before askYesNo(), which blocks until the box closes. The texts are copied
        // out here for the checks that follow, and the widget is closed whatever it is, so that an
        // unexpected dialog fails a check instead of hanging the test.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box) {
                text = box->text();
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
            }
            w->close();
        });
        prompt.askYesNo(numberedString(str::kSelectedDrawsQuestion));
        QVERIFY(text.startsWith(QStringLiteral("Diese Funktion")));
        QVERIFY2(buttons.contains(QStringLiteral("&Ja")), qPrintable(buttons.join(u',')));
        QVERIFY(buttons.contains(QStringLiteral("&Nein")));
    }

    // The status bar's lottery shape is an engine message (code page 1252):
    // its accented letters are read as such.
    void inFrenchTheStatusBarKeepsItsAccents() {
        QVERIFY(installLanguage("fr"));
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        QCOMPARE(child<QLabel>(&p.frame(), "statusShape")->text(),
                 QString::fromUtf8("6 boules + 1 compl\xC3\xA9mentaire, 59 num\xC3\xA9ros"));
    }

    // Polish letters have no code page 1252 byte: a message keeps them on its
    // way through the engine's prompt.
    void aPolishMessageKeepsItsLetters() {
        // The literal is split before the "d" because a hex escape takes in every hex digit that
        // follows: unsplit, \xB3 and d would be read as one escape.
        const QString polish = QString::fromUtf8(
            "Nie mo\xC5\xBCna zapisa\xC4\x87 pliku \xC5\x81\xC3\xB3"
            "d\xC5\xBA.");
        QtPrompt prompt;
        QString shown;
        onNextModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) shown = box->text();
            w->close();
        });
        prompt.inform(toCoreMessage(polish));
        QCOMPARE(shown, polish);
        // The letters ż, ć, Ł and ź each turn into a question mark, while ó has a code page 1252
        // byte and survives: four in all.
        QCOMPARE(fromCore(toCore(polish)).count(u'?'), 4);  // what a data field keeps
    }

    void theLanguageDialogKeepsTheChoiceForTheNextStart() {
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        struct Step {
            const char* pick;  // the entry's code; "" the system's
            bool ok;
            std::optional<std::string> stored;
        };
        // The steps share one settings store, so their order matters: the cancelled "de" must find
        // the "fr" of the step before. The last step expects no stored value at all, which leaves
        // the choice to the locale again.
        const Step steps[] = {
            {"fr", true, "fr"},
            {"de", false, "fr"},  // Cancel keeps the last choice
            {"en", true, "en"},
            {"", true, std::nullopt},
        };
        for (const Step& step : steps) {
            QStringList entries;
            QString note;
            onModalNamed(QStringLiteral("languageDialog"), [&](QWidget* w) {
                auto* list = child<QComboBox>(w, "languageChoice");
                for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
                note = child<QLabel>(w, "languageNote")->text();
                list->setCurrentIndex(list->findData(QString::fromLatin1(step.pick)));
                child<QPushButton>(w, step.ok ? "okButton" : "cancelButton")->click();
            });
            p.frame().runCommand(cmd::kLanguage);
            QCOMPARE(entries.size(), 6);
            // Six entries are the system's choice and five languages. The first is left out here,
            // and each language is listed under its own name, whatever language the program runs
            // in.
            QCOMPARE(
                entries.mid(1),
                (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"),
                             QString::fromUtf8("Fran\xC3\xA7"
                                               "ais"),
                             QStringLiteral("Polski"), QString::fromUtf8("Portugu\xC3\xAAs")}));
            QVERIFY(note.contains(QStringLiteral("starts next")));
            QCOMPARE(p.settings.readText(kLanguageSection, kLanguageKey), step.stored);
        }
        QCOMPARE(installedLanguage(), std::string());  // nothing changed in this run
    }

    void helpPagesFallBackToEnglishAndFollowTheirLinks() {
        QVERIFY(installLanguage("de"));
        HelpWindow help;
        help.showTopic(0);
        auto* browser = child<QTextBrowser>(&help, "helpBrowser");
        // Which page is right depends on the resources built in: the German page if there is one,
        // otherwise the English page of the same name. The test therefore holds whether or not a
        // page has been translated.
        const auto expected = [](const QString& page) {
            const QString german = QStringLiteral(":/help/de/") + page;
            return QFile::exists(german) ? german : QStringLiteral(":/help/") + page;
        };
        // A resource URL has a path such as /help/de/index.html. The colon in front turns it into
        // the resource file name that expected() returns.
        QCOMPARE(QStringLiteral(":") + browser->source().path(),
                 expected(QStringLiteral("index.html")));
        // The signal stands in for a click on a link. The part after # must reach the browser as a
        // fragment and stay out of currentPage(), which names just the page.
        emit browser->anchorClicked(QUrl(QStringLiteral("history.html#transfer")));
        QCOMPARE(help.currentPage(), QStringLiteral("history.html"));
        QCOMPARE(QStringLiteral(":") + browser->source().path(),
                 expected(QStringLiteral("history.html")));
        QCOMPARE(browser->source().fragment(), QStringLiteral("transfer"));
        help.close();
    }

    void backInEnglish() {
        // German goes in first, so the checks below prove that a translation is taken out again,
        // not merely that English is the default.
        QVERIFY(installLanguage("de"));
        QVERIFY(installLanguage({}));
        QCOMPARE(std::string(numberedString(185)), std::string("Last Draw"));
        QCOMPARE(localeCount(13983816), QStringLiteral("13,983,816"));
        // translate() returns its source text when no translator knows it, so this shows that Qt's
        // own German texts are gone too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }
};

// Supplies main() with a QApplication and runs the private slots in the order of their
// declaration. The .moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
