/*
 * Turns the bytes of a results file into a table of rows and cells. The bytes are checked for
 * size, decoded to code page 1252, given a separator by counting candidates over sample lines, and
 * cut into rows by a scanner that understands quotes; fields that hold several numbers are then
 * split into one cell per number. The stages run in that order, and the first to fail sets the
 * problem code and ends the reading. Reading from a path gathers the bytes and hands them to the
 * in-memory reader, and a separate function turns the problem code into a message.
 */
#include "core/results/results_source.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/results/results_values.h"

namespace sorvanta {
namespace {

constexpr size_t kSampleLines = 200;

// Well-formed UTF-8 (text_codec's decoder); `multibyte` tells whether it holds
// anything but ASCII.
bool validUtf8(std::string_view s, bool& multibyte) {
    multibyte = std::any_of(s.begin(), s.end(),
                            [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
    return !multibyte || isValidUtf8(s);  // ASCII is UTF-8 as it is
}

bool looksBinary(std::string_view bytes) {
    const size_t n = std::min<size_t>(bytes.size(), 65536);
    size_t control = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) return true;
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') ++control;
    }
    // More than one control character in twenty means binary: of 100 bytes, 5 still pass and 6 do
    // not. Empty input passes here and is reported as empty later.
    return control * 20 > n;
}

// The text in code page 1252, with the encoding it had.
bool decode(std::string_view bytes, const ResultsReadOptions& options, std::string& text,
            TextEncoding& encoding) {
    const bool bomUtf8 = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    const bool bomLe = bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE";
    const bool bomBe = bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF";
    // UTF-16 is settled before the binary test, because its ASCII characters contain zero bytes
    // that would fail it; the test runs on the decoded text instead. `options.encoding` is not
    // consulted on this path.
    if (bomLe || bomBe) {
        encoding = TextEncoding::Utf16;
        text = utf8ToLatin1(utf16ToUtf8(bytes.substr(2), bomBe));
        return !looksBinary(text);
    }
    if (looksBinary(bytes)) return false;
    // The mark is taken off so that it does not become part of the first cell.
    if (bomUtf8) bytes.remove_prefix(3);
    bool multibyte = false;
    const bool utf8 = validUtf8(bytes, multibyte);
    encoding = bomUtf8             ? TextEncoding::Utf8WithBom
               : utf8 && multibyte ? TextEncoding::Utf8
                                   : TextEncoding::Cp1252;
    if (options.encoding) encoding = *options.encoding;
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8WithBom)
        text = utf8ToLatin1(bytes);
    else
        text.assign(bytes);
    return true;
}

// The raw lines of the text (CR LF, LF and CR alike), for the separator count.
std::vector<std::string_view> sampleLines(std::string_view text, size_t count) {
    std::vector<std::string_view> lines;
    size_t i = 0;
    while (i < text.size() && lines.size() < count) {
        size_t j = text.find_first_of("\r\n", i);
        if (j == std::string_view::npos) j = text.size();
        // CR LF leaves an empty piece between its two characters, which this test drops together
        // with blank lines.
        if (!trimCell(text.substr(i, j - i)).empty()) lines.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    return lines;
}

// The separator whose count per line is the steadiest: the share of lines
// that hold its most frequent (non-zero) count, the larger count on a tie.
// ' ' (runs of blanks) when none is steady.
char findSeparator(std::string_view text) {
    const auto lines = sampleLines(text, kSampleLines);
    char best = ' ';
    double bestShare = 0.0;
    int bestCount = 0;
    for (char sep : {',', ';', '\t', '|'}) {
        std::map<int, int> counts;
        for (std::string_view line : lines) {
            int n = 0;
            bool inQuotes = false;
            for (char c : line) {
                if (c == '"')
                    inQuotes = !inQuotes;
                else if (c == sep && !inQuotes)
                    ++n;
            }
            ++counts[n];
        }
        int mode = 0, modeLines = 0;
        for (const auto& [n, linesWithN] : counts)
            if (n > 0 && linesWithN > modeLines) {
                mode = n;
                modeLines = linesWithN;
            }
        // With no lines, or none that holds this separator, the mode stays 0; leaving here also
        // keeps the division below from a zero line count.
        if (mode == 0) continue;
        const double share = static_cast<double>(modeLines) / static_cast<double>(lines.size());
        // The 1e-9 margin treats shares as equal despite rounding. If each line has 2 commas and 8
        // semicolons, both shares are 1.0 and the semicolon wins by 8 to 2.
        if (share > bestShare + 1e-9 || (share > bestShare - 1e-9 && mode > bestCount)) {
            best = sep;
            bestShare = share;
            bestCount = mode;
        }
    }
    return bestShare >= 0.6 ? best : ' ';
}

// The rows of the text; false when a row holds more than kResultsColumnLimit
// cells (`wideLine` is its line).
bool splitRows(std::string_view text, char sep, ResultsTable& table, int& wideLine) {
    std::vector<ResultsFileRow>& rows = table.rows;
    // One row a line at most: the table never grows by doubling.
    size_t lines = 1;
    for (size_t k = 0; k < text.size(); ++k)
        lines +=
            text[k] == '\n' || (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n'));
    rows.reserve(lines);
    std::vector<std::string> cells;
    // `line` is the line being scanned and `rowLine` the one where the current row began; they
    // differ once a quoted field contains a line break.
    int rowLine = 1;
    std::string field;
    bool fieldStarted = false;  // for blank-separated text: a field is open
    bool wide = false;
    int line = 1;
    auto endField = [&] {
        // The 257th cell sets `wide` instead of being stored, which stops the scan and reports the
        // line where the row began.
        if (cells.size() >= kResultsColumnLimit) {
            wide = true;
            wideLine = rowLine;
        } else {
            cells.emplace_back(trimCell(field));
        }
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        // With a real separator the last field is closed even when empty, so "1,2," gives three
        // cells. In blank-separated text, trailing blanks add none.
        if (sep != ' ' || fieldStarted) endField();
        int values = 0;
        for (const auto& c : cells) values += !c.empty();
        // Empty cells keep their place in a row but do not count as values; a row without values
        // is dropped and not counted.
        if (values == 1) {
            if (table.singleValueLines++ == 0) table.firstSingleValueLine = rowLine;
        } else if (values > 1) {
            rows.push_back({rowLine, ResultsCells(cells)});
        }
        cells.clear();
        rowLine = line;
    };
    size_t i = 0;
    while (i < text.size() && !wide) {
        const char c = text[i];
        // A quote opens a quoted field only where nothing but blanks precedes it; elsewhere it is
        // an ordinary character.
        if (c == '"' && trimCell(field).empty()) {
            // A quoted field: up to the quote that no second quote follows.
            table.quoted = true;
            field.clear();
            // Marks the field as open even when the quotes are empty, so that "" still makes a
            // cell in blank-separated text.
            fieldStarted = true;
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // Doubled quotes stand for one: "a ""b""" becomes a "b".
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
                ++i;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            // The line number goes up before the row ends, because endRow takes it as the start of
            // the next row.
            ++line;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
            ++i;
            continue;
        }
        if (sep == ' ' ? (c == ' ' || c == '\t') : c == sep) {
            // A run of blanks closes one field, as the second blank finds none open; other
            // separators close a cell each time, so ",," keeps its empty cell.
            if (sep != ' ' || fieldStarted) endField();
            ++i;
            continue;
        }
        field += c;
        fieldStarted = true;
        ++i;
    }
    if (wide) return false;
    // Closes a last row that has no line break; after a final break it finds no values and adds
    // nothing. This row can still turn out too wide.
    endRow();
    return !wide;
}

bool isTokenBlank(char c) {
    // A0 is the no-break space in code page 1252, a single byte there.
    return c == ' ' || c == '\t' || c == '\xA0';
}

// How many tokens blankTokens finds in `s`, without making them.
size_t blankTokenCount(std::string_view s) {
    size_t count = 0;
    bool inToken = false;
    for (const char c : s) {
        const bool blank = isTokenBlank(c);
        count += !blank && !inToken;
        inToken = !blank;
    }
    return count;
}

std::vector<std::string> blankTokens(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\xA0')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\xA0') ++j;
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// How many cells field `f` splits into: m when at least nine in ten of its
// values below the first row are m >= 2 blank-separated tokens, one token
// position holds ball numbers throughout, and the field's header does not name
// a code or a serial. 0 otherwise.
size_t splitWidth(const std::vector<ResultsFileRow>& rows, size_t f) {
    std::map<size_t, int> widths;
    int values = 0;
    // Row 0 may be a header, so it has no say in the width.
    for (size_t r = 1; r < rows.size(); ++r) {
        if (f >= rows[r].cells.size() || rows[r].cells[f].empty()) continue;
        ++values;
        ++widths[blankTokenCount(rows[r].cells[f])];
    }
    size_t m = 0;
    int mRows = 0;
    for (const auto& [w, n] : widths)
        if (n > mRows) {
            m = w;
            mRows = n;
        }
    // Of 20 values, 18 must share the width m; 17 give 170 < 180 and the field is left whole. A
    // field with no values has m = 0 and ends here too.
    if (m < 2 || m > 12 || mRows * 10 < values * 9) return 0;
    if (!rows.empty() && f < rows[0].cells.size()) {
        const std::string words = headerWords(rows[0].cells[f]);
        for (const char* w : {"joker", "code", "codes", "serial", "ticket", "jokerplus"})
            if (hasWord(words, w)) return 0;
    }
    for (size_t pos = 0; pos < m; ++pos) {
        int balls = 0;
        for (size_t r = 1; r < rows.size(); ++r) {
            if (f >= rows[r].cells.size() || rows[r].cells[f].empty()) continue;
            const auto t = blankTokens(rows[r].cells[f]);
            // Tokens longer than two characters are refused before ballValue is asked, so a
            // four-digit year does not pass as a ball.
            if (t.size() == m && t[pos].size() <= 2 && ballValue(t[pos])) ++balls;
        }
        if (balls * 10 >= mRows * 9) return m;
    }
    return 0;
}

void splitNumberFields(ResultsTable& table) {
    size_t fields = 0;
    for (const auto& r : table.rows) fields = std::max(fields, r.cells.size());
    // The widths are all measured on the untouched rows first, since rewriting a row shifts the
    // fields after it.
    std::vector<size_t> width(fields, 0);
    bool any = false;
    for (size_t f = 0; f < fields; ++f) {
        width[f] = splitWidth(table.rows, f);
        any = any || width[f] > 0;
    }
    if (!any) return;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<std::string> cells;
        const auto& old = table.rows[r].cells;
        for (size_t f = 0; f < old.size(); ++f) {
            if (width[f] == 0) {
                cells.emplace_back(old[f]);
                continue;
            }
            auto t = blankTokens(old[f]);
            // A header above a split field names each of its cells.
            const bool header = r == 0 && t.size() != width[f];
            // A row that has the field gives exactly width[f] cells, which keeps later columns
            // aligned. With width 3, a lower row's "1 2 3 4" gives 1, 2 and "3 4", and "1 2" gives
            // 1, 2 and an empty cell. A header "Balls" becomes "Balls 1" to "Balls 3".
            for (size_t k = 0; k < width[f]; ++k) {
                if (header)
                    cells.push_back(std::string(old[f]) + strprintf(" %zu", k + 1));
                else if (k + 1 == width[f] && t.size() > width[f]) {
                    std::string rest;
                    for (size_t x = k; x < t.size(); ++x) rest += (x > k ? " " : "") + t[x];
                    cells.push_back(rest);
                } else {
                    cells.push_back(k < t.size() ? t[k] : std::string());
                }
            }
        }
        // Splitting can push a row past the limit that splitRows enforced; the cells beyond it are
        // dropped.
        if (cells.size() > kResultsColumnLimit) cells.resize(kResultsColumnLimit);
        table.rows[r].cells = ResultsCells(cells);
    }
    // Converts field numbers to column numbers: widths 0, 6, 0, 5 put the split fields at columns
    // 1 and 8.
    int column = 0;
    for (size_t f = 0; f < fields; ++f) {
        if (width[f] > 0) table.splitColumns.push_back(column);
        column += static_cast<int>(width[f] > 0 ? width[f] : 1);
    }
}

}  // namespace

// Writes the end offset of each cell, then all the text. Cells "ab", "" and "cde" store 2, 2 and 5
// in 12 bytes, followed by abcde. Offsets count from the start of the text, not of the block, and
// operator[] depends on that layout.
template <class Cells>
void ResultsCells::assign(const Cells& cells) {
    count_ = static_cast<std::uint32_t>(cells.size());
    size_t bytes = cells.size() * sizeof(std::uint32_t);
    for (const auto& c : cells) bytes += c.size();
    block_.clear();
    block_.reserve(bytes);
    std::uint32_t end = 0;
    for (const auto& c : cells) {
        end += static_cast<std::uint32_t>(c.size());
        char raw[sizeof end];
        std::memcpy(raw, &end, sizeof end);
        block_.append(raw, sizeof end);
    }
    for (const auto& c : cells) block_.append(c.data(), c.size());
}

ResultsCells::ResultsCells(const std::vector<std::string>& cells) {
    assign(cells);
}

ResultsCells::ResultsCells(const std::vector<std::string_view>& cells) {
    assign(cells);
}

// A cell runs from the previous cell's end to its own: for "ab", "" and "cde", cell 2 starts at 12
// + 2 and is 3 long. The view points into block_, so it holds only while this object is neither
// changed, moved nor destroyed.
std::string_view ResultsCells::operator[](size_t i) const {
    auto endOf = [this](size_t k) {
        std::uint32_t v = 0;
        std::memcpy(&v, block_.data() + k * sizeof v, sizeof v);
        return static_cast<size_t>(v);
    };
    const size_t text = count_ * sizeof(std::uint32_t);
    const size_t from = i == 0 ? 0 : endOf(i - 1);
    return std::string_view(block_).substr(text + from, endOf(i) - from);
}

const char* encodingName(TextEncoding e) {
    switch (e) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf8WithBom:
            return "UTF-8 with byte order mark";
        case TextEncoding::Utf16:
            return "UTF-16";
        case TextEncoding::Cp1252:
            break;
    }
    return "Windows-1252";
}

