/*
 * Builds zip archives in memory through libarchive, whose write callback appends each block to a
 * byte array, and can patch a finished archive's bytes afterwards. A failure at opening, at an
 * entry or at closing gives an empty array. The patch counts central directory headers from 0 and
 * checks that the chosen one is long enough before it changes a byte.
 */
#include "support/ZipMaker.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

la_ssize_t Append(archive*, void* data, const void* bytes, size_t size) {
    static_cast<QByteArray*>(data)->append(static_cast<const char*>(bytes), qsizetype(size));
    return la_ssize_t(size);
}

} // namespace

QByteArray MakeZip(const std::vector<TZipEntry>& entries, bool stored) {
    QByteArray zip;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // Without this libarchive would pad the last block with zeros after the end of the zip.
    archive_write_set_bytes_in_last_block(a, 1);
    if (stored)
        archive_write_set_options(a, "zip:compression=store");
    bool ok = archive_write_open2(a, &zip, nullptr, Append, nullptr, nullptr) == ARCHIVE_OK;
    for (const TZipEntry& e : entries) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.Name.toUtf8().constData());
        archive_entry_set_filetype(entry, e.Type);
        archive_entry_set_perm(entry, 0644);
        if (e.HardLink)
            archive_entry_set_hardlink(entry, e.Link.toUtf8().constData());
        else if (e.Type == S_IFLNK)
            archive_entry_set_symlink(entry, e.Link.toUtf8().constData());
        if (e.Type == S_IFREG)
            archive_entry_set_size(entry, e.Data.size());
        ok = archive_write_header(a, entry) == ARCHIVE_OK;
        if (ok && !e.Data.isEmpty())
            ok = archive_write_data(a, e.Data.constData(), size_t(e.Data.size())) ==
                 la_ssize_t(e.Data.size());
        archive_entry_free(entry);
    }
    // Closing writes the central directory, so its result counts too; it stands first so that an
    // earlier failure does not skip it.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok ? zip : QByteArray();
}

bool SetZipEntryType(QByteArray& zip, int index, mode_t type) {
    const QByteArray central("PK\x01\x02", 4);
    qsizetype at = -1;
    for (int i = 0; i <= index; ++i)
        if ((at = zip.indexOf(central, at + 1)) < 0)
            return false;
    if (at + 42 > zip.size())
        return false;
    // Made by Unix (3); the mode is the high half of the external attributes.
    zip[at + 5] = 3;
    // The field is little-endian, so its high half is bytes 2 and 3: a pipe's mode is 010644
    // octal, 0x11A4, stored as A4 11.
    auto* attributes = reinterpret_cast<unsigned char*>(zip.data() + at + 38);
    const unsigned mode = (unsigned(type) & S_IFMT) | 0644;
    attributes[2] = mode & 0xff;
    attributes[3] = (mode >> 8) & 0xff;
    return true;
}
