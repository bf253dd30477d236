// Command: coupon grid — a coupon layout filled from a board's grid.
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/print/coupon_grid.h"
#include "core/session/printing.h"

namespace sorvanta::cli {
namespace {

// One board's options as typed, checked only later. An empty rows, columns, first or last means
// the option was not given; run and start have defaults and so cannot show that.
struct GridBoardOptions {
    std::string rows;
    std::string columns;
    std::string run = "across";
    std::string start = "top-left";
    std::string first;
    std::string last;
};

// The same set of texts serves the main board and the bonus boxes; boards and offset apply to the
// coupon as a whole.
struct GridOptions {
    GridBoardOptions main;
    GridBoardOptions bonus;
    std::string boards = "1";
    std::string offset = "0,0";
    bool save = false;
};

CouponGridBoardTexts boardTexts(const GridBoardOptions& o) {
    CouponGridBoardTexts t;
    t.rows = o.rows;
    t.columns = o.columns;
    // The option parser accepts only the listed names, so the fallbacks, which equal the option
    // defaults, matter only for a text that bypassed it.
    t.run = gridRunNamed(o.run).value_or(GridRun::AcrossRows);
    t.start = gridCornerNamed(o.start).value_or(GridCorner::TopLeft);
    t.first = o.first;
    t.last = o.last;
    return t;
}

nlohmann::json pointJson(const CouponPoint& p) {
    return nlohmann::json::array({p.x, p.y});
}

// Describes one kind of board as JSON. `count` limits the walk through the number boxes and must
// fit the layout's arrays, which runGrid ensures by clamping. "numbers" holds the points as stored
// in the layout, "centres" the box centres worked out from them, and "boards" one point for each
// board on the coupon.
nlohmann::json boardTypeJson(const CouponLayout& l, BoardType t, int count) {
    const bool main = t == BoardType::Main;
    const CouponPoint& margins = main ? l.mainMargins : l.bonusMargins;
    nlohmann::json numbers = nlohmann::json::array(), centres = nlohmann::json::array(),
                   boards = nlohmann::json::array();
    for (int j = 0; j < count; ++j) {
        const CouponPoint& n = main ? l.mainNumbers[j] : l.bonusNumbers[j];
        numbers.push_back(pointJson(n));
        centres.push_back(pointJson(couponBoxCentre(l, t, j)));
    }
    for (int b = 0; b < l.boardsPerCoupon; ++b)
        boards.push_back(pointJson(main ? l.mainBoards[b] : l.bonusBoards[b]));
    return {{"numbers", numbers},
            {"centres", centres},
            {"boards", boards},
            {"margins", pointJson(margins)}};
}

void printBoardType(const CouponLayout& l, BoardType t, int count) {
    const bool main = t == BoardType::Main;
    std::vector<std::vector<std::string>> rows{{main ? "number" : "bonus", "x, y", "centre"}};
    for (int j = 0; j < count; ++j) {
        const CouponPoint& n = main ? l.mainNumbers[j] : l.bonusNumbers[j];
        const CouponPoint c = couponBoxCentre(l, t, j);
        // The arrays start at 0 and the numbers at 1, so entry 0 is shown as number 1.
        rows.push_back(
            {strprintf("%d", j + 1), strprintf("%d, %d", n.x, n.y), strprintf("%d, %d", c.x, c.y)});
    }
    printTable(std::cout, rows);
}

// Parses the grid texts, applies the grid to a copy of the lottery's layout, stores the copy if
// asked, and prints it. Text and grid problems throw before anything is saved, and saving comes
// before printing, so the output reports a layout as saved only after that has succeeded.
void runGrid(const CommonOptions& options, const GridOptions& o) {
    Session session(options);
    // Locked before the lottery is read, so no other writer can change the record between this
    // read and the save. Without --save no lock is taken.
    if (o.save) session.lockForWriting();
    // The history plays no part in a coupon layout, so its draws are not loaded.
    Workspace& ws = session.openLottery(Session::Draws::Skip);
    CouponGridTexts texts;
    texts.main = boardTexts(o.main);
    // run and start are left out because their defaults are never empty: counting them would
    // request a bonus grid every time. "--bonus-run down" alone therefore requests none.
    const bool anyBonus = !o.bonus.rows.empty() || !o.bonus.columns.empty() ||
                          !o.bonus.first.empty() || !o.bonus.last.empty();
    texts.withBonus = anyBonus;
    texts.bonus = boardTexts(o.bonus);
    texts.boards = o.boards;
    texts.boardOffset = o.offset;
    CouponGrid grid;
    // An empty string means success here and in applyCouponGrid; otherwise it is the message for
    // the user.
    if (std::string problem = readCouponGridTexts(texts, grid); !problem.empty())
        throw UserError(problem);
    const CouponShape shape = couponShape(ws.lottery());
    // A copy: without --save the workspace's own layout stays as it was.
    CouponLayout layout = ws.lottery().coupon;
    if (std::string problem = applyCouponGrid(grid, shape, layout); !problem.empty())
        throw UserError(
            textWith(translate("sorvanta-cli", "%1: %2"), session.lotteryStem(), problem));
    if (o.save) {
        if (const auto saved = setCouponLayout(ws, layout); !saved)
            throw UserError(textWith(translate("sorvanta-cli", "%1: %2"),
                                     session.pathOf(session.lotteryStem() + ".kel"),
                                     CliPrompt::lineOf(saved.problem())));
    }
    // Keeps the indexes in the printing loops within 0..99 whatever the lottery record says; a
    // highest number of 49 gives 49 rows.
    const int mainCount = std::clamp(shape.highestNumber, 0, 100);
    // Zero without a bonus grid, even if the lottery has a bonus set.
    const int bonusCount = grid.bonus ? std::clamp(shape.bonusSetSize, 0, 100) : 0;
    if (session.json()) {
        // "bonus" is null when no bonus grid was given, so a reader can tell that from a bonus
        // part whose lists are empty. The explicit json(nullptr) gives both branches of the
        // conditional the same type.
        nlohmann::json doc = {
            {"lottery", session.lotteryStem()},
            {"saved", o.save},
            {"boardsPerCoupon", layout.boardsPerCoupon},
            {"mark", nlohmann::json::array({layout.solidBlockFirst, layout.solidBlockSecond})},
            {"main", boardTypeJson(layout, BoardType::Main, mainCount)},
            {"bonus", grid.bonus ? boardTypeJson(layout, BoardType::Bonus, bonusCount)
                                 : nlohmann::json(nullptr)}};
        printJson(std::cout, doc);
        return;
    }
    printBoardType(layout, BoardType::Main, mainCount);
    if (grid.bonus) {
        std::cout << "\n";
        printBoardType(layout, BoardType::Bonus, bonusCount);
    }
    std::cout << "\n";
    std::vector<std::pair<std::string, std::string>> fields{
        {"boards", strprintf("%d", layout.boardsPerCoupon)}};
    for (int b = 0; b < layout.boardsPerCoupon; ++b)
        fields.emplace_back(strprintf("board %d", b + 1),
                            strprintf("%d, %d", layout.mainBoards[b].x, layout.mainBoards[b].y));
    // The last field tells either which file was changed or how to keep the layout.
    fields.emplace_back("saved", o.save ? session.pathOf(session.lotteryStem() + ".kel")
                                        : std::string("no (give --save to keep the layout)"));
    printFields(std::cout, fields);
}

// Adds one board's options under a prefix: "" gives --rows, "bonus-" gives --bonus-rows. The
// parser writes straight into `o`, so `o` must live until parsing and the callback are done.
void addBoardOptions(CLI::App* cmd, GridBoardOptions& o, const std::string& prefix,
                     const std::string& what) {
    auto* rows = cmd->add_option("--" + prefix + "rows", o.rows, "Rows of the " + what);
    auto* columns = cmd->add_option("--" + prefix + "columns", o.columns, "Columns of the " + what);
    cmd->add_option("--" + prefix + "run", o.run,
                    "The numbers run across the rows or down the columns (default: across)")
        ->check(CLI::IsMember({"across", "down"}));
    cmd->add_option("--" + prefix + "start", o.start, "The corner of number 1 (default: top-left)")
        ->check(CLI::IsMember({"top-left", "top-right", "bottom-left", "bottom-right"}));
    auto* first = cmd->add_option("--" + prefix + "first", o.first,
                                  "X,Y: centre of the first box, 0.1 mm from the slip's "
                                  "top-left corner");
    auto* last = cmd->add_option("--" + prefix + "last", o.last,
                                 "X,Y: centre of the grid's last box (the opposite corner)");
    if (prefix.empty()) {
        // The main board cannot be worked out without these four, so the parser insists on them;
        // run and start keep their defaults.
        for (CLI::Option* opt : {rows, columns, first, last}) opt->required();
    } else {
        // The bonus boxes are given whole or not at all.
        for (CLI::Option* opt : {rows, columns, first, last})
            for (CLI::Option* other : {rows, columns, first, last})
                if (opt != other) opt->needs(other);
    }
}

void setupCouponCommands(CLI::App& app, CommonOptions& options) {
    auto* coupon = app.add_subcommand("coupon", "The lottery's coupon layout");
    coupon->require_subcommand(1);
    // Shared so that the option targets outlive this function: the callback's copy of the pointer
    // keeps them alive as long as the subcommand.
    auto o = std::make_shared<GridOptions>();
    auto* grid = coupon->add_subcommand(
        "grid",
        "Fill the coupon layout from the board's grid: every number's box from the centres of "
        "the first and the last box (0.1 mm); shown, and with --save kept in the lottery");
    addBoardOptions(grid, o->main, "", "board");
    addBoardOptions(grid, o->bonus, "bonus-", "bonus boxes");
    grid->add_option("--boards", o->boards, "Boards per coupon, 1..14 (default: 1)");
    grid->add_option("--board-offset", o->offset,
                     "X,Y: from one board to the next, 0.1 mm (default: 0,0)");
    grid->add_flag("--save", o->save, "Keep the layout in the lottery file");
    // `options` is captured by reference and read only when the command runs, after the common
    // options have been parsed; the caller's object must still exist then.
    grid->callback([&options, o] { runGrid(options, *o); });
}

// Initialising this constant is what registers the command; nothing else here calls the setup
// function.
const bool registered = registerCommand("coupon", setupCouponCommands, 72);

}  // namespace
}  // namespace sorvanta::cli
