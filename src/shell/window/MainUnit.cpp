/*
 * Builds the main window, connects its controls to the game and the shell, and takes it all down
 * again. The constructor wires input and menus first, reads the player settings, then creates the
 * history and replay pieces; FormCreate later loads the theme, which starts the first game.
 * Buttons and menu items often share a handler, while mouse events pass through Mouse before they
 * reach the form or Input. Closing runs through closeEvent, which may ask about layout edits, and
 * the destructor ends in FormDestroy, which shuts the game down.
 */
#include "shell/window/MainUnit.h"

#include "bggenerator/BGGeneratorUnit.h"
#include "platform/Delay.h"
#include "platform/TextTable.h"
#include "platform/Widgets.h"
#include "shell/input/GamepadInput.h"
#include "shell/screen/ShownWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSpinBox>

TMainForm::TMainForm(QWidget* parent) : QWidget(parent), TMainPieces(*this, *this) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Stakkato"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    WireComponents();
    // A default key map serves until FormCreate calls UseGameKeys again with StartPlayer.Keys,
    // which the next line reads.
    UseGameKeys(Input, *W.StartMI, TKeyMap());
    StartPlayer = ReadPlayerSettings();
    WireAccess();
    WireNotices();
    // Must exist before WireReplays, which sets hooks on Recorder straight away.
    Recorder = std::make_unique<THistoryRecorder>(Game, History); // every finished game is kept
    HistoryMenu = std::make_unique<THistoryItems>(*this, *W.StakkaPM, W.HelpMI, History);
    WireReplays();
    // Open menus and the tool items follow a language chosen at run time.
    connect(&TTexts::Current(), &TTexts::Changed, this, [this] {
        ApplyMenuTexts(W);
        Applier.ApplyStyleCaptions();
    });
    setFixedSize(Look.ClientWidthS, Look.ClientHeightS);
}

TMainForm::~TMainForm() {
    // Nothing that goes with the window's children may reach the game once it is gone.
    Hold->Stop();
    disconnect(W.StakkaPM, nullptr, this, nullptr);
    FormDestroy();
}

void TMainForm::WireComponents() {
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { W.StakkaPM->popup(mapToGlobal(p)); });
    Mouse.OnDown = [this](Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
        FormMouseDown(button, buttons, pos);
    };
    Mouse.OnMove = [this](Qt::MouseButtons buttons, QPoint pos) { FormMouseMove(buttons, pos); };
    Mouse.OnUp = [this](Qt::MouseButton button, QPoint pos) { Input.MouseUp(button, pos); };
    Mouse.OnWheel = [this](int angle) { Input.WheelAngle(angle); };
    // One lambda serves press, move and release: Mouse gets the whole event and can tell them
    // apart by its type.
    W.ImageBG->OnMouseDown = W.ImageBG->OnMouseMove =
        W.ImageBG->OnMouseUp = [this](QMouseEvent* e) { Mouse.Mouse(*e); };
    W.ImageBG->OnMouseWheel = [this](QWheelEvent* e) { Mouse.Wheel(*e); };

    Input.OnHotkey = [this](int key, Qt::KeyboardModifiers modifiers) { FormKey(key, modifiers); };
    WireFileMenus();
    Drop.OnLanguage = [this](const QString& file) { LoadLangFile(file); };
    Drop.OnTheme = [this](const QString& file) { return ReadIniFile(file); };
    WireSharing();
    const auto& b = W.Buttons;
    connect(b[StartB], &QToolButton::clicked, this, [this] { StartSBClick(); });
    connect(b[PauseB], &QToolButton::clicked, this, [this] { PauseSBClick(); });
    connect(b[UpB], &QToolButton::clicked, this, [this] { Input.RotateClick(); });
    connect(b[SpaceB], &QToolButton::clicked, this, [this] { Input.DropClick(); });
    for (TSpeedButton* arrow : {b[LeftB], b[RightB]}) {
        const int direction = arrow == b[LeftB] ? -1 : +1;
        connect(arrow, &TSpeedButton::MouseDown, this,
                [this, direction, arrow](Qt::MouseButton m, QPoint) {
                    if (m == Qt::LeftButton)
                        Input.ArrowPressed(direction);
                    // Outside the left-button test, so the layout drag hears of a press with any
                    // mouse button.
                    Editor.Drag().PressAfterOwner(arrow);
                });
        connect(arrow, &TSpeedButton::MouseUp, this, [this](Qt::MouseButton m, QPoint) {
            if (m == Qt::LeftButton)
                Input.ArrowReleased();
        });
    }
    // b is a reference, so capturing it by value copies the buttons themselves into the lambda,
    // which outlives this function.
    connect(b[DownB], &TSpeedButton::MouseDown, this, [this, b](Qt::MouseButton m, QPoint) {
        if (m == Qt::LeftButton)
            Input.DownPressed();
        Editor.Drag().PressAfterOwner(b[DownB]);
    });
    connect(b[DownB], &TSpeedButton::MouseUp, this, [this](Qt::MouseButton m, QPoint) {
        if (m == Qt::LeftButton)
            Input.DownReleased();
    });
    connect(b[MinimizeB], &QToolButton::clicked, this, [this] { MinimizeSBClick(); });
    // The button goes through CloseSBClick, which ignores a Ctrl-click because that moves the
    // button; the menu item below has no such double use and calls close() directly.
    connect(b[CloseB], &QToolButton::clicked, this, [this] { CloseSBClick(); });
    connect(b[MenuB], &QToolButton::clicked, this, [this] { MenuSBClick(); });
    // Every button and label can be selected and moved; the arrow and down buttons play
    // first and then hand their press on.
    for (TSpeedButton* button : b)
        Editor.Drag().EnableLayoutDrag(
            button, nullptr, button == b[LeftB] || button == b[RightB] || button == b[DownB]);
    for (TLabel* label : W.Captions)
        Editor.Drag().EnableLayoutDrag(label);
    for (TLabel* label : W.Values)
        Editor.Drag().EnableLayoutDrag(label);
    Editor.Drag().SetControl(b[StartB]);
    WireTools();

    connect(W.StartMI, &QAction::triggered, this, [this] { StartSBClick(); });
    connect(W.PauseMI, &QAction::triggered, this, [this] { PauseSBClick(); });
    // Levels count from 1 and the items from 0: level 1 is LevelMI[0], and the handler gets the
    // level, not the index.
    for (int level = 1; level <= LevelItemCount; ++level)
        connect(W.LevelMI[level - 1], &QAction::triggered, this,
                [this, level] { LevelMIClick(level); });
    connect(W.LandingShadowMI, &QAction::triggered, this, [this] { LandingShadowMIClick(); });
    connect(W.KeysMI, &QAction::triggered, this, [this] { KeysMIClick(); });
    connect(W.HelpMI, &QAction::triggered, this, [this] { RunHotkey(THotkey::ReadMe); });
    connect(W.FullScreenMI, &QAction::triggered, this, [this] { RunHotkey(THotkey::FullScreen); });
    connect(W.MIFigureGradient, &QAction::triggered, this, [this] { MIFigureGradientClick(); });
    connect(W.BGGeneratorMI, &QAction::triggered, this, [this] { BGGeneratorMIClick(); });
    connect(W.MinimizeMI, &QAction::triggered, this, [this] { MinimizeSBClick(); });
    connect(W.CloseMI, &QAction::triggered, this, [this] { close(); });
    // Qt sends valueChanged when code sets a different value too, not just when the player edits
    // the box.
    connect(W.FigureGradientSE, &QSpinBox::valueChanged, this,
            [this](int) { FigureGradientSEChange(); });
}

