/*
 * Builds zip archives in memory with libarchive. Each entry gets its header first, then its data
 * if it has some, and the bytes written are returned as a string; errors from opening, headers or
 * data are thrown as runtime_error.
 */
#include "support/zip_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>

namespace sorvanta::testing {

std::string makeZip(const std::vector<ZipEntry>& entries) {
    // Large enough for the biggest archive a test makes (a zip bomb deflates
    // 80 MB of zeros to well under 1 MB).
    std::string buffer(8u * 1024 * 1024, '\0');
    // libarchive keeps the address of this count and updates it as it writes, so it must outlive
    // the archive handle.
    size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, "zip:compression=deflate");
    if (archive_write_open_memory(a, buffer.data(), buffer.size(), &used) != ARCHIVE_OK)
        throw std::runtime_error("zip: cannot open");
    for (const ZipEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        // A non-empty linkTo decides the kind: the entry becomes a link of size 0 and its bytes
        // are ignored.
        if (!e.linkTo.empty()) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.linkTo.c_str());
            archive_entry_set_perm(entry, 0777);
            archive_entry_set_size(entry, 0);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
        }
        if (archive_write_header(a, entry) != ARCHIVE_OK)
            throw std::runtime_error(std::string("zip: ") + archive_error_string(a));
        if (e.linkTo.empty() && !e.bytes.empty() &&
            archive_write_data(a, e.bytes.data(), e.bytes.size()) < 0)
            throw std::runtime_error(std::string("zip: ") + archive_error_string(a));
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory and brings used to its final value, so the buffer
    // is cut only afterwards.
    archive_write_close(a);
    archive_write_free(a);
    buffer.resize(used);
    return buffer;
}

}  // namespace sorvanta::testing
