#pragma once
// The main window: the one place that ties the game, its drawing, the theme and the shell
// together. Its definitions are split by subject over MainUnit*.cpp.
#include "game/Game.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "theme/DefaultLayout.h"
#include "theme/ThemeWindow.h"

#include <QActionGroup>
#include <QMenu>
#include <QSpinBox>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class TMemIniFile;

class TMainForm : public QWidget, public TGameHost {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: settings, command line (theme, language), theme, first game.
    void FormCreate(const QStringList& arguments);

    // --- The game ----------------------------------------------------------------------
    TGame Game;

    // --- TGameHost ---------------------------------------------------------------------
    void PaintField() override;
    void PaintNext() override;
    void OutStatistics() override;
    void SaveBootFile() override;
    void AnimationDelay(int ms) override;
    bool IsMinimized() const override;

    // --- Theme -------------------------------------------------------------------------
    void LoadIniFile(const QString& fileName);
    void LoadLangFile(const QString& fileName);
    // Starts a new instance with another theme (and the language in use) and closes this one.
    bool ReadIniFile(const QString& fileName);
    void LoadCaptions(const TMemIniFile& ini);
    void LoadPM(const TMemIniFile& ini);
    void LoadMenuW(QAction* item, const QString& key, const TMemIniFile& ini);
    TAppearance Look;
    TThemeWindow WindowLook;
    QString LoadedFile, LangFile, ExePath, IniPath, PicturesPath;

    // --- Drawing -----------------------------------------------------------------------
    void DrawField();
    void DrawNext();
    void DrawFigure();
    std::vector<TBitmap> PictureA;
    int LastPerson = 0;
    TBitmap FieldBM1, FieldBM2, NextBM1, NextBM2;
    std::unique_ptr<TBitmap> BackgroundBM;
    TBitmap ScreenBM; // the window surface in plain mode
    bool FieldBM2Ready = false;
    bool NextBM2Ready = false;

    // --- Player input ------------------------------------------------------------------
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void FormKey(int key, Qt::KeyboardModifiers modifiers);
    void StartSBClick();
    void PauseSBClick();
    void UpSBClick();
    void SpaceSBClick();
    void LeftSBMouseDown(TSpeedButton* sender);
    void LeftSBMouseUp();
    void DownSBMouseDown();
    void DownSBMouseUp();
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos);
    void FormMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void FormMouseUp(Qt::MouseButton button, QPoint pos);
    void FormClick();
    void FormMouseWheel(int delta);
    void LevelMIClick(int level);
    bool MouseOnField() const;
    bool PointOnField(QPoint p) const;
    void MIFigureGradientClick();
    void FigureGradientSEChange();

    bool FieldClick = false;
    int XMF = 0, YMF = 0;
    bool Mouse_Down = false;
    bool DropOK = false; // the dragged files include a usable one

    // --- Components --------------------------------------------------------------------
    TImage* ImageBG = nullptr;
    std::array<TSpeedButton*, ButtonCount> Buttons{};
    TSpeedButton *StartSB, *PauseSB, *UpSB, *LeftSB, *RightSB, *DownSB, *SpaceSB, *MinimizeSB,
        *CloseSB, *MenuSB;
    std::array<TLabel*, CaptionCount> Captions{};
    std::array<TLabel*, ValueCount> Values{};
    std::array<int, ValueCount> ValueFormat{}; // number format of each value, 0..9
    TLabel *ScoreTL, *LinesTL, *LevelTL, *LifeTL, *HighScoreTL, *NextTL, *NameTL;
    TLabel *ScoreVL, *LinesVL, *LevelVL, *LifeVL, *HighScoreVL;
    QMenu* StakkaPM = nullptr;
    QAction *StartMI, *PauseMI, *MIFigureGradient, *MinimizeMI, *CloseMI;
    QMenu* InitialLevelMI = nullptr;
    QMenu* StyleMI = nullptr;
    QMenu* ToolsMI = nullptr;
    QStringList StyleNamesSL;
    std::array<QAction*, 13> LevelMI{}; // L01MI .. L12MI, LXIIIMI
    QSpinBox* FigureGradientSE = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateComponents();
    void CreateMenu();
    void ApplyWindowLook();
    void PlaceControls();
    void PrepareScreen();
    void MarkActiveStyle();
    void BuildStyleMenu();
    void StyleClick(const QString& name);
    void BlitToScreen(const TBitmap& bitmap, int left, int top);
    void FormDestroy();

    bool Destroyed = false;
    int WheelRest = 0;
    bool ClickArmed = false;
};
