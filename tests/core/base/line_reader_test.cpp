#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/numbered_strings.h"

namespace sorvanta {
namespace {

// A file that hands out its bytes `chunk` at a time and counts what was read.
class ChunkedFile : public ReadableFile {
public:
    ChunkedFile(std::string bytes, size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
    size_t read(char* buf, size_t n, FileError*) override {
        const size_t k = std::min({n, chunk_, bytes_.size() - pos_});
        std::memcpy(buf, bytes_.data() + pos_, k);
        pos_ += k;
        return k;
    }

private:
    std::string bytes_;
    size_t chunk_;
    size_t pos_ = 0;
};

// A file of `size` bytes without a line end, made as it is read; counts the reads.
class EndlessLineFile : public ReadableFile {
public:
    explicit EndlessLineFile(size_t size) : left_(size) {}
    size_t read(char* buf, size_t n, FileError*) override {
        const size_t k = std::min(n, left_);
        std::memset(buf, 'x', k);
        left_ -= k;
        bytesRead += k;
        return k;
    }
    size_t bytesRead = 0;

private:
    size_t left_;
};

std::vector<std::string> readAll(ReadableFile& file, size_t maxLength = kMaxTextLineLength) {
    LineReader reader(file, maxLength);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    EXPECT_FALSE(reader.failed()) << reader.error().errorText;
    return lines;
}

using Lines = std::vector<std::string>;

// Every case is read in pieces of 1, 2, 3 and 64 KB bytes, so each line end and the
// byte order mark fall across a read.
TEST(LineReader, LineEndsAndTheByteOrderMarkWhereverTheReadsEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nbb\r\n", {"a", "bb"}},
        {"LF", "a\nbb\n", {"a", "bb"}},
        {"CR alone", "a\rbb\r", {"a", "bb"}},
        {"mixed, empty lines", "a\r\n\n\r\rb", {"a", "", "", "", "b"}},
        {"CR LF after an empty line", "\r\n\r\nz", {"", "", "z"}},
        {"last line without an end", "a\r\nlast", {"a", "last"}},
        {"byte order mark", "\xEF\xBB\xBF[S]\r\nx\r\n", {"[S]", "x"}},
        {"byte order mark alone", "\xEF\xBB\xBF", {}},
        {"byte order mark before a line end", "\xEF\xBB\xBF\r\n[S]", {"", "[S]"}},
        {"a second mark is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}},
        {"part of a mark is text", "\xEF\xBBx\n", {"\xEF\xBBx"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases)
        for (const size_t chunk : {1, 2, 3, 65536}) {
            SCOPED_TRACE(std::string(c.name) + ", reads of " + std::to_string(chunk));
            ChunkedFile file(c.bytes, chunk);
            EXPECT_EQ(readAll(file), c.lines);
        }
}

TEST(LineReader, ALineOfTheLimitIsReadAndALongerOneIsRefusedWithItsNumber) {
    for (const size_t chunk : {1, 7, 65536}) {
        SCOPED_TRACE(chunk);
        ChunkedFile fits("ok\r\n" + std::string(10, 'a') + "\r\n", chunk);
        EXPECT_EQ(readAll(fits, 10), (Lines{"ok", std::string(10, 'a')}));

        for (const std::string& tail : {std::string(11, 'a') + "\r\n", std::string(11, 'a')}) {
            ChunkedFile longer("ok\r\n" + tail + "more\r\n", chunk);
            LineReader reader(longer, 10);
            std::string line;
            ASSERT_TRUE(reader.next(line));
            EXPECT_FALSE(reader.next(line));
            EXPECT_TRUE(reader.failed());
            EXPECT_EQ(reader.error().errorText, strprintf(kLineTooLong, 2, size_t{10}));
            EXPECT_FALSE(reader.next(line));  // and stays refused
        }
    }
}

// A large file without line ends is refused once the limit is passed: the reader
// reads at most one buffer beyond the limit, not the whole file. (Before, it read
// the whole file and searched the line from its start after every read, in time
// growing with the square of the file's size.)
TEST(LineReader, AFileWithoutLineEndsIsRefusedAfterTheLimit) {
    EndlessLineFile file(size_t{200} << 20);
    LineReader reader(file);
    std::string line;
    EXPECT_FALSE(reader.next(line));
    ASSERT_TRUE(reader.failed());
    EXPECT_EQ(reader.error().errorText, strprintf(kLineTooLong, 1, kMaxTextLineLength));
    EXPECT_GT(file.bytesRead, kMaxTextLineLength);
    EXPECT_LE(file.bytesRead, kMaxTextLineLength + 65536);
}

}  // namespace
}  // namespace sorvanta
