#include "core/base/text_codec.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <new>

namespace sorvanta {
namespace {

// Code points of bytes 0x80..0x9F in code page 1252 (0 = undefined).
constexpr std::array<std::uint16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::uint32_t kReplacement = 0xFFFD;

// The code page 1252 byte of a code point, or '?'.
char cp1252Byte(std::uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (size_t b = 0; b < kCp1252High.size(); ++b)
        if (kCp1252High[b] == cp) return static_cast<char>(0x80 + b);
    return '?';
}

// The length of the maximal subpart of an ill-formed UTF-8 sequence at the start
// of `rest` (at least 1): the lead byte and the continuation bytes that fit the
// well-formed sequences of the Unicode standard (its table 3-7), up to the first
// that does not.
size_t utf8SubpartLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    size_t length = 0;                      // of the whole well-formed sequence
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    size_t n = 1;
    while (n < length && n < rest.size()) {
        const auto c = static_cast<unsigned char>(rest[n]);
        if (n == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) break;
        ++n;
    }
    return n;
}

// One code unit of ill-formed UTF-16 (an unpaired surrogate), or the odd last byte.
size_t utf16SubpartLength(std::string_view rest) {
    return rest.size() < 2 ? rest.size() : 2;
}

class Converter {
public:
    explicit Converter(const char* from) : cd_(iconv_open("UTF-32LE", from)) {
        // iconv_open's failure value is (iconv_t)-1.
        if (cd_ == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
            throw std::bad_alloc();
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// Decodes `bytes` of the encoding `from` with iconv, handing each code point to
// `sink`; each maximal ill-formed subpart is handed over as one U+FFFD. Returns
// false when there was one.
template <typename Sink>
bool decode(std::string_view bytes, const char* from, size_t (*subpartLength)(std::string_view),
            Sink&& sink) {
    if (bytes.empty()) return true;
    Converter cd(from);
    bool wellFormed = true;
    std::array<char, 4096> buffer{};
    // iconv's interface takes a non-const input pointer; it does not write through it.
    char* in = const_cast<char*>(bytes.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t r = iconv(cd.get(), &in, &inLeft, &out, &outLeft);
        const int error = r == static_cast<size_t>(-1) ? errno : 0;
        for (const char* p = buffer.data(); p + 4 <= out; p += 4)
            sink(static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24);
        if (error == 0 || error == E2BIG) continue;
        // EILSEQ (ill-formed) or EINVAL (cut short at the end).
        wellFormed = false;
        sink(kReplacement);
        const size_t skip = subpartLength(std::string_view(in, inLeft));
        in += skip;
        inLeft -= skip;
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return wellFormed;
}

}  // namespace

void appendUtf8(std::string& out, std::uint32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string latin1ToUtf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (unsigned char c : in) {
        std::uint32_t cp = c;
        if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : '?';
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf8ToLatin1(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    decode(in, "UTF-8", utf8SubpartLength, [&out](std::uint32_t cp) { out += cp1252Byte(cp); });
    return out;
}

bool fitsCodePage1252(std::string_view utf8) {
    bool fits = true;
    const bool wellFormed = decode(utf8, "UTF-8", utf8SubpartLength, [&fits](std::uint32_t cp) {
        if (cp1252Byte(cp) == '?' && cp != '?') fits = false;
    });
    return wellFormed && fits;
}

bool isValidUtf8(std::string_view bytes) {
    return decode(bytes, "UTF-8", utf8SubpartLength, [](std::uint32_t) {});
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    decode(bytes, bigEndian ? "UTF-16BE" : "UTF-16LE", utf16SubpartLength,
           [&out](std::uint32_t cp) { appendUtf8(out, cp); });
    return out;
}

namespace {

// The length of the well-formed multi-byte UTF-8 sequence at the start of
// `rest`, or 0 when it starts with none.
size_t utf8SequenceLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    const size_t wanted = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    return wanted != 0 && utf8SubpartLength(rest) == wanted ? wanted : 0;
}

}  // namespace

std::string utf8ToEngineText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    decode(utf8, "UTF-8", utf8SubpartLength, [&out](std::uint32_t cp) {
        const char byte = cp1252Byte(cp);
        if (byte != '?' || cp == '?' || cp == kReplacement)
            out += byte;
        else
            appendUtf8(out, cp);
    });
    return out;
}

std::string engineTextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t sequence = c >= 0x80 ? utf8SequenceLength(text.substr(i)) : 0;
        if (sequence > 0) {
            out.append(text.substr(i, sequence));
            i += sequence;
        } else {
            out += latin1ToUtf8(text.substr(i, 1));
            ++i;
        }
    }
    return out;
}

std::string toCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace sorvanta
