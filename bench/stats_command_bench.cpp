// The `stats` command's work for one report of a 100,000-draw 6/49 + 1 history:
// the history file loaded and checked, the statistics that report is built from
// computed, the report built and its text made. Against a plain reference in the
// same run that reads the file, copies the records out, computes the report's
// figures with one counter array and formats its lines with std::to_chars.
// The lottery's catalogue (the group tables) is built once, outside the timing,
// for both: the group and draws reports classify every draw by it.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/file_system.h"
#include "core/filters/catalogue.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/recompute.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/group_status.h"
#include "core/stats/pair_stats.h"
#include "core/stats/stats_report.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

constexpr int kDraws = 100000;

struct Fixture {
    std::string folder;
    LotteryDefinition lottery;
    Catalogue catalogue;
    GroupCatalogueTexts texts;
    std::string historyPath;
};

// 100,000 draws, one a day from 1 January 1960, newest first.
DrawList benchDraws() {
    std::mt19937 rng(33);
    DrawList draws;
    draws.reserve(kDraws);
    const int first = dayNumber({1, 1, 1960});
    for (int i = kDraws - 1; i >= 0; --i) {
        std::array<int, 49> pool{};
        for (int j = 0; j < 49; ++j) pool[static_cast<size_t>(j)] = j + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 6);
        DrawRecord d = emptyDrawRecord();
        setFieldText(d.date, formatDate(dateOfDayNumber(first + i), kDayFirst));
        for (int j = 0; j < 6; ++j)
            d.numbers[j] = static_cast<std::int16_t>(pool[static_cast<size_t>(j)]);
        d.bonus[0] = static_cast<std::int16_t>(pool[6]);
        d.prizes[kJackpotSlot] = {static_cast<std::int32_t>(i % 3), 1000000 + i};
        draws.push_back(d);
    }
    return draws;
}

const Fixture& fixture() {
    static const Fixture f = [] {
        Fixture x;
        char pattern[] = "/tmp/sorvanta-stats-bench-XXXXXX";
        x.folder = mkdtemp(pattern);
        x.lottery = LotteryDefinition{};
        x.lottery.highestNumber = 49;
        x.lottery.ballsDrawn = 6;
        x.lottery.bonusBallsDrawn = 1;
        x.lottery.bonusSetSize = 49;
        setFieldText(x.lottery.historyFile, "b649.hst");
        DiskFileSystem fs(x.folder);
        writeWholeFile(fs, "b649.hst", serializeHistory(x.lottery, kDayFirst, benchDraws()));
        x.historyPath = x.folder + "/" + std::string(fieldText(x.lottery.historyFile));
        x.catalogue = buildCatalogue(x.lottery, UserFilterBlock{});
        x.texts = groupCatalogueTexts(x.catalogue);
        return x;
    }();
    return f;
}

// ---- the engine: what `stats --report R` runs -------------------------------

