#include "core/base/translation.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/base/numbered_strings.h"
#include "core/reduction/reduction_texts.h"
#include "core/stats/winning_chart.h"
#include "core/stats/winning_sets.h"

namespace sorvanta {
namespace {

[[maybe_unused]] std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// tests/translations/fixture_xx.ts as lrelease compiles it.
std::string fixtureQm() {
#ifdef SORVANTA_FIXTURE_QM
    return fileBytes(SORVANTA_FIXTURE_QM);
#else
    return {};
#endif
}

// Installs a set of texts for one test and goes back to English after it.
class Installed {
public:
    explicit Installed(Translations t) {
        installTranslations(std::make_unique<const Translations>(std::move(t)));
    }
    ~Installed() { installTranslations(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

class TranslationFile : public ::testing::Test {
protected:
    void SetUp() override {
        bytes_ = fixtureQm();
        if (bytes_.empty()) GTEST_SKIP() << "no lrelease: the fixture was not compiled";
        std::optional<Translations> t = Translations::fromQm(bytes_);
        ASSERT_TRUE(t);
        t_ = std::move(*t);
    }
    std::string bytes_;
    Translations t_;
};

TEST_F(TranslationFile, FindsATextByContextTextAndDisambiguation) {
    struct Case {
        const char* context;
        const char* source;
        const char* disambiguation;
        std::optional<std::string_view> expected;
    };
    const Case cases[] = {
        {"Fixture", "Same text", "first", "Erster Text"},
        {"Fixture", "Same text", "second", "Zweiter Text"},
        {"Fixture", "Same text", "", "Ohne Unterscheidung"},
        {"Other", "Same text", "", "Anderer Zusammenhang"},
        // as Qt's translator: an unknown disambiguation finds the text without one
        {"Fixture", "Same text", "third", "Ohne Unterscheidung"},
        {"Other", "Same text", "first", "Anderer Zusammenhang"},
        {"Nowhere", "Same text", "", std::nullopt},
        {"Fixture", "Not in the file", "", std::nullopt},
        // untranslated in the file
        {"NumberedStrings", "Out of memory.", "225", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t_.find(c.context, c.source, c.disambiguation), c.expected)
            << c.context << " / " << c.source << " / " << c.disambiguation;
}

TEST_F(TranslationFile, ReadsUtf16IntoUtf8AndCodePage1252WhereItFits) {
    EXPECT_EQ(t_.find("Fixture", "Beyond the basic plane"), "Klee \xF0\x9F\x8D\x80 und \xC3\x9F");
    EXPECT_EQ(t_.findCp1252("Fixture", "Beyond the basic plane"), std::nullopt);
    EXPECT_EQ(t_.findCp1252("NumberedStrings", "Rollover", "117"),
              "Jackpot nicht geknackt, \xDC"
              "bertrag");
    // Polish letters have no code page 1252 byte.
    EXPECT_EQ(t_.find("NumberedStrings", "Last Draw", "185"),
              "Ostatnie losowanie \xE2\x80\x93 \xC5\x82\xC4\x85\x63znie");
    EXPECT_EQ(t_.findCp1252("NumberedStrings", "Last Draw", "185"), std::nullopt);
    EXPECT_EQ(t_.language(), "de");
}

TEST_F(TranslationFile, RefusesWhatIsNotAWholeQmFile) {
    EXPECT_FALSE(Translations::fromQm(""));
    EXPECT_FALSE(Translations::fromQm("<?xml version=\"1.0\"?><TS/>"));
    std::string wrongMagic = bytes_;
    wrongMagic[3] = static_cast<char>(wrongMagic[3] ^ 1);
    EXPECT_FALSE(Translations::fromQm(wrongMagic));
    // Every cut inside a block is noticed; the magic number alone is an empty file.
    EXPECT_TRUE(Translations::fromQm(bytes_.substr(0, 16)));
    for (size_t size = 17; size < bytes_.size(); ++size) {
        const std::optional<Translations> cut = Translations::fromQm(bytes_.substr(0, size));
        if (cut) {
            EXPECT_LE(cut->size(), t_.size()) << size;
        }
    }
    // Offsets and lengths that point outside the file.
    std::string corrupt = bytes_;
    for (size_t i = 16; i < corrupt.size(); i += 7) corrupt[i] = '\xFF';
    const std::optional<Translations> damaged = Translations::fromQm(corrupt);
    if (damaged) {
        EXPECT_LE(damaged->size(), t_.size());
    }
}

TEST_F(TranslationFile, NumberedStringsUseATranslationWithTheSameArguments) {
    const Installed installed(t_);
    EXPECT_EQ(numberedString(143), "Alle %d Ziehungen");
    EXPECT_EQ(formatNumbered(143, 12), "Alle 12 Ziehungen");
    EXPECT_EQ(translate("Fixture", "Same text", "first"), "Erster Text");
    // %d for %s would read a number where a text was passed: English instead.
    EXPECT_EQ(numberedString(310), "File error: %s");
    EXPECT_EQ(formatNumbered(310, "disk full"), "File error: disk full");
    // The engine's texts are code page 1252, with UTF-8 for the Polish
    // letters; a text for a data field stays English instead.
    EXPECT_EQ(numberedString(185),
              "Ostatnie losowanie \x96 \xC5\x82\xC4\x85"
              "cznie");
    EXPECT_EQ(numberedFieldText(185), "Last Draw");
    EXPECT_EQ(numberedFieldText(117),
              "Jackpot nicht geknackt, \xDC"
              "bertrag");
    EXPECT_EQ(translate("NumberedStrings", "Last Draw", "185"),
              "Ostatnie losowanie \xE2\x80\x93 \xC5\x82\xC4\x85\x63znie");
    EXPECT_EQ(numberedString(117),
              "Jackpot nicht geknackt, \xDC"
              "bertrag");
    EXPECT_EQ(numberedString(225), "Out of memory.");
    EXPECT_EQ(englishNumberedString(117), "Rollover");
}

// A text shown in a window and also written to a printout or the command
// line's output is translated for the window only; the window's texts are
// UTF-8 (the dash is no code page byte).
TEST_F(TranslationFile, WindowTextsInTheLanguageFileTextsInEnglish) {
    const Installed installed(t_);
    const std::array<int, 3> thresholds = {3, 6, 13};
    struct Case {
        std::string text;
        std::string_view expected;
    };
    const Case cases[] = {
        {minimumListCaption(3), "Mindestliste \xE2\x80\x93 3 richtig"},
        {legendText(RecencyClass::Middle, thresholds, TextLanguage::User),
         "Letzte 4 bis 6 Ziehungen."},
        {legendText(RecencyClass::Middle, thresholds), "Last 4 to 6 draws."},
        {legendText(RecencyClass::LastDraw, thresholds, TextLanguage::User), "Last draw."},
        {winningSetsCaption(40, TextLanguage::User),
         "Gewinnzahlens\xC3\xA4tze (letzte 40 Ziehungen)"},
        {winningSetsCaption(40), "Winning Number Sets (Last 40 Draws)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Translation, EnglishWithoutInstalledTexts) {
    installTranslations(nullptr);
    EXPECT_EQ(translate("Fixture", "Same text", "first"), "Same text");
    EXPECT_EQ(numberedString(143), "All %d Draws");
}

TEST(Translation, FormatSpecifiersInOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(formatSpecifiers("%s: File error: %s"), (V{"%s", "%s"}));
    EXPECT_EQ(formatSpecifiers("Last %3d Draws, 100%% of %-12s %.2f %lld"),
              (V{"%3d", "%-12s", "%.2f", "%lld"}));
    EXPECT_EQ(formatSpecifiers("no arguments"), V{});
    EXPECT_EQ(formatSpecifiers("ends with %"), (V{"%"}));
}

TEST(Translation, ChoosesTheLanguageFromTheChoiceAndTheLocale) {
    struct Case {
        const char* choice;
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {"", {}, ""},
        {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "de_AT.UTF-8"}}, "de"},
        {"", {{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
        {"", {{"LANG", "pl_PL"}}, "pl"},
        {"", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {"", {{"LANG", "ja_JP.UTF-8"}}, ""},
        {"", {{"LANG", "en_GB.UTF-8"}}, ""},
        // LC_ALL over LC_MESSAGES over LANG
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {"", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}}, "pl"},
        // LANGUAGE first, in its order, skipping what is not shipped
        {"", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:pt_BR:fr"}}, "pt_BR"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:ko"}}, "de"},
        // ... but not under the C locale, as gettext reads it
        {"", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, ""},
        {"", {{"LANGUAGE", "de"}}, ""},
        {"", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        {"", {{"LANG", "POSIX"}}, ""},
        // the setting's choice over the locale
        {"fr", {{"LANG", "de_DE.UTF-8"}}, "fr"},
        {"en", {{"LANG", "de_DE.UTF-8"}}, ""},
        {"pt_BR", {}, "pt_BR"},
        {"xx", {{"LANG", "de_DE.UTF-8"}}, "de"},
    };
    for (const Case& c : cases) {
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string vars;
        for (const auto& [k, v] : c.env) vars += k + "=" + v + " ";
        EXPECT_EQ(chooseLanguage(c.choice, env), c.expected)
            << "choice " << c.choice << ", " << vars;
    }
}

TEST(Translation, FoldersOfTheInstalledAndTheBuildTree) {
    EXPECT_EQ(translationFolders("/usr/bin"),
              (std::vector<std::string>{"/usr/share/sorvanta/translations", "/translations"}));
    EXPECT_EQ(translationFolders("/home/u/build/src/cli"),
              (std::vector<std::string>{"/home/u/build/src/share/sorvanta/translations",
                                        "/home/u/build/translations"}));
}

// Every translated numbered string of every shipped language keeps the English
// printf arguments in their order, so that no translation can make a format
// read what was not passed.
TEST(ShippedTranslations, NumberedStringsKeepTheirArguments) {
#ifndef SORVANTA_QM_DIR
    GTEST_SKIP() << "no translations are built";
#else
    int files = 0;
    for (const ShippedLanguage& language : shippedLanguages()) {
        const std::filesystem::path path = std::filesystem::path(SORVANTA_QM_DIR) /
                                           ("sorvanta_" + std::string(language.code) + ".qm");
        const std::string bytes = fileBytes(path);
        ASSERT_FALSE(bytes.empty()) << path;
        const std::optional<Translations> t = Translations::fromQm(bytes);
        ASSERT_TRUE(t) << path;
        ++files;
        for (int id : numberedStringIds()) {
            const std::string_view english = englishNumberedString(id);
            const std::optional<std::string_view> text =
                t->find("NumberedStrings", english, std::to_string(id));
            if (!text) continue;
            EXPECT_EQ(formatSpecifiers(*text), formatSpecifiers(english))
                << language.code << " #" << id << ": " << *text;
        }
    }
    EXPECT_EQ(files, 4);
#endif
}

}  // namespace
}  // namespace sorvanta
