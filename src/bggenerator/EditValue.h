#pragma once
// The one rule by which the generator reads its numeric edits: the text as a decimal integer,
// a default when it is not one, then clamped into a closed range. Most edits are written back
// so that the user sees the value that was used.
#include <QString>

// The value of `text`: `def` when the text is not a decimal integer, then clamped to lo..hi.
int EditValue(const QString& text, int def, int lo, int hi);

// As EditValue, and the text becomes the value used ("%i").
int ReadEdit(QString& text, int def, int lo, int hi);
