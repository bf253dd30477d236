#pragma once

#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/lottery/lottery_definition.h"
#include "core/results/source_list.h"

namespace sorvanta {

// The data folder's results sources (kResultsSourcesFile). Until the file is
// written, the sources are those the program knows for its bundled lotteries;
// once written, the file alone says.

// The bundled lotteries' sources: the publishers' own addresses.
ResultsSourceList bundledResultsSources();

// The data folder's sources: the file when it is there, else the bundled ones.
// Lines of the file that cannot be read are described in `warnings`. False
// (with `error`) when the file is there and cannot be read.
bool loadResultsSources(FileSystem& fs, ResultsSourceList& out,
                        std::vector<std::string>* warnings = nullptr, FileError* error = nullptr);

// Writes the list as the data folder's sources file (whole, or not at all).
bool saveResultsSources(FileSystem& fs, const ResultsSourceList& list, FileError* error = nullptr);

// The lottery's entry of the data folder's sources (an empty entry of that
// stem when it has none). False (with `error`) when the file cannot be read.
bool loadLotterySources(FileSystem& fs, std::string_view stem, LotterySources& out,
                        FileError* error = nullptr);

// Why `source` cannot be one of `lottery`'s sources ("" when it can): what
// sourceProblem refuses, columns that the lottery cannot take (as import-csv
// reads them), a date format other than d/m/y, m/d/y, y-m-d and yyyymmdd.
std::string sourceProblemFor(const ResultsSource& source, const LotteryDefinition& lottery);

// The lottery's sources become `sources` (its publisher and its check-on-open
// answer are kept); the file is written whole, with every other lottery's entry
// as it was. False (with `error`), and nothing written, when the file cannot be
// read or written, or a source is refused by sourceProblem.
bool setLotterySources(FileSystem& fs, std::string_view stem,
                       const std::vector<ResultsSource>& sources, FileError* error = nullptr);

// Stores the user's answer to "check the sources when the lottery opens".
bool setCheckOnOpen(FileSystem& fs, std::string_view stem, bool check, FileError* error = nullptr);

// Who the user fetches the draws from: the publisher, else the host of the
// first source's address ("" without a source).
std::string sourcePublisherText(const LotterySources& sources);

}  // namespace sorvanta
