// sorvanta-cli catalogue and classify: the filter catalogue of a lottery and the
// groups of one line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "cli/cli_language.h"
#include "cli/cli_output.h"
#include "cli/cli_session.h"
#include "cli/command_registry.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"
#include "core/engine/category_tests.h"
#include "core/filters/catalogue.h"
#include "core/filters/category.h"
#include "core/filters/filter_set.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

// A bare lottery shape (--highest, --balls) instead of a lottery file: no outer or
// inner data, no user ranges, no data folder.
struct Shape {
    int highest = 0;
    int balls = 0;
    bool given() const { return highest != 0 || balls != 0; }
};

// The catalogue a filter command works on: of the chosen lottery (-l STEM, else
// the current one) or of a bare shape. `stem` is empty for a shape; `lastDraw`
// marks the main numbers of the lottery's newest draw (none without draws).
struct CatalogueSource {
    std::string stem;
    Catalogue catalogue;
    std::optional<LastDrawMarks> lastDraw;
};

CatalogueSource catalogueFor(const CommonOptions& options, const Shape& shape,
                             Session::Draws draws = Session::Draws::Skip) {
    CatalogueSource source;
    if (shape.given()) {
        if (!options.lottery.empty())
            throw UserError(std::string(
                translate("sorvanta-cli", "give either -l STEM or --highest and --balls")));
        if (!isAllowedHighestNumber(shape.highest))
            throw UserError(textWith(
                translate(
                    "sorvanta-cli",
                    "--highest %1: not an allowed highest number (25, 26, 28, 30 to 56, 59, 60)"),
                std::to_string(shape.highest)));
        if (shape.balls != 5 && shape.balls != 6)
            throw UserError(std::string(translate("sorvanta-cli", "--balls must be 5 or 6")));
        LotteryDefinition record{};
        record.highestNumber = shape.highest;
        record.ballsDrawn = shape.balls;
        source.catalogue = buildCatalogue(record, UserFilterBlock{});
        return source;
    }
    Session session(options);
    Workspace& ws = session.openLottery(draws);
    source.stem = session.lotteryStem();
    source.catalogue = session.buildCatalogue();
    if (!ws.drawList().empty()) source.lastDraw = lastDrawMarks(ws.drawList().front());
    return source;
}

// Categories listed for the lottery: every available one, Outer - Inner only with
// outer/inner data.
std::vector<int> listedCategories(const Catalogue& c) {
    std::vector<int> out;
    for (int i = 0; i < kCategoryCount; ++i)
        if (c.categoryAvailable(i) && c.hasDataFor(i)) out.push_back(i);
    return out;
}

void runCatalogue(const CommonOptions& options, const Shape& shape) {
    const CatalogueSource source = catalogueFor(options, shape);
    const Catalogue& c = source.catalogue;
    const double total = static_cast<double>(c.totalLines());
    if (options.json) {
        nlohmann::json doc;
        if (!source.stem.empty()) doc["stem"] = source.stem;
        doc["highest"] = c.highest();
        doc["balls"] = c.balls();
        doc["total"] = c.totalLines();
        doc["categories"] = nlohmann::json::array();
        for (int i : listedCategories(c)) {
            nlohmann::json cat{{"index", i},
                               {"name", utf8(c.categoryName(i))},
                               {"groups", nlohmann::json::array()}};
            for (int g = 0; g < kMaxGroups && isGroupCategory(i); ++g) {
                if (!c.hasLabel(i, g)) continue;
                const std::int64_t size = c.groupSize(i, g);
                nlohmann::json group{{"index", g},
                                     {"label", utf8(c.groupLabel(i, g))},
                                     {"size", size},
                                     {"percent", static_cast<double>(size) * 100.0 / total}};
                group["every"] =
                    size > 0 ? nlohmann::json(total / static_cast<double>(size)) : nlohmann::json();
                cat["groups"].push_back(group);
            }
            doc["categories"].push_back(cat);
        }
        printJson(std::cout, doc);
        return;
    }
    std::cout << "Lines: " << groupThousands(c.totalLines()) << "\n";
    for (int i : listedCategories(c)) {
        std::cout << "\n" << std::setw(2) << i << "  " << utf8(c.categoryName(i)) << "\n";
        for (int g = 0; g < kMaxGroups && isGroupCategory(i); ++g) {
            if (!c.hasLabel(i, g)) continue;
            std::cout << "    " << std::setw(2) << g << "  " << std::left << std::setw(12)
                      << utf8(c.groupLabel(i, g)) << std::right << std::setw(12)
                      << c.groupSizeText(i, g) << "  " << c.groupPercentText(i, g) << "  "
                      << c.groupEveryText(i, g) << "\n";
        }
    }
}

void runClassify(const CommonOptions& options, const std::vector<int>& numbers,
                 const Shape& shape) {
    const CatalogueSource source = catalogueFor(options, shape, Session::Draws::Load);
    const Catalogue& c = source.catalogue;
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (static_cast<int>(sorted.size()) != c.balls())
        throw UserError(textWith(translate("sorvanta-cli", "a line of this lottery has %1 numbers"),
                                 std::to_string(c.balls())));
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw UserError(
            std::string(translate("sorvanta-cli", "the same number cannot be given twice")));
    if (sorted.front() < 1 || sorted.back() > c.highest())
        throw UserError(textWith(translate("sorvanta-cli", "numbers run from 1 to %1"),
                                 std::to_string(c.highest())));
    std::uint8_t line[6] = {};
    for (size_t i = 0; i < sorted.size(); ++i) line[i] = static_cast<std::uint8_t>(sorted[i]);
    LineGroups groups = classifyLine(c.classifier(), line);
    // With Last Draw: the numbers shared with the newest draw, as a build counts
    // them; no group without a draw.
    if (source.lastDraw)
        groups[cat::kWithLastDraw] =
            c.classifier().groupOf(cat::kWithLastDraw, line, source.lastDraw->data());
    if (options.json) {
        printJson(std::cout, {{"groups", groups}});
        return;
    }
    for (int i : listedCategories(c)) {
        if (!isGroupCategory(i)) continue;
        const int g = groups[static_cast<size_t>(i)];
        std::cout << std::setw(2) << i << "  " << std::left << std::setw(16)
                  << utf8(c.categoryName(i)) << std::right << std::setw(3) << g << "  "
                  << (g >= 0 ? utf8(c.groupLabel(i, g)) : std::string("-")) << "\n";
    }
}

void setup(CLI::App& app, CommonOptions& options) {
    struct Arguments {
        Shape shape;
        std::vector<int> numbers;
    };
    auto args = std::make_shared<Arguments>();
    auto addShape = [args](CLI::App* cmd) {
        cmd->fallthrough();  // the common options may follow the command
        cmd->add_option("--highest", args->shape.highest,
                        "Highest number of a lottery shape (instead of a lottery)");
        cmd->add_option("--balls", args->shape.balls, "Balls drawn of that shape, 5 or 6");
    };
    CLI::App* catalogue =
        app.add_subcommand("catalogue", "Every category and group of the lottery");
    addShape(catalogue);
    catalogue->callback([&options, args] { runCatalogue(options, args->shape); });

    CLI::App* classify =
        app.add_subcommand("classify", "The group of a line in every group category");
    addShape(classify);
    classify->add_option("numbers", args->numbers, "The numbers of the line")->required();
    classify->callback([&options, args] { runClassify(options, args->numbers, args->shape); });
}

const bool registered = registerCommand("catalogue", setup, 40);

}  // namespace
}  // namespace sorvanta::cli
