#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/filters/filter_text.h"
#include "core/lottery/lottery_settings_form.h"  // defaultFilterFileName

namespace sorvanta {

// A filter file: text lines (CR LF on disk) holding any number of sections,
// each a header line "[title]k.1", an optional option line, category lines and
// an empty line. Files are named with ".f" and N in two digits; every lottery
// with the same N can use the same files.

// ".f%02d" with N: the extension of the filter files of lottery N.
std::string filterFileExtension(int highest);

// Reads every line of a filter file (line ends removed). False with *error when
// it cannot be opened or read.
bool readFilterFile(FileSystem& fs, const std::string& name, std::vector<std::string>& lines,
                    FileError* error);
// Writes the lines, each ending in CR LF, through a temporary file.
bool writeFilterFile(FileSystem& fs, const std::string& name, const std::vector<std::string>& lines,
                     FileError* error);

// The titles of every section, in file order (the text between "[" and "]").
std::vector<std::string> sectionTitles(const std::vector<std::string>& lines);
// The sorted titles of the sections written for k balls (a header without a
// ball count counts as 6).
std::vector<std::string> usableTitles(const std::vector<std::string>& lines, int balls);
// Index of the header line of the first section titled `title` (exact match).
std::optional<size_t> findSection(const std::vector<std::string>& lines, const std::string& title);
// The first section titled `title`, parsed for a lottery with `catalogue` and
// `bonusSetSize`: nullopt in `section` when its header or body does not fit the
// lottery (`problem`, when given, says why where it can: too many number
// sets). False when the lines hold no such section.
bool readFilterSection(const std::vector<std::string>& lines, const std::string& title,
                       const Catalogue& catalogue, int bonusSetSize,
                       std::optional<FilterSection>& section, std::string* problem = nullptr);
// The lines after header `headerIndex` up to the first empty line.
std::vector<std::string> sectionBody(const std::vector<std::string>& lines, size_t headerIndex);
// The lines without the sections titled `title`: every line from such a header
// up to the next header is dropped.
std::vector<std::string> withoutSection(const std::vector<std::string>& lines,
                                        const std::string& title);
// The lines of a new section appended to `lines`: one empty line first when
// `lines` is empty, then the section text and an empty line.
void appendSection(std::vector<std::string>& lines, const std::string& sectionText);

}  // namespace sorvanta
