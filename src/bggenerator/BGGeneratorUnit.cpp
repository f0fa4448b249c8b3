/*
 * Runs the background generator window: it turns the controls into a settings record, has the
 * layer functions paint a shared bitmap from that record, and puts the texts they write back into
 * the controls. A refresh goes from Settings() through the pipeline's RefreshBM to ShowSettings(),
 * then copies the bitmap into the image widget and draws the text preview over that copy. Three
 * tables pair controls with record fields, and both directions walk them, so they must be filled
 * before either is called. The bitmap, the window pointer and the window count are globals shared
 * with the rest of the program. Opening and closing go through two free functions that keep to a
 * single window.
 */
#include "bggenerator/BGGeneratorUnit.h"

#include "bggenerator/ColorPanel.h"
#include "bggenerator/ControlHelp.h"
#include "bggenerator/GeneratorTexts.h"
#include "bggenerator/Pipeline.h"
#include "platform/Canvas.h"
#include "platform/FocusRing.h"
#include "platform/Widgets.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>

std::unique_ptr<TBitmap> BitmapBG;
TBGGeneratorForm* BGGeneratorForm = nullptr;
// Raised in the constructor and lowered in the destructor. The pointer keeps its old value after
// the window is gone, so code must test this count before following the pointer.
int BGGeneratorCount = 0;

namespace {

std::optional<TColor> ColorDialog(QWidget* owner, TColor initial) {
    const QColor chosen = QColorDialog::getColor(
        QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), owner);
    // A cancelled dialog gives an invalid colour. Returning no value keeps that apart from a real
    // choice of black.
    if (!chosen.isValid())
        return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

} // namespace

// Runs once at construction and again on every language change, so it has to work on a window that
// is already filled and in use.
void TBGGeneratorForm::ApplyTexts() {
    setWindowTitle(GeneratorText("Title"));
    ApplyControlTexts(*this);
}

TBGGeneratorForm::TBGGeneratorForm(const BGGeneratorStart& start) : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("BGGeneratorForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(300, 200);
    resize(984, 701);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    ChooseColor = [this](TColor initial) { return ColorDialog(this, initial); };

    // The tables below copy the control pointers by value, so all controls must exist before those
    // tables are filled.
    BuildToolBar1();
    BuildToolBar2();
    BuildToolBar3();
    BuildToolBar4();
    BuildPictureArea();
    BuildPopupMenu(start);
    ApplyTexts();
    // Escape closes the window, as it closes the game's dialogs.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    TFocusRing::Follow(*this);
    // An open generator follows a language chosen in the main window.
    connect(&TTexts::Current(), &TTexts::Changed, this, &TBGGeneratorForm::ApplyTexts);
    // A new edit needs both a field in BGSettings and a row here. Without the row, Settings()
    // leaves the field at its default and ShowSettings() never updates the edit.
    FEdits = {
        {WidthE, &BGSettings::WidthE},
        {HeightE, &BGSettings::HeightE},
        {BorderE, &BGSettings::BorderE},
        {TransparencyE, &BGSettings::TransparencyE},
        {ReliefE, &BGSettings::ReliefE},
        {TextureE, &BGSettings::TextureE},
        {XE, &BGSettings::XE},
        {YE, &BGSettings::YE},
        {DirectionE, &BGSettings::DirectionE},
        {Border2W1E, &BGSettings::Border2W1E},
        {Border2B1E, &BGSettings::Border2B1E},
        {Border2W2E, &BGSettings::Border2W2E},
        {Border2B2E, &BGSettings::Border2B2E},
        {Border2W3E, &BGSettings::Border2W3E},
        {Border2B3E, &BGSettings::Border2B3E},
        {Border2W4E, &BGSettings::Border2W4E},
        {Border2B4E, &BGSettings::Border2B4E},
        {SmoothnessE, &BGSettings::SmoothnessE},
        {Border2B5E, &BGSettings::Border2B5E},
        {Border2B6E, &BGSettings::Border2B6E},
        {Border2B7E, &BGSettings::Border2B7E},
        {BrightnessEE, &BGSettings::BrightnessEE},
        {WidthEE, &BGSettings::WidthEE},
        {HeightEE, &BGSettings::HeightEE},
        {XEE, &BGSettings::XEE},
        {YEE, &BGSettings::YEE},
        {AngleEE, &BGSettings::AngleEE},
        {StripBrightnessE, &BGSettings::StripBrightnessE},
        {StripWidthE, &BGSettings::StripWidthE},
        {StripXE, &BGSettings::StripXE},
        {StripYE, &BGSettings::StripYE},
        {StripAngleE, &BGSettings::StripAngleE},
        {XPasteToE, &BGSettings::XPasteToE},
        {YPasteToE, &BGSettings::YPasteToE},
        {TextE, &BGSettings::TextE},
        {XTE, &BGSettings::XTE},
        {YTE, &BGSettings::YTE},
        {OrientationE, &BGSettings::OrientationE},
        {ReliefTE, &BGSettings::ReliefTE},
        {BTE, &BGSettings::BTE},
        {CWE, &BGSettings::CWE},
        {ShadowE, &BGSettings::ShadowE},
        {ShadowXE, &BGSettings::ShadowXE},
        {ShadowYE, &BGSettings::ShadowYE},
        {ShadowSE, &BGSettings::ShadowSE},
        {ShadowBE, &BGSettings::ShadowBE},
    };
    FChecks = {
        {Border1TB, &BGSettings::Border1TB}, {Colors4TB, &BGSettings::Colors4TB},
        {Colors3TB, &BGSettings::Colors3TB}, {RadialTB, &BGSettings::RadialTB},
        {LinearTB, &BGSettings::LinearTB},   {DoubleTB, &BGSettings::DoubleTB},
        {Border2TB, &BGSettings::Border2TB}, {EllipseTB, &BGSettings::EllipseTB},
        {StripTB, &BGSettings::StripTB},     {PreviewTB, &BGSettings::PreviewTB},
        {CenterTB, &BGSettings::CenterTB},
    };
    FPanels = {
        {ColorBP, &BGSettings::ColorBP},   {Color1P1, &BGSettings::Color1P1},
        {Color2P1, &BGSettings::Color2P1}, {Color3P1, &BGSettings::Color3P1},
        {Color4P1, &BGSettings::Color4P1}, {Color1P2, &BGSettings::Color1P2},
        {Color2P2, &BGSettings::Color2P2}, {Color3P2, &BGSettings::Color3P2},
        {Color1P3, &BGSettings::Color1P3}, {Color2P3, &BGSettings::Color2P3},
        {ColorTP, &BGSettings::ColorTP},   {CCP, &BGSettings::CCP},
    };
    // The text's font starts as a copy of the font of the text edit.
    FontDialog = TextE->font();
    // Qt reports a point size of -1 for a font set in pixels. The size is then converted at 96
    // dots per inch: 11 pixels give 11 * 72 / 96 = 8.25, stored as 8 points.
    if (FontDialog.pointSize() <= 0)
        FontDialog.setPointSize(qRound(FontDialog.pixelSize() * 72.0 / 96.0));
    Connect();
    ConnectFiles();
    ConnectText();

    // What the form takes at creation.
    ++BGGeneratorCount;
    GradientType = 0;
    setWindowState(windowState() | Qt::WindowMaximized);
    // Starts from what the controls hold now, so that settings not replaced below pass through
    // ShowSettings() unchanged.
    BGSettings s = Settings();
    SizesFromClient(s, start.ClientWidth, start.ClientHeight);
    s.Color1P3 = start.Duotone1;
    s.Color2P3 = start.Duotone2;
    s.TextureE = start.TextureE;
    s.TransparencyE = start.TransparencyE;
    s.ReliefE = start.ReliefE;
    ShowSettings(s);
    // The client sizes have no initial value, and GetCenter() below runs before this window has
    // made its first picture, so they are set ahead of it.
    FClientWidth = start.ClientWidth;
    FUseAsBackground = start.UseAsBackground;
    FClientHeight = start.ClientHeight;
    {
        // Measured with the window's own font, as the window's canvas would.
        TBitmap probe;
        probe.Canvas().Font.Font = font();
        GetCenter(probe.Canvas());
    }
    // Comes last because it reads the controls back, including the start values and anything the
    // centring has written to them.
    RefreshBM();
}

