#pragma once
// The generator's settings file: one section of an INI file holding every setting of the
// window's controls, so a composition can be saved and loaded again. Other sections and keys
// of the file are kept when it is written.
#include "bggenerator/BGSettings.h"

#include <QStringList>

class TMemIniFile;

// "BGGenerator", the section the settings live in.
QString GeneratorSection();
// The keys in the order they are written and read.
QStringList GeneratorKeys();

// Font sizes in points a file may set; others are ignored (a huge font would be drawn many
// times over the whole picture for the shadow).
constexpr int MinFontSize = 1, MaxFontSize = 500;

// Reads every key into `s`. A missing or unusable value leaves its setting as it was: numbers
// that are no integers, colours outside 0..0xFFFFFF, font sizes outside the limits. Texts are
// taken unchecked; their numbers are checked when a layer uses them.
void ReadGeneratorIni(const TMemIniFile& ini, BGSettings& s);
// Writes every key, replacing those that exist and adding the others at the section's end.
void WriteGeneratorIni(TMemIniFile& ini, const BGSettings& s);