ResultsRead readResultsBytes(std::string_view bytes, const ResultsReadOptions& options) {
    ResultsRead read;
    if (bytes.size() > kResultsFileSizeLimit) {
        read.problem = ResultsReadProblem::TooLarge;
        return read;
    }
    std::string text;
    TextEncoding encoding = TextEncoding::Cp1252;
    if (!decode(bytes, options, text, encoding)) {
        read.problem = ResultsReadProblem::NotText;
        return read;
    }
    ResultsTable& t = read.table;
    t.encoding = encoding;
    t.separator = options.separator ? *options.separator : findSeparator(text);
    if (!splitRows(text, t.separator, t, read.line)) {
        read.problem = ResultsReadProblem::TooWide;
        read.table = ResultsTable{};
        return read;
    }
    // The cells own their text by now, so the decoded copy is released before splitting builds new
    // rows.
    text = std::string();
    // Tested before the empty case: `rows` is empty in both, and only the count of single values
    // tells them apart.
    if (t.rows.empty() && t.singleValueLines > 0) {
        read.problem = ResultsReadProblem::OneColumn;
        return read;
    }
    if (t.rows.empty()) {
        read.problem = ResultsReadProblem::Empty;
        return read;
    }
    // Blank-separated text has already been cut at its blanks.
    if (t.separator != ' ') splitNumberFields(t);
    for (const auto& r : t.rows) t.columns = std::max(t.columns, static_cast<int>(r.cells.size()));
    if (t.columns < 2) read.problem = ResultsReadProblem::OneColumn;
    return read;
}