TBGGeneratorForm::~TBGGeneratorForm() {
    --BGGeneratorCount;
    BitmapBG.reset();
    // Override cursors form a stack belonging to the whole application. Any update still open here
    // must take its wait cursor off, or the cursor would outlive the window.
    while (FUpdateDepth > 0) {
        --FUpdateDepth;
        QApplication::restoreOverrideCursor();
    }
}

// Edit texts are taken exactly as typed, so an empty or non-numeric text reaches the layers as it
// is.
BGSettings TBGGeneratorForm::Settings() const {
    BGSettings s;
    s.GradientType = GradientType;
    for (const auto& [edit, field] : FEdits)
        s.*field = edit->text();
    for (const auto& [button, field] : FChecks)
        s.*field = button->isChecked();
    for (const auto& [panel, field] : FPanels)
        s.*field = panel->Color();
    s.FontName = FontDialog.family();
    // A font given in pixels counts in points at the pictures' 96 dots per inch.
    s.FontSize = FontDialog.pointSize() > 0 ? FontDialog.pointSize()
                                            : qRound(FontDialog.pixelSize() * 72.0 / 96.0);
    s.FontBold = FontDialog.bold();
    s.FontItalic = FontDialog.italic();
    s.FontUnderline = FontDialog.underline();
    s.FontStrikeOut = FontDialog.strikeOut();
    return s;
}

