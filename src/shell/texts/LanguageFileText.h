#pragma once
// A whole language file made from the text table: every section and key in the table's
// order, UTF-8 with byte-order mark. The English file is made this way, and so are the
// files the tests make.
#include "platform/TextTable.h"

#include <QByteArray>
#include <functional>

// `text` gives each key's text; `locale` goes to "[Language] Locale" (left out when empty).
QByteArray LanguageFileText(const QString& comment, const QString& locale,
                            const std::function<QString(const TTextKey&)>& text);
// The English language file.
QByteArray EnglishLanguageFile();