ResultsRead readResultsFile(FileSystem& fs, const std::string& path,
                            const ResultsReadOptions& options) {
    ResultsRead read;
    // A first check that avoids opening an oversized file; when the size is not known, the loop
    // below still enforces the limit.
    if (const auto size = fs.size(path); size && *size > kResultsFileSizeLimit) {
        read.problem = ResultsReadProblem::TooLarge;
        return read;
    }
    auto file = fs.openRead(path, &read.error);
    if (!file) {
        read.problem = ResultsReadProblem::CannotRead;
        return read;
    }
    std::string bytes;
    if (const auto size = fs.size(path)) bytes.reserve(static_cast<size_t>(*size));
    char buf[65536];
    for (;;) {
        // A fresh error for each pass: a read of 0 bytes means the end of the file unless it came
        // with an error text.
        FileError err;
        const size_t n = file->read(buf, sizeof buf, &err);
        if (n == 0) {
            if (!err.errorText.empty()) {
                read.error = err;
                read.problem = ResultsReadProblem::CannotRead;
                return read;
            }
            break;
        }
        bytes.append(buf, n);
        // A file that grows past the limit while it is read is refused all the same.
        if (bytes.size() > kResultsFileSizeLimit) {
            read.problem = ResultsReadProblem::TooLarge;
            return read;
        }
    }
    return readResultsBytes(bytes, options);
}

