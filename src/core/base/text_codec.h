#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvanta {

// The engine keeps text as 8-bit code page 1252 bytes, as the files hold them.
// These convert at the edges (UTF-8 user interfaces, terminals, JSON).
//
// UTF-8 and UTF-16 are decoded by the C library's iconv. Ill-formed input is
// never dropped or guessed at: each maximal subpart of an ill-formed sequence
// (a truncated sequence, an overlong form, a surrogate, a value above U+10FFFF,
// a stray continuation byte) becomes one replacement character, as the Unicode
// standard recommends, and the bytes after it are decoded as they are.
std::string latin1ToUtf8(std::string_view cp1252);
// Characters without a code page 1252 byte, and each ill-formed subpart, become '?'.
std::string utf8ToLatin1(std::string_view utf8);

// True when every character of `utf8` has a code page 1252 byte (utf8ToLatin1
// turns nothing into '?'); false for ill-formed UTF-8.
bool fitsCodePage1252(std::string_view utf8);

// The texts the engine shows (its messages, in any language) are code page
// 1252 too, except that a character that code page lacks (a Polish letter of
// a translation) is kept as its UTF-8 bytes, so that nothing turns into '?'.
// utf8ToEngineText writes such a text; engineTextToUtf8 reads it, and any
// code page 1252 or UTF-8 text, for the screen: a well-formed multi-byte UTF-8
// sequence stands for its character, every other byte for its code page 1252
// character. (Code page 1252 text that happens to read as UTF-8, such as
// "\xC3\xA9" for "Ã©", is the one text it reads otherwise.)
std::string utf8ToEngineText(std::string_view utf8);
std::string engineTextToUtf8(std::string_view text);

// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// UTF-16 text (without its byte order mark) as UTF-8: an unpaired surrogate and
// an odd last byte each become one U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// Appends code point `cp` as UTF-8 (U+FFFD for a surrogate or a value above U+10FFFF).
void appendUtf8(std::string& out, std::uint32_t cp);

// The UTF-8 byte order mark, and `text` without one at its start. Every reader
// of a text file skips it.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline bool startsWithUtf8Bom(std::string_view text) {
    return text.substr(0, kUtf8Bom.size()) == kUtf8Bom;
}
inline std::string_view withoutUtf8Bom(std::string_view text) {
    if (startsWithUtf8Bom(text)) text.remove_prefix(kUtf8Bom.size());
    return text;
}

// Text file lines: "\n" line ends become "\r\n" on disk.
std::string toCrLf(std::string_view text);

}  // namespace sorvanta
