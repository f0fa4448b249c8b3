// The generator window's tool bars, picture area, status bar and popup menu, in the order
// and with the design values of the controls (their texts come from the text table).
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "bggenerator/GeneratorIcons.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a bar that stays where it is put: it can be neither dragged nor floated. The context menu
// is prevented as well, since the main window's own menu there would let the player hide bars.
QToolBar* NewBar(QMainWindow* window, const QString& name) {
    auto* bar = new QToolBar(name, window);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

} // namespace

// The name does double duty: it is the object name and, without its last two characters, the
// icon's name, so "Save1TB" asks for the icon "Save1". A name with another ending would lose two
// letters of its icon name. The Tag property lets a handler shared by several buttons tell them
// apart.
QToolButton* TBGGeneratorForm::Button(QToolBar* bar, const QString& name, bool check, int tag) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setCheckable(check);
    b->setProperty("Tag", tag);
    QString iconName = name;
    iconName.chop(2); // "TB"
    b->setIcon(GeneratorIcon(iconName));
    bar->addWidget(b);
    return b;
}

// Makes an edit sized for numbers. Numbers are aligned right; pass right as false for free text,
// which then keeps the line edit's default alignment on the left.
QLineEdit* TBGGeneratorForm::Edit(QToolBar* bar, const QString& name, const QString& text,
                                  int maxLength, int tag, bool right) {
    auto* e = new QLineEdit(text, bar);
    e->setObjectName(name);
    // A starting text longer than this would be cut, so the limit must cover the default value
    // too: "-128" needs at least 4.
    e->setMaxLength(maxLength);
    e->setProperty("Tag", tag);
    if (right)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the longest number the edit takes, and a little more.
    const int chars = std::min(maxLength, 6);
    // The digit 8 stands for a typical wide digit. A limit of 5 gives the width of "88888" plus 12
    // pixels; limits above 6 are treated as 6, so long text edits must set their own width
    // afterwards.
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QString(chars, QChar('8'))) + 12);
    bar->addWidget(e);
    return e;
}

TColorPanel* TBGGeneratorForm::Panel(QToolBar* bar, const QString& name, TColor color) {
    auto* p = new TColorPanel(name, color, bar);
    bar->addWidget(p);
    return p;
}

// The first row: saving, size, border, the four-colour set and the texture. The controls appear in
// the order they are added, so moving a line moves its control. The bar must exist before
// BuildPopupMenu runs, which uses UseBgTB.
void TBGGeneratorForm::BuildToolBar1() {
    QToolBar* b = ToolBar1 = NewBar(this, QStringLiteral("ToolBar1"));
    Save1TB = Button(b, QStringLiteral("Save1TB"), false);
    CopyTB = Button(b, QStringLiteral("CopyTB"), false);
    UseBgTB = Button(b, QStringLiteral("UseBgTB"), false);
    b->addSeparator();
    // Tag 0 here and tag 1 on Refresh2TB; the menu items Refresh1MI and Refresh2MI carry the same
    // numbers, so keep the pairs equal.
    Refresh1TB = Button(b, QStringLiteral("Refresh1TB"), false, 0);
    // The size edits start blank; BitmapBGToImage, for one, fills them from the picture's real
    // size.
    WidthE = Edit(b, QStringLiteral("WidthE"), {}, 5);
    HeightE = Edit(b, QStringLiteral("HeightE"), {}, 5);
    MultTB = Button(b, QStringLiteral("MultTB"), false);
    b->addSeparator();
    Border1TB = Button(b, QStringLiteral("Border1TB"), true);
    ColorBP = Panel(b, QStringLiteral("ColorBP"), clBlack);
    BorderE = Edit(b, QStringLiteral("BorderE"), QStringLiteral("1"), 3);
    b->addSeparator();
    Color1P1 = Panel(b, QStringLiteral("Color1P1"), RGB(0, 192, 0));
    Color2P1 = Panel(b, QStringLiteral("Color2P1"), clYellow);
    Color3P1 = Panel(b, QStringLiteral("Color3P1"), clYellow);
    Color4P1 = Panel(b, QStringLiteral("Color4P1"), clRed);
    Colors4TB = Button(b, QStringLiteral("Colors4TB"), true);
    b->addSeparator();
    Open1TB = Button(b, QStringLiteral("Open1TB"), false);
    TransparencyE = Edit(b, QStringLiteral("TransparencyE"), {}, 4);
    ReliefE = Edit(b, QStringLiteral("ReliefE"), {}, 2);
    // Holds a file path, so the limit is the largest a line edit allows by default and the text is
    // aligned left.
    TextureE = Edit(b, QStringLiteral("TextureE"), {}, 32767, 0, false);
    // Edit would leave room for only six digits here, far too little for a path.
    TextureE->setFixedWidth(260);
    addToolBar(Qt::TopToolBarArea, b);
}

