// Commands: history import-csv, history export-csv (results files).
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/results/results_prizes.h"
#include "core/results/results_values.h"
#include "core/session/results_import.h"

namespace sorvanta::cli {
namespace {

struct ImportCsvOptions {
    std::string file;
    std::string bonusFile;
    std::string from;
    std::string to;
    std::string columns;
    std::string dateFormat;
    std::string header;
    std::string duplicates = "accept";
    bool dryRun = false;
};

// A date of --from/--to: year first (2015-10-10), else in the session's order.
CalendarDate optionDate(const std::string& text, int dateOrder, const char* option) {
    const int year = today().year;
    for (DateFormat f : {DateFormat::YMD, DateFormat::Compact,
                         dateOrder == kMonthFirst ? DateFormat::MDY : DateFormat::DMY})
        if (const auto d = dateValue(text, f, year)) return *d;
    throw UserError(
        textWith(translate("sorvanta-cli", "%1 %2: not a date (use YYYY-MM-DD)"), option, text));
}

std::string isoText(const CalendarDate& d) {
    return strprintf("%04d-%02d-%02d", d.year, d.month, d.day);
}

std::string separatorName(char c) {
    switch (c) {
        case '\t':
            return "tab";
        case ' ':
            return "blanks";
        default:
            return std::string(1, c);
    }
}

std::vector<std::string> utf8All(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& t : texts) out.push_back(utf8(t));
    return out;
}

nlohmann::json detectedJson(const ResultsPlan& plan) {
    nlohmann::json columns = nlohmann::json::array();
    for (size_t c = 0; c < plan.layout.columns.size(); ++c) {
        const ResultsColumn& col = plan.layout.columns[c];
        nlohmann::json j = {
            {"column", c + 1}, {"header", utf8(col.header)}, {"role", columnRoleName(col.role)}};
        if (col.slot >= 0) j["category"] = prizeSlotName(col.slot);
        columns.push_back(j);
    }
    return {{"encoding", encodingName(plan.table.encoding)},
            {"separator", separatorName(plan.table.separator)},
            {"header", plan.layout.headerRow >= 0},
            {"dateFormat", dateFormatName(plan.layout.dateFormat)},
            {"columnSpec", columnSpecOf(plan.layout)},
            {"order", orderName(plan.order)},
            {"columns", columns},
            {"notes", utf8All(plan.layout.notes)},
            {"questions", utf8All(plan.layout.questions)}};
}

void printDetected(const ResultsPlan& plan) {
    std::cout << "encoding " << encodingName(plan.table.encoding) << ", separator "
              << separatorName(plan.table.separator) << ", "
              << (plan.layout.headerRow >= 0 ? "header row" : "no header") << "\n";
    std::cout << "columns: " << columnSpecOf(plan.layout) << "\n";
    for (const std::string& n : plan.layout.notes) std::cout << "  " << utf8(n) << "\n";
    for (const std::string& q : plan.layout.questions) std::cout << "? " << utf8(q) << "\n";
}

void runImportCsv(const CommonOptions& options, const ImportCsvOptions& o) {
    Session session(options);
    if (!o.dryRun) session.lockForWriting();
    Workspace& ws = session.openLottery();
    CliPrompt& prompt = session.prompt();
    prompt.setQuiet(true);
    prompt.setDefaultAnswer(Answer::Cancel);

    ResultsImportRequest request;
    request.path = Session::argumentPath(o.file);
    request.fileLabel = request.path;
    if (!o.bonusFile.empty()) request.bonusPath = Session::argumentPath(o.bonusFile);
    request.layout.thisYear = today().year;
    request.layout.preferMonthFirst = session.dateOrder() == kMonthFirst;
    if (!o.from.empty()) request.layout.from = optionDate(o.from, session.dateOrder(), "--from");
    if (!o.to.empty()) request.layout.to = optionDate(o.to, session.dateOrder(), "--to");
    if (!o.dateFormat.empty()) {
        request.layout.dateFormat = parseDateFormatName(o.dateFormat);
        if (!request.layout.dateFormat)
            throw UserError(textWith(
                translate("sorvanta-cli", "--date-format %1: use d/m/y, m/d/y, y-m-d or yyyymmdd"),
                o.dateFormat));
    }
    if (!o.header.empty()) request.layout.header = o.header == "yes";
    if (!o.columns.empty()) {
        std::string error;
        request.layout.columns = parseColumnList(o.columns, ws.lottery(), error);
        if (!request.layout.columns)
            throw UserError(textWith(translate("sorvanta-cli", "--columns: %1"), error));
    }

    const ResultsPlan plan = planResultsFile(ws, request, today());
    if (!plan.problem.empty()) {
        // A dry run still shows what was found of the layout.
        if (o.dryRun && !plan.table.rows.empty()) {
            if (session.json())
                printJson(std::cout, {{"file", request.path},
                                      {"detected", detectedJson(plan)},
                                      {"problem", utf8(plan.problem)}});
            else
                printDetected(plan);
        }
        std::string message = utf8(plan.problem);
        if (plan.fitFrom && plan.fitTo && !message.empty() && message.back() == '.') {
            message.pop_back();
            message += ": --from " + isoText(*plan.fitFrom) + " --to " + isoText(*plan.fitTo) + ".";
        }
        throw UserError(
            textWith(translate("sorvanta-cli", "%1 The history is unchanged."), message));
    }
    if (!o.dryRun && !plan.layout.questions.empty())
        throw UserError(textWith(
            translate(
                "sorvanta-cli",
                "%1 (see --dry-run; give --columns or --date-format) The history is unchanged."),
            utf8(plan.layout.questions.front())));

    nlohmann::json report = {{"file", request.path},
                             {"detected", detectedJson(plan)},
                             {"rows", plan.dataRows},
                             {"new", plan.fresh},
                             {"inHistory", plan.inHistory},
                             {"unchanged", plan.unchanged},
                             {"repeats", plan.repeats},
                             {"outsideRange", plan.outsideRange},
                             {"extraNumbers", plan.extraNumbers},
                             {"dryRun", o.dryRun}};
    nlohmann::json refused = nlohmann::json::array();
    for (const ResultsRefusal& r : plan.refused)
        refused.push_back({{"line", r.line}, {"reason", utf8(r.reason)}, {"text", utf8(r.text)}});
    report["refused"] = refused;
    if (plan.moreRefused > 0) report["moreRefused"] = plan.moreRefused;
    if (!plan.draws.empty()) {
        report["first"] = isoText(plan.first);
        report["last"] = isoText(plan.last);
    }

    if (!o.dryRun) {
        const auto duplicates = o.duplicates == "reject" ? HistoryMerge::Duplicates::RejectAll
                                                         : HistoryMerge::Duplicates::AcceptAll;
        const ResultsImportResult r = importResultsPlan(ws, plan, duplicates);
        if (r.outcome == ResultsImportResult::Outcome::SaveFailed ||
            r.outcome == ResultsImportResult::Outcome::Aborted)
            throw UserError(textWith(translate("sorvanta-cli", "%1; history unchanged"),
                                     r.problem ? CliPrompt::lineOf(*r.problem) : r.message));
        report["added"] = r.added;
        report["replaced"] = r.replaced;
        report["skipped"] = r.skipped;
        if (!session.json())
            std::cout << r.message
                      << " History: " << session.pathOf(fieldText(ws.lottery().historyFile))
                      << "\n";
    }
    if (session.json()) {
        printJson(std::cout, report);
        return;
    }
    if (o.dryRun) {
        printDetected(plan);
        std::cout << planSummary(plan) << "\n";
    }
    const size_t shown = std::min<size_t>(plan.refused.size(), o.dryRun ? 20 : 5);
    for (size_t i = 0; i < shown; ++i)
        std::cout << request.path << ":" << plan.refused[i].line << ": "
                  << utf8(plan.refused[i].reason) << "\n";
    const int more = plan.refusedCount() - static_cast<int>(shown);
    if (more > 0)
        std::cout << "(" << more << " more refused rows"
                  << (plan.moreRefused > 0 ? strprintf("; --json lists the first %d", kRefusalsKept)
                                           : std::string("; --json lists all"))
                  << ")\n";
}

void runExportCsv(const CommonOptions& options, const std::string& file) {
    Session session(options);
    Workspace& ws = session.openLottery();
    session.prompt().setQuiet(true);
    const std::string path = session.outputPath(file);
    if (const auto written = exportResultsFile(ws, path); !written)
        throw UserError(CliPrompt::lineOf(written.problem()));
    if (session.json())
        printJson(std::cout, {{"draws", ws.drawCount()}});
    else
        std::cout << "exported " << ws.drawCount() << " draws to " << path << "\n";
}

void setupResultsCommands(CLI::App& app, CommonOptions& options) {
    CLI::App* history = app.get_subcommand("history");

    auto o = std::make_shared<ImportCsvOptions>();
    auto* imp = history->add_subcommand(
        "import-csv",
        "Merge the draws of a results file (CSV or text, layout detected) into the history");
    imp->add_option("FILE", o->file, "Results file to read")->required()->check(CLI::ExistingFile);
    imp->add_option("--bonus-file", o->bonusFile,
                    "A second file with the bonus numbers of the same draws, by date")
        ->check(CLI::ExistingFile);
    imp->add_option("--from", o->from, "Only draws from this date (YYYY-MM-DD)");
    imp->add_option("--to", o->to, "Only draws up to this date (YYYY-MM-DD)");
    imp->add_option("--columns", o->columns,
                    "The columns, e.g. date:1,main:3-8,bonus:9,winners:10=jackpot (from 1)");
    imp->add_option("--date-format", o->dateFormat, "d/m/y, m/d/y, y-m-d or yyyymmdd");
    imp->add_option("--header", o->header, "The first row is a header: yes or no")
        ->check(CLI::IsMember({"yes", "no"}));
    imp->add_option("--duplicates", o->duplicates,
                    "Dates the history holds with another draw: accept (replace them) or "
                    "reject (keep them); default: accept")
        ->check(CLI::IsMember({"accept", "reject"}));
    imp->add_flag("--dry-run", o->dryRun,
                  "Show what was detected and would be done; change nothing");
    imp->callback([&options, o] { runImportCsv(options, *o); });

    auto exportFile = std::make_shared<std::string>();
    auto* exp = history->add_subcommand(
        "export-csv", "Write the history as a plain CSV that import-csv reads back");
    addOutputFile(exp, *exportFile, "CSV file to write");
    exp->callback([&options, exportFile] {
        requireOutput(*exportFile);
        runExportCsv(options, *exportFile);
    });
}

// After the history command (order 20), whose subcommands these are.
const bool registered = registerCommand("history-csv", setupResultsCommands, 21);

}  // namespace
}  // namespace sorvanta::cli
