#pragma once
// What each theme key does, in words for theme makers. `group` is a section name, or
// "Button", "Text" or "Value" for the sections of the buttons and labels; `pattern` is the key
// with each number written as "#". Empty when the key has no description yet.
#include <QString>

QString ThemeKeyNote(const QString& group, const QString& pattern);
