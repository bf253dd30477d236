// The command line's messages follow the locale variables; what a program
// reads (the --json documents' keys and values other than messages, the exit
// status) does not.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "cli_runner.h"

namespace sorvanta::testing {
namespace {

class CliLanguage : public CliTest {};

TEST_F(CliLanguage, MessagesInTheLocalesLanguage) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "(siehe --help)"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, "(siehe --help)"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "(siehe --help)"},
        // the C locale, and a language without a translation, stay English
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "(see --help)"},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "(see --help)"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli({"lotteries", "--no-such-option"}, c.env);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
}

TEST_F(CliLanguage, JsonDocumentsKeepTheirShape) {
    const std::map<std::string, std::string> german = {{"LC_ALL", "de_DE.UTF-8"}};
    const CliRun failed = cli({"lotteries", "--no-such-option", "--json"}, german);
    EXPECT_EQ(failed.status, 1);
    const nlohmann::json error = nlohmann::json::parse(failed.out);
    EXPECT_EQ(error["error"]["status"], 1);
    EXPECT_NE(error["error"]["message"].get<std::string>().find("(siehe --help)"),
              std::string::npos);

    const CliRun english = cli({"lotteries", "--json"});
    const CliRun inGerman = cli({"lotteries", "--json"}, german);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(inGerman.status, 0);
    EXPECT_EQ(inGerman.out, english.out);
}

}  // namespace
}  // namespace sorvanta::testing
