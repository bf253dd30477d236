#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/file_system.h"

namespace sorvanta {

// A value of a Windows-style profile file ("[Section]" lines and "Key=Value"
// lines), as other programs read them. Sections and keys compare without regard
// to case; every other line of the file is kept as it was. Writing creates the
// file when it is missing; the file is written with CR LF line ends.
std::optional<std::string> readProfileValue(FileSystem& fs, const std::string& path,
                                            std::string_view section, std::string_view key);
bool writeProfileValue(FileSystem& fs, const std::string& path, std::string_view section,
                       std::string_view key, std::string_view value);

}  // namespace sorvanta
