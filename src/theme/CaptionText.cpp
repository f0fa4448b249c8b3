/*
 * Copies a text code point by code point, leaving out surplus combining marks.
 */
#include "theme/CaptionText.h"

#include <algorithm>

QString LimitCaption(const QString& text) {
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), 2 * MaxCaptionCharacters));
    qsizetype characters = 0;
    int marks = 0; // in a row so far
    for (qsizetype i = 0; i < text.size() && characters < MaxCaptionCharacters;) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // A surrogate without its partner is taken as a single character.
        const qsizetype length = pair ? 2 : 1;
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode());
        // The count keeps rising through dropped marks until another character resets it; dropped
        // marks use up none of the character limit.
        marks = QChar::isMark(c) ? marks + 1 : 0;
        if (marks <= MaxMarksPerCharacter) {
            out += QStringView(text).sliced(i, length);
            ++characters;
        }
        i += length;
    }
    return out;
}
