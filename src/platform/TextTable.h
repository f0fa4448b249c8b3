#pragma once
// The texts the player reads, in the language in use. Each layer declares its own table of
// keys (section, key, English text); one process-wide store holds the loaded language's texts
// and answers with the English text for any key the language lacks. Windows that are open
// when the language changes hear of it through Changed() and show their texts anew.
#include <QHash>
#include <QObject>
#include <QString>
#include <span>
#include <vector>

class TMemIniFile;

struct TTextKey {
    const char* Section;
    const char* Key;
    const char* English; // UTF-8; "%1", "%2" stand for the values put in
};
using TTextTable = std::span<const TTextKey>;

class TTexts : public QObject {
    Q_OBJECT
public:
    static TTexts& Current();

    // The text of a key: the language's own, or the English one.
    QString Text(const TTextKey& key) const;
    // Every key of `tables` from `ini`; a key the file lacks or leaves empty shows English.
    void Load(const TMemIniFile& ini, const std::vector<TTextTable>& tables);
    // English again, everywhere.
    void Reset();
    // Writes every key of `tables` with the text it shows now.
    void Save(TMemIniFile& ini, const std::vector<TTextTable>& tables) const;

signals:
    void Changed();

private:
    QHash<QString, QString> FTexts; // "section/key" in lower case -> text
};

// The row of `table` with this section and key; nullptr when there is none.
const TTextKey* FindTextKey(TTextTable table, const char* section, const char* key);
// The current text of a key of `table`. A key the table lacks is a fault of the caller: it
// shows as the key itself, so that it stands out.
QString TableText(TTextTable table, const char* section, const char* key);