void BM_StatsReport(benchmark::State& state) {
    const auto view = static_cast<StatsView>(state.range(0));
    const Fixture& f = fixture();
    DiskFileSystem fs(f.folder);
    ScriptedPrompt prompt;
    std::size_t bytes = 0;
    for (auto _ : state) {
        DrawList draws;
        loadHistory(fs, prompt, f.lottery, kDayFirst, LoadHistoryOptions{}, draws);
        StatsInputs in;
        in.draws = &draws;
        in.highestNumber = 49;
        in.ballsDrawn = 6;
        in.bonusBallsDrawn = 1;
        in.bonusSetSize = 49;
        in.statsRange = static_cast<int>(draws.size());
        in.parts = statsPartsOf(view);
        if ((in.parts & (kPartGroups | kPartDrawStatus)) != 0) {
            in.catalogue = &f.texts;
            in.classify = drawClassifier(f.catalogue);
        }
        DrawStatistics stats;
        computeStatistics(stats, in);
        StatsReport report;
        buildReport(view, stats, draws, false, false, report);
        const std::string text = reportText(report);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// ---- the plain reference ----------------------------------------------------

// The file's records, copied out of the compact form, their dates and numbers checked.
DrawList plainLoad(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    DrawList draws;
    draws.reserve(bytes.size() / kCompactRecordSize);
    for (size_t off = 0; off + kCompactRecordSize <= bytes.size(); off += kCompactRecordSize) {
        DrawRecord r = parseDrawRecord(bytes.data() + off, false);
        bool ok = r.date[2] == '/' && r.date[5] == '/';
        for (int j = 0; j < 6; ++j) ok = ok && r.numbers[j] >= 1 && r.numbers[j] <= 49;
        if (ok) draws.push_back(r);
    }
    return draws;
}

void put(std::string& out, int v, int width, char pad = ' ') {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(static_cast<size_t>(std::max(0, width - static_cast<int>(end - digits))), pad);
    out.append(digits, end);
}

void putRecent(std::string& out, const RecentDraws& r) {
    for (int p : r) {
        if (p == 0) break;
        out += ' ';
        put(out, p, 5);
    }
}

template <int T>
std::string plainTuples(const DrawList& draws, std::size_t capacity) {
    const std::int64_t size = binomial(49, T) + 1;
    std::vector<int> times(static_cast<size_t>(size), 0);
    std::vector<RecentDraws> recent(static_cast<size_t>(size), RecentDraws{});
    for (size_t i = 0; i < draws.size(); ++i) {
        const auto& n = draws[i].numbers;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                if constexpr (T == 2) {
                    const auto x = static_cast<size_t>(pairIndex(n[a], n[b]));
                    ++times[x];
                    noteOccurrence(recent[x], static_cast<int>(i) + 1);
                } else {
                    for (int c = b + 1; c < 6; ++c) {
                        const auto x = static_cast<size_t>(triadIndex(n[a], n[b], n[c]));
                        ++times[x];
                        noteOccurrence(recent[x], static_cast<int>(i) + 1);
                    }
                }
            }
    }
    std::vector<int> order(static_cast<size_t>(size));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return times[static_cast<size_t>(a)] > times[static_cast<size_t>(b)];
    });
    std::string out;
    for (size_t i = 0; i < capacity && i < order.size(); ++i) {
        const auto x = static_cast<size_t>(order[i]);
        put(out, order[i], 6);
        out += "      ";
        put(out, times[x], 5);
        out += "      ";
        putRecent(out, recent[x]);
        out += '\n';
    }
    return out;
}

std::string plainNumbers(const DrawList& draws) {
    std::array<int, 50> times{}, bonusTimes{};
    std::array<RecentDraws, 50> recent{}, bonusRecent{};
    for (size_t i = 0; i < draws.size(); ++i) {
        for (int j = 0; j < 6; ++j) {
            const auto n = static_cast<size_t>(draws[i].numbers[j]);
            ++times[n];
            noteOccurrence(recent[n], static_cast<int>(i) + 1);
        }
        const auto b = static_cast<size_t>(draws[i].bonus[0]);
        ++bonusTimes[b];
        noteOccurrence(bonusRecent[b], static_cast<int>(i) + 1);
    }
    std::string out;
    for (size_t n = 1; n <= 49; ++n) {
        put(out, static_cast<int>(n), 4);
        put(out, times[n], 8);
        putRecent(out, recent[n]);
        put(out, bonusTimes[n], 8);
        putRecent(out, bonusRecent[n]);
        out += '\n';
    }
    return out;
}

