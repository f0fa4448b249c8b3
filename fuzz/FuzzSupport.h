#pragma once
// What the fuzz targets share: an application object and a scratch folder for the files the
// code under test reads by name.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Creates the offscreen application once (image plugins and timers need one).
void EnsureFuzzApp();
// The same with widgets, for targets that read files into the main window. A target calls
// only one of the two.
void EnsureFuzzWidgetApp();

// Points the settings file at the scratch folder, so that what the window stores on its way
// never touches the real one.
void UseScratchSettings();

// A path named `fileName` in a temporary folder that lives as long as the process.
QString FuzzPath(const QString& fileName);

// Replaces the file at `path` with `bytes`; aborts when the scratch folder is unusable, since
// every later input would then test nothing.
void WriteFuzzFile(const QString& path, const QByteArray& bytes);

inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
