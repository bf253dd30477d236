// Commands: lines export-text, print pages.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/print/documents.h"
#include "core/session/recompute.h"
#include "core/stats/stats_report.h"

namespace sorvanta::cli {
namespace {

char separatorOf(const std::string& name) {
    if (name == "dash") return '-';
    if (name == "space") return ' ';
    return ',';
}

struct ExportOptions {
    std::string lines;
    std::string title;
    std::string out;
    std::string separator = "comma";
};

void runExport(const CommonOptions& options, const ExportOptions& o) {
    Session session(options);
    Workspace& ws = session.openLottery(Session::Draws::Skip);
    LineList lines;
    session.readLineSet(session.inputPath(o.lines), o.title, lines);
    const std::string path = Session::argumentPath(o.out);
    if (const auto written = writeLinesExport(session.fs(), path, lines, ws.lottery(),
                                              utf8ToLatin1(o.title), separatorOf(o.separator));
        !written)
        throw UserError(CliPrompt::lineOf(written.problem()));
    if (session.json()) {
        printJson(std::cout, {{"file", path}, {"lines", lines.count()}});
        return;
    }
    std::cout << lines.count() << " lines written to " << path << "\n";
}

struct PagesOptions {
    std::string kind;
    std::string lines;
    std::string title;
    std::string paper = "a4";
    std::optional<int> range;
};

nlohmann::json pageJson(const PrintDocument& doc, int index, const PrintPage& page) {
    nlohmann::json texts = nlohmann::json::array(), rects = nlohmann::json::array();
    for (const PageText& t : page.texts)
        texts.push_back({{"x", t.x},
                         {"y", t.y},
                         {"text", utf8(t.text)},
                         {"bold", t.bold},
                         {"alignRight", t.alignRight}});
    for (const PageRect& r : page.rects)
        rects.push_back(
            {{"left", r.left}, {"top", r.top}, {"right", r.right}, {"bottom", r.bottom}});
    return {{"label", utf8(doc.pageLabel(index))}, {"texts", texts}, {"rects", rects}};
}

void runPages(const CommonOptions& options, const PagesOptions& o) {
    Session session(options);
    const bool report = o.kind != "lines" && o.kind != "coupons";
    Workspace& ws = session.openLottery(report ? Session::Draws::Load : Session::Draws::Skip);
    LineList lines;
    std::unique_ptr<PrintDocument> doc;
    if (report) {
        session.buildCatalogue();
        session.useRange(o.range);
        session.prompt().setQuiet(true);
        recomputeStatistics(ws);
        const StatsView view = o.kind == "group"     ? StatsView::GroupStats
                               : o.kind == "numbers" ? StatsView::NumberStats
                               : o.kind == "draws"   ? StatsView::DrawsStats
                               : o.kind == "pairs"   ? StatsView::PairsStats
                                                     : StatsView::TriadsStats;
        doc = std::make_unique<ReportDocument>(ws.statsReports()[view]);
    } else {
        if (o.lines.empty() || o.title.empty())
            throw UserError(std::string(
                translate("sorvanta-cli", "--lines and --title name the line set to print")));
        session.readLineSet(session.inputPath(o.lines), o.title, lines);
        if (o.kind == "lines") {
            doc = std::make_unique<LinePagesDocument>(linesOf(lines, ws.lottery()),
                                                      utf8ToLatin1(o.title));
        } else {
            const int total = couponCount(lines.count(), ws.lottery().coupon.boardsPerCoupon);
            if (total == 0)
                throw UserError(
                    textWith(translate("sorvanta-cli",
                                       "%1: the lottery has no coupon layout (Lottery Settings, "
                                       "Coupon Layout), or the line set is empty"),
                             session.lotteryStem()));
            CouponJob job;
            job.layout = ws.lottery().coupon;
            job.shape = couponShape(ws.lottery());
            job.lineCount = lines.count();
            const LineList* list = &lines;
            job.line = [list](std::int64_t i) { return list->begin()[i]; };
            job.lastCoupon = total;
            doc = std::make_unique<CouponDocument>(std::move(job));
        }
    }
    const int pages = doc->layout(o.paper == "letter" ? letterMetrics() : a4Metrics());
    if (session.json()) {
        nlohmann::json list = nlohmann::json::array();
        for (int p = 0; p < pages; ++p)
            list.push_back(pageJson(*doc, p, doc->page(p, p + 1 == pages)));
        printJson(std::cout,
                  {{"title", utf8(doc->title())}, {"pageCount", pages}, {"pages", list}});
        return;
    }
    for (int p = 0; p < pages; ++p) {
        const PrintPage page = doc->page(p, p + 1 == pages);
        std::cout << "--- " << utf8(doc->pageLabel(p)) << " ---\n" << utf8(page.plainText());
        if (!page.rects.empty()) std::cout << page.rects.size() << " marks\n";
    }
}

void setupPrintCommands(CLI::App& app, CommonOptions& options) {
    // `lines` is shared with the CSV export: join it when it is there already.
    CLI::App* linesCmd = nullptr;
    for (CLI::App* sub : app.get_subcommands([](CLI::App* a) { return a->get_name() == "lines"; }))
        linesCmd = sub;
    if (!linesCmd) {
        linesCmd = app.add_subcommand("lines", "Work with the lines of a line set file");
        linesCmd->require_subcommand(1);
    }
    auto eo = std::make_shared<ExportOptions>();
    auto* exportText = linesCmd->add_subcommand(
        "export-text", "Write a line set as the text export (CR LF, code page 1252)");
    exportText->add_option("--lines", eo->lines, "Line set file")->required();
    exportText->add_option("--title", eo->title, "Title of the line set")->required();
    exportText->add_option("--out", eo->out, "Text file to write")->required();
    exportText->add_option("--separator", eo->separator, "Between the numbers (default: comma)")
        ->check(CLI::IsMember({"comma", "dash", "space"}));
    exportText->callback([&options, eo] { runExport(options, *eo); });

    auto* print = app.add_subcommand("print", "Printed pages as the printer receives them");
    print->require_subcommand(1);
    auto po = std::make_shared<PagesOptions>();
    auto* pages = print->add_subcommand(
        "pages", "The pages of a printout: texts and marks in 0.1 mm from the top-left corner");
    pages->add_option("--kind", po->kind, "What to print")
        ->required()
        ->check(
            CLI::IsMember({"lines", "coupons", "group", "numbers", "draws", "pairs", "triads"}));
    pages->add_option("--lines", po->lines, "Line set file (lines, coupons)");
    pages->add_option("--title", po->title, "Title of the line set (lines, coupons)");
    pages->add_option("--paper", po->paper, "Paper size (default: a4)")
        ->check(CLI::IsMember({"a4", "letter"}));
    pages
        ->add_option("--range", po->range,
                     "Number of newest draws in use for reports (default: the lottery's; 0 = all)")
        ->check(CLI::NonNegativeNumber);
    pages->callback([&options, po] { runPages(options, *po); });
}

const bool registered = registerCommand("print", setupPrintCommands, 70);

}  // namespace
}  // namespace sorvanta::cli
