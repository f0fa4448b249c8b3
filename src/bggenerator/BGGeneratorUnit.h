#pragma once
// The background generator window: four tool bars of controls that are the settings of its
// layers, the picture at 1:1 in a scroll area, a status bar and a popup menu. The layers
// themselves are functions over bitmaps (Pipeline.h); the window feeds them its controls.
#include "bggenerator/BGSettings.h"
#include "platform/Bitmap.h"

#include <QFont>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class TCanvas;
class TColorPanel;
class TImage;

// What a new generator window takes from the main window.
struct BGGeneratorStart {
    int ClientWidth = 984, ClientHeight = 701;               // the main window's client size
    TColor Duotone1 = RGB(255, 128, 0), Duotone2 = clYellow; // its picture area's duotone
    // The theme's texture, already looked up (empty without a usable theme).
    QString TextureE, TransparencyE, ReliefE;
    // Starts the screen magnifier (the "Magnify" item); none leaves the item disabled.
    std::function<void()> Magnify;
    // Makes a saved picture the background of a theme (the "Use as background" command);
    // none leaves the command disabled.
    std::function<void(const QString& pictureFile)> UseAsBackground;
};

class TBGGeneratorForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBGGeneratorForm(const BGGeneratorStart& start);
    ~TBGGeneratorForm() override;

    // The controls as a settings record, and the record back into the controls.
    BGSettings Settings() const;
    void ShowSettings(const BGSettings& s);

    void RefreshBM();
    void RefreshGradient(int type);
    void BeginImageUpdate();
    void EndImageUpdate(bool whole);
    // Draws the text: target 0 the preview on the displayed copy (while the preview is on),
    // above 0 into the working picture. `redraw` shows a fresh copy of the picture first.
    void SetTextToCanvas(int target, bool redraw);
    // Measures the text with the canvas's font and centres it on the picture.
    void GetCenter(TCanvas& canvas);
    void PreviewTBClick(int target);
    void FontTBClick();
    void Image1MouseDown(Qt::MouseButton button, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);
    void Image1Click(QPoint pos);

    // The colour dialog; tests replace it so that nothing modal opens.
    std::function<std::optional<TColor>(TColor initial)> ChooseColor;
    // The file dialogs and messages, replaceable for the same reason. A dialog gives an
    // empty name when cancelled; the picture save dialog also gives its filter index (1-5).
    struct TSaveChoice {
        QString FileName;
        int FilterIndex = 1;
    };
    std::function<std::optional<TSaveChoice>()> ChooseSavePicture;
    std::function<QString()> ChooseOpenPicture, ChooseOpenIni, ChooseSaveIni;
    std::function<bool(const QString& fileName)> ConfirmReplace;
    std::function<void(const QString& message)> ShowError;
    std::function<std::optional<QFont>(const QFont& initial)> ChooseFont;

    // Picture files and the clipboard.
    void Save1TBClick();
    void CopyTBClick();
    void Open1TBClick();
    void Open3TBClick();
    void OpenToTBClick();
    void PasteTBClick();
    void PasteToTBClick();
    void MultTBClick();
    // Saves the picture into the player's background folder under a new name and hands it
    // to the main window, which makes a theme of it.
    void UseBgTBClick();
    // Enables the paste commands exactly while the clipboard offers a picture.
    void UpdatePasteCommands();
    // The working picture's size into the size edits, the picture shown, the text over it.
    void BitmapBGToImage();

    int GradientType = 0;
    // The font of the text layer (the font dialog's font); its colour is that of ColorTP.
    QFont FontDialog;

    // Settings files.
    void Open2TBClick();
    void Save2TBClick();

    // Controls, by their names.
    QToolBar *ToolBar1, *ToolBar2, *ToolBar3, *ToolBar4;
    QToolButton *Save1TB, *CopyTB, *UseBgTB, *Refresh1TB, *MultTB, *Border1TB, *Colors4TB, *Open1TB;
    QLineEdit *WidthE, *HeightE, *BorderE, *TransparencyE, *ReliefE, *TextureE;
    TColorPanel *ColorBP, *Color1P1, *Color2P1, *Color3P1, *Color4P1;
    QToolButton *Open2TB, *Save2TB, *Refresh2TB, *Colors3TB, *RadialTB, *LinearTB, *DoubleTB,
        *Border2TB;
    TColorPanel *Color1P2, *Color2P2, *Color3P2;
    QLineEdit *XE, *YE, *DirectionE, *Border2W1E, *Border2B1E, *Border2W2E, *Border2B2E,
        *Border2W3E, *Border2B3E, *Border2W4E, *Border2B4E, *SmoothnessE, *Border2B5E, *Border2B6E,
        *Border2B7E;
    QToolButton *EllipseTB, *StripTB, *GradientTB;
    QLineEdit *BrightnessEE, *WidthEE, *HeightEE, *XEE, *YEE, *AngleEE, *StripBrightnessE,
        *StripWidthE, *StripXE, *StripYE, *StripAngleE;
    TColorPanel *Color1P3, *Color2P3;
    QToolButton *Open3TB, *PasteTB, *OpenToTB, *PasteToTB, *PreviewTB, *FinishTB, *FontTB,
        *CenterTB;
    QLineEdit *XPasteToE, *YPasteToE, *TextE, *XTE, *YTE, *OrientationE, *ReliefTE, *BTE, *CWE,
        *ShadowE, *ShadowXE, *ShadowYE, *ShadowSE, *ShadowBE;
    TColorPanel *ColorTP, *CCP;
    QWidget* Panel1;
    QScrollArea* ScrollBox1;
    TImage* Image1;
    QLabel *StatusPanel0, *StatusPanel1;
    QMenu* PopupMenu1;
    QAction *Save1MI, *CopyMI, *UseBgMI, *Refresh1MI, *Open1MI, *Open2MI, *Save2MI, *Refresh2MI,
        *Open3MI, *PasteMI, *Magnify1;

    // Shows the window's title, tool tips and menu in the language in use.
    void ApplyTexts();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar1();
    void BuildToolBar2();
    void BuildToolBar3();
    void BuildToolBar4();
    void BuildPictureArea();
    void BuildPopupMenu(const BGGeneratorStart& start);
    void Connect();

    QToolButton* Button(QToolBar* bar, const QString& name, bool check, int tag = 0);
    QLineEdit* Edit(QToolBar* bar, const QString& name, const QString& text, int maxLength,
                    int tag = 0, bool right = true);
    TColorPanel* Panel(QToolBar* bar, const QString& name, TColor color);
    // Calls `handler` when Enter is pressed in any of the edits.
    void OnEnter(const std::vector<QLineEdit*>& edits, const std::function<void()>& handler);

    // Runs a layer over the current picture with the controls' values, writes them back and
    // shows the result.
    void PaintLayer(void (*layer)(BGSettings&, TBitmap&));
    void BitmapToImage();
    void SetBorder1();
    void ToggleLayer(QToolButton* button, void (*layer)(BGSettings&, TBitmap&));
    void EnterLayer(QToolButton* button);
    void PanelClick(TColorPanel* panel, int type);
    void PanelRightClick(TColorPanel* panel);
    void GradientTBClick();
    void ScrollBox1DblClick();
    void ConnectFiles();
    void ConnectText();
    // Writes the picture; a failure is shown with the system's reason.
    bool SavePictureOrTell(const QString& name, int filterIndex);

    std::vector<std::pair<QLineEdit*, QString BGSettings::*>> FEdits;
    std::vector<std::pair<QToolButton*, bool BGSettings::*>> FChecks;
    std::vector<std::pair<TColorPanel*, TColor BGSettings::*>> FPanels;
    int FUpdateDepth = 0;
    int FClientWidth, FClientHeight; // the main window's, for centring before a picture exists
    std::function<void(const QString&)> FUseAsBackground;
};

// The working picture; replaced by every refresh, freed with the window.
extern std::unique_ptr<TBitmap> BitmapBG;
// The window last created (not cleared when it is destroyed) and the number of live ones.
extern TBGGeneratorForm* BGGeneratorForm;
extern int BGGeneratorCount;
// The text layer's state, kept from one generator window to the next.
extern int TextRelief, ContourWidth, TextW, TextH, CenterX, CenterY;
extern bool MouseDown1;
extern int MouseDownX, MouseDownY;

// Opens the generator, or brings the open one back to the front, restored and on screen.
void ShowBGGenerator(const BGGeneratorStart& start);
// Closes the generator if it is open (the program ends with its main window).
void CloseBGGenerator();
