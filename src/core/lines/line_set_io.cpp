#include "core/lines/line_set_io.h"

#include <algorithm>
#include <cstring>

#include "core/base/text_codec.h"

namespace sorvanta {
namespace {

// "%2d" of a byte value.
char* putNumber(char* p, unsigned v) {
    if (v < 10) {
        *p++ = ' ';
        *p++ = static_cast<char>('0' + v);
    } else if (v < 100) {
        *p++ = static_cast<char>('0' + v / 10);
        *p++ = static_cast<char>('0' + v % 10);
    } else {
        *p++ = static_cast<char>('0' + v / 100);
        *p++ = static_cast<char>('0' + v / 10 % 10);
        *p++ = static_cast<char>('0' + v % 10);
    }
    return p;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as putNumber writes it for 1..99 (" 7", "42"); advances `pos`.
bool takeNumber(std::string_view t, std::size_t& pos, int lowest, int highest, int& value) {
    if (pos + 2 > t.size()) return false;
    const char a = t[pos];
    const char b = t[pos + 1];
    if (!isDigit(b)) return false;
    if (a == ' ')
        value = b - '0';
    else if (a >= '1' && a <= '9')
        value = (a - '0') * 10 + (b - '0');
    else
        return false;
    if (value < lowest || value > highest) return false;
    pos += 2;
    return true;
}

}  // namespace

std::size_t formatLineInto(char* out, const Line& line, const LotteryDefinition& lottery) {
    char* p = out;
    const int k = lottery.ballsDrawn == 5 ? 5 : 6;
    for (int i = 0; i < k; ++i) {
        if (i > 0) *p++ = '\t';
        p = putNumber(p, line.numbers[i]);
    }
    if (lottery.bonusBallsDrawn == 2 && line.bonus[1] != 0) {
        *p++ = '\t';
        *p++ = '+';
        p = putNumber(p, line.bonus[0]);
        *p++ = ',';
        p = putNumber(p, line.bonus[1]);
    } else if (lottery.bonusBallsDrawn >= 1 && line.bonus[0] != 0) {
        *p++ = '\t';
        *p++ = '+';
        p = putNumber(p, line.bonus[0]);
    }
    return static_cast<std::size_t>(p - out);
}

bool parseFormattedLine(std::string_view text, const LotteryDefinition& lottery, LineValues& out) {
    LineValues v{};
    std::size_t pos = 0;
    const int k = lottery.ballsDrawn;
    if (k != 5 && k != 6) return false;
    for (int i = 0; i < k; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '\t') return false;
            ++pos;
        }
        if (!takeNumber(text, pos, 1, lottery.highestNumber, v[static_cast<std::size_t>(i)]))
            return false;
        // Ascending, as formatLine writes them; any other line takes readLineText.
        if (i > 0 && v[static_cast<std::size_t>(i)] <= v[static_cast<std::size_t>(i) - 1])
            return false;
    }
    if (lottery.separateBonusSet != 0) {
        const int bonus = lottery.bonusBallsDrawn;
        if (bonus != 1 && bonus != 2) return false;
        if (pos + 2 > text.size() || text[pos] != '\t' || text[pos + 1] != '+') return false;
        pos += 2;
        if (!takeNumber(text, pos, 1, lottery.bonusSetSize, v[6])) return false;
        if (bonus == 2) {
            if (pos >= text.size() || text[pos] != ',') return false;
            ++pos;
            if (!takeNumber(text, pos, 1, lottery.bonusSetSize, v[7])) return false;
        }
    }
    if (pos != text.size()) return false;
    out = v;
    return true;
}

TextLineScanner::TextLineScanner(ReadableFile& file, std::size_t bufferBytes)
    : file_(file),
      buf_(new char[std::max<std::size_t>(bufferBytes, 64)]),
      capacity_(std::max<std::size_t>(bufferBytes, 64)) {}

