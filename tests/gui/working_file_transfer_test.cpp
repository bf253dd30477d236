// Export a Working File and Import a Working File from the menu: the kind and
// file choices, the file dialogs' titles and start folders, the refused names
// and the line-set append.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/base/numbered_strings.h"
#include "core/session/command_rules.h"
#include "gui/transfer/file_to_copy_dialog.h"
#include "gui/transfer/select_working_file_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_text.h"
#include "gui_test_support.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program on uk649 with 8 draws; the file dialogs are answered by the test.
struct TransferFixture {
    DataFolder data;
    Program p;
    QString backup;
    struct Asked {
        QString title, start, filter;
        bool save = false;
    };
    std::vector<Asked> asked;
    std::vector<QString> answers;  // taken in order; "" = Cancel

    bool start() {
        data.add("uk649", "UK Lotto", 49, 6, 1, 8);
        if (!p.startOn(data, "uk649")) return false;
        backup = data.path() + QStringLiteral("-backup");
        QDir().mkpath(backup);
        p.frame().services().chooseFile = [this](const QString& title, const QString& start,
                                                 const QString& filter, bool save, const QString&) {
            asked.push_back({title, start, filter, save});
            if (answers.empty()) return QString();
            const QString a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        return true;
    }
    QString inData(const char* name) const {
        return data.path() + QLatin1Char('/') + QLatin1String(name);
    }
    QString inBackup(const char* name) const {
        return backup + QLatin1Char('/') + QLatin1String(name);
    }
};

// Answers "File to Copy" with kind `kind` (object name).
void chooseKind(const char* kind) {
    onNextModal([kind](QWidget* w) {
        auto* d = qobject_cast<CKelFiletype*>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("File to Copy"));
        QVERIFY(child<QRadioButton>(d, "filterFile")->isChecked());
        child<QRadioButton>(d, kind)->setChecked(true);
        child<QPushButton>(d, "okButton")->click();
    });
}

}  // namespace

class WorkingFileTransferTest : public QObject {
    Q_OBJECT
private slots:
    void exportTheOnlyFileTwiceFromTheFolderChosenFirst() {
        TransferFixture t;
        QVERIFY(t.start());
        writeBytes(t.inData("vandor.f49"), "filters");
        t.answers = {t.inBackup("vandor.f49")};
        chooseKind("filterFile");
        t.p.frame().runCommand(cmd::kExportWorkingFile);
        // The only filter file is proposed without "Select File".
        QCOMPARE(t.asked.size(), size_t(1));
        QCOMPARE(t.asked[0].title, QStringLiteral("Save Working File As"));
        QVERIFY(t.asked[0].save);
        QCOMPARE(QFileInfo(t.asked[0].start).fileName(), QStringLiteral("vandor.f49"));
        QCOMPARE(bytesOf(t.inBackup("vandor.f49")), QByteArray("filters"));
        QVERIFY(t.p.prompt.saw(formatNumbered(132, toUtf8(t.inData("vandor.f49")).c_str(),
                                              toUtf8(t.inBackup("vandor.f49")).c_str())));
        // The second export starts in the folder of the first; the old copy is
        // replaced after the question.
        writeBytes(t.inData("vandor.f49"), "filters 2");
        t.p.prompt.queueChoice(0);
        t.answers = {t.inBackup("vandor.f49")};
        chooseKind("filterFile");
        t.p.frame().runCommand(cmd::kExportWorkingFile);
        QCOMPARE(t.asked.size(), size_t(2));
        QCOMPARE(QFileInfo(t.asked[1].start).absolutePath(), t.backup);
        QCOMPARE(t.p.prompt.log.back().kind, std::string("inform"));
        QCOMPARE(bytesOf(t.inBackup("vandor.f49")), QByteArray("filters 2"));
    }

