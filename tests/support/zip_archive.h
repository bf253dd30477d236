#pragma once

#include <string>
#include <vector>

namespace sorvanta::testing {

// One entry of a zip archive a test makes: a file with `bytes`, or (with
// `linkTo`) a symbolic link.
struct ZipEntry {
    std::string name;
    std::string bytes;
    std::string linkTo;
};

// The bytes of a zip archive (deflated) holding `entries`, in order.
std::string makeZip(const std::vector<ZipEntry>& entries);

}  // namespace sorvanta::testing
