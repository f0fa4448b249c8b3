/*
 * Builds the main window with its buttons, labels and popup menu, and joins their signals to the
 * handlers that drive the game. The constructor makes the controls first and the menu second, then
 * fixes the window size from Look. Mouse events on the background image are passed to the window's
 * own handlers, so both surfaces behave alike. Activation changes are reported to the game until
 * FormDestroy sets Destroyed. Closing the window saves the high score; the destructor stops the
 * timers and lets the pictures go.
 */
#include "shell/MainUnit.h"

#include "platform/Delay.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QThread>

namespace {
// The order must agree with the button constants: entry i becomes Buttons[i] with tag i, and
// CreateComponents picks the named pointers by StartB, PauseB and so on.
const char* const ButtonNames[ButtonCount] = {"StartSB", "PauseSB", "UpSB",    "LeftSB",
                                              "RightSB", "DownSB",  "SpaceSB", "MinimizeSB",
                                              "CloseSB", "MenuSB"};
const char* const ButtonCaptions[ButtonCount] = {"Start", "Pause", "Up",       "Left",  "Right",
                                                 "Down",  "Space", "Minimize", "Close", "Menu"};
// The order is fixed by the indexes 0 to 6 that CreateComponents uses for ScoreTL to NameTL.
const char* const CaptionNames[CaptionCount] = {"ScoreTL",     "LinesTL", "LevelTL", "LifeTL",
                                                "HighScoreTL", "NextTL",  "NameTL"};
const char* const CaptionTexts[CaptionCount] = {"Score",     "Lines", "Level",   "Life",
                                                "HighScore", "Next",  "Stakkato"};
// Same order as the numbers in OutStatistics, which fills Values by index; a change in one place
// needs the other.
const char* const ValueNames[ValueCount] = {"ScoreVL", "LinesVL", "LevelVL", "LifeVL",
                                            "HighScoreVL"};
} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent), Game(*this) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Stakkato"));
    // Closing only hides the window; the object lives on until its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window itself must be able to hold the keyboard focus, or keyPressEvent would not see
    // the game keys.
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    CreateComponents();
    CreateMenu();
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { StakkaPM->popup(mapToGlobal(p)); });
    setFixedSize(Look.ClientWidthS, Look.ClientHeightS);
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::CreateComponents() {
    // Created first so that it lies beneath the controls, as Qt stacks later siblings on top.
    ImageBG = new TImage(this);
    ImageBG->setObjectName(QStringLiteral("ImageBG"));
    ImageBG->hide();
    // Leaves the context menu to the parent, so a right click on the picture opens the window's
    // popup menu.
    ImageBG->setContextMenuPolicy(Qt::NoContextMenu);
    // The events keep the image's own coordinates, which fit the window's as long as the image
    // sits at its top left corner.
    ImageBG->OnMouseDown = [this](QMouseEvent* e) { mousePressEvent(e); };
    ImageBG->OnMouseMove = [this](QMouseEvent* e) { mouseMoveEvent(e); };
    ImageBG->OnMouseUp = [this](QMouseEvent* e) { mouseReleaseEvent(e); };
    ImageBG->OnMouseWheel = [this](QWheelEvent* e) { wheelEvent(e); };

    QFont buttonFont(QStringLiteral("Tahoma"));
    buttonFont.setPointSize(8);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new TSpeedButton(QString::fromLatin1(ButtonNames[i]), i, this);
        b->setText(QString::fromLatin1(ButtonCaptions[i]));
        b->setFont(buttonFont);
        Buttons[i] = b;
    }
    StartSB = Buttons[StartB];
    PauseSB = Buttons[PauseB];
    UpSB = Buttons[UpB];
    LeftSB = Buttons[LeftB];
    RightSB = Buttons[RightB];
    DownSB = Buttons[DownB];
    SpaceSB = Buttons[SpaceB];
    MinimizeSB = Buttons[MinimizeB];
    CloseSB = Buttons[CloseB];
    MenuSB = Buttons[MenuB];
    MinimizeSB->hide();
    CloseSB->hide();
    MenuSB->hide();

    connect(StartSB, &QToolButton::clicked, this, [this] { StartSBClick(); });
    connect(PauseSB, &QToolButton::clicked, this, [this] { PauseSBClick(); });
    connect(UpSB, &QToolButton::clicked, this, [this] { UpSBClick(); });
    connect(SpaceSB, &QToolButton::clicked, this, [this] { SpaceSBClick(); });
    // The arrows and the Down button react to press and release instead of clicked, because their
    // action lasts while the button is held. The pointer is captured by value, as the loop
    // variable is gone when the signal comes.
    for (TSpeedButton* arrow : {LeftSB, RightSB}) {
        connect(arrow, &TSpeedButton::MouseDown, this, [this, arrow](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton)
                LeftSBMouseDown(arrow);
        });
        connect(arrow, &TSpeedButton::MouseUp, this, [this](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton)
                LeftSBMouseUp();
        });
    }
    connect(DownSB, &TSpeedButton::MouseDown, this, [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton)
            DownSBMouseDown();
    });
    connect(DownSB, &TSpeedButton::MouseUp, this, [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton)
            DownSBMouseUp();
    });
    connect(MinimizeSB, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(CloseSB, &QToolButton::clicked, this, [this] { close(); });
    connect(MenuSB, &QToolButton::clicked, this,
            [this] { StakkaPM->popup(MenuSB->mapToGlobal(MenuSB->rect().center())); });

    auto makeLabel = [this](const char* name, int tag, int pointSize, const QString& caption) {
        auto* label = new TLabel(QString::fromLatin1(name), tag, this);
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(pointSize);
        label->setFont(font);
        label->SetCaption(caption);
        return label;
    };
    for (int i = 0; i < CaptionCount; ++i)
        Captions[i] = makeLabel(CaptionNames[i], i, 12, QString::fromLatin1(CaptionTexts[i]));
    ScoreTL = Captions[0];
    LinesTL = Captions[1];
    LevelTL = Captions[2];
    LifeTL = Captions[3];
    HighScoreTL = Captions[4];
    NextTL = Captions[5];
    NameTL = Captions[6];
    HighScoreTL->hide();
    NameTL->hide();

    // The zeros are placeholders until OutStatistics writes the formatted numbers.
    for (int i = 0; i < ValueCount; ++i)
        Values[i] = makeLabel(ValueNames[i], i, 16, QStringLiteral("0"));
    ScoreVL = Values[0];
    LinesVL = Values[1];
    LevelVL = Values[2];
    LifeVL = Values[3];
    HighScoreVL = Values[4];
    HighScoreVL->hide();

    FigureGradientSE = new QSpinBox(this);
    FigureGradientSE->setObjectName(QStringLiteral("FigureGradientSE"));
    FigureGradientSE->setGeometry(0, 0, 51, 22);
    FigureGradientSE->setRange(0, 46);
    FigureGradientSE->setToolTip(QStringLiteral("Figure gradient"));
    // Tab does not lead into the box, so the keys stay with the game until the player clicks it;
    // MIFigureGradientClick returns the focus when the box is hidden.
    FigureGradientSE->setFocusPolicy(Qt::ClickFocus);
    FigureGradientSE->hide();
    // The signal also comes when code sets the value, as a theme load does; the handler ignores it
    // while the box is hidden or the value already stands in Look.
    connect(FigureGradientSE, &QSpinBox::valueChanged, this,
            [this](int) { FigureGradientSEChange(); });
}

