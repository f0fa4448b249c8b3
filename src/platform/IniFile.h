#pragma once
// An INI file held in memory: read once at construction, changed in memory, written back
// with UpdateFile. Sections and keys are matched without regard to case; their order, and
// everything this object does not change (other sections, comments, blank lines), survives
// a write. Reading detects a UTF-8 or UTF-16 byte-order mark and falls back to Windows-1252;
// writing always produces UTF-8 with a byte-order mark and replaces the file atomically.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TMemIniFile {
public:
    // Files larger than this are not read at all: the object starts empty.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    explicit TMemIniFile(const QString& fileName);

    const QString& FileName() const { return FFileName; }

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

    // Writes the whole file. False when it could not be written; the old file is then left
    // as it was.
    bool UpdateFile() const;

    // The text parsers behind ReadInteger/ReadInt64, for callers that hold a value already.
    static bool ParseInt32(const QString& text, int& value);
    static bool ParseInt64(const QString& text, qint64& value);
    // Decodes file contents by byte-order mark (Windows-1252 without one).
    static QString DecodeText(const QByteArray& bytes);

private:
    struct TLine {
        QString Raw;   // the line as read, or as it will be written
        QString Key;   // empty for comments, blank lines and lines without "="
        QString Value; // trimmed
    };
    struct TSection {
        QString Name;
        bool HasHeader = true; // false for the lines before the first section
        QList<TLine> Lines;
        QHash<QString, qsizetype> KeyIndex; // case-folded key -> first line holding it
    };

    void Parse(const QString& text);
    const TLine* FindLine(const QString& section, const QString& key) const;
    TSection* FindSection(const QString& section);
    const TSection* FindSection(const QString& section) const;
    static void IndexKeys(TSection& s);
    void IndexSections();

    QString FFileName;
    QList<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; // case-folded name -> first section of that name
};
