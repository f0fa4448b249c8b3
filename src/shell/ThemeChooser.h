#pragma once
// The "Themes" window: every theme of the Theme menu as a thumbnail of its window with its
// name, cell size and game type. The thumbnails come one by one from a zero timer (from the
// cache when it is up to date), so the window answers while they are made. Double-click,
// Enter or "Open" opens the chosen theme; Escape closes the window.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

// A theme as the chooser lists it.
struct TThemeEntry {
    QString File;
    QString Name; // the file name without ".ini"
    bool Readable = false;
    int CellSize = 0;
    int GameType = 0; // 0 full, 1 plain, 2 custom
};
TThemeEntry ReadThemeEntry(const QString& themeFile);

// The thumbnails' size: a theme's window is scaled to fit, keeping its aspect.
inline constexpr int ThumbnailWidth = 200;
inline constexpr int ThumbnailHeight = 160;
// A window image scaled down (smoothly) to a thumbnail.
QImage ScaleToThumbnail(const QImage& window);
// The plain picture of a theme whose thumbnail could not be made.
QImage PlaceholderThumbnail();

class TThemeChooser : public QDialog {
    Q_OBJECT
public:
    using TRenderer = std::function<QImage(const QString& themeFile)>;
    explicit TThemeChooser(QWidget* parent = nullptr);

    // Opens a theme; the window gives it the chosen file.
    std::function<void(const QString& themeFile)> OnOpen;
    // Draws a theme's window (the offscreen drawing by default; tests count the calls).
    void SetRenderer(TRenderer renderer) { Renderer = std::move(renderer); }

    // Lists `files` in their order, the one leading to `current` selected, and starts making
    // their thumbnails.
    void ShowThemes(const QStringList& files, const QString& current);
    // Opens the selected theme (closing this window first).
    void OpenSelected();

    const std::vector<TThemeEntry>& Entries() const { return FEntries; }
    QListWidget* List() const { return FList; }
    QPushButton* OpenButton() const { return FOpen; }
    // Each entry's thumbnail, placeholders until they are made.
    const std::vector<QImage>& Thumbnails() const { return FThumbnails; }
    bool ThumbnailsDone() const { return FNext >= FEntries.size(); }

private:
    // The window's texts and each theme's details line in the language in use.
    void ShowTexts();
    void MakeNextThumbnail();

    QListWidget* FList = nullptr;
    QPushButton* FOpen = nullptr;
    QPushButton* FClose = nullptr;
    TRenderer Renderer;
    std::vector<TThemeEntry> FEntries;
    std::vector<QImage> FThumbnails;
    std::size_t FNext = 0;
    QTimer FQueue;
};
