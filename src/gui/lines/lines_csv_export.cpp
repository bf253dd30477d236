#include "gui/lines/lines_csv_export.h"

#include <QCoreApplication>
#include <QDir>

#include "core/lottery/lottery_file.h"
#include "core/session/lines_csv_export.h"
#include "gui/app/app_translations.h"
#include "gui/lines/line_file_progress.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LinesCsvExport)
};

}  // namespace

void exportLinesCsv(Workspace& ws, const LineList& lines, const ChooseSaveFile& choose,
                    const QString& folder, QWidget* parent) {
    if (!ws.hasLottery() || lines.empty() || !choose) return;
    const QString path = choose(QDir(folder).filePath(QStringLiteral("lines.csv")));
    if (path.isEmpty()) return;
    LinesCsvExportJob job(ws, lines, toUtf8(QDir::toNativeSeparators(path)));
    runLineFileJob(job, Tr::tr("Exporting Lines..."),
                   Tr::tr("Writing %1 lines....", nullptr, pluralCount(lines.count()))
                       .arg(localeCount(lines.count())),
                   parent);
    succeeded(ws.prompt(), job.finish(ws));
}

}  // namespace sorvanta::gui
