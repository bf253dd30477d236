/*
 * Writes a source list to text and parses it back, then parses a text of mostly unacceptable
 * entries and unpacks zip archives built in memory. The parser leaves out what it does not accept
 * and adds to a vector of warnings, while the extractor answers with a problem text that is empty
 * on success. Both take their input as a string, so the tests need no file system.
 */
#include <gtest/gtest.h>

#include "core/results/results_archive.h"
#include "core/results/results_source.h"
#include "core/results/source_list.h"
#include "support/zip_archive.h"

namespace sorvanta {
namespace {

using testing::makeZip;

TEST(ResultsSourceList, ReadsBackWhatItWrites) {
    ResultsSourceList list;
    // The reference is used up before entry() is called for the second lottery, so it need not
    // survive a growth of the list.
    LotterySources& uk = list.entry("uk659");
    uk.publisher = "The National Lottery";
    uk.checkOnOpen = true;
    ResultsSource a;
    a.url = "https://example.org/draws.csv?x=1&y=2";
    a.from = CalendarDate{10, 10, 2015};
    a.columns = "date:1,main:2-7,bonus:8";
    a.dateFormat = "d/m/y";
    a.header = false;
    ResultsSource b;
    b.url = "http://example.org/all.zip";
    b.to = CalendarDate{31, 12, 2020};
    b.file = "all.csv";
    uk.sources = {a, b};
    list.entry("de6aus49");  // known to have none

    std::vector<std::string> warnings;
    const ResultsSourceList back = parseResultsSources(resultsSourcesText(list), &warnings);
    // The streamed front() runs only when the check fails, so an empty vector is never asked for
    // its first element.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(resultsSourcesText(back), resultsSourcesText(list));
    ASSERT_NE(back.find("uk659"), nullptr);
    ASSERT_EQ(back.find("uk659")->sources.size(), 2u);
    EXPECT_EQ(back.find("uk659")->sources[0].columns, "date:1,main:2-7,bonus:8");
    EXPECT_EQ(back.find("uk659")->sources[1].file, "all.csv");
    // Compared as an optional, so a setting lost on the way (no value) differs from one read back
    // as false.
    EXPECT_EQ(back.find("uk659")->checkOnOpen, std::optional<bool>(true));
    // A lottery with no sources must still be found, as a null result means the list does not know
    // it.
    ASSERT_NE(back.find("de6aus49"), nullptr);
    EXPECT_TRUE(back.find("de6aus49")->sources.empty());
}

// An address or hint that could make the program read anything but an http(s)
// file, or name a path, is left out with a warning; the sound sources stay.
TEST(ResultsSourceList, RefusesUnsafeSources) {
    // A bad file hint takes its whole source with it, and so does a from date later than the to
    // date, as with c.csv. A from date that does not exist costs only the date.
    const char* text =
        "[ny659]\n"
        "source = file:///etc/passwd\n"
        "source = ftp://example.org/a.csv\n"
        "source = javascript:alert(1)\n"
        "source = https://\n"
        "source = https://example.org/a b.csv\n"
        "source = https://example.org/a.zip\n"
        "file = ../../x.csv\n"
        "source = https://example.org/b.zip\n"
        "file = sub/x.csv\n"
        "source = https://example.org/c.csv\n"
        "from = 2020-01-01\n"
        "to = 2019-01-01\n"
        "source = https://example.org/good.csv\n"
        "from = 2020-02-30\n"
        "[../x]\n"
        "source = https://example.org/other.csv\n"
        "stray line\n";
    std::vector<std::string> warnings;
    const ResultsSourceList list = parseResultsSources(text, &warnings);
    ASSERT_NE(list.find("ny659"), nullptr);
    ASSERT_EQ(list.find("ny659")->sources.size(), 1u);
    EXPECT_EQ(list.find("ny659")->sources[0].url, "https://example.org/good.csv");
    EXPECT_FALSE(list.find("ny659")->sources[0].from);  // the impossible date is not kept
    EXPECT_EQ(list.find("../x"), nullptr);
    EXPECT_EQ(list.lotteries.size(), 1u);
    // Eight sources left out, the impossible date, the section name and the stray line make 11;
    // the bound leaves room for one more about the source under [../x].
    EXPECT_GE(warnings.size(), 11u);
}

std::string csv(int rows) {
    std::string out = "date,n1,n2,n3,n4,n5,n6\n";
    // The day is i % 9 + 1 to stay a single digit after the "0", so a tenth row would repeat
    // 2020-01-01.
    for (int i = 0; i < rows; ++i)
        out += "2020-01-0" + std::to_string(i % 9 + 1) + ",1,2,3,4,5,6\n";
    return out;
}

// Each makeZip entry is a name, its content and a link target, which is empty for plain files and
// folders.
TEST(ResultsArchive, ReadsOnlyTheResultsFile) {
    const std::string body = csv(5);
    // Folders and files of other kinds are passed over.
    const std::string zip =
        makeZip({{"649/", "", ""}, {"649/readme.pdf", "%PDF", ""}, {"649/649.CSV", body, ""}});
    ASSERT_TRUE(looksLikeZip(zip));
    EXPECT_FALSE(looksLikeZip(body));
    const ArchiveExtract x = extractResultsFile(zip, "");
    EXPECT_EQ(x.problem, "");
    EXPECT_EQ(x.name, "649/649.CSV");
    EXPECT_EQ(x.bytes, body);

    // Two candidates: only with the file's name.
    const std::string two = makeZip({{"a.csv", "a", ""}, {"b.txt", body, ""}});
    // Candidates are counted by extension and not by content: a.csv holds just "a" and still makes
    // the choice ambiguous. A given name is matched in any case, so B.TXT finds b.txt.
    EXPECT_NE(extractResultsFile(two, "").problem.find("2 results files"), std::string::npos);
    EXPECT_EQ(extractResultsFile(two, "B.TXT").bytes, body);
    EXPECT_NE(extractResultsFile(two, "c.csv").problem.find("no file called c.csv"),
              std::string::npos);
}

TEST(ResultsArchive, RefusesDangerousArchives) {
    const std::string body = csv(3);
    struct Case {
        const char* what;
        std::string zip;
        const char* problem;
    };
    // The 80 MB entry is over both size limits and must report the 64 MB one; the 20 MB entry is
    // under that and meets the 16 MB limit. A link refuses the archive even with a good results
    // file beside it.
    const std::vector<Case> cases = {
        {"climbing name", makeZip({{"../x.csv", body, ""}}), "outside its own folder"},
        {"climbing inside", makeZip({{"a/../../x.csv", body, ""}}), "outside its own folder"},
        {"absolute name", makeZip({{"/etc/x.csv", body, ""}}), "outside its own folder"},
        {"backslashes", makeZip({{"..\\x.csv", body, ""}}), "outside its own folder"},
        {"link", makeZip({{"x.csv", "", "/etc/passwd"}}), "a link"},
        {"link beside", makeZip({{"649.csv", body, ""}, {"l", "", "../../y"}}), "a link"},
        // 80 MB of zeros deflate to a few hundred kB.
        {"zip bomb", makeZip({{"x.csv", std::string(80u << 20, '0'), ""}}), "more than 64 MB"},
        {"large file", makeZip({{"x.csv", std::string(20u << 20, '1'), ""}}), "more than 16 MB"},
        {"not an archive", "PK\x03\x04 garbage", "cannot be read"},
        {"no results file", makeZip({{"a.pdf", "x", ""}}), "no .csv or .txt file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArchiveExtract x = extractResultsFile(c.zip, "");
        EXPECT_NE(x.problem.find(c.problem), std::string::npos) << x.problem;
        // A refusal hands back no bytes, not even those read before the problem was found.
        EXPECT_TRUE(x.bytes.empty());
    }
}

}  // namespace
}  // namespace sorvanta
