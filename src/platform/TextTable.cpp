/*
 * Looks texts up by a lower-case "section/key" and falls back to the English text on a miss. Load
 * and Reset finish changing the store before they emit Changed, so a directly connected slot
 * already reads the new texts.
 */
#include "platform/TextTable.h"

#include "platform/IniFile.h"

#include <cstring>

namespace {

// Section "Menu" with key "File" gives "menu/file", so keys that differ only in case share one
// entry.
QString StoreKey(const char* section, const char* key) {
    return (QString::fromLatin1(section) + u'/' + QString::fromLatin1(key)).toLower();
}

} // namespace

TTexts& TTexts::Current() {
    static TTexts texts;
    return texts;
}

QString TTexts::Text(const TTextKey& key) const {
    const auto it = FTexts.constFind(StoreKey(key.Section, key.Key));
    return it != FTexts.constEnd() ? *it : QString::fromUtf8(key.English);
}

void TTexts::Load(const TMemIniFile& ini, const std::vector<TTextTable>& tables) {
    // Without this, a key the new file lacks would keep the previous language's text.
    FTexts.clear();
    for (const TTextTable& table : tables)
        for (const TTextKey& key : table) {
            const QString text = ini.ReadString(QString::fromLatin1(key.Section),
                                                QString::fromLatin1(key.Key), QString());
            // A text of spaces alone counts as missing; a text that is kept goes in untrimmed.
            if (!text.trimmed().isEmpty())
                FTexts.insert(StoreKey(key.Section, key.Key), text);
        }
    emit Changed();
}

void TTexts::Reset() {
    FTexts.clear();
    emit Changed();
}

void TTexts::Save(TMemIniFile& ini, const std::vector<TTextTable>& tables) const {
    for (const TTextTable& table : tables)
        for (const TTextKey& key : table)
            ini.WriteString(QString::fromLatin1(key.Section), QString::fromLatin1(key.Key),
                            Text(key));
}

const TTextKey* FindTextKey(TTextTable table, const char* section, const char* key) {
    // The comparison is case-sensitive, unlike the store's keys.
    for (const TTextKey& k : table)
        if (std::strcmp(k.Key, key) == 0 && std::strcmp(k.Section, section) == 0)
            return &k;
    return nullptr;
}

QString TableText(TTextTable table, const char* section, const char* key) {
    const TTextKey* k = FindTextKey(table, section, key);
    Q_ASSERT_X(k, "TableText", key);
    return k ? TTexts::Current().Text(*k) : QString::fromLatin1(key);
}