// The second row: the settings file commands, the three-colour gradient with its shape, and the
// second border. The texts given here are the values the window starts with.
void TBGGeneratorForm::BuildToolBar2() {
    QToolBar* b = ToolBar2 = NewBar(this, QStringLiteral("ToolBar2"));
    Open2TB = Button(b, QStringLiteral("Open2TB"), false);
    Save2TB = Button(b, QStringLiteral("Save2TB"), false);
    b->addSeparator();
    Refresh2TB = Button(b, QStringLiteral("Refresh2TB"), false, 1);
    Color1P2 = Panel(b, QStringLiteral("Color1P2"), clYellow);
    Color2P2 = Panel(b, QStringLiteral("Color2P2"), clRed);
    Color3P2 = Panel(b, QStringLiteral("Color3P2"), clMaroon);
    Colors3TB = Button(b, QStringLiteral("Colors3TB"), true);
    // The starting state is three colours and a radial gradient. setChecked does not emit clicked,
    // so no click handler runs while the window is still being built.
    Colors3TB->setChecked(true);
    b->addSeparator();
    RadialTB = Button(b, QStringLiteral("RadialTB"), true);
    RadialTB->setChecked(true);
    // These two edits carry tag 0, while DirectionE and the border edits below carry 1. The tag is
    // part of the control's set-up, so keep it when moving or copying a line.
    XE = Edit(b, QStringLiteral("XE"), QStringLiteral("50"), 5, 0);
    YE = Edit(b, QStringLiteral("YE"), QStringLiteral("50"), 5, 0);
    LinearTB = Button(b, QStringLiteral("LinearTB"), true);
    DoubleTB = Button(b, QStringLiteral("DoubleTB"), true);
    DirectionE = Edit(b, QStringLiteral("DirectionE"), QStringLiteral("0"), 2, 1);
    b->addSeparator();
    Border2TB = Button(b, QStringLiteral("Border2TB"), true);
    // Shortens the long run of border edits: tag 1 throughout and 5 characters unless told
    // otherwise, which leaves room for a sign, as in "-128". SmoothnessE alone narrows it to 3.
    const auto e = [&](const char* name, const char* text, int max = 5) {
        return Edit(b, QLatin1String(name), QLatin1String(text), max, 1);
    };
    Border2W1E = e("Border2W1E", "5");
    Border2B1E = e("Border2B1E", "64");
    Border2W2E = e("Border2W2E", "5");
    Border2B2E = e("Border2B2E", "128");
    Border2W3E = e("Border2W3E", "5");
    Border2B3E = e("Border2B3E", "-64");
    Border2W4E = e("Border2W4E", "5");
    Border2B4E = e("Border2B4E", "-128");
    SmoothnessE = e("SmoothnessE", "5", 3);
    Border2B5E = e("Border2B5E", "0");
    Border2B6E = e("Border2B6E", "0");
    Border2B7E = e("Border2B7E", "0");
    // The break has to come before the bar is added; it starts a new row, and without it the bar
    // would share the row of the bar before.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

// The third row: the ellipse, the strip and a two-colour gradient. Here the edits share one limit
// and one tag, so the helper takes neither.
void TBGGeneratorForm::BuildToolBar3() {
    QToolBar* b = ToolBar3 = NewBar(this, QStringLiteral("ToolBar3"));
    const auto e = [&](const char* name, const char* text) {
        return Edit(b, QLatin1String(name), QLatin1String(text), 5, 1);
    };
    EllipseTB = Button(b, QStringLiteral("EllipseTB"), true);
    BrightnessEE = e("BrightnessEE", "64");
    // Size and position start blank, whereas the brightness and the angle have starting values;
    // the strip's edits below follow the same pattern.
    WidthEE = e("WidthEE", "");
    HeightEE = e("HeightEE", "");
    XEE = e("XEE", "");
    YEE = e("YEE", "");
    AngleEE = e("AngleEE", "45");
    b->addSeparator();
    StripTB = Button(b, QStringLiteral("StripTB"), true);
    StripBrightnessE = e("StripBrightnessE", "64");
    StripWidthE = e("StripWidthE", "");
    StripXE = e("StripXE", "");
    StripYE = e("StripYE", "");
    StripAngleE = e("StripAngleE", "45");
    b->addSeparator();
    Color1P3 = Panel(b, QStringLiteral("Color1P3"), RGB(255, 128, 0));
    Color2P3 = Panel(b, QStringLiteral("Color2P3"), clYellow);
    // Not checkable, unlike EllipseTB and StripTB: it is a command, not a state that stays on.
    GradientTB = Button(b, QStringLiteral("GradientTB"), false);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

// The text layer and placing pictures come with the picture import and the text layer;
// until then their controls are shown but disabled.
void TBGGeneratorForm::BuildToolBar4() {
    QToolBar* b = ToolBar4 = NewBar(this, QStringLiteral("ToolBar4"));
    // Here the tag defaults to 0, not to 1 as in the helpers of the second and third bars, so an
    // edit that needs tag 1 must also spell out its limit, as ReliefTE does.
    const auto e = [&](const char* name, const char* text, int max = 5, int tag = 0,
                       bool right = true) {
        return Edit(b, QLatin1String(name), QLatin1String(text), max, tag, right);
    };
    Open3TB = Button(b, QStringLiteral("Open3TB"), false);
    PasteTB = Button(b, QStringLiteral("PasteTB"), false);
    b->addSeparator();
    // Both position edits are read by OpenToTBClick and PasteToTBClick. Their 5 characters hold
    // the lowest value allowed there, "-3840".
    XPasteToE = e("XPasteToE", "0", 5, 0, false);
    YPasteToE = e("YPasteToE", "0", 5, 0, false);
    OpenToTB = Button(b, QStringLiteral("OpenToTB"), false);
    PasteToTB = Button(b, QStringLiteral("PasteToTB"), false);
    b->addSeparator();
    TextE = e("TextE", "Start", 255, 0, false);
    // The text may have 255 characters, but Edit sizes for six at most, so the width is set by
    // hand.
    TextE->setFixedWidth(140);
    // PreviewTB stays pressed and has tag 0; FinishTB is a plain button with tag 1.
    PreviewTB = Button(b, QStringLiteral("PreviewTB"), true, 0);
    FinishTB = Button(b, QStringLiteral("FinishTB"), false, 1);
    FontTB = Button(b, QStringLiteral("FontTB"), false);
    ColorTP = Panel(b, QStringLiteral("ColorTP"), clWhite);
    XTE = e("XTE", "");
    YTE = e("YTE", "");
    OrientationE = e("OrientationE", "0");
    CenterTB = Button(b, QStringLiteral("CenterTB"), true, 0);
    b->addSeparator();
    ReliefTE = e("ReliefTE", "0", 2, 1);
    BTE = e("BTE", "64");
    CWE = e("CWE", "1", 2, 1);
    CCP = Panel(b, QStringLiteral("CCP"), clBlack);
    b->addSeparator();
    ShadowE = e("ShadowE", "64");
    ShadowXE = e("ShadowXE", "2", 3);
    ShadowYE = e("ShadowYE", "2", 3);
    ShadowSE = e("ShadowSE", "1", 2, 1);
    ShadowBE = e("ShadowBE", "1", 2, 1);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

// Stacks the central widget, a scroll area and the image inside each other, then adds two status
// fields. The image has to exist before it is given to the scroll area and before the event filter
// is installed on it.
void TBGGeneratorForm::BuildPictureArea() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // A picture smaller than the area sits in the top left corner instead of the middle.
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The image keeps its own size and the area scrolls over it; if resizable, the area would
    // stretch the image widget to fit the window.
    ScrollBox1->setWidgetResizable(false);
    Image1 = new TImage(ScrollBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    layout->addWidget(ScrollBox1);
    setCentralWidget(Panel1);
    // The filter goes on both widgets because mouse events over the picture reach Image1 first,
    // while those on the empty space around it go to the viewport.
    ScrollBox1->viewport()->installEventFilter(this);
    Image1->installEventFilter(this);

    StatusPanel0 = new QLabel(this);
    // Fixed widths keep the second field from shifting when the text in the first changes length.
    StatusPanel0->setFixedWidth(80);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setFixedWidth(90);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
}

// Builds the menu and switches off the commands the caller gave no function for. It needs the
// first tool bar, whose UseBgTB it sets, and must run before ConnectFiles, which ties the actions
// made here to the handlers.
void TBGGeneratorForm::BuildPopupMenu(const BGGeneratorStart& start) {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The captions come from the text table (ApplyTexts).
    const auto item = [&](const char* name, const QKeySequence& key) {
        QAction* a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // shortcuts act while the window is active
        return a;
    };
    Save1MI = item("Save1MI", QKeySequence(Qt::CTRL | Qt::Key_S));
    CopyMI = item("CopyMI", QKeySequence(Qt::CTRL | Qt::Key_C));
    UseBgMI = item("UseBgMI", QKeySequence(Qt::CTRL | Qt::Key_B));
    Refresh1MI = item("Refresh1MI", QKeySequence(Qt::CTRL | Qt::Key_R));
    Open1MI = item("Open1MI", QKeySequence(Qt::CTRL | Qt::Key_O));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Shift with a letter is also how a capital is typed. A focused line edit claims such keys
    // before shortcuts are tried, so a capital O in TextE is typed and opens no dialog. The same
    // goes for Ctrl+C and Ctrl+V, which act on the edit's text while it has the focus.
    Open2MI = item("Open2MI", QKeySequence(Qt::SHIFT | Qt::Key_O));
    Save2MI = item("Save2MI", QKeySequence(Qt::SHIFT | Qt::Key_S));
    Refresh2MI = item("Refresh2MI", QKeySequence(Qt::SHIFT | Qt::Key_R));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Open3MI = item("Open3MI", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
    PasteMI = item("PasteMI", QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Magnify1 = item("Magnify1", QKeySequence());
    // The same tags as on Refresh1TB and Refresh2TB, so a button and its menu item look alike to a
    // shared handler.
    Refresh1MI->setProperty("Tag", 0);
    Refresh2MI->setProperty("Tag", 1);
    // An empty function object converts to false, so the item is greyed out when the caller offers
    // no magnifier.
    Magnify1->setEnabled(static_cast<bool>(start.Magnify));
    UseBgTB->setEnabled(static_cast<bool>(start.UseAsBackground));
    // Copied from the button so that the two cannot disagree.
    UseBgMI->setEnabled(UseBgTB->isEnabled());
    // An empty function must not be connected, as calling one throws. The connection keeps its own
    // copy, so start need not outlive this call.
    if (start.Magnify)
        connect(Magnify1, &QAction::triggered, this, start.Magnify);
}
