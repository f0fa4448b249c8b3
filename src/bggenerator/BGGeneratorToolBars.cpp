// The generator window's tool bars, picture area, status bar and popup menu, in the order
// and with the hints and design values of the controls.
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

QToolButton* TBGGeneratorForm::Button(QToolBar* bar, const QString& name, const QString& hint,
                                      bool check, int tag) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setCheckable(check);
    b->setProperty("Tag", tag);
    QString iconName = name;
    iconName.chop(2); // "TB"
    b->setIcon(GeneratorIcon(iconName));
    bar->addWidget(b);
    return b;
}

QLineEdit* TBGGeneratorForm::Edit(QToolBar* bar, const QString& name, const QString& hint,
                                  const QString& text, int maxLength, int tag, bool right) {
    auto* e = new QLineEdit(text, bar);
    e->setObjectName(name);
    e->setToolTip(hint);
    e->setMaxLength(maxLength);
    e->setProperty("Tag", tag);
    if (right)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the longest number the edit takes, and a little more.
    const int chars = std::min(maxLength, 6);
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(QString(chars, QChar('8'))) + 12);
    bar->addWidget(e);
    return e;
}

TColorPanel* TBGGeneratorForm::Panel(QToolBar* bar, const QString& name, const QString& hint,
                                     TColor color) {
    auto* p = new TColorPanel(name, hint, color, bar);
    bar->addWidget(p);
    return p;
}

void TBGGeneratorForm::BuildToolBar1() {
    QToolBar* b = ToolBar1 = NewBar(this, QStringLiteral("ToolBar1"));
    Save1TB = Button(b, QStringLiteral("Save1TB"), QStringLiteral("Save (Ctrl+S)"), false);
    CopyTB = Button(b, QStringLiteral("CopyTB"), QStringLiteral("Copy (Ctrl+C)"), false);
    b->addSeparator();
    Refresh1TB =
        Button(b, QStringLiteral("Refresh1TB"), QStringLiteral("Refresh 1 (Ctrl+R)"), false, 0);
    WidthE = Edit(b, QStringLiteral("WidthE"), QStringLiteral("Width (16-3840)"), {}, 5);
    HeightE = Edit(b, QStringLiteral("HeightE"), QStringLiteral("Height (16-2160)"), {}, 5);
    MultTB = Button(b, QStringLiteral("MultTB"), QStringLiteral("Multiplication"), false);
    b->addSeparator();
    Border1TB = Button(b, QStringLiteral("Border1TB"), QStringLiteral("Border 1"), true);
    ColorBP = Panel(b, QStringLiteral("ColorBP"), QStringLiteral("Color"), clBlack);
    BorderE =
        Edit(b, QStringLiteral("BorderE"), QStringLiteral("Width (1-99)"), QStringLiteral("1"), 3);
    b->addSeparator();
    Color1P1 =
        Panel(b, QStringLiteral("Color1P1"), QStringLiteral("Color 1 (RB - All)"), RGB(0, 192, 0));
    Color2P1 = Panel(b, QStringLiteral("Color2P1"), QStringLiteral("Color 2 (RB - All)"), clYellow);
    Color3P1 = Panel(b, QStringLiteral("Color3P1"), QStringLiteral("Color 3 (RB - All)"), clYellow);
    Color4P1 = Panel(b, QStringLiteral("Color4P1"), QStringLiteral("Color 4"), clRed);
    Colors4TB = Button(b, QStringLiteral("Colors4TB"), QStringLiteral("4 colors (RB - All)"), true);
    b->addSeparator();
    Open1TB = Button(b, QStringLiteral("Open1TB"), QStringLiteral("Open texture (Ctrl+O)"), false);
    TransparencyE =
        Edit(b, QStringLiteral("TransparencyE"), QStringLiteral("Transparency (0-254)"), {}, 4);
    ReliefE = Edit(b, QStringLiteral("ReliefE"), QStringLiteral("Relief (0-2)"), {}, 2);
    TextureE = Edit(b, QStringLiteral("TextureE"), QStringLiteral("Texture"), {}, 32767, 0, false);
    TextureE->setFixedWidth(260);
    addToolBar(Qt::TopToolBarArea, b);
}

