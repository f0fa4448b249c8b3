#pragma once
// An INI file held in memory: read once at construction, changed in memory, written back
// with UpdateFile. Sections and keys are matched without regard to case; their order, and
// everything this object does not change (other sections, comments, blank lines), survives
// a write. Reading detects a UTF-8 or UTF-16 byte-order mark and falls back to Windows-1252;
// writing always produces UTF-8 with a byte-order mark and replaces the file atomically.
// A file that exists but could not be read is never written: the object would hold only
// the changes, and writing it would lose everything else.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace IniFileDetail {
// The parts of a TMemIniFile. Lines are views into its text of the file (never changed) or
// into its strings of changed and added lines (kept until the object goes). Both stay where
// they are, so the views stay valid; a large file is held once, not line by line.
struct TLine {
    QStringView Raw;   // a key line; or a run of lines of one kind (blank or other lines
                       // without a key) with their inner line breaks, as read
    QStringView Key;   // empty for runs
    QStringView Value; // trimmed
};
struct TSection {
    QStringView Header; // the header line; null for the lines before the first section
    QList<TLine> Lines;
    // Case-folded key -> first line holding it; only for sections with many keys (an
    // index costs about two kilobytes, and most sections hold a handful of keys).
    QHash<QString, qsizetype> KeyIndex;
};
} // namespace IniFileDetail
// Moved as plain memory when the list of sections grows: a file of many sections would
// otherwise spend most of its reading time moving them one by one.
Q_DECLARE_TYPEINFO(IniFileDetail::TSection, Q_RELOCATABLE_TYPE);

class TMemIniFile {
public:
    // Files larger than this are not read at all: the object starts empty.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit TMemIniFile(const QString& fileName);

    const QString& FileName() const { return FFileName; }
    // True when the file exists but could not be read (no permission, too large, no regular
    // file, a read error). The object then starts empty and UpdateFile refuses to write.
    bool ReadFailed() const { return FReadFailed; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);

    // Decimal with an optional sign, or hexadecimal after "$" or "0x". Anything else, and
    // values outside the type's range, give the default. Hexadecimal up to eight (sixteen)
    // digits is taken as a bit pattern, so "$FF00000F" reads as a negative colour value.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    qint64 ReadInt64(const QString& section, const QString& key, qint64 def) const;
    void WriteInteger(const QString& section, const QString& key, int value);

    // Any integer other than 0 is true; a value that is no integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // The keys of a section in file order (the list is cleared first).
    void ReadSection(const QString& section, QStringList& keys) const;

    // Writes the whole file. False when it could not be written (or was not read); the old
    // file is then left as it was. Temporary files that an interrupted earlier write of the
    // same file left behind are removed first.
    bool UpdateFile() const;

    // The text parsers behind ReadInteger/ReadInt64, for callers that hold a value already.
    static bool ParseInt32(QStringView text, int& value);
    static bool ParseInt64(QStringView text, qint64& value);
    // Decodes file contents by byte-order mark (Windows-1252 without one).
    static QString DecodeText(const QByteArray& bytes);

private:
    using TLine = IniFileDetail::TLine;
    using TSection = IniFileDetail::TSection;

    void Parse();
    QStringView Own(QString text);
    const TLine* FindLine(const QString& section, const QString& key) const;
    TSection* FindSection(const QString& section);
    const TSection* FindSection(const QString& section) const;
    static void IndexKeys(TSection& s);
    // The line of the first key whose folded form is `folded`, or -1.
    static qsizetype KeyLine(const TSection& s, const QString& folded);
    void IndexSections();

    QString FFileName;
    QString FText;
    QList<QString> FOwned;
    bool FReadFailed = false;
    QList<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; // case-folded name -> first section of that name
};
