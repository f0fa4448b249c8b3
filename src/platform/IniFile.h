#pragma once
// An INI file held in memory: read once at construction, changed in memory, written back
// with UpdateFile. Sections and keys are matched without regard to case; their order, and
// everything this object does not change (other sections, comments, blank lines), survives
// a write. Reading detects a UTF-8 or UTF-16 byte-order mark and falls back to Windows-1252;
// writing always produces UTF-8 with a byte-order mark and replaces the file atomically.
// CR, LF and CR LF all end a line when reading; writing ends lines with LF.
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
// All lines of the file are in one list, sections one after the other: a section is its
// header and where its lines start, so a file of millions of sections costs little each.
struct TSection {
    QStringView Header;  // the header line; null for the lines before the first section
    qsizetype First = 0; // its lines run up to the next section's first line
};
} // namespace IniFileDetail
// Moved as plain memory when the lists grow or a line is inserted.
Q_DECLARE_TYPEINFO(IniFileDetail::TLine, Q_RELOCATABLE_TYPE);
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

    // Writes the whole file through ReplaceFileContents (FileReplace.h): in one step, and on
    // the disk when it returns. False when it could not be written (or was not read); the old
    // file is then left as it was.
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
    // Sections and lines by their place in the lists; -1 when there is none.
    qsizetype FindSection(const QString& section) const;
    qsizetype SectionEnd(qsizetype section) const {
        return section + 1 < FSections.size() ? FSections[section + 1].First : FLines.size();
    }
    const TLine* FindLine(const QString& section, const QString& key) const;
    // The line of the first key of the section whose folded form is `folded`.
    qsizetype KeyLine(qsizetype section, const QString& folded) const;
    void IndexKeys(qsizetype section);
    void IndexSections();

    QString FFileName;
    QString FText;
    QList<QString> FOwned;
    bool FReadFailed = false;
    QList<TLine> FLines;
    QList<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; // case-folded name -> first section of that name
    // Section -> case-folded key -> its first line, counted from the section's first line;
    // only for sections with many keys (most hold a handful, found faster by looking at each).
    QHash<qsizetype, QHash<QString, qsizetype>> FKeyIndex;
};
