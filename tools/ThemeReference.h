#pragma once
// The reference of every theme key, as the player's guide prints it: built from the key table
// so that the guide cannot fall behind the reader.
#include <QString>
#include <QStringList>

// The reference text: one block per section (the ten button sections, the seven caption
// label sections and the five value label sections each share one block), keys that differ
// only in their numbers folded into one line, each with its kind, default, range and meaning.
// Fails (returns false and names them in `missing`) when a key has no description.
bool ThemeReferenceText(QString& text, QStringList& missing);

// The guide with its reference part (everything after the marker line) replaced by `reference`.
// False when the guide has no marker line.
bool ReplaceReference(const QString& guide, const QString& reference, QString& result);

inline const QString ReferenceMarker = QStringLiteral("THEME KEY REFERENCE");
