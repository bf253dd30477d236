/*
 * Checks which bytes printableText drops and which it keeps, once for code page 1252 and once for
 * UTF-8. Both tests run a table of input and expected output, with the case name printed on a
 * failure. The encoding matters because the same byte can be a letter in one and part of a control
 * in the other.
 */
#include "core/base/printable_text.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

// What a hostile server's text would do to a terminal, and what is left of it.
TEST(PrintableText, EscapeSequencesAndControlsAreLeftOut) {
    // A sequence goes as a whole, with its parameters or string: in "a ESC ]0;pwned BEL z"
    // everything between a and z is dropped. Some literals are split because a hex escape would
    // swallow following letters such as b or c as further digits. The case with a NUL passes its
    // length, 9, since the text would otherwise end at the NUL.
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text stays", "Draws on Wed\tand Sat", "Draws on Wed\tand Sat"},
        {"line ends stay", "one\ntwo\n", "one\ntwo\n"},
        {"window title (OSC, BEL)", "a\x1b]0;pwned\x07z", "az"},
        {"window title (OSC, ST)", "a\x1b]2;pwned\x1b\\z", "az"},
        {"an OSC without its end stops at the line end", "a\x1b]0;x\nb", "a\nb"},
        {"clear screen (CSI)", "\x1b[2J\x1b[Hnews", "news"},
        {"colour (CSI with parameters)", "\x1b[1;31mred\x1b[0m", "red"},
        {"private CSI", "\x1b[?1049hx", "x"},
        {"reset (ESC c)",
         "\x1b"
         "cx",
         "x"},
        {"charset (ESC ( B)", "\x1b(Bx", "x"},
        {"DCS string", "a\x1bPq#0;2;0;0;0\x1b\\b", "ab"},
        {"ESC at the end", "x\x1b", "x"},
        {"ESC before a line end keeps the line end", "x\x1b\ny", "x\ny"},
        {"BEL, backspace, CR, NUL",
         std::string("a\x07"
                     "b\x08"
                     "c\rd\0e",
                     9),
         "abcde"},
        {"DEL",
         "a\x7f"
         "b",
         "ab"},
        {"code page 1252 letters stay", "\x80 \x9b \xe9", "\x80 \x9b \xe9"},
    };
    // In this encoding 0x80 and 0x9B are ordinary bytes of text, so they must stay.
    for (const Case& c : cases)
        EXPECT_EQ(printableText(c.in, TextBytes::CodePage1252), c.out) << c.name;
}

// UTF-8 writes the controls U+0080 to U+009F as C2 80 to C2 9F. C2 9B therefore opens a sequence
// just as ESC [ does, and "2J" goes with it, while C2 A0 lies just past the range and stays.
TEST(PrintableText, InUtf8TheC1ControlsGoToo) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"8-bit CSI",
         "a\xc2\x9b"
         "2Jb",
         "ab"},
        {"8-bit OSC up to 8-bit ST",
         "a\xc2\x9d"
         "0;t\xc2\x9c"
         "b",
         "ab"},
        {"NEL",
         "a\xc2\x85"
         "b",
         "ab"},
        {"ESC sequences as in code page 1252", "\x1b[2Jx", "x"},
        {"letters stay", "caf\xc3\xa9 \xe2\x82\xac \xc2\xa0", "caf\xc3\xa9 \xe2\x82\xac \xc2\xa0"},
        {"malformed bytes stay",
         "a\xc2"
         "b\xff",
         "a\xc2"
         "b\xff"},
    };
    // Bytes that form no valid character, such as C2 before a plain b, pass through unchanged
    // instead of being replaced.
    for (const Case& c : cases) EXPECT_EQ(printableText(c.in, TextBytes::Utf8), c.out) << c.name;
}

}  // namespace
}  // namespace sorvanta