void TMainForm::CreateMenu() {
    StakkaPM = new QMenu(this);
    StakkaPM->setObjectName(QStringLiteral("StakkaPM"));

    StartMI = StakkaPM->addAction(QStringLiteral("Start"));
    StartMI->setObjectName(QStringLiteral("StartMI"));
    StartMI->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(StartMI, &QAction::triggered, this, [this] { StartSBClick(); });

    PauseMI = StakkaPM->addAction(QStringLiteral("Pause"));
    PauseMI->setObjectName(QStringLiteral("PauseMI"));
    // Plain P is a game key in GameKeyOf; with Ctrl held, FormKeyDown would refuse it, so the two
    // do not clash.
    PauseMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PauseMI, &QAction::triggered, this, [this] { PauseSBClick(); });

    InitialLevelMI = StakkaPM->addMenu(QStringLiteral("Initial level"));
    InitialLevelMI->setObjectName(QStringLiteral("InitialLevelMI"));
    // The group is exclusive by default: checking one level unchecks the previous one, which
    // LevelMIClick relies on.
    auto* levels = new QActionGroup(this);
    for (int level = 1; level <= 13; ++level) {
        const QString caption = level == 13 ? QStringLiteral("XIII") : QString::number(level);
        QAction* item = InitialLevelMI->addAction(caption);
        // Numbers are padded to two digits: level 7 is named L07MI, level 12 L12MI, and level 13
        // LXIIIMI.
        item->setObjectName(level == 13 ? QStringLiteral("LXIIIMI")
                                        : QStringLiteral("L%1MI").arg(level, 2, 10, QChar(u'0')));
        item->setCheckable(true);
        item->setData(level);
        levels->addAction(item);
        connect(item, &QAction::triggered, this, [this, level] { LevelMIClick(level); });
        LevelMI[level - 1] = item;
    }

    StyleMI = StakkaPM->addMenu(QStringLiteral("Style"));
    StyleMI->setObjectName(QStringLiteral("StyleMI"));

    ToolsMI = StakkaPM->addMenu(QStringLiteral("Tools"));
    ToolsMI->setObjectName(QStringLiteral("ToolsMI"));
    MIFigureGradient = ToolsMI->addAction(QStringLiteral("Figure gradient"));
    MIFigureGradient->setObjectName(QStringLiteral("MIFigureGradient"));
    MIFigureGradient->setCheckable(true);
    MIFigureGradient->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Qt has already flipped the check mark when this runs; the handler then sets it again from
    // whether the spin box is visible.
    connect(MIFigureGradient, &QAction::triggered, this, [this] { MIFigureGradientClick(); });

    StakkaPM->addSeparator();
    MinimizeMI = StakkaPM->addAction(QStringLiteral("Minimize"));
    MinimizeMI->setObjectName(QStringLiteral("MinimizeMI"));
    connect(MinimizeMI, &QAction::triggered, this, [this] { showMinimized(); });
    CloseMI = StakkaPM->addAction(QStringLiteral("Close"));
    CloseMI->setObjectName(QStringLiteral("CloseMI"));
    connect(CloseMI, &QAction::triggered, this, [this] { close(); });

    // Each item keeps its plain text as its hint; theme and language files replace both.
    for (QAction* item : {StartMI, PauseMI, InitialLevelMI->menuAction(), StyleMI->menuAction(),
                          ToolsMI->menuAction(), MinimizeMI, CloseMI})
        item->setStatusTip(item->text());

    // Shortcuts belong to the window, so they are taken before the key handler even while the
    // menu is closed.
    addActions({StartMI, PauseMI, MIFigureGradient});
    for (QAction* a : {StartMI, PauseMI, MIFigureGradient})
        a->setShortcutContext(Qt::WindowShortcut);
}

// repaint() draws at once, while update() would only queue the drawing for the event loop.
void TMainForm::AnimationDelay(int ms) {
    // The emptied row must be on screen before the pause.
    repaint();
    Sleep(ms);
}

bool TMainForm::IsMinimized() const {
    return isMinimized();
}

// ActivationChange comes both on gaining and on losing activation, so isActiveWindow() tells
// which. After FormDestroy the game is no longer called.
void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !Destroyed)
        Game.WMNCActivate(isActiveWindow());
}

// setFixedSize can bring another resize event; the comparison ends that chain once the size
// matches Look.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The client size is fixed by the theme.
    if (width() != Look.ClientWidthS || height() != Look.ClientHeightS)
        setFixedSize(Look.ClientWidthS, Look.ClientHeightS);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    SaveBootFile();
    event->accept();
}

// Can run more than once: the flag is set first and later calls return. The timers are stopped
// before the pictures are released, so no later tick works with an emptied PictureA.
void TMainForm::FormDestroy() {
    if (Destroyed)
        return;
    Destroyed = true;
    Game.FallingT.SetEnabled(false);
    Game.PersonT.SetEnabled(false);
    Game.ShiftT.SetEnabled(false);
    PictureA.clear();
    BackgroundBM.reset();
}
