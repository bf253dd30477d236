#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The layout of a line set file (docs/formats/line-set-file.md): text lines in
// sections, each a header "[" title "]", the lines of the set in formatLine form
// and one empty line. A file made by saving starts with one empty line.

// "Kellines." followed by bonusBallsDrawn (separate bonus set) or ballsDrawn, and
// highestNumber: Kellines.649, Kellines.250.
std::string lineSetFileNameFor(const LotteryDefinition& lottery);

// The title of a header line (the text between "[" and the first "]"), or nullopt
// when the line is not a header (it does not start with "[" or holds no "]").
std::optional<std::string> lineSetHeaderTitle(std::string_view line);

// The lines of a text file without their ends (CR LF or LF), after a UTF-8 byte
// order mark at its start. A last line without an end is included when it is not empty.
std::vector<std::string> splitTextLines(std::string_view text);

// The titles of every header, in file order.
std::vector<std::string> lineSetTitles(const std::vector<std::string>& lines);

// Index of the header line of the first section titled `title` (exact
// comparison), or nullopt.
std::optional<size_t> findLineSetHeader(const std::vector<std::string>& lines,
                                        std::string_view title);

// The lines of the file without the first section titled `title`: its header and
// every line up to the next header. `removed` (when given) tells whether one was found.
std::vector<std::string> withoutLineSetSection(const std::vector<std::string>& lines,
                                               std::string_view title, bool* removed = nullptr);

// The lines joined as a file: each followed by CR LF.
std::string joinTextLines(const std::vector<std::string>& lines);

}  // namespace sorvanta
