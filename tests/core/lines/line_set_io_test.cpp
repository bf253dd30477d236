#include "core/lines/line_set_io.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>

#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_space.h"
#include "core/lines/line_text.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

using testing::lotteryShape;

// A random line of the lottery: ascending main numbers, bonus numbers of its set.
Line randomLine(std::mt19937& rng, const LotteryDefinition& l) {
    std::uniform_int_distribution<int> number(1, l.highestNumber);
    std::bitset<256> chosen;
    for (int k = 0; k < l.ballsDrawn;) {
        const auto n = static_cast<size_t>(number(rng));
        if (chosen[n]) continue;
        chosen[n] = true;
        ++k;
    }
    LineValues v{};
    size_t i = 0;
    for (int n = 1; n <= l.highestNumber; ++n)
        if (chosen[static_cast<size_t>(n)]) v[i++] = n;
    if (l.separateBonusSet) {
        std::uniform_int_distribution<int> b(1, l.bonusSetSize);
        v[6] = b(rng);
        if (l.bonusBallsDrawn == 2) v[7] = b(rng);
    }
    return toLine(v);
}

// The plain reference writer: the file text of one saved set, built with snprintf
// and the formats of the line text, one line at a time.
std::string referenceFile(const std::string& title, const LineList& lines,
                          const LotteryDefinition& l) {
    std::string out = "\r\n[" + title + "]\r\n";
    char buf[64];
    for (const Line& x : lines) {
        int n = 0;
        const int k = l.ballsDrawn == 5 ? 5 : 6;
        for (int i = 0; i < k; ++i)
            n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), i ? "\t%2d" : "%2d",
                               x.numbers[i]);
        if (l.bonusBallsDrawn == 2 && x.bonus[1] != 0)
            n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "\t+%2d,%2d",
                               x.bonus[0], x.bonus[1]);
        else if (l.bonusBallsDrawn >= 1 && x.bonus[0] != 0)
            n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "\t+%2d", x.bonus[0]);
        out.append(buf, static_cast<size_t>(n));
        out += "\r\n";
    }
    return out + "\r\n";
}

TEST(LineSetIo, SavedMillionLinesEqualThePlainWriterAndReadBack) {
    for (const LotteryDefinition& l :
         {lotteryShape(6, 49, 1, 1, 10), lotteryShape(5, 50, 2, 1, 12)}) {
        SCOPED_TRACE(l.ballsDrawn);
        std::mt19937 rng(7);
        LineList lines;
        for (int i = 0; i < 1'000'000; ++i) ASSERT_TRUE(lines.append(randomLine(rng, l)));
        lines.sort();
        MemoryFileSystem fs;
        ScriptedPrompt prompt;
        std::string title;
        LineSetContext ctx{fs, prompt, l, "Kellines", title};
        ASSERT_TRUE(
            succeeded(ctx.prompt, saveLineSet(ctx, lines, [](const SaveLineSetQuery&) {
                          return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{"Big", false});
                      })));
        ASSERT_EQ(fs.files["Kellines"], referenceFile("Big", lines, l));

        // Read back: the same lines, none ignored (the list is sorted, and a
        // repeat of the previous line is ignored as loading always did).
        LineList back;
        const ReadLineSetResult r = readLineSetSection(fs, "Kellines", "Big", l, back);
        EXPECT_TRUE(r.found);
        EXPECT_FALSE(r.corrupt);
        EXPECT_EQ(r.appended + r.ignored, lines.count());
        LineList expected;
        // Expected: the reference read of the old reader on the split text.
        ScriptedPrompt quiet;
        readLineSetSection(splitTextLines(fs.files["Kellines"]), "Big", l, quiet, expected);
        ASSERT_EQ(back.count(), expected.count());
        EXPECT_TRUE(std::equal(back.begin(), back.end(), expected.begin()));
    }
}

