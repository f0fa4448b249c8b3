#pragma once
// The main window: the one place that ties the game, its drawing, the theme and the shell
// together. The work is done by its pieces (MainPieces.h), which the window builds and wires.
// The window keeps the operations under the names the rules use; most are one call into the
// piece that owns the logic.
#include "shell/keys/Hotkeys.h"
#include "shell/window/MainPieces.h"

#include <QWidget>
#include <functional>

// The pieces are a base, built after the window's widget and before its handlers run; the
// window's files name them directly.
class TMainForm : public QWidget, private TGameHost, private TMainPieces {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: settings, command line (theme, language, seed), theme, first game.
    void FormCreate(const QStringList& arguments);

    using TMainPieces::Game;
    TMainPieces& Pieces() { return *this; }

    // --- Theme and language ------------------------------------------------------------
    void LoadIniFile(const QString& fileName);
    void LoadLangFile(const QString& fileName);
    // Writes the captions and menu texts into a language file (other keys in it stay). A
    // file that cannot be read or written is left whole and the user is told; returns
    // whether it was written.
    bool SaveLangFile(const QString& fileName);
    // Starts a new instance with another theme (and the language in use) and closes this one.
    bool ReadIniFile(const QString& fileName);
    // Closes without asking about unsaved layout edits, as when the process is told to end.
    bool CloseUnasked();
    // The Themes window (popup menu, Ctrl+Shift+O): the Theme menu's themes with thumbnails.
    void ChooserMIClick();
    // Writes the current look of the window into a theme file (its other sections stay). A
    // file that cannot be read or written is left whole and the user is told; returns
    // whether it was written. The running window and the theme in use do not change.
    bool SaveIniFile(const QString& fileName,
                     const std::function<void(TThemeValues&)>& change = {});
    void SaveBootFile() override;

    // --- Drawing -----------------------------------------------------------------------
    void PaintField() override;
    void PaintNext() override;
    void OutStatistics() override;
    void DrawFigure();

    // --- Player input (the rules' handler names) ---------------------------------------
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void FormKey(int key, Qt::KeyboardModifiers modifiers);
    void StartSBClick();
    void PauseSBClick();
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos);
    void FormMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void LevelMIClick(int level);
    // The landing shadow switched (popup menu, Shift+G) and remembered in the settings file.
    void LandingShadowMIClick();
    // The Keys dialog (popup menu, Ctrl+K); the keys it gives are used and remembered.
    void KeysMIClick();
    void MIFigureGradientClick();
    // Opens the background generator with this window's size and the theme's texture.
    void BGGeneratorMIClick();
    // The generator's "Use as background": a copy of the theme with that picture, offered.
    void UseGeneratedBackground(const QString& pictureFile);
    void FigureGradientSEChange();
    // The next (+1) or previous (-1) visual style, wrapping around.
    void SetStyle(int step);
    // The font-name list under the selected control (shown, or hidden when it was shown).
    void ShowListBox();
    void ShowFontDialog();
    // The Tools menu: its file items enabled by what exists, and their commands.
    void ToolsMIClick();
    void AppClick(QAction* item);
    void RestartMIClick();
    void PathMIClick();
    void MinimizeSBClick();
    void CloseSBClick();
    void MenuSBClick();

    // --- Notices ------------------------------------------------------------------------
    // The hint of the very first start, over the field until the first key.
    void ShowFirstStartHint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // TGameHost
    void AnimationDelay(int ms) override;
    bool IsMinimized() const override;
    void WireNotices();
    void WireAccess();
    void WireReplays();

    void WireComponents();
    void WireTools();
    void RunHotkey(THotkey command);
    void StyleClick(const QString& name);
    // Whether unsaved layout edits may be left behind (asks the player when there are some).
    bool MayLeaveLayout();
    void WireFileMenus();
    void WireSharing();
    // Installs a theme package (command line, Open, drop, "Install..."), offering to start it.
    bool OpenThemePackage(const QString& file);
    void FormDestroy();

    bool Destroyed = false;
    bool Ending = false; // closing without questions: the process ends or another took over
};
