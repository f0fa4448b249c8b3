#pragma once
// Thumbnails of themes kept between runs: PNG files in the user's cache folder
// (~/.cache/Stakkato/thumbnails by default), one per theme file, named by a hash of the
// theme's absolute path. Each records the theme file's modification time and size (and the
// drawing's version) and counts only while they still match; a file that does not read as
// such a thumbnail is made anew. A cache file is outside input like any picture: its stamp is
// compared as bytes, and its pixels are decoded as every other picture is, without its text
// and within the allocation its size allows.
#include <QImage>
#include <QString>
#include <functional>

// The folder with a trailing "/"; empty when the system names no cache folder.
QString ThumbnailFolder();
// The cache file of a theme file (whether it exists or not); empty without a cache folder.
QString ThumbnailFile(const QString& themeFile);

// The stored thumbnail of the theme as it is now; a null image when there is none, it is out
// of date or it cannot be read.
QImage CachedThumbnail(const QString& themeFile);
// Stores `thumbnail` for the theme file as it is now (replacing the cache file in one step).
// False when it could not be written; the thumbnail is then simply made again next time.
bool StoreThumbnail(const QString& themeFile, const QImage& thumbnail);

// The stored thumbnail when it is up to date, else the one `make` gives (null: none), stored
// with the theme file's time and size from before it was made, so that a file changed
// meanwhile is made again next time.
QImage ThumbnailOf(const QString& themeFile, const std::function<QImage()>& make);