// The fast reading of the written form must give what validateLineText and
// parseLine give, for written lines and for text near them.
TEST(LineSetIo, FastParseAgreesWithTheGeneralReader) {
    const LotteryDefinition shapes[] = {
        lotteryShape(6, 49),           lotteryShape(5, 39),           lotteryShape(6, 59, 1),
        lotteryShape(6, 49, 1, 1, 10), lotteryShape(5, 50, 2, 1, 12), lotteryShape(6, 90)};
    std::mt19937 rng(11);
    const std::string alphabet = " \t+,0123456789-x\r";
    for (const auto& l : shapes) {
        for (int i = 0; i < 20000; ++i) {
            std::string text = formatLine(randomLine(rng, l), l);
            // Mutate most texts: change, insert or delete a character.
            const int edits = static_cast<int>(rng() % 3);
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const size_t at = rng() % text.size();
                const char c = alphabet[rng() % alphabet.size()];
                switch (rng() % 3) {
                    case 0:
                        text[at] = c;
                        break;
                    case 1:
                        text.insert(text.begin() + static_cast<long>(at), c);
                        break;
                    default:
                        text.erase(at, 1);
                }
            }
            LineValues fast;
            if (parseFormattedLine(text, l, fast)) {
                SCOPED_TRACE(text);
                ASSERT_TRUE(validateLineText(text, l));
                ASSERT_EQ(fast, parseLine(text, l));
            }
        }
    }
    // Written lines always take the fast way.
    LineValues v;
    EXPECT_TRUE(parseFormattedLine(" 1\t 2\t 3\t 4\t 5\t49", lotteryShape(6, 49), v));
    EXPECT_TRUE(parseFormattedLine(" 3\t 8\t 9\t21\t24\t+ 4,11", lotteryShape(5, 50, 2, 1, 12), v));
    EXPECT_EQ(v, (LineValues{3, 8, 9, 21, 24, 0, 4, 11}));
    // Forms the general reader takes: single blanks, no padding, out of range.
    EXPECT_FALSE(parseFormattedLine("1 2 3 4 5 6", lotteryShape(6, 49), v));
    EXPECT_FALSE(parseFormattedLine(" 1\t 2\t 3\t 4\t 5\t50", lotteryShape(6, 49), v));
    EXPECT_FALSE(
        parseFormattedLine(" 1\t 2\t 3\t 4\t 5\t 6\t+11", lotteryShape(6, 49, 1, 1, 10), v));
}

// Text lines read in buffers of any size: every line end form, a last line
// without an end, lines longer than the buffer, and the tail of the file.
TEST(LineSetIo, ScannerSplitsAsTheWholeTextSplitterDoes) {
    const std::string texts[] = {
        "",
        "\r\n",
        "a\r\nb\nc",
        "a\r\n\r\n\r\n",
        "\n\n",
        "x\r",
        std::string(1000, 'y') + "\r\nz\r\n" + std::string(300, 'w'),
    };
    for (const std::string& text : texts) {
        for (size_t buffer : {size_t{1}, size_t{7}, size_t{64}, size_t{1} << 20}) {
            MemoryFileSystem fs;
            fs.files["f"] = text;
            auto file = fs.openRead("f");
            TextLineScanner scanner(*file, buffer);
            std::vector<std::string> got;
            std::string_view line;
            while (scanner.next(line)) got.emplace_back(line);
            SCOPED_TRACE(text.substr(0, 20));
            EXPECT_EQ(got, splitTextLines(text));
            EXPECT_EQ(scanner.bytesRead(), text.size());
            EXPECT_EQ(scanner.tail(), text.substr(text.size() > 3 ? text.size() - 3 : 0));
        }
    }
}

