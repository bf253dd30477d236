// Lines exported as a CSV file: Print Lines → "Send to CSV File..." for the
// current lines, and "Export CSV" of Selected Lottery Lines for the selected
// rows, each with a scripted file choice.
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScopeGuard>

#include "core/session/command_rules.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_list_model.h"
#include "gui/lines/selected_lines_dialog.h"
#include "gui/lines/uniform_list_view.h"
#include "gui/ui/command_table.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/save_file_types.h"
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

struct CsvFixture {
    DataFolder data;
    Program p;
    QString savePath;
    QString proposed;

    bool start() {
        data.add("uk649", "UK Lotto", 49, 6, 1, 0);
        if (!p.startOn(data, "uk649")) return false;
        p.frame().services().chooseSaveFile = [this](const QString& proposal) {
            proposed = proposal;
            return savePath;
        };
        savePath = data.path() + QStringLiteral("/../chosen.csv");
        return true;
    }
    void setLines(std::initializer_list<LineValues> lines) {
        auto& s = sorvanta::testing::state(p.ws());
        s.filterSet.lines.clear();
        for (const LineValues& v : lines) s.filterSet.lines.append(toLine(v));
        s.lineCount = s.filterSet.lines.count();
        p.frame().filtersWindow()->filterSetChanged();  // the buttons follow the lines
        p.frame().updateCommands();
    }
};

}  // namespace

class LinesCsvExportTest : public QObject {
    Q_OBJECT
private slots:
    // The Save As dialog offers the file type of the proposed name.
    void theSaveDialogOffersTheProposedFilesType() {
        const struct {
            const char* proposed;
            const char* filter;
            const char* suffix;
        } cases[] = {{"/data/lines.csv", "CSV files (*.csv);;All files (*)", "csv"},
                     {"/data/LINES.CSV", "CSV files (*.csv);;All files (*)", "csv"},
                     {"/data/lines.txt", "Text files (*.txt);;All files (*)", "txt"},
                     {"/data/grpstats.txt", "Text files (*.txt);;All files (*)", "txt"},
                     {"/data/chart.pdf", "PDF files (*.pdf);;All files (*)", "pdf"}};
        for (const auto& c : cases) {
            const SaveFileType type = saveFileTypeFor(QString::fromUtf8(c.proposed));
            QCOMPARE(type.filter, QString::fromUtf8(c.filter));
            QCOMPARE(type.defaultSuffix, QString::fromUtf8(c.suffix));
        }
    }

    void sendToCsvFileWritesTheCurrentLines() {
        CsvFixture t;
        QVERIFY(t.start());
        QAction* command = t.p.frame().commands().action(cmd::kLinesToCsv);
        QVERIFY(!command->isEnabled());  // no lines yet
        t.setLines({{1, 2, 3, 4, 5, 6, 0, 0}, {7, 12, 23, 34, 45, 49, 0, 0}});
        QVERIFY(command->isEnabled());

        // Cancel in the file question: nothing is written.
        t.savePath.clear();
        const size_t messages = t.p.prompt.log.size();
        t.p.frame().runCommand(cmd::kLinesToCsv);
        QCOMPARE(t.proposed, QDir(t.data.path()).filePath(QStringLiteral("lines.csv")));
        QCOMPARE(t.p.prompt.log.size(), messages);

        t.savePath = t.data.path() + QStringLiteral("/../chosen.csv");
        t.p.frame().runCommand(cmd::kLinesToCsv);
        QCOMPARE(bytesOf(t.savePath),
                 QByteArray("n1,n2,n3,n4,n5,n6\n1,2,3,4,5,6\n7,12,23,34,45,49\n"));
        QCOMPARE(t.p.prompt.log.back().text,
                 "2 lines were written to " + toUtf8(QDir::toNativeSeparators(t.savePath)) + ".");

        // A folder that does not exist: the file error, no file.
        t.savePath = t.data.path() + QStringLiteral("/no-such-folder/x.csv");
        const size_t before = t.p.prompt.log.size();
        t.p.frame().runCommand(cmd::kLinesToCsv);
        QVERIFY(!QFile::exists(t.savePath));
        QCOMPARE(t.p.prompt.log.size(), before + 1);
        QVERIFY2(t.p.prompt.log.back().text.find("written") == std::string::npos,
                 t.p.prompt.log.back().text.c_str());
    }

    void selectedLinesExportTheirSelection() {
        CsvFixture t;
        QVERIFY(t.start());
        t.setLines({{1, 2, 3, 4, 5, 6, 0, 0}, {2, 3, 4, 5, 6, 7, 0, 0}, {3, 4, 5, 6, 7, 8, 0, 0}});
        bool exported = false;
        onNextModal([&](QWidget* m) {
            const auto closer = qScopeGuard([m] {
                if (m->isVisible()) qobject_cast<QDialog*>(m)->reject();
            });
            auto* d = qobject_cast<CKelList*>(m);
            QVERIFY(d);
            QPushButton* b = d->button("exportCsvButton");
            QVERIFY(b && b->isVisible() && b->isEnabled());
            d->list()->selectionModel()->select(
                QItemSelection(d->model()->index(1), d->model()->index(2)),
                QItemSelectionModel::ClearAndSelect);
            b->click();
            exported = true;
        });
        t.p.frame().filtersWindow()->button(CKelFilt::ViewButton)->click();
        QVERIFY(exported);
        QCOMPARE(bytesOf(t.savePath), QByteArray("n1,n2,n3,n4,n5,n6\n2,3,4,5,6,7\n3,4,5,6,7,8\n"));
    }
};

QTEST_MAIN(LinesCsvExportTest)
#include "lines_csv_export_test.moc"