void TBGGeneratorForm::BuildToolBar2() {
    QToolBar* b = ToolBar2 = NewBar(this, QStringLiteral("ToolBar2"));
    Open2TB =
        Button(b, QStringLiteral("Open2TB"), QStringLiteral("Open ini file (Shift+O)"), false);
    Save2TB =
        Button(b, QStringLiteral("Save2TB"), QStringLiteral("Save ini file (Shift+S)"), false);
    b->addSeparator();
    Refresh2TB =
        Button(b, QStringLiteral("Refresh2TB"), QStringLiteral("Refresh 2 (Shift+R)"), false, 1);
    Color1P2 = Panel(b, QStringLiteral("Color1P2"), QStringLiteral("Color 1 (RB - All)"), clYellow);
    Color2P2 = Panel(b, QStringLiteral("Color2P2"), QStringLiteral("Color 2 (RB - All)"), clRed);
    Color3P2 = Panel(b, QStringLiteral("Color3P2"), QStringLiteral("Color 3 (RB - All)"), clMaroon);
    Colors3TB = Button(b, QStringLiteral("Colors3TB"), QStringLiteral("3 colors (RB - All)"), true);
    Colors3TB->setChecked(true);
    b->addSeparator();
    RadialTB = Button(b, QStringLiteral("RadialTB"), QStringLiteral("Radial"), true);
    RadialTB->setChecked(true);
    XE = Edit(b, QStringLiteral("XE"), QStringLiteral("X (0-100%)"), QStringLiteral("50"), 5, 0);
    YE = Edit(b, QStringLiteral("YE"), QStringLiteral("Y (0-100%)"), QStringLiteral("50"), 5, 0);
    LinearTB = Button(b, QStringLiteral("LinearTB"), QStringLiteral("Linear"), true);
    DoubleTB = Button(b, QStringLiteral("DoubleTB"), QStringLiteral("Double"), true);
    DirectionE = Edit(b, QStringLiteral("DirectionE"), QStringLiteral("Direction (0-7)"),
                      QStringLiteral("0"), 2, 1);
    b->addSeparator();
    Border2TB = Button(b, QStringLiteral("Border2TB"), QStringLiteral("Border 2"), true);
    const auto e = [&](const char* name, const char* hint, const char* text, int max = 5) {
        return Edit(b, QLatin1String(name), QLatin1String(hint), QLatin1String(text), max, 1);
    };
    Border2W1E = e("Border2W1E", "Width 1", "5");
    Border2B1E = e("Border2B1E", "Brightness 1 (-255-+255)", "64");
    Border2W2E = e("Border2W2E", "Width 2", "5");
    Border2B2E = e("Border2B2E", "Brightness 2 (-255-+255)", "128");
    Border2W3E = e("Border2W3E", "Width 3", "5");
    Border2B3E = e("Border2B3E", "Brightness 3 (-255-+255)", "-64");
    Border2W4E = e("Border2W4E", "Width 4", "5");
    Border2B4E = e("Border2B4E", "Brightness 4 (-255-+255)", "-128");
    SmoothnessE = e("SmoothnessE", "Smoothness (0-50)", "5", 3);
    Border2B5E = e("Border2B5E", "Brightness 5 (-128-+128)", "0");
    Border2B6E = e("Border2B6E", "Brightness 6 (-128-+128)", "0");
    Border2B7E = e("Border2B7E", "Brightness 7 (-128-+128)", "0");
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

void TBGGeneratorForm::BuildToolBar3() {
    QToolBar* b = ToolBar3 = NewBar(this, QStringLiteral("ToolBar3"));
    const auto e = [&](const char* name, const char* hint, const char* text) {
        return Edit(b, QLatin1String(name), QLatin1String(hint), QLatin1String(text), 5, 1);
    };
    EllipseTB = Button(b, QStringLiteral("EllipseTB"), QStringLiteral("Ellipse"), true);
    BrightnessEE = e("BrightnessEE", "Brightness (-255-+255)", "64");
    WidthEE = e("WidthEE", "Width", "");
    HeightEE = e("HeightEE", "Height", "");
    XEE = e("XEE", "X", "");
    YEE = e("YEE", "Y", "");
    AngleEE = e("AngleEE", "Angle (-90-+90)", "45");
    b->addSeparator();
    StripTB = Button(b, QStringLiteral("StripTB"), QStringLiteral("Strip"), true);
    StripBrightnessE = e("StripBrightnessE", "Brightness (-255-+255)", "64");
    StripWidthE = e("StripWidthE", "Width", "");
    StripXE = e("StripXE", "X", "");
    StripYE = e("StripYE", "Y", "");
    StripAngleE = e("StripAngleE", "Angle (-90-+90)", "45");
    b->addSeparator();
    Color1P3 = Panel(b, QStringLiteral("Color1P3"), QStringLiteral("Color 1"), RGB(255, 128, 0));
    Color2P3 = Panel(b, QStringLiteral("Color2P3"), QStringLiteral("Color 2"), clYellow);
    GradientTB = Button(b, QStringLiteral("GradientTB"), QStringLiteral("Gradient"), false);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

// The text layer and placing pictures come with the picture import and the text layer;
// until then their controls are shown but disabled.
void TBGGeneratorForm::BuildToolBar4() {
    QToolBar* b = ToolBar4 = NewBar(this, QStringLiteral("ToolBar4"));
    const auto e = [&](const char* name, const char* hint, const char* text, int max = 5,
                       int tag = 0, bool right = true) {
        return Edit(b, QLatin1String(name), QLatin1String(hint), QLatin1String(text), max, tag,
                    right);
    };
    Open3TB =
        Button(b, QStringLiteral("Open3TB"), QStringLiteral("Open picture (Shift+Ctrl+O)"), false);
    PasteTB = Button(b, QStringLiteral("PasteTB"), QStringLiteral("Paste (Ctrl+V)"), false);
    b->addSeparator();
    XPasteToE = e("XPasteToE", "X (-3840-+3840)", "0", 5, 0, false);
    YPasteToE = e("YPasteToE", "Y (-2160-+2160)", "0", 5, 0, false);
    OpenToTB = Button(b, QStringLiteral("OpenToTB"), QStringLiteral("Open picture To"), false);
    PasteToTB = Button(b, QStringLiteral("PasteToTB"), QStringLiteral("Paste To"), false);
    b->addSeparator();
    TextE = e("TextE", "Text", "Start", 255, 0, false);
    TextE->setFixedWidth(140);
    PreviewTB = Button(b, QStringLiteral("PreviewTB"), QStringLiteral("Preview"), true, 0);
    FinishTB = Button(b, QStringLiteral("FinishTB"), QStringLiteral("Finish"), false, 1);
    FontTB = Button(b, QStringLiteral("FontTB"), QStringLiteral("Font"), false);
    ColorTP = Panel(b, QStringLiteral("ColorTP"), QStringLiteral("Color"), clWhite);
    XTE = e("XTE", "X", "");
    YTE = e("YTE", "Y", "");
    OrientationE = e("OrientationE", "Orientation (-180-+180)", "0");
    CenterTB = Button(b, QStringLiteral("CenterTB"), QStringLiteral("Center"), true, 0);
    b->addSeparator();
    ReliefTE = e("ReliefTE", "Relief (0-2)", "0", 2, 1);
    BTE = e("BTE", "Brightness (-255-+255)", "64");
    CWE = e("CWE", "Contour (0-2)", "1", 2, 1);
    CCP = Panel(b, QStringLiteral("CCP"), QStringLiteral("Color"), clBlack);
    b->addSeparator();
    ShadowE = e("ShadowE", "Shadow (-255-+255)", "64");
    ShadowXE = e("ShadowXE", "X (-8-+8)", "2", 3);
    ShadowYE = e("ShadowYE", "Y (-8-+8)", "2", 3);
    ShadowSE = e("ShadowSE", "Size (0-4)", "1", 2, 1);
    ShadowBE = e("ShadowBE", "Blur (0-8)", "1", 2, 1);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, b);
}

void TBGGeneratorForm::BuildPictureArea() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidgetResizable(false);
    Image1 = new TImage(ScrollBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    layout->addWidget(ScrollBox1);
    setCentralWidget(Panel1);
    ScrollBox1->viewport()->installEventFilter(this);
    Image1->installEventFilter(this);

    StatusPanel0 = new QLabel(this);
    StatusPanel0->setFixedWidth(80);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setFixedWidth(90);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
}

void TBGGeneratorForm::BuildPopupMenu(const BGGeneratorStart& start) {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [&](const char* name, const char* caption, const QKeySequence& key) {
        QAction* a = PopupMenu1->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // shortcuts act while the window is active
        return a;
    };
    Save1MI = item("Save1MI", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    CopyMI = item("CopyMI", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    Refresh1MI = item("Refresh1MI", "Refresh 1", QKeySequence(Qt::CTRL | Qt::Key_R));
    Open1MI = item("Open1MI", "Open texture", QKeySequence(Qt::CTRL | Qt::Key_O));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Open2MI = item("Open2MI", "Open ini file", QKeySequence(Qt::SHIFT | Qt::Key_O));
    Save2MI = item("Save2MI", "Save ini file", QKeySequence(Qt::SHIFT | Qt::Key_S));
    Refresh2MI = item("Refresh2MI", "Refresh 2", QKeySequence(Qt::SHIFT | Qt::Key_R));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Open3MI = item("Open3MI", "Open picture", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
    PasteMI = item("PasteMI", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Magnify1 = item("Magnify1", "Magnify", QKeySequence());
    Refresh1MI->setProperty("Tag", 0);
    Refresh2MI->setProperty("Tag", 1);
    Magnify1->setEnabled(static_cast<bool>(start.Magnify));
    if (start.Magnify)
        connect(Magnify1, &QAction::triggered, this, start.Magnify);
}
