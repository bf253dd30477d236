#include "core/results/results_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/results/results_source.h"

namespace sorvanta {
namespace {

struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool endsWithNoCase(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && sameNoCase(s.substr(s.size() - end.size()), end);
}

// An entry name that leaves the archive's own tree: absolute, a drive, or a
// ".." component (with either slash).
bool climbsOut(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return true;
    if (name.size() >= 2 && name[1] == ':') return true;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::string_view baseName(std::string_view name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

ArchivePtr openArchive(std::string_view bytes) {
    ArchivePtr a(archive_read_new());
    if (!a) return a;
    archive_read_support_format_zip(a.get());
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) a.reset();
    return a;
}

std::string archiveError(archive* a) {
    const char* e = a ? archive_error_string(a) : nullptr;
    return e && *e ? std::string(": ") + e : std::string();
}

}  // namespace

bool looksLikeZip(std::string_view bytes) {
    return bytes.size() >= 4 && bytes.substr(0, 2) == "PK" &&
           ((bytes[2] == '\x03' && bytes[3] == '\x04') ||
            (bytes[2] == '\x05' && bytes[3] == '\x06'));
}

ArchiveExtract extractResultsFile(std::string_view bytes, std::string_view fileName) {
    ArchiveExtract out;
    // First pass: the entries' names, kinds and stated sizes.
    ArchivePtr a = openArchive(bytes);
    if (!a) {
        out.problem = "the zip archive cannot be read";
        return out;
    }
    std::vector<std::string> candidates;
    std::uint64_t stated = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            out.problem = "the zip archive cannot be read" + archiveError(a.get());
            return out;
        }
        const char* rawName = archive_entry_pathname(entry);
        const std::string name = rawName ? rawName : "";
        if (++entries > kArchiveEntryLimit) {
            out.problem = strprintf("the zip archive holds more than %d files", kArchiveEntryLimit);
            return out;
        }
        if (climbsOut(name)) {
            out.problem =
                "the zip archive holds a file outside its own folder (" + name + "): it is refused";
            return out;
        }
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || type == AE_IFLNK) {
            out.problem = "the zip archive holds a link (" + name + "): it is refused";
            return out;
        }
        if (type == AE_IFDIR) continue;
        if (type != AE_IFREG) {
            out.problem = "the zip archive holds a file that is not a plain file (" + name +
                          "): it is refused";
            return out;
        }
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0)
            stated += static_cast<std::uint64_t>(archive_entry_size(entry));
        if (stated > kArchiveTotalLimit) {
            out.problem =
                strprintf("the zip archive unpacks to more than %llu MB: it is refused",
                          static_cast<unsigned long long>(kArchiveTotalLimit / (1024 * 1024)));
            return out;
        }
        const std::string_view base = baseName(name);
        const bool wanted = fileName.empty()
                                ? endsWithNoCase(base, ".csv") || endsWithNoCase(base, ".txt")
                                : sameNoCase(base, fileName);
        if (wanted) candidates.push_back(name);
    }
    if (candidates.empty()) {
        out.problem = fileName.empty()
                          ? "the zip archive holds no .csv or .txt file"
                          : "the zip archive holds no file called " + std::string(fileName);
        return out;
    }
    if (candidates.size() > 1) {
        out.problem = "the zip archive holds " + std::to_string(candidates.size()) +
                      " results files (" + candidates[0] + ", " + candidates[1] +
                      (candidates.size() > 2 ? ", ..." : "") +
                      "): name the one to read (the source's file)";
        return out;
    }

    // Second pass: that entry's bytes, within the limit whatever the archive states.
    a = openArchive(bytes);
    if (!a) {
        out.problem = "the zip archive cannot be read";
        return out;
    }
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            out.problem = "the zip archive cannot be read" + archiveError(a.get());
            return out;
        }
        const char* rawName = archive_entry_pathname(entry);
        if (!rawName || candidates.front() != rawName) continue;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                out.problem = "the zip archive's file " + candidates.front() + " cannot be read" +
                              archiveError(a.get());
                out.bytes.clear();
                return out;
            }
            if (out.bytes.size() + static_cast<size_t>(n) > kResultsFileSizeLimit) {
                out.problem = strprintf(
                    "the zip archive's file %s unpacks to more than %llu MB: it is refused",
                    candidates.front().c_str(),
                    static_cast<unsigned long long>(kResultsFileSizeLimit / (1024 * 1024)));
                out.bytes.clear();
                return out;
            }
            out.bytes.append(buffer, static_cast<size_t>(n));
        }
        out.name = candidates.front();
        return out;
    }
    out.problem = "the zip archive cannot be read";
    return out;
}

}  // namespace sorvanta
