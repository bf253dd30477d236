#include "core/base/printable_text.h"

namespace sorvanta {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kBel = 0x07;

// The C1 control code `c` (0x80..0x9F) as its 7-bit form's final byte: CSI
// 0x9B is ESC '['.
char sevenBitFinal(unsigned c) {
    return static_cast<char>(c - 0x40);
}

bool isStringIntroducer(char c) {
    // OSC, DCS, SOS, PM, APC: a string up to ST (ESC '\' or 0x9C) or BEL.
    return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_';
}

class Cleaner {
public:
    Cleaner(std::string_view text, TextBytes bytes)
        : text_(text), utf8_(bytes == TextBytes::Utf8) {}

    std::string run() {
        std::string out;
        out.reserve(text_.size());
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == kEsc) {
                ++pos_;
                // A control after ESC (a line end) is not part of the sequence.
                if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) >= 0x20)
                    skipSequence(text_[pos_++]);
            } else if (const int c1 = c1At(pos_); c1 >= 0) {
                pos_ += 2;
                skipSequence(sevenBitFinal(static_cast<unsigned>(c1)));
            } else {
                ++pos_;
                if (c == '\t' || c == '\n' || (c >= 0x20 && c != 0x7F)) out += static_cast<char>(c);
            }
        }
        return out;
    }

private:
    // The C1 control (0x80..0x9F) whose UTF-8 form starts at `at`, or -1.
    int c1At(std::size_t at) const {
        if (!utf8_ || at + 1 >= text_.size()) return -1;
        const auto lead = static_cast<unsigned char>(text_[at]);
        const auto next = static_cast<unsigned char>(text_[at + 1]);
        if (lead != 0xC2 || next < 0x80 || next > 0x9F) return -1;
        return next;
    }

    // Skips what follows an escape whose first byte after ESC is `first`.
    void skipSequence(char first) {
        if (first == '[') {
            // CSI: parameter bytes, intermediate bytes, one final byte.
            while (pos_ < text_.size()) {
                const auto b = static_cast<unsigned char>(text_[pos_]);
                if (b >= 0x20 && b <= 0x3F) {
                    ++pos_;
                    continue;
                }
                if (b >= 0x40 && b <= 0x7E) ++pos_;
                return;  // a final byte, or anything else ends it
            }
            return;
        }
        if (isStringIntroducer(first)) {
            skipString();
            return;
        }
        // ESC with intermediate bytes and a final byte ("ESC ( B", "ESC c"); a
        // C1 control on its own.
        if (first >= 0x20 && first <= 0x2F) {
            while (pos_ < text_.size() && text_[pos_] >= 0x20 && text_[pos_] <= 0x2F) ++pos_;
            if (pos_ < text_.size() && text_[pos_] >= 0x30 && text_[pos_] <= 0x7E) ++pos_;
            return;
        }
        // Any other byte after ESC was its final byte; a C1 control has no more.
    }

    // A control string: up to and with its terminator (BEL, ESC '\', C1 ST), or
    // to the end of the line (it never swallows the lines that follow).
    void skipString() {
        while (pos_ < text_.size()) {
            const auto b = static_cast<unsigned char>(text_[pos_]);
            if (b == '\n') return;
            if (b == kBel) {
                ++pos_;
                return;
            }
            if (b == kEsc) {
                ++pos_;
                if (pos_ < text_.size() && text_[pos_] == '\\') ++pos_;
                return;
            }
            if (c1At(pos_) == 0x9C) {
                pos_ += 2;
                return;
            }
            ++pos_;
        }
    }

    std::string_view text_;
    bool utf8_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string printableText(std::string_view text, TextBytes bytes) {
    return Cleaner(text, bytes).run();
}

}  // namespace sorvanta