    void exportOneOfSeveralThroughSelectFile() {
        TransferFixture t;
        QVERIFY(t.start());
        t.data.add("uk659", "UK 59", 59, 6, 1, 3);
        t.answers = {t.inBackup("uk659.hst")};
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<CKelFiletype*>(w);
            QVERIFY(d);
            child<QRadioButton>(d, "historyFile")->setChecked(true);
            child<QPushButton>(d, "okButton")->click();
            onNextModal([](QWidget* w2) {
                auto* s = qobject_cast<CKelGetfile*>(w2);
                QVERIFY(s);
                QCOMPARE(s->windowTitle(), QStringLiteral("Select File"));
                auto* list = child<QListWidget>(s, "fileList");
                QCOMPARE(list->count(), 2);
                QCOMPARE(list->currentRow(), 0);
                QCOMPARE(list->item(1)->text(), QStringLiteral("uk659"));
                list->setCurrentRow(1);
                child<QPushButton>(s, "okButton")->click();
            });
        });
        t.p.frame().runCommand(cmd::kExportWorkingFile);
        QCOMPARE(t.asked.size(), size_t(1));
        QCOMPARE(QFileInfo(t.asked[0].start).fileName(), QStringLiteral("uk659.hst"));
        QCOMPARE(bytesOf(t.inBackup("uk659.hst")), bytesOf(t.inData("uk659.hst")));
    }

    void importEachKindAndRefusedNames() {
        TransferFixture t;
        QVERIFY(t.start());
        // The current lottery's history, from a backup with 3 draws: loaded at once.
        t.data.add("other", "Other", 49, 6, 1, 3);
        writeBytes(t.inBackup("uk649.hst"), bytesOf(t.inData("other.hst")));
        // A name too long and a file of the data folder come back to the dialog.
        writeBytes(t.inBackup("muchtoolong.hst"), "x");
        t.answers = {t.inBackup("muchtoolong.hst"), t.inData("other.hst"), t.inBackup("uk649.hst")};
        t.p.prompt.queueChoice(0);  // replace uk649.hst
        QCOMPARE(t.p.ws().drawCount(), 8);
        t.p.frame().runCommand(cmd::kImportWorkingFile);
        QCOMPARE(t.asked.size(), size_t(3));
        QCOMPARE(t.asked[0].title, QStringLiteral("Import Working File"));
        QVERIFY(!t.asked[0].save);
        QVERIFY(t.asked[0].filter.contains(QStringLiteral("History files (*.hst)")));
        QVERIFY(t.p.prompt.saw(std::string(numberedString(221))));
        QVERIFY(t.p.prompt.saw("You cannot copy a file to itself."));
        QCOMPARE(t.p.ws().drawCount(), 3);
        // The folder used becomes the start of the next dialog.
        t.answers = {t.inBackup("notes.txt")};
        writeBytes(t.inBackup("notes.txt"), "x");
        t.p.frame().runCommand(cmd::kImportWorkingFile);
        QCOMPARE(t.asked[3].start, t.backup);
        QVERIFY(t.p.prompt.saw("Invalid file extension txt."));
        // A filter file and a lottery file are copied under lower-case names.
        writeBytes(t.inBackup("Mine.F49"), "filters");
        t.answers = {t.inBackup("Mine.F49")};
        t.p.frame().runCommand(cmd::kImportWorkingFile);
        QCOMPARE(bytesOf(t.inData("mine.f49")), QByteArray("filters"));
        writeBytes(t.inBackup("OTHER2.kel"), bytesOf(t.inData("other.kel")));
        t.answers = {t.inBackup("OTHER2.kel")};
        t.p.frame().runCommand(cmd::kImportWorkingFile);
        QCOMPARE(bytesOf(t.inData("other2.kel")).size(), bytesOf(t.inData("other.kel")).size());
    }

    void lineSetsAreAppendedWithRenamedTitles() {
        TransferFixture t;
        QVERIFY(t.start());
        writeBytes(t.inData("Kellines.649"),
                   "\r\n[Week]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n"
                   "[Week2]\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n");
        writeBytes(t.inBackup("Kellines.649"),
                   "\r\n[Week]\r\n13\t14\t15\t16\t17\t18\r\n\r\n"
                   "[Week2]\r\n19\t20\t21\t22\t23\t24\r\n\r\n");
        t.answers = {t.inBackup("Kellines.649")};
        t.p.prompt.queue(Answer::Ok);
        t.p.frame().runCommand(cmd::kImportWorkingFile);
        const QByteArray merged = bytesOf(t.inData("Kellines.649"));
        QVERIFY(merged.contains("[Week1]\r\n13\t14"));
        QVERIFY(merged.contains("[Week3]\r\n19\t20"));
        QVERIFY(merged.startsWith("\r\n[Week]\r\n 1\t 2"));
    }
};

QTEST_MAIN(WorkingFileTransferTest)
#include "working_file_transfer_test.moc"
