#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/base/file_system.h"
#include "core/base/progress.h"
#include "core/lines/line.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// Reading and writing line set files at disk speed: text lines are scanned in
// large buffers and lines are formatted straight into the output buffer, so the
// memory beyond the line list is one buffer. The bytes are those of formatLine,
// readLineText (line_text.h).

// Longest text formatLineInto writes (six three-digit numbers, tabs, "+", two
// bonus numbers); a buffer of this size always suffices.
inline constexpr std::size_t kMaxLineTextBytes = 40;

// Writes formatLine(line, lottery) into `out` (no terminating zero) and returns
// its length.
std::size_t formatLineInto(char* out, const Line& line, const LotteryDefinition& lottery);

// Reads a line in exactly the form formatLine writes ("%2d" numbers, tabs, the
// bonus part of the lottery's separate set) with every number in range: true
// with the values set as parseLine sets them. False for any other text, which
// the caller then reads with readLineText.
bool parseFormattedLine(std::string_view text, const LotteryDefinition& lottery, LineValues& out);

// The text lines of a ReadableFile without their ends (CR LF or LF), read in
// large buffers; a last line without an end is returned when it is not empty
// (the rule of splitTextLines), and a UTF-8 byte order mark at the start is
// skipped. A line may be of any length.
class TextLineScanner {
public:
    explicit TextLineScanner(ReadableFile& file, std::size_t bufferBytes = std::size_t{1} << 20);
    // The next line; the view is valid until the next call. False at the end of
    // the file or after a read error (see failed()).
    bool next(std::string_view& line);
    bool failed() const { return failed_; }
    const FileError& error() const { return error_; }
    // Bytes consumed so far (for progress).
    std::uint64_t bytesRead() const { return consumed_; }
    // The last up to three bytes of the file, once next() has returned false.
    std::string_view tail() const { return {tail_, tailSize_}; }

private:
    bool fill();
    ReadableFile& file_;
    std::unique_ptr<char[]> buf_;
    std::size_t capacity_;
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    FileError error_;
    std::uint64_t consumed_ = 0;
    bool started_ = false;
    char tail_[3] = {};
    std::size_t tailSize_ = 0;
};

// Appends each line as BufferedTextWriter::writeLine writes it.
void appendLinesText(std::span<const Line> lines, const LotteryDefinition& lottery,
                     std::string& text);

// Text written to a WritableFile through one large buffer.
class BufferedTextWriter {
public:
    explicit BufferedTextWriter(WritableFile& file, std::size_t bufferBytes = std::size_t{1} << 20);
    bool write(std::string_view bytes);
    // formatLine(line) and CR LF.
    bool writeLine(const Line& line, const LotteryDefinition& lottery) {
        if (capacity_ - size_ < kMaxLineTextBytes + 2 && !flush()) return false;
        char* p = buf_.get() + size_;
        const std::size_t n = formatLineInto(p, line, lottery);
        p[n] = '\r';
        p[n + 1] = '\n';
        size_ += n + 2;
        return true;
    }
    // Every line of `lines` as writeLine does, with progress; false on a write
    // error or when stopped (see stopped()).
    bool writeLines(const LineList& lines, const LotteryDefinition& lottery,
                    const Progress& progress = {});
    // Hands the buffer to the file.
    bool flush();
    const FileError& error() const { return error_; }
    bool stopped() const { return stopped_; }

private:
    WritableFile& file_;
    std::unique_ptr<char[]> buf_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    FileError error_;
    bool failed_ = false;
    bool stopped_ = false;
};

}  // namespace sorvanta