void TMainForm::AnimationDelay(int ms) {
    if (Watch && Watch->Quiet())
        return; // a seek plays on at once
    // The emptied row must be on screen before the pause.
    repaint();
    Sleep(ms);
}

// The cast is needed because the host's query is const while ShownWindow takes a window it may
// change; here it is just asked for its state.
bool TMainForm::IsMinimized() const {
    return ShownWindow(const_cast<TMainForm&>(*this)).isMinimized();
}

// setFixedSize can bring another resize event; the comparison ends that round, since by then the
// size matches Look.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The client size is fixed by the theme.
    if (width() != Look.ClientWidthS || height() != Look.ClientHeightS)
        setFixedSize(Look.ClientWidthS, Look.ClientHeightS);
}

bool TMainForm::MayLeaveLayout() {
    return Editor.MayLeave([this] { return Desktop->AskUnsavedLayout(DialogOwner(*this)); },
                           [this] { return Files.SaveThemeAs(); });
}

// Ending must be set before close(), which calls closeEvent before it returns. The result tells
// whether the window accepted the close.
bool TMainForm::CloseUnasked() {
    Ending = true;
    return close();
}

// With Ending set beforehand the first test fails and no question is asked. If the player refuses
// to leave and Ending is still false, the window stays open; if Ending turned true during the
// question, it closes in spite of the refusal.
void TMainForm::closeEvent(QCloseEvent* event) {
    // Ending is looked at again after the question: the process may have been told to end
    // while it was open.
    if (!Ending && !MayLeaveLayout() && !Ending) {
        event->ignore();
        return;
    }
    // Reached once the close is certain, so a refused close writes nothing. SaveBootFile itself
    // skips the score of a watched game.
    SaveBootFile();
    CloseBGGenerator(); // the program ends with this window
    event->accept();
}

// Destroyed makes a second call do nothing, so the shutdown runs once. Pads is released while the
// game is still up, and the view is cleared after the game has stopped.
void TMainForm::FormDestroy() {
    if (Destroyed)
        return;
    Destroyed = true;
    Pads.reset();
    Game.Shutdown();
    View.Clear();
}
