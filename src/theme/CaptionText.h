#pragma once
// Captions and menu texts as the program takes them from theme and language files. Laying out
// text costs time in its length and far more in marks stacked on one character: a caption of
// half a million combining marks held up the first window for seconds. Real captions are a few
// words, and no script stacks more than a handful of marks on a letter.
#include <QString>

// Characters (code points) a caption or menu text keeps at most.
inline constexpr qsizetype MaxCaptionCharacters = 1000;
// Combining marks kept in a row after one character (or at the start of the text).
inline constexpr int MaxMarksPerCharacter = 8;

// `text` up to MaxCaptionCharacters characters, without the marks beyond MaxMarksPerCharacter
// in a row. Text within both limits comes back unchanged, and a character is never split.
QString LimitCaption(const QString& text);