// Gives an empty string when there was no problem. The CannotRead text adds the error's own words
// if there are any, and the TooWide text relies on `read.line` having been set by splitRows.
std::string resultsReadMessage(const ResultsRead& read, const std::string& fileLabel) {
    const char* f = fileLabel.c_str();
    switch (read.problem) {
        case ResultsReadProblem::None:
            return {};
        case ResultsReadProblem::CannotRead:
            return read.error.errorText.empty() ? strprintf("%s: the file cannot be read.", f)
                                                : strprintf("%s: the file cannot be read: %s.", f,
                                                            read.error.errorText.c_str());
        case ResultsReadProblem::Empty:
            return strprintf("%s: the file is empty.", f);
        case ResultsReadProblem::TooLarge:
            return strprintf(
                "%s: the file is larger than %d MB, which no results file is; it "
                "was not read.",
                f, static_cast<int>(kResultsFileSizeLimit / (1024 * 1024)));
        case ResultsReadProblem::NotText:
            return strprintf(
                "%s: the file is not a text file; results must be a CSV or text "
                "file.",
                f);
        case ResultsReadProblem::TooWide:
            return strprintf(
                "%s: line %d holds more than %d values, which no results file does; the file "
                "was not read.",
                f, read.line, static_cast<int>(kResultsColumnLimit));
        case ResultsReadProblem::OneColumn:
            return strprintf(
                "%s: every line holds a single value; a results file needs a date "
                "and the numbers drawn on each line.",
                f);
    }
    return {};
}

}  // namespace sorvanta
