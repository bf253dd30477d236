// Commands: lines export-csv.
#include <iostream>
#include <memory>

#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "cli/progress_bar.h"
#include "core/base/file_error.h"
#include "core/lines/line_csv.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

struct ExportCsvOptions {
    std::string lines;  // --lines
    std::string title;  // --title
    std::string file;   // FILE
};

void runExportCsv(const CommonOptions& options, const ExportCsvOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery(Session::Draws::Skip);
    LineList lines;
    session.readLineSet(session.inputPath(o.lines), o.title, lines);
    const std::string path = Session::argumentPath(o.file);

    ProgressBar bar("Exporting");
    const LinesCsvResult r =
        writeLinesCsv(session.fs(), path, lines, ws.lottery(), bar.progress(false));
    bar.finish();
    if (!r.ok) {
        FileError error = r.error;
        if (error.fileName.empty()) error.fileName = path;
        throw UserError(CliPrompt::lineOf(fileProblem(error)));
    }
    std::string header = linesCsvHeader(ws.lottery());
    header.pop_back();  // the line end
    if (session.json()) {
        nlohmann::json columns = nlohmann::json::array();
        size_t begin = 0;
        for (size_t comma = header.find(','); begin <= header.size();
             comma = header.find(',', begin)) {
            if (comma == std::string::npos) comma = header.size();
            columns.push_back(header.substr(begin, comma - begin));
            begin = comma + 1;
        }
        printJson(std::cout, {{"lines", r.lines}, {"file", path}, {"columns", columns}});
    } else {
        std::cout << "exported " << groupThousands(r.lines) << " lines to " << path << " ("
                  << header << ")\n";
    }
}

void setupLinesCommands(CLI::App& app, CommonOptions& options) {
    auto* lines = app.add_subcommand("lines", "Work with the lines of a line set file");
    lines->require_subcommand(1);

    auto o = std::make_shared<ExportCsvOptions>();
    auto* exp = lines->add_subcommand(
        "export-csv", "Write a line set as a CSV file: one column per number, a header row");
    exp->add_option("--lines", o->lines, "Line set file (Kellines.649 and the like)")->required();
    exp->add_option("--title", o->title, "Title of the line set in the file")->required();
    addOutputFile(exp, o->file, "CSV file to write");
    exp->callback([&options, o] {
        requireOutput(o->file);
        runExportCsv(options, *o);
    });
}

const bool registered = registerCommand("lines", setupLinesCommands, 50);

}  // namespace
}  // namespace sorvanta::cli