bool TextLineScanner::fill() {
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(buf_.get(), buf_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == capacity_) {
        // One line fills the buffer: make room for more of it.
        const std::size_t bigger = capacity_ * 2;
        std::unique_ptr<char[]> grown(new char[bigger]);
        std::memcpy(grown.get(), buf_.get(), end_);
        buf_ = std::move(grown);
        capacity_ = bigger;
    }
    FileError err;
    const std::size_t n = file_.read(buf_.get() + end_, capacity_ - end_, &err);
    if (n == 0) {
        eof_ = true;
        if (!err.errorText.empty() || !err.fileName.empty()) {
            failed_ = true;
            error_ = err;
        }
        return false;
    }
    // Keep the last bytes read for tail().
    char last[6];
    std::size_t m = 0;
    for (std::size_t i = 0; i < tailSize_; ++i) last[m++] = tail_[i];
    for (std::size_t i = n > 3 ? n - 3 : 0; i < n; ++i) last[m++] = buf_[end_ + i];
    const std::size_t keep = std::min<std::size_t>(m, 3);
    std::memcpy(tail_, last + (m - keep), keep);
    tailSize_ = keep;
    end_ += n;
    return true;
}

bool TextLineScanner::next(std::string_view& line) {
    if (!started_) {
        // A UTF-8 byte order mark at the start is skipped.
        started_ = true;
        while (end_ - begin_ < kUtf8Bom.size() && fill()) {
        }
        if (startsWithUtf8Bom(std::string_view(buf_.get() + begin_, end_ - begin_))) {
            begin_ += kUtf8Bom.size();
            consumed_ += kUtf8Bom.size();
        }
    }
    std::size_t searched = begin_;
    for (;;) {
        const void* nl = std::memchr(buf_.get() + searched, '\n', end_ - searched);
        if (nl) {
            const char* start = buf_.get() + begin_;
            std::size_t len = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
            consumed_ += len + 1;
            begin_ += len + 1;
            if (len > 0 && start[len - 1] == '\r') --len;
            line = std::string_view(start, len);
            return true;
        }
        const std::size_t scanned = end_ - begin_;
        if (!fill()) {
            if (begin_ >= end_) return false;
            const char* start = buf_.get() + begin_;
            std::size_t len = end_ - begin_;
            consumed_ += len;
            begin_ = end_;
            if (start[len - 1] == '\r') --len;
            if (len == 0) return false;
            line = std::string_view(start, len);
            return true;
        }
        searched = begin_ + scanned;
    }
}

BufferedTextWriter::BufferedTextWriter(WritableFile& file, std::size_t bufferBytes)
    : file_(file),
      buf_(new char[std::max<std::size_t>(bufferBytes, 256)]),
      capacity_(std::max<std::size_t>(bufferBytes, 256)) {}

bool BufferedTextWriter::flush() {
    if (failed_) return false;
    if (size_ == 0) return true;
    if (!file_.append(std::string_view(buf_.get(), size_), &error_)) {
        failed_ = true;
        return false;
    }
    size_ = 0;
    return true;
}

void appendLinesText(std::span<const Line> lines, const LotteryDefinition& lottery,
                     std::string& text) {
    // Through a small buffer: growing the string by the longest text of every
    // line would first clear twice the bytes the lines take.
    constexpr std::size_t kLines = 1024;
    char buf[kLines * (kMaxLineTextBytes + 2)];
    for (std::size_t at = 0; at < lines.size(); at += kLines) {
        const std::size_t end = std::min(lines.size(), at + kLines);
        char* p = buf;
        for (std::size_t i = at; i < end; ++i) {
            p += formatLineInto(p, lines[i], lottery);
            *p++ = '\r';
            *p++ = '\n';
        }
        text.append(buf, static_cast<std::size_t>(p - buf));
    }
}

bool BufferedTextWriter::write(std::string_view bytes) {
    if (failed_) return false;
    // Large texts go to the file as they are, without a copy into the buffer.
    if (bytes.size() > capacity_ - size_ || bytes.size() >= capacity_ / 4) {
        if (!flush()) return false;
        if (bytes.size() >= capacity_ / 4) {
            if (!file_.append(bytes, &error_)) {
                failed_ = true;
                return false;
            }
            return true;
        }
    }
    std::memcpy(buf_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    return true;
}

bool BufferedTextWriter::writeLines(const LineList& lines, const LotteryDefinition& lottery,
                                    const Progress& progress) {
    if (failed_) return false;
    const std::int64_t total = lines.count();
    constexpr std::int64_t kStep = 1 << 16;
    std::int64_t done = 0;
    for (const Line& l : lines) {
        if (!writeLine(l, lottery)) return false;
        if ((++done & (kStep - 1)) == 0) {
            if (progress.stopped()) {
                stopped_ = true;
                return false;
            }
            progress(static_cast<int>(done * 100 / total));
        }
    }
    return true;
}

}  // namespace sorvanta
