/*
 * Builds a language file as one string in memory, walking the text tables in order and asking a
 * callback for each text; the English file passes the table's own wording.
 */
#include "shell/texts/LanguageFileText.h"

#include "shell/texts/ShellTexts.h"

QByteArray LanguageFileText(const QString& comment, const QString& locale,
                            const std::function<QString(const TTextKey&)>& text) {
    QString out = QStringLiteral("; ") + comment + u'\n';
    if (!locale.isEmpty())
        out += QStringLiteral("\n[Language]\nLocale=") + locale + u'\n';
    // Declared outside both loops, so a table that starts with the section the previous one ended
    // on continues it without a second header.
    const char* section = nullptr;
    for (const TTextTable& table : AllTextTables())
        for (const TTextKey& key : table) {
            if (!section || qstrcmp(section, key.Section) != 0) {
                section = key.Section;
                out += QStringLiteral("\n[") + QString::fromLatin1(section) + QStringLiteral("]\n");
            }
            out += QString::fromLatin1(key.Key) + u'=' + text(key) + u'\n';
        }
    // The three bytes are the UTF-8 byte-order mark, and must come first.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QByteArray EnglishLanguageFile() {
    return LanguageFileText(
        QStringLiteral("Stakkato in English: every text of the program, made "
                       "from its text table (the english_language_file target)."),
        QStringLiteral("en"), [](const TTextKey& key) { return QString::fromUtf8(key.English); });
}
