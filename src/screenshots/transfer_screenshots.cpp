#include "screenshots/transfer_screenshots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/history/draw_date.h"
#include "core/session/command_rules.h"
#include "core/session/results_import.h"
#include "core/session/working_files.h"
#include "gui/transfer/select_working_file_dialog.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

bool writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// Five draws of the history, dates day first with days up to 12 and blanks
// between the fields: the dates read as day/month and as month/day alike.
std::string unsureResults(const Workspace& ws) {
    std::string out;
    int rows = 0;
    for (const DrawRecord& d : ws.drawList()) {
        const CalendarDate date = parseDateText(d.date, ws.dateOrder());
        if (date.day > 12) continue;
        out += formatDate(date, kDayFirst);
        for (int i = 0; i < ws.lottery().ballsDrawn; ++i) out += " " + std::to_string(d.numbers[i]);
        for (int i = 0; i < ws.lottery().bonusBallsDrawn; ++i)
            out += " " + std::to_string(d.bonus[i]);
        out += "\n";
        if (++rows == 5) break;
    }
    return out;
}

}  // namespace

void shootTransferDialogs(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    FrameServices& services = frame.services();
    const auto chooseOpen = services.chooseOpenFile;
    QTemporaryDir temp;
    QString results = qEnvironmentVariable("SORVANTA_SCREENSHOT_RESULTS");
    if (results.isEmpty()) {
        results = temp.filePath(QStringLiteral("results.csv"));
        writeFile(results, resultsCsvText(ws.lottery(), ws.drawList(), ws.dateOrder()));
    }
    services.chooseOpenFile = [&results](const QString&, const QString&) { return results; };
    shoot.commandDialog(frame, cmd::kImportResultsFile, QStringLiteral("import-results"));
    const QString unsure = temp.filePath(QStringLiteral("draws.txt"));
    writeFile(unsure, unsureResults(ws));
    results = unsure;
    shoot.commandDialog(frame, cmd::kImportResultsFile, QStringLiteral("import-results-unsure"));
    services.chooseOpenFile = chooseOpen;

    shoot.commandDialog(frame, cmd::kExportWorkingFile, QStringLiteral("file-to-copy"));
    {
        QStringList titles;
        for (const std::string& t :
             workingFileTitles(ws.fs(), workingFilePattern(WorkingFileKind::Lottery, ws.lottery())))
            titles << fromCore(t);
        CKelGetfile d(titles, &frame);
        shoot.dialog(d, QStringLiteral("select-file"));
    }
}

}  // namespace sorvanta::gui