void TBGGeneratorForm::ShowSettings(const BGSettings& s) {
    GradientType = s.GradientType;
    // Setting a text moves the cursor to the end and clears the undo history, so edits whose text
    // already matches are left alone.
    for (const auto& [edit, field] : FEdits)
        if (edit->text() != s.*field)
            edit->setText(s.*field);
    // setChecked() emits toggled() on a change but never clicked(), so loading a record does not
    // act as a user's click.
    for (const auto& [button, field] : FChecks)
        button->setChecked(s.*field);
    for (const auto& [panel, field] : FPanels)
        panel->SetColor(s.*field);
    FontDialog.setFamily(s.FontName);
    // A size of zero or less is not a valid point size for Qt, so the font keeps the one it has.
    if (s.FontSize > 0)
        FontDialog.setPointSize(s.FontSize);
    FontDialog.setBold(s.FontBold);
    FontDialog.setItalic(s.FontItalic);
    FontDialog.setUnderline(s.FontUnderline);
    FontDialog.setStrikeOut(s.FontStrikeOut);
    // The text edit shows the text's font name.
    QFont edit = TextE->font();
    // Only the family is taken over. The edit keeps its own size and style, however large the text
    // layer's font is.
    edit.setFamily(s.FontName);
    TextE->setFont(edit);
}

// Each call pushes one wait cursor and needs a matching EndImageUpdate(). Disabling updates on the
// scroll area also holds back its children, so half-finished states are not painted.
void TBGGeneratorForm::BeginImageUpdate() {
    ++FUpdateDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ScrollBox1->setUpdatesEnabled(false);
}

void TBGGeneratorForm::EndImageUpdate(bool whole) {
    // Must come before the repaint, because repaint() does nothing while updates are disabled.
    ScrollBox1->setUpdatesEnabled(true);
    if (whole)
        ScrollBox1->repaint();
    else
        Image1->repaint();
    // Without this test, an end with no matching begin would take away an override cursor set by
    // other code.
    if (FUpdateDepth > 0) {
        --FUpdateDepth;
        QApplication::restoreOverrideCursor();
    }
}

void TBGGeneratorForm::BitmapToImage() {
    // The display copy shares the pixels until the text preview draws on it.
    Image1->Picture = BitmapBG ? *BitmapBG : TBitmap();
    // The widget takes the picture's size, which keeps the display at 1:1 and tells the scroll
    // area how far it can scroll.
    Image1->resize(Image1->Picture.Width(), Image1->Picture.Height());
}

void TBGGeneratorForm::RefreshBM() {
    BeginImageUpdate();
    BGSettings s = Settings();
    // The viewport is the visible area without frame and scroll bars.
    const QSize client = ScrollBox1->viewport()->size();
    const bool shrunk = ::RefreshBM(s, BitmapBG, client.width(), client.height());
    ShowSettings(s);
    BitmapToImage();
    // Has to follow BitmapToImage(), which replaces the displayed copy and would wipe out a
    // preview drawn earlier. The working bitmap stays free of the preview text.
    SetTextToCanvas(0, false);
    EndImageUpdate(shrunk);
}

void TBGGeneratorForm::RefreshGradient(int type) {
    // Set first, because RefreshBM() picks the type up through Settings().
    GradientType = type;
    RefreshBM();
}

// Paints over the existing bitmap instead of rebuilding it, so layers add up until the next
// refresh. With no bitmap, neither picture nor controls change. The displayed copy is not updated
// here; that is left to the caller.
void TBGGeneratorForm::PaintLayer(void (*layer)(BGSettings&, TBitmap&)) {
    if (!BitmapBG)
        return;
    BGSettings s = Settings();
    layer(s, *BitmapBG);
    ShowSettings(s);
}

void TBGGeneratorForm::closeEvent(QCloseEvent* event) {
    event->accept(); // the window is freed (WA_DeleteOnClose)
}

void TBGGeneratorForm::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, unlike exec(), and expects screen coordinates, hence the global
    // position.
    PopupMenu1->popup(event->globalPos());
}

void ShowBGGenerator(const BGGeneratorStart& start) {
    // A window that is already open keeps its current settings; `start` is not read on this path.
    if (BGGeneratorCount != 0 && BGGeneratorForm) {
        QWidget* w = BGGeneratorForm;
        // Clears only the minimized bit, so a window that was maximized before comes back
        // maximized.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        // Back onto the screen if it lies off every screen; where the compositor places
        // windows (Wayland), it also keeps them on screen.
        bool onScreen = !CanPlaceWindows();
        for (const QScreen* screen : QGuiApplication::screens())
            onScreen = onScreen || screen->availableGeometry().intersects(w->frameGeometry());
        // Any overlap with a screen counts as on screen, even a corner. Otherwise the window is
        // centred: with a 1920 by 1080 area at the origin and a 984 by 701 window, (959, 539) -
        // (491, 350) puts it at (468, 189).
        if (!onScreen && QGuiApplication::primaryScreen())
            w->move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                    w->rect().center());
        w->raise();
        w->activateWindow();
        return;
    }
    BGGeneratorForm = new TBGGeneratorForm(start);
    // Destroyed with the application when still open.
    TBGGeneratorForm* form = BGGeneratorForm;
    // Passing the form as context drops the connection when the form is destroyed earlier, so
    // quitting does not delete it twice. The lambda holds its own pointer because the global may
    // point to a later window by then.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
    BGGeneratorForm->show();
}

void CloseBGGenerator() {
    // The count is tested first, since the pointer stays non-null after its window has been
    // destroyed.
    if (BGGeneratorCount != 0 && BGGeneratorForm)
        BGGeneratorForm->close();
}
