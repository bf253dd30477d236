// Commands: history export, history import.
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/history/history_text.h"
#include "core/session/history_import.h"

namespace sorvanta::cli {
namespace {

void runExport(const CommonOptions& options, const std::string& file) {
    Session session(options);
    Workspace& ws = session.openLottery();
    const std::string path = session.outputPath(file);
    session.prompt().setQuiet(true);
    if (const auto written = exportHistoryText(session.fs(), path, ws.lottery(), ws.drawList());
        !written)
        throw UserError(CliPrompt::lineOf(written.problem()));
    if (session.json())
        printJson(std::cout, {{"draws", ws.drawCount()}});
    else
        std::cout << "exported " << ws.drawCount() << " draws to " << path << "\n";
}

struct ImportOptions {
    std::string file;
    std::string duplicates;
};

void runImport(const CommonOptions& options, const ImportOptions& o) {
    Session session(options);
    session.lockForWriting();
    Workspace& ws = session.openLottery();
    const std::string path = Session::argumentPath(o.file);
    CliPrompt& prompt = session.prompt();
    // A line the import refuses stops it: a batch import is all or nothing.
    prompt.setDefaultAnswer(Answer::Cancel);
    prompt.setQuiet(true);
    if (o.duplicates == "accept") prompt.setChoice("duplicate-date", kDuplicateAcceptAll);
    if (o.duplicates == "reject") prompt.setChoice("duplicate-date", kDuplicateRejectAll);

    const HistoryImportResult r = importHistoryText(ws, path, today(), path);
    using Outcome = HistoryImportResult::Outcome;
    switch (r.outcome) {
        case Outcome::Imported:
            break;
        case Outcome::Aborted:
            throw UserError(textWith(
                translate("sorvanta-cli", "%1:%2: %3; import cancelled, history unchanged"), path,
                std::to_string(r.abortLine), r.abortReason));
        case Outcome::CannotOpen:
        case Outcome::SaveFailed:
            throw UserError(
                textWith(translate("sorvanta-cli", "%1; history unchanged"),
                         r.problem ? CliPrompt::lineOf(*r.problem) : std::string("failed")));
    }
    if (session.json()) {
        printJson(std::cout,
                  {{"imported", r.imported}, {"replaced", r.replaced}, {"skipped", r.skipped}});
    } else {
        std::cout << "imported " << r.imported << " draws (" << r.replaced << " replaced, "
                  << r.skipped << " skipped) into "
                  << session.pathOf(fieldText(ws.lottery().historyFile)) << "\n";
    }
}

void setupHistoryCommands(CLI::App& app, CommonOptions& options) {
    auto* history = app.add_subcommand("history", "Export or import the history as text");
    history->require_subcommand(1);

    auto exportFile = std::make_shared<std::string>();
    auto* exp = history->add_subcommand("export", "Write the lottery's draws to a text file");
    addOutputFile(exp, *exportFile, "Text file to write");
    exp->callback([&options, exportFile] {
        requireOutput(*exportFile);
        runExport(options, *exportFile);
    });

    auto o = std::make_shared<ImportOptions>();
    auto* imp = history->add_subcommand(
        "import", "Merge the draws of a text file into the history (all or nothing)");
    imp->add_option("FILE", o->file, "Text file to read")->required()->check(CLI::ExistingFile);
    imp->add_option("--duplicates", o->duplicates,
                    "Dates already in the history: accept (replace them) or reject (keep them); "
                    "default: accept")
        ->check(CLI::IsMember({"accept", "reject"}));
    imp->callback([&options, o] { runImport(options, *o); });
}

const bool registered = registerCommand("history", setupHistoryCommands, 20);

}  // namespace
}  // namespace sorvanta::cli
