#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/file_system.h"

namespace sorvanta {

// Reading a results file (the draw results that lotteries and web sites
// publish as CSV or plain text) into a table of cells: the encoding, the
// separator and the quoting are found from the file itself. What the cells
// mean is results_layout.h's business. docs/formats/results-csv.md describes
// what is read.

// The largest results file read: larger files are refused unread (the longest
// real results files are well under 1 MB).
inline constexpr std::uint64_t kResultsFileSizeLimit = 16ull * 1024 * 1024;

enum class TextEncoding : std::uint8_t {
    Utf8,         // UTF-8 without a byte order mark
    Utf8WithBom,  // UTF-8 after the mark EF BB BF
    Utf16,        // UTF-16 after its byte order mark (either byte order)
    Cp1252,       // 8-bit text, code page 1252 (also plain ASCII)
};
const char* encodingName(TextEncoding e);

// The cells of a row, without quotes and surrounding blanks, kept in one
// block of text (the cells' ends, then their text): a cell costs four bytes
// beside its text, so a table takes a small multiple of its file's size.
class ResultsCells {
public:
    ResultsCells() = default;
    explicit ResultsCells(const std::vector<std::string>& cells);
    explicit ResultsCells(const std::vector<std::string_view>& cells);

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Cell `i` (i < size()).
    std::string_view operator[](size_t i) const;

    class const_iterator {
    public:
        const_iterator(const ResultsCells* cells, size_t i) : cells_(cells), i_(i) {}
        std::string_view operator*() const { return (*cells_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const ResultsCells* cells_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    template <class Cells>
    void assign(const Cells& cells);
    std::string block_;
    std::uint32_t count_ = 0;
};

// One row of the table: the line of the file where it starts (from 1) and its
// cells. Text is code page 1252.
struct ResultsFileRow {
    int line = 0;
    ResultsCells cells;
};

// The most cells a row may hold: a longer row is no row of draw results (the
// widest real files have about 60 columns), and the file is refused.
inline constexpr size_t kResultsColumnLimit = 256;

struct ResultsTable {
    TextEncoding encoding = TextEncoding::Cp1252;
    char separator = ',';              // ',', ';', '\t', '|', or ' ' for runs of blanks
    bool quoted = false;               // some fields were in double quotes
    std::vector<ResultsFileRow> rows;  // the file's rows that hold any text, in file order
    int columns = 0;                   // cells of the longest row
    // The fields that hold several numbers apart by blanks ("14 19 20 23 55 57")
    // and were split into one cell per number: the first cell of each.
    std::vector<int> splitColumns;
    // Lines that hold a single value among rows of several: no draw can be
    // read from them, and they are left out of `rows` (counted here; the first
    // one's line).
    int singleValueLines = 0;
    int firstSingleValueLine = 0;
};

// Why a file was not read.
enum class ResultsReadProblem : std::uint8_t {
    None,
    CannotRead,  // the file cannot be opened or read (`error` says why)
    Empty,       // no text at all
    TooLarge,    // above kResultsFileSizeLimit
    NotText,     // binary bytes
    OneColumn,   // every row is a single cell: nothing to tell dates from numbers
    TooWide,     // a row of more than kResultsColumnLimit cells (`line` says which)
};

struct ResultsReadOptions {
    std::optional<TextEncoding> encoding;  // default: found from the bytes
    std::optional<char> separator;         // default: found from the rows
};

struct ResultsRead {
    ResultsReadProblem problem = ResultsReadProblem::None;
    FileError error;     // for CannotRead
    ResultsTable table;  // when problem is None
    int line = 0;        // for TooWide
};

// Reads and splits the file at `path`.
ResultsRead readResultsFile(FileSystem& fs, const std::string& path,
                            const ResultsReadOptions& options = {});
// The same for bytes already in memory.
ResultsRead readResultsBytes(std::string_view bytes, const ResultsReadOptions& options = {});

// The one message for a file that was not read ("FILE: ..."), code page 1252.
std::string resultsReadMessage(const ResultsRead& read, const std::string& fileLabel);

}  // namespace sorvanta
