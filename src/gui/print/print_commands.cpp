#include "gui/print/print_commands.h"

#include <QDir>

#include "core/lines/line_text.h"
#include "core/session/printing.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_format_dialog.h"
#include "gui/lines/line_printing.h"
#include "gui/print/print_flows.h"
#include "gui/print/print_job.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
void printCurrentLines(CommandContext& c) {
    Workspace& ws = c.workspace();
    c.useHelpOf(cmd::kPrintLines);
    const LineList* lines = &ws.filterSet().lines;
    printLinesChoosingForm(&c.frame(), ws, c.settings(), linesOf(*lines, ws.lottery()),
                           ws.currentLineSetTitle(),
                           [lines](std::int64_t i) { return lines->begin()[i]; });
}

void linesToFile(CommandContext& c) {
    Workspace& ws = c.workspace();
    c.useHelpOf(cmd::kLinesToFile);
    const std::optional<LineFormat> format = CKelLineFormat::ask(&c.frame());
    if (!format) return;
    const QString proposed =
        QDir(c.services().dataFolder).filePath(QLatin1String(kLinesExportFileName));
    const QString path = c.services().chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    if (succeeded(ws.prompt(), exportCurrentLines(ws, toUtf8(QDir::toNativeSeparators(path)),
                                                  lineFormatSeparator(*format))))
        c.services().openFile(path);
}

void printReport(CommandContext& c, int id, StatsView view) {
    c.useHelpOf(id);
    auto doc = reportPrintDocument(c.workspace(), view);
    printDocument(&c.frame(), *doc, c.workspace().prompt());
}
}  // namespace

void PrintCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kPrintLines, [&c] { printCurrentLines(c); });
    table.setHandler(cmd::kLinesToFile, [&c] { linesToFile(c); });
    const struct {
        int id;
        StatsView view;
    } kReports[] = {{cmd::kPrintGroupStats, StatsView::GroupStats},
                    {cmd::kPrintDrawsStats, StatsView::DrawsStats},
                    {cmd::kPrintNumberStats, StatsView::NumberStats},
                    {cmd::kPrintPairStats, StatsView::PairsStats},
                    {cmd::kPrintTriadStats, StatsView::TriadsStats}};
    for (const auto& r : kReports) {
        const int id = r.id;
        const StatsView view = r.view;
        table.setHandler(id, [&c, id, view] { printReport(c, id, view); });
    }

    // The "&Print" buttons of Selected Lottery Lines and Winning Entries.
    setLinePrinter([&c](QWidget* parent, const PrintableLines& lines) {
        Workspace& ws = c.workspace();
        PrintLineSource source = rowsOf(lines.count, lines.line);
        std::function<Line(std::int64_t)> asLine;
        if (lines.couponsPossible) {
            auto read = lines.line;
            const LotteryDefinition* lottery = &ws.lottery();
            asLine = [read, lottery](std::int64_t i) {
                return toLine(parseLine(read(i), *lottery));
            };
        }
        printLinesChoosingForm(parent, ws, c.settings(), std::move(source), toCore(lines.title),
                               std::move(asLine));
    });
}

void PrintCommands::start(CommandContext& c) {
    CKelFilt* filters = c.frame().filtersWindow();
    filters->setButtonAction(CKelFilt::PrintButton, [&c, filters] {
        auto doc = filterListPrintDocument(c.workspace());
        printDocument(filters, *doc, c.workspace().prompt());
    });
}

}  // namespace sorvanta::gui
