/*
 * Checks that draws can be fetched from a results source, and that a bad source or bad setting
 * changes nothing. The first test fills a folder with good and broken files, serves it from a
 * local process and points the program at it. It stores a source, tries a dry run, fetches twice,
 * goes through the failures and removes the source, and later steps rely on the history and source
 * left by earlier ones. The second test needs no server, because it looks at what is checked when
 * a source is set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/real_data.h"
#include "support/test_paths.h"
#include "support/update_server.h"
#include "support/zip_archive.h"

namespace sorvanta::testing {
namespace {

// A results publisher on 127.0.0.1: Canada's file as a zip archive, and the
// ways a source goes wrong.
class SourcesCommands : public CliTest {
protected:
    SourcesCommands() { options.insert(options.end(), {"--date-order", "dmy"}); }

    // Must run before the server starts and after the check for real data, because the archives
    // and slow.csv are made from the real file read in its first line.
    void makeTree() {
        canada = fileBytes(realDataDir() / "canada-lotto-649/649.csv");
        const std::filesystem::path t = site.path();
        // The third field of an archive entry is left empty for an ordinary file. link.zip uses it
        // to name the target of a link.
        writeFile(t / "649.zip", makeZip({{"649.csv", canada, ""}}));
        writeFile(t / "page.csv", "<!DOCTYPE html>\n<html><body>Sign in</body></html>\n");
        writeFile(t / "empty.csv", "");
        writeFile(t / "climb.zip", makeZip({{"../x.csv", canada, ""}}));
        writeFile(t / "link.zip", makeZip({{"649.csv", "", "/etc/passwd"}}));
        // 80 MiB of a single digit, above the 64 MB that the expected message names.
        writeFile(t / "bomb.zip", makeZip({{"649.csv", std::string(80u << 20, '0'), ""}}));
        // The content is an ordinary start of the real file. The server is told by name to be slow
        // with it.
        writeFile(t / "slow.csv", canada.substr(0, 4000));
        // Five numbers after each date, where the lottery asked for draws six. The file can be
        // read but does not fit.
        writeFile(t / "other.csv", "2020-01-01,1,2,3,4,5\n2020-01-04,6,7,8,9,10\n");
    }
    // Needs a running server, so it can be called only after the test has set the pointer.
    std::string url(const std::string& name) const { return server->address() + "/" + name; }

    // Declared before the server, so it is destroyed after it. The folder stays in place as long
    // as the process that serves it.
    TempDir site;
    std::string canada;
    // Created by the test and not the constructor, because the folder has to be filled first. It
    // stays null in the test that needs no server.
    std::unique_ptr<UpdateServerProcess> server;
};

TEST_F(SourcesCommands, FetchBringsTheDrawsInOnceAndBadSourcesChangeNothing) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    makeTree();
    // The first list names files to answer slowly and the second names addresses that redirect
    // without end. loop.csv needs no file in the folder.
    server = std::make_unique<UpdateServerProcess>(
        site.path(), std::vector<std::string>{"slow.csv"}, std::vector<std::string>{"loop.csv"});
    ASSERT_FALSE(server->address().empty());

    // The lottery's source, set and shown.
    CliRun run = cli({"-l", "ca649", "sources", "set", url("649.zip"), "--from", "1982-01-01"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"-l", "ca649", "--json", "sources", "show"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto j = nlohmann::json::parse(run.out);
    ASSERT_EQ(j["sources"].size(), 1u);
    EXPECT_EQ(j["sources"][0]["url"], url("649.zip"));
    EXPECT_EQ(j["sources"][0]["from"], "1982-01-01");
    // A bound that was not set appears as null, so a reader of the JSON finds the field either
    // way.
    EXPECT_TRUE(j["sources"][0]["to"].is_null());
    EXPECT_EQ(j["publisher"], "PlayNow (BCLC)");

    // A dry run downloads and changes nothing.
    run = cli({"-l", "ca649", "--json", "history", "fetch", "--dry-run"});
    ASSERT_EQ(run.status, 0) << run.err;
    j = nlohmann::json::parse(run.out);
    // The count says what a real run would add. The empty history checked below shows that nothing
    // was stored.
    EXPECT_EQ(j["added"], 4210);
    // The stored source names no file within the archive, so the single CSV file in it was found
    // without help.
    EXPECT_EQ(j["sources"][0]["archiveFile"], "649.csv");
    EXPECT_EQ(fileBytes(data() / "ca649.hst"), "");

    run = cli({"-l", "ca649", "--json", "history", "fetch"});
    ASSERT_EQ(run.status, 0) << run.err;
    j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["added"], 4210);
    EXPECT_EQ(j["held"], 0);
    EXPECT_EQ(j["refused"], 0);
    EXPECT_EQ(j["first"], "1982-06-12");
    EXPECT_EQ(j["last"], "2024-05-25");
    const std::string held = fileBytes(data() / "ca649.hst");
    // The checks below compare with these bytes. With an empty history they would pass without
    // proving anything.
    ASSERT_FALSE(held.empty());

    run = cli({"-l", "ca649", "history", "fetch"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The rows are recognised as draws already held, so a repeated fetch adds no duplicates.
    EXPECT_NE(run.out.find("0 new draws added, 4210 already held"), std::string::npos) << run.out;
    EXPECT_EQ(fileBytes(data() / "ca649.hst"), held);

    // Each broken source: one message naming it and how to change it; nothing changed.
    struct Case {
        const char* file;
        const char* says;
        std::vector<std::string> extra;
    };
    // missing.csv is never written by makeTree(), which is what brings the status 404.
    const std::vector<Case> cases = {
        {"missing.csv", "status 404", {}},
        {"page.csv", "a web page, not a results file", {}},
        {"empty.csv", "the file is empty", {}},
        {"climb.zip", "outside its own folder", {}},
        {"link.zip", "a link", {}},
        {"bomb.zip", "more than 64 MB", {}},
        {"other.csv", "5 columns of main numbers", {}},
        {"slow.csv", "did not answer in time", {"--time-limit", "2"}},
        {"loop.csv", "more than 5 redirects", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // --source names the address for this one call. The stored source stays, and is removed by
        // its own address at the end.
        std::vector<std::string> args = {"-l",    "ca649",    "history",
                                         "fetch", "--source", url(c.file)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        run = cli(args);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.err.find(url(c.file) + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("change the lottery's results source"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("The history is unchanged."), std::string::npos) << run.err;
        // Exactly one line break means that the whole message stands on one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(fileBytes(data() / "ca649.hst"), held);
    }

    // Removed, the lottery has none and says so.
    run = cli({"-l", "ca649", "sources", "remove", url("649.zip")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("no results source"), std::string::npos);
    run = cli({"-l", "ca649", "history", "fetch"});
    // With no source left, the fetch fails and does not pass for a run that found nothing new.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("has no results source"), std::string::npos) << run.err;
    EXPECT_EQ(fileBytes(data() / "ca649.hst"), held);
}

TEST_F(SourcesCommands, SourcesAreCheckedBeforeTheyAreStored) {
    // Each entry is wrong in one point: the scheme, a path that leaves the archive, an unknown
    // column name, a thirteenth month or a date format without day and month.
    const std::vector<std::vector<std::string>> bad = {
        {"file:///etc/passwd"},
        {"ftp://example.org/x.csv"},
        {"https://example.org/x.zip", "--file", "../x.csv"},
        {"https://example.org/x.csv", "--columns", "date:1,colour:2"},
        {"https://example.org/x.csv", "--from", "2020-13-01"},
        {"https://example.org/x.csv", "--date-format", "yy"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.front());
        std::vector<std::string> args = {"-l", "ny659", "sources", "set"};
        args.insert(args.end(), b.begin(), b.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << run.out;
        // The file must not appear even once. The loop has to stay ahead of the valid call below,
        // which stores a source.
        EXPECT_FALSE(std::filesystem::exists(data() / "results-sources.txt"));
    }
    // The bundled address until changed; --add keeps the others.
    CliRun run = cli(
        {"-l", "ny659", "sources", "set", "--add", "https://example.org/x.csv", "--header", "no"});
    ASSERT_EQ(run.status, 0) << run.err;
    run = cli({"-l", "ny659", "--json", "sources", "show"});
    const auto j = nlohmann::json::parse(run.out);
    // The lottery's bundled source comes first and the added one second. The order matters to the
    // index checks that follow.
    ASSERT_EQ(j["sources"].size(), 2u);
    EXPECT_EQ(j["sources"][0]["url"],
              "https://data.ny.gov/api/views/6nbc-h7bj/rows.csv?accessType=DOWNLOAD");
    // "--header no" is stored as a choice and comes back as false.
    EXPECT_EQ(j["sources"][1]["header"], false);
    // The address is well formed but not among the stored sources. Removing it is an error and not
    // a silent success.
    run = cli({"-l", "ny659", "sources", "remove", "https://example.org/none.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("not a results source of ny659"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta::testing
