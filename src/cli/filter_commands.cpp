// sorvanta-cli catalogue and classify: the filter catalogue of a lottery and the
// groups of one line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "cli/command_registry.h"
#include "core/app/binomial.h"
#include "core/app/file_system.h"
#include "core/app/text_codec.h"
#include "core/engine/category_tests.h"
#include "core/filters/catalogue.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta::cli {
namespace {

// The lottery a filter command works on: -l STEM in the data folder, or a bare
// shape (--highest, --balls) without outer/inner data or user ranges.
struct FilterLottery {
    std::string stem;
    LotteryDefinition record{};
    UserFilterBlock userFilters{};
};

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/Vandor/Sorvanta";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/Vandor/Sorvanta";
}

FilterLottery openFilterLottery(const CommonOptions& options, int highest, int balls) {
    FilterLottery l;
    if (highest != 0 || balls != 0) {
        if (!options.lottery.empty()) throw UserError("give either -l STEM or --highest and --balls");
        if (!isAllowedHighestNumber(highest)) throw UserError("--highest must be one of the supported highest numbers");
        if (balls != 5 && balls != 6) throw UserError("--balls must be 5 or 6");
        l.record.highestNumber = highest;
        l.record.ballsDrawn = balls;
        return l;
    }
    if (options.lottery.empty()) throw UserError("no lottery given: use -l STEM (or --highest and --balls)");
    DiskFileSystem fs(options.dataDir.empty() ? defaultDataDir() : options.dataDir);
    l.stem = options.lottery;
    const std::string name = l.stem + ".kel";
    std::string bytes;
    if (!readWholeFile(fs, name, bytes)) throw UserError(fs.displayPath(name) + ": no such lottery");
    auto record = parseLotteryRecord(bytes);
    if (!record || !validateLotteryRecord(*record, name))
        throw UserError(fs.displayPath(name) + ": not a valid lottery file");
    l.record = *record;
    l.userFilters = readUserFilterBlock(fs, name);
    return l;
}

Catalogue catalogueOf(const FilterLottery& l) {
    Catalogue c = buildCatalogue(l.record, l.userFilters);
    if (!c.valid()) throw UserError("a lottery with highest number " + std::to_string(l.record.highestNumber) +
                                    " cannot be filtered");
    return c;
}

// Categories listed for the lottery: every available one, Outer - Inner only with
// outer/inner data.
std::vector<int> listedCategories(const Catalogue& c) {
    std::vector<int> out;
    for (int i = 0; i < kCategoryCount; ++i)
        if (c.categoryAvailable(i) && (i != cat::kOuterInner || c.outerInnerAvailable())) out.push_back(i);
    return out;
}

void runCatalogue(const CommonOptions& options, int highest, int balls) {
    const FilterLottery l = openFilterLottery(options, highest, balls);
    const Catalogue c = catalogueOf(l);
    const double total = static_cast<double>(c.totalLines());
    if (options.json) {
        nlohmann::json doc;
        if (!l.stem.empty()) doc["stem"] = l.stem;
        doc["highest"] = c.highest();
        doc["balls"] = c.balls();
        doc["total"] = c.totalLines();
        doc["categories"] = nlohmann::json::array();
        for (int i : listedCategories(c)) {
            nlohmann::json cat{{"index", i}, {"name", latin1ToUtf8(c.categoryName(i))},
                               {"groups", nlohmann::json::array()}};
            for (int g = 0; g < kMaxGroups && isGroupCategory(i); ++g) {
                if (!c.hasLabel(i, g)) continue;
                const std::int64_t size = c.groupSize(i, g);
                nlohmann::json group{{"index", g}, {"label", latin1ToUtf8(c.groupLabel(i, g))}, {"size", size},
                                     {"percent", static_cast<double>(size) * 100.0 / total}};
                group["every"] = size > 0 ? nlohmann::json(total / static_cast<double>(size)) : nlohmann::json();
                cat["groups"].push_back(group);
            }
            doc["categories"].push_back(cat);
        }
        std::cout << doc.dump(2) << "\n";
        return;
    }
    std::cout << "Lines: " << groupThousands(c.totalLines()) << "\n";
    for (int i : listedCategories(c)) {
        std::cout << "\n" << std::setw(2) << i << "  " << latin1ToUtf8(c.categoryName(i)) << "\n";
        for (int g = 0; g < kMaxGroups && isGroupCategory(i); ++g) {
            if (!c.hasLabel(i, g)) continue;
            std::cout << "    " << std::setw(2) << g << "  " << std::left << std::setw(12)
                      << latin1ToUtf8(c.groupLabel(i, g)) << std::right << std::setw(12)
                      << c.groupSizeText(i, g) << "  " << c.groupPercentText(i, g) << "  "
                      << c.groupEveryText(i, g) << "\n";
        }
    }
}

void runClassify(const CommonOptions& options, const std::vector<int>& numbers, int highest, int balls) {
    const FilterLottery l = openFilterLottery(options, highest, balls);
    const Catalogue c = catalogueOf(l);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (static_cast<int>(sorted.size()) != c.balls())
        throw UserError("a line of this lottery has " + std::to_string(c.balls()) + " numbers");
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw UserError("the same number cannot be given twice");
    if (sorted.front() < 1 || sorted.back() > c.highest())
        throw UserError("numbers run from 1 to " + std::to_string(c.highest()));
    std::uint8_t line[6] = {};
    for (size_t i = 0; i < sorted.size(); ++i) line[i] = static_cast<std::uint8_t>(sorted[i]);
    const LineGroups groups = classifyLine(c.classifier(), line);
    if (options.json) {
        std::cout << nlohmann::json{{"groups", groups}}.dump() << "\n";
        return;
    }
    for (int i = 0; i < kGroupCategoryCount; ++i) {
        if (!c.categoryAvailable(i)) continue;
        const int g = groups[static_cast<size_t>(i)];
        std::cout << std::setw(2) << i << "  " << std::left << std::setw(16) << latin1ToUtf8(c.categoryName(i))
                  << std::right << std::setw(3) << g << "  "
                  << (g >= 0 ? latin1ToUtf8(c.groupLabel(i, g)) : std::string("-")) << "\n";
    }
}

void setup(CLI::App& app, CommonOptions& options) {
    struct Shape {
        int highest = 0;
        int balls = 0;
        std::vector<int> numbers;
    };
    auto shape = std::make_shared<Shape>();
    auto addShape = [shape](CLI::App* cmd) {
        cmd->fallthrough();  // the common options may follow the command
        cmd->add_option("--highest", shape->highest, "Highest number of a lottery shape (instead of -l)");
        cmd->add_option("--balls", shape->balls, "Balls drawn of that shape, 5 or 6");
    };
    CLI::App* catalogue = app.add_subcommand("catalogue", "Every category and group of the lottery");
    addShape(catalogue);
    catalogue->callback([&options, shape] { runCatalogue(options, shape->highest, shape->balls); });

    CLI::App* classify = app.add_subcommand("classify", "The group of a line in every group category");
    addShape(classify);
    classify->add_option("numbers", shape->numbers, "The numbers of the line")->required();
    classify->callback([&options, shape] { runClassify(options, shape->numbers, shape->highest, shape->balls); });
}

const bool registered = registerCommand("catalogue", setup, 40);

}  // namespace
}  // namespace sorvanta::cli
