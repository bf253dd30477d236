// The text codec against a plain decoder written from the Unicode standard's
// table of well-formed UTF-8 (table 3-7): any bytes decode to the same code page
// 1252 text, one '?' for each maximal ill-formed subpart; validity and "fits code
// page 1252" agree with it; code page 1252 text survives the trip through UTF-8;
// UTF-16 of any bytes decodes to well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/text_codec.h"

namespace {

// Code points of code page 1252 bytes 0x80..0x9F (0 = undefined).
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::uint32_t kBad = 0xFFFFFFFF;

// The code points of `s`, kBad for each maximal ill-formed subpart.
std::vector<std::uint32_t> reference(const std::string& s) {
    std::vector<std::uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        // The ranges of each byte of the well-formed sequences that start with b0.
        struct Range {
            unsigned char low, high;
        };
        std::vector<Range> r;
        if (b0 >= 0xC2 && b0 <= 0xDF)
            r = {{0x80, 0xBF}};
        else if (b0 == 0xE0)
            r = {{0xA0, 0xBF}, {0x80, 0xBF}};
        else if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF)
            r = {{0x80, 0xBF}, {0x80, 0xBF}};
        else if (b0 == 0xED)
            r = {{0x80, 0x9F}, {0x80, 0xBF}};
        else if (b0 == 0xF0)
            r = {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}};
        else if (b0 >= 0xF1 && b0 <= 0xF3)
            r = {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}};
        else if (b0 == 0xF4)
            r = {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}};
        size_t n = 0;
        while (n < r.size() && i + 1 + n < s.size()) {
            const auto c = static_cast<unsigned char>(s[i + 1 + n]);
            if (c < r[n].low || c > r[n].high) break;
            ++n;
        }
        if (r.empty() || n < r.size()) {
            out.push_back(kBad);
            i += 1 + n;
            continue;
        }
        std::uint32_t cp = b0 & (r.size() == 1 ? 0x1F : r.size() == 2 ? 0x0F : 0x07);
        for (size_t k = 1; k <= n; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + n;
    }
    return out;
}

char cp1252(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int b = 0; b < 32; ++b)
        if (kHigh[b] == cp) return static_cast<char>(0x80 + b);
    return '?';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::uint32_t> cps = reference(bytes);
    std::string expected;
    bool valid = true, fits = true;
    for (const std::uint32_t cp : cps) {
        if (cp == kBad) valid = false;
        const char c = cp == kBad ? '?' : cp1252(cp);
        if (c == '?' && cp != '?') fits = false;
        expected += c;
    }
    if (utf8ToLatin1(bytes) != expected) __builtin_trap();
    if (isValidUtf8(bytes) != valid) __builtin_trap();
    if (fitsCodePage1252(bytes) != (valid && fits)) __builtin_trap();

    const std::string utf8 = latin1ToUtf8(bytes);
    if (!isValidUtf8(utf8)) __builtin_trap();
    const std::string back = utf8ToLatin1(utf8);
    if (back.size() != bytes.size()) __builtin_trap();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool undefined = c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0;
        if (back[i] != (undefined ? '?' : bytes[i])) __builtin_trap();
    }

    for (const bool bigEndian : {false, true})
        if (!isValidUtf8(utf16ToUtf8(bytes, bigEndian))) __builtin_trap();
    (void)withoutUtf8Bom(bytes);
    return 0;
}