TEST(LineSetIo, EveryLineOfTheSpace) {
    LineList lines;
    ASSERT_TRUE(appendEveryLine(lines, 6, 12));
    EXPECT_EQ(lines.count(), 924);  // C(12, 6)
    EXPECT_EQ(*lines.begin(), toLine({1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(lines.back(), toLine({7, 8, 9, 10, 11, 12, 0, 0}));
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_TRUE(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
    LineList five;
    ASSERT_TRUE(appendEveryLine(five, 5, 35));
    EXPECT_EQ(five.count(), 324'632);  // C(35, 5)
    EXPECT_EQ(five.back(), toLine({31, 32, 33, 34, 35, 0, 0, 0}));
    std::atomic<bool> running{false};
    LineList stopped;
    EXPECT_FALSE(appendEveryLine(stopped, 6, 49, nullptr, &running));
    EXPECT_LT(stopped.count(), 100'000);
}

// On disk a save adds its set after the old ones; an addition given up (a Stop)
// leaves the file as it was, byte for byte.
TEST(LineSetIo, DiskAppendAndAbandonedAppend) {
    testing::TempDir dir;
    DiskFileSystem fs(dir.str());
    const LotteryDefinition l = lotteryShape(6, 49);
    ScriptedPrompt prompt;
    std::string title;
    LineSetContext ctx{fs, prompt, l, "Kellines.649", title};
    LineList lines;
    ASSERT_TRUE(appendEveryLine(lines, 6, 14));  // 3,003 lines
    auto answer = [](const char* t) {
        return [t](const SaveLineSetQuery&) {
            return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{t, false});
        };
    };
    ASSERT_TRUE(succeeded(ctx.prompt, saveLineSet(ctx, lines, answer("One"))));
    std::string first;
    ASSERT_TRUE(readWholeFile(fs, "Kellines.649", first));
    ASSERT_TRUE(succeeded(ctx.prompt, saveLineSet(ctx, lines, answer("Two"))));
    std::string both;
    ASSERT_TRUE(readWholeFile(fs, "Kellines.649", both));
    EXPECT_EQ(both, first + referenceFile("Two", lines, l).substr(2));

    // A stopped write: the progress flag is cleared before the first check.
    auto asked = askLineSetSave(ctx, answer("Three"));
    ASSERT_TRUE(asked && *asked);
    const LineSetSavePlan* plan = &**asked;
    LineList many;
    ASSERT_TRUE(appendEveryLine(many, 6, 20));  // 38,760 lines: past the first check
    ASSERT_TRUE(many.appendAll(lines));
    std::atomic<bool> running{false};
    Progress progress;
    progress.running = &running;
    const LineSetWriteResult r = writeLineSetFile(fs, "Kellines.649", *plan, many, l, progress);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(succeeded(ctx.prompt, finishLineSetSave(ctx, *plan, r)));
    std::string after;
    ASSERT_TRUE(readWholeFile(fs, "Kellines.649", after));
    EXPECT_EQ(after, both);
    EXPECT_EQ(title, "Two");
}

// Every write of a line set file on disk makes a new file renamed over the old
// one and never changes the old one in place (a second name of the old file
// keeps its bytes): a set added, replaced or deleted, and the file made anew.
TEST(LineSetIo, EveryWriteOnDiskReplacesTheFileWhole) {
    testing::TempDir dir;
    DiskFileSystem fs(dir.str());
    const LotteryDefinition l = lotteryShape(6, 49);
    LineList lines;
    ASSERT_TRUE(appendEveryLine(lines, 6, 14));  // 3,003 lines
    const std::string one = referenceFile("One", lines, l);
    const std::string two = referenceFile("Two", lines, l).substr(2);
    struct Case {
        const char* what;
        std::string old;  // "" = no file
        std::function<bool(LineSetContext&)> write;
        std::string made;
    };
    const auto save = [&](const char* title, bool update) {
        return [&lines, title, update](LineSetContext& ctx) {
            return succeeded(
                ctx.prompt, saveLineSet(ctx, lines, [title, update](const SaveLineSetQuery&) {
                    return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{title, update});
                }));
        };
    };
    const Case cases[] = {
        {"new file", "", save("One", false), one},
        {"added set", one, save("Two", false), one + two},
        {"replaced set", one + two, save("One", true), "\r\n" + two + one.substr(2)},
        {"deleted set", one + two,
         [](LineSetContext& ctx) {
             auto& prompt = static_cast<ScriptedPrompt&>(ctx.prompt);
             prompt.queueChoice(0);
             prompt.queue(Answer::Ok);
             return deleteLineSet(ctx);
         },
         "\r\n" + two},
    };
    const std::filesystem::path file = dir.path() / "Kellines.649";
    const std::filesystem::path secondName = dir.path() / "second-name";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        std::filesystem::remove(secondName);
        if (!c.old.empty()) {
            ASSERT_TRUE(writeWholeFile(fs, "Kellines.649", c.old));
            std::filesystem::create_hard_link(file, secondName);
        }
        ScriptedPrompt prompt;
        std::string title = "One";
        LineSetContext ctx{fs, prompt, l, "Kellines.649", title};
        ASSERT_TRUE(c.write(ctx));
        std::string now;
        ASSERT_TRUE(readWholeFile(fs, "Kellines.649", now));
        EXPECT_TRUE(now == c.made) << now.size() << " bytes, not " << c.made.size();
        if (!c.old.empty()) {
            std::string kept;
            ASSERT_TRUE(readWholeFile(fs, secondName.string(), kept));
            EXPECT_TRUE(kept == c.old) << "the old file was changed in place";
        }
    }
}

}  // namespace
}  // namespace sorvanta