// The groups of every draw by the catalogue's classifier, counted per group; for
// the draws report also each draw's status counts (draws back to the same group
// against the group's expected interval) and its line.
std::string plainGroups(const DrawList& draws, const Fixture& f, bool drawLines) {
    std::array<std::array<int, kStatsGroups>, kStatsCategories> times{};
    std::array<std::array<RecentDraws, kStatsGroups>, kStatsCategories> recent{};
    std::vector<LineGroups> groups(draws.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        std::uint8_t x[6];
        for (int j = 0; j < 6; ++j) x[j] = static_cast<std::uint8_t>(draws[i].numbers[j]);
        groups[i] = f.catalogue.classifier().classify(x);
        for (size_t c = 0; c < groups[i].size() && c < kStatsCategories; ++c) {
            const int g = groups[i][c];
            if (g < 0 || g >= kStatsGroups) continue;
            ++times[c][static_cast<size_t>(g)];
            noteOccurrence(recent[c][static_cast<size_t>(g)], static_cast<int>(i) + 1);
        }
    }
    std::string out;
    if (!drawLines) {
        for (size_t c = 0; c < kStatsCategories; ++c)
            for (size_t g = 0; g < kStatsGroups; ++g) {
                const GroupExpectation& e = f.texts.groups[c][g];
                if (e.label.empty()) continue;
                out += ' ';
                out += e.label;
                out += ' ';
                out += e.expectedLines;
                out += ' ';
                out += e.expectedEvery;
                put(out, times[c][g], 5);
                putRecent(out, recent[c][g]);
                out += '\n';
            }
        return out;
    }
    std::array<std::array<double, kStatsGroups>, kStatsCategories> every{};
    for (size_t c = 0; c < kStatsCategories; ++c)
        for (size_t g = 0; g < kStatsGroups; ++g)
            every[c][g] = std::atof(f.texts.groups[c][g].expectedEvery.c_str());
    // Walking from the oldest: the position each group was last seen at.
    std::array<std::array<int, kStatsGroups>, kStatsCategories> last{};
    std::vector<std::array<int, 4>> status(draws.size());
    const int total = static_cast<int>(draws.size());
    for (int pos = total; pos >= 1; --pos) {
        const auto i = static_cast<size_t>(pos - 1);
        for (size_t c = 0; c < groups[i].size() && c < kStatsCategories; ++c) {
            const int g = groups[i][c];
            if (g < 0 || g >= kStatsGroups) continue;
            int& seen = last[c][static_cast<size_t>(g)];
            const int back = seen != 0 ? seen - pos : total - pos;
            seen = pos;
            const double e = every[c][static_cast<size_t>(g)];
            ++status[i][back <= e ? 0 : back <= 2 * e ? 1 : back <= 3 * e ? 2 : 3];
        }
    }
    out.reserve(draws.size() * 96);
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawRecord& d = draws[i];
        out += ' ';
        out.append(d.date, 10);
        out += "  ";
        int sum = 0;
        for (int j = 0; j < 6; ++j) {
            out += ' ';
            put(out, d.numbers[j], 2, '0');
            sum += d.numbers[j];
        }
        out += " (";
        put(out, d.bonus[0], 2, '0');
        out += ")    ";
        out += f.texts.groups[0][static_cast<size_t>(std::max<int>(0, groups[i][0]))].label;
        out += "  ";
        out += f.texts.groups[1][static_cast<size_t>(std::max<int>(0, groups[i][1]))].label;
        out += "  ";
        put(out, sum, 3);
        out += "   ";
        put(out, d.numbers[5] - d.numbers[0], 3);
        for (int s : status[i]) {
            out += "     ";
            put(out, s, 2);
        }
        out += '\n';
    }
    return out;
}

void BM_StatsReportReference(benchmark::State& state) {
    const auto view = static_cast<StatsView>(state.range(0));
    const Fixture& f = fixture();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const DrawList draws = plainLoad(f.historyPath);
        std::string text;
        switch (view) {
            case StatsView::GroupStats:
                text = plainGroups(draws, f, false);
                break;
            case StatsView::DrawsStats:
                text = plainGroups(draws, f, true);
                break;
            case StatsView::NumberStats:
                text = plainNumbers(draws);
                break;
            case StatsView::PairsStats:
                text = plainTuples<2>(draws, kPairListCapacity);
                break;
            case StatsView::TriadsStats:
                text = plainTuples<3>(draws, kPairListCapacity);
                break;
        }
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// 0 group, 1 numbers, 2 draws, 3 pairs, 4 triads.
BENCHMARK(BM_StatsReport)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatsReportReference)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();
