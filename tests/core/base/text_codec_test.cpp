#include "core/base/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvanta {
namespace {

// Ill-formed UTF-8: each maximal subpart of an ill-formed sequence becomes one
// replacement ('?' in code page 1252), and what follows it is read as it is.
TEST(TextCodec, EachIllFormedSubpartOfUtf8BecomesOneReplacement) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"well-formed text", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
        {"truncated three-byte sequence before a letter", "My\xE2\x82Lotto", "My?Lotto"},
        {"truncated three-byte sequence at the end", "My\xE2\x82", "My?"},
        {"truncated four-byte sequence", "a\xF0\x9F\x98z", "a?z"},
        {"lead byte alone", "a\xC3", "a?"},
        {"two truncated sequences in a row", "\xE2\x82\xE2\x82", "??"},
        {"overlong slash (two bytes)", "\xC0\xAF", "??"},
        {"overlong slash (three bytes)", "\xE0\x80\xAF", "???"},
        {"overlong four-byte form", "\xF0\x80\x80\xAF", "????"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"well-formed: the last code point before the surrogates", "\xED\x9F\xBF", "?"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"lead byte beyond F4", "\xF5\x80\x80\x80", "????"},
        {"stray continuation bytes",
         "a\x80\xBF"
         "b",
         "a??b"},
        {"byte FF",
         "\xFF"
         "A",
         "?A"},
        {"well-formed: a character outside code page 1252", "\xF0\x9F\x98\x80!", "?!"},
        {"character after an overlong is kept", "\xC1\xBF\xC3\xA9", "??\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToLatin1(c.utf8), c.cp1252);
        const bool wellFormed = std::string(c.name).rfind("well-formed", 0) == 0;
        EXPECT_EQ(isValidUtf8(c.utf8), wellFormed);
        if (!wellFormed) {
            EXPECT_FALSE(fitsCodePage1252(c.utf8));
        }
    }
}

TEST(TextCodec, CodePage1252RoundTripsThroughUtf8) {
    std::string every;
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    const std::string utf8 = latin1ToUtf8(every);
    EXPECT_TRUE(isValidUtf8(utf8));
    // The five bytes code page 1252 leaves undefined come back as '?'.
    std::string expected = every;
    for (const unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        expected[undefined - 1] = '?';
    EXPECT_EQ(utf8ToLatin1(utf8), expected);
    EXPECT_TRUE(fitsCodePage1252("Caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_FALSE(fitsCodePage1252("\xE2\x86\x92"));  // an arrow
    EXPECT_TRUE(fitsCodePage1252(""));
}

// Engine texts: code page 1252 with UTF-8 for the characters it lacks.
TEST(TextCodec, EngineTextsKeepEveryCharacter) {
    struct Case {
        const char* utf8;    // as the screen shows it
        const char* engine;  // as the engine keeps it
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC",
         "Gr\xFC\xDF"
         "e \x80"},  // all in the code page
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xF3"
         "d\xC5\xBA"},  // Polish: ó is, Ł and ź are not
        {"\xF0\x9F\x8D\x80 \xE2\x80\x93", "\xF0\x9F\x8D\x80 \x96"},  // beyond the basic plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToEngineText(c.utf8), c.engine) << c.utf8;
        EXPECT_EQ(engineTextToUtf8(c.engine), c.utf8) << c.utf8;
        // UTF-8 reads as itself, so a message of UTF-8 pieces is shown right too.
        EXPECT_EQ(engineTextToUtf8(c.utf8), c.utf8) << c.utf8;
    }
    // Code page 1252 bytes mixed with UTF-8 sequences, and bytes that start a
    // sequence they do not finish.
    EXPECT_EQ(engineTextToUtf8("\xE9t\xE9 \xC5\x82 \xC5 \xE2\x82"),
              "\xC3\xA9t\xC3\xA9 \xC5\x82 \xC3\x85 \xC3\xA2\xE2\x80\x9A");
    EXPECT_EQ(utf8ToEngineText("bad \xC5 end"), "bad ? end");
}

TEST(TextCodec, Utf16DecodesPairsAndReplacesEachUnpairedUnit) {
    struct Case {
        const char* name;
        std::string le;  // UTF-16LE; the same units are tried big-endian too
        std::string utf8;
    };
    const Case cases[] = {
        {"letters", std::string("A\0\xE9\0", 4), "A\xC3\xA9"},
        {"surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},
        {"lone high surrogate",
         std::string("\x3D\xD8"
                     "A\0",
                     4),
         "\xEF\xBF\xBD"
         "A"},
        {"lone low surrogate",
         std::string("\x00\xDE"
                     "A\0",
                     4),
         "\xEF\xBF\xBD"
         "A"},
        {"high surrogate at the end", std::string("A\0\x3D\xD8", 4), "A\xEF\xBF\xBD"},
        {"odd last byte", std::string("A\0B", 3), "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16ToUtf8(c.le, false), c.utf8);
        std::string be = c.le;
        for (size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
        EXPECT_EQ(utf16ToUtf8(be, true), c.utf8);
    }
}

TEST(TextCodec, AppendUtf8EncodesEveryRangeAndNeverASurrogate) {
    const std::pair<std::uint32_t, std::string> cases[] = {
        {0x41, "A"},
        {0xE9, "\xC3\xA9"},
        {0x20AC, "\xE2\x82\xAC"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, utf8] : cases) {
        SCOPED_TRACE(cp);
        std::string out;
        appendUtf8(out, cp);
        EXPECT_EQ(out, utf8);
    }
}

TEST(TextCodec, ByteOrderMark) {
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB\xBF[S]"), "[S]");
    EXPECT_EQ(withoutUtf8Bom("\xEF\xBB[S]"), "\xEF\xBB[S]");
    EXPECT_EQ(withoutUtf8Bom(""), "");
    EXPECT_TRUE(startsWithUtf8Bom("\xEF\xBB\xBF"));
    EXPECT_FALSE(startsWithUtf8Bom("\xEF\xBB"));
}

}  // namespace
}  // namespace sorvanta
