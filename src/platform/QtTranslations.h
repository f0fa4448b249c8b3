#pragma once
// Qt's own texts (the buttons and labels of the file, font, colour and message dialogs) in
// the language of a locale, from the distribution's Qt translations, and the application's
// locale with them.
#include <QString>

// Uses Qt's translations for `locale` ("de", "pt_BR", ...) and makes it the default locale.
// Empty: Qt's own English and the locale the program started with. A locale without a
// translation file (or without the translation package) leaves Qt's dialogs in English.
// Returns whether a translation file was loaded.
bool UseQtTranslations(const QString& locale);
// The locale last given to UseQtTranslations; empty at start.
QString QtTranslationsLocale();
