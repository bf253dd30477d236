#pragma once

#include <string>
#include <vector>

#include "core/base/file_system.h"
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

}  // namespace sorvanta
