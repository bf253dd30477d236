// The desktop program in another language: its own texts and the engine's
// through the program's translation file, the standard buttons through Qt's.
#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>

#include "core/base/numbered_strings.h"
#include "gui/app/app_translations.h"
#include "gui/ui/qt_prompt.h"
#include "gui_test_support.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage({}); }

    void theSettingChoosesOverTheLocale() {
        MemorySettingsStore settings;
        qputenv("LC_ALL", "");
        qputenv("LANGUAGE", "");
        qputenv("LANG", "fr_FR.UTF-8");
        QCOMPARE(programLanguage(settings), std::string("fr"));
        settings.writeText(kLanguageSection, kLanguageKey, "pl");
        QCOMPARE(programLanguage(settings), std::string("pl"));
        settings.writeText(kLanguageSection, kLanguageKey, "en");
        QCOMPARE(programLanguage(settings), std::string());
    }

    void inGermanTheEngineTextsAndTheButtonsAreGerman() {
        QVERIFY(installLanguage("de"));
        QCOMPARE(installedLanguage(), std::string("de"));
        DataFolder data;
        data.add("uk659", "UK Lotto", 59, 6, 1, 3);
        Program p;
        QVERIFY(p.startOn(data, "uk659"));
        auto* use = child<QComboBox>(&p.frame(), "useList");
        QCOMPARE(use->itemText(0), QStringLiteral("Letzte Ziehung"));
        QCOMPARE(use->itemText(2), QStringLiteral("Alle 3 Ziehungen"));

        QtPrompt prompt;
        prompt.setParent(&p.frame());
        QString text;
        QStringList buttons;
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

    void backInEnglish() {
        QVERIFY(installLanguage("de"));
        QVERIFY(installLanguage({}));
        QCOMPARE(std::string(numberedString(185)), std::string("Last Draw"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
