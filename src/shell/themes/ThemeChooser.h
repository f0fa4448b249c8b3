#pragma once
// The "Themes" window: every theme of the Theme menu as a thumbnail of its window with its
// name, cell size and game type. It shows at once with the names alone; a thread of its own
// reads the theme files and the cached thumbnails, and the window fills in a portion of them
// per turn of its event loop, drawing the thumbnails the cache lacks one per turn, so that the
// game's window goes on painting and playing meanwhile. The drawing stays on the window
// thread: it builds widgets and lends the theme's style palette and the shared random source,
// which belong to that thread. Double-click, Enter or "Open" opens the chosen theme; Escape
// closes the window.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QPushButton;
class TThemeScan;
struct TScannedTheme;

// A theme as the chooser lists it.
struct TThemeEntry {
    QString File;
    QString Name; // the file name without ".ini" (an installed package's: its folder's)
    bool Readable = false;
    int CellSize = 0;
    int GameType = 0; // 0 full, 1 plain, 2 custom
};
// Reads the entry of a theme file (safe on any thread: it measures no fonts and asks nothing of
// the application); `exePath` is the program's data folder.
TThemeEntry ReadThemeEntry(const QString& themeFile, const QString& exePath);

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
    ~TThemeChooser() override; // stops the reading of the theme files

    // Opens a theme; the window gives it the chosen file.
    std::function<void(const QString& themeFile)> OnOpen;
    // "Install...": a theme package to install among the player's themes.
    std::function<void()> OnInstall;
    // "Share...": the theme in use into a package.
    std::function<void()> OnShare;
    // Draws a theme's window (the offscreen drawing by default; tests count the calls).
    void SetRenderer(TRenderer renderer) { Renderer = std::move(renderer); }

    // Lists `files` by name in their order, the one leading to `current` selected, and starts
    // reading them and making their thumbnails.
    void ShowThemes(const QStringList& files, const QString& current);
    // Opens the selected theme (closing this window first).
    void OpenSelected();

    // Each file's entry: its name at once, the rest once it is read.
    const std::vector<TThemeEntry>& Entries() const { return FEntries; }
    QListWidget* List() const { return FList; }
    QPushButton* OpenButton() const { return FOpen; }
    QPushButton* InstallButton() const { return FInstall; }
    QPushButton* ShareButton() const { return FShare; }
    // Each entry's thumbnail, placeholders until they are made.
    const std::vector<QImage>& Thumbnails() const { return FThumbnails; }
    // Whether every file was read and entered.
    bool EntriesDone() const { return FEntriesRead >= FEntries.size(); }
    bool ThumbnailsDone() const { return EntriesDone() && FNextDrawn >= FToDraw.size(); }

signals:
    // Every entry and thumbnail is in place.
    void Filled();

private:
    // The window's texts and each theme's details line in the language in use.
    void ShowTexts();
    // One turn: the entries read meanwhile (a portion), and one thumbnail drawn.
    void FillIn();
    void Enter(const TScannedTheme& scanned);
    void DrawNextThumbnail();
    void SetThumbnail(std::size_t index, const QImage& thumbnail);
    void SelectRow(int row);

    QListWidget* FList = nullptr;
    QPushButton* FOpen = nullptr;
    QPushButton* FClose = nullptr;
    QPushButton* FInstall = nullptr;
    QPushButton* FShare = nullptr;
    TRenderer Renderer;
    std::vector<TThemeEntry> FEntries;
    std::vector<QImage> FThumbnails;
    std::vector<bool> FRead; // whether each entry was read
    QImage FPlaceholder;
    std::size_t FEntriesRead = 0;
    std::vector<std::size_t> FToDraw; // readable entries without a cached thumbnail, in order
    std::size_t FNextDrawn = 0;       // in FToDraw
    // No file matched the theme in use by name: the reading may find it behind a link, and
    // selects it unless the player chose another row first.
    bool FCurrentPending = false;
    bool FSelecting = false;
    bool FFilled = false; // Filled was sent for this list
    std::unique_ptr<TThemeScan> FScan;
    QTimer FQueue;
};
