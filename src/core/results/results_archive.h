#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvanta {

// Zip archives of results files, as some lotteries publish them: only the
// results file is read, into memory; nothing of the archive is written and no
// name in it is used as a path.

// The most bytes an archive's entries may hold in all, unpacked (their sizes
// as the archive states them and as they unpack): beyond it the archive is
// refused as a zip bomb. The results file itself keeps kResultsFileSizeLimit.
inline constexpr std::uint64_t kArchiveTotalLimit = 64ull * 1024 * 1024;
// The most entries an archive may hold.
inline constexpr int kArchiveEntryLimit = 1000;

// True when `bytes` start as a zip archive does.
bool looksLikeZip(std::string_view bytes);

struct ArchiveExtract {
    std::string problem;  // one clear line when nothing was read; "" otherwise
    std::string name;     // the entry read (its name in the archive)
    std::string bytes;    // its contents
};

// Reads the results file of a zip archive: the entry called `fileName` when
// given (its name without folders, any case), else the one entry whose name
// ends in .csv or .txt (any case). Refused, with `problem` set: an archive that
// cannot be read, an entry whose name climbs out ("../x") or is absolute, a
// link, more than one candidate without `fileName`, none, more than
// kArchiveEntryLimit entries, or more than the size limits.
ArchiveExtract extractResultsFile(std::string_view archive, std::string_view fileName);

}  // namespace sorvanta
