// The generator window's text layer: the preview on the displayed copy, "Finish" into the
// working picture, the font and colours, and the mouse on the picture (click to place the
// text, drag to pan, the position and colour under the cursor in the status bar).
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "bggenerator/EditValue.h"
#include "bggenerator/TextLayer.h"
#include "platform/Canvas.h"
#include "platform/Widgets.h"

#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

// The text layer's state lives as long as the program, from one generator window to the next.
int TextRelief = 0, ContourWidth = 0, TextW = 0, TextH = 0, CenterX = 0, CenterY = 0;
// Set by a left press and cleared by the release of any button. While it is set, mouse moves pan
// the picture.
bool MouseDown1 = false;
// The pressed point in the picture's own coordinates, which Image1MouseMove tries to keep under
// the cursor.
int MouseDownX = 0, MouseDownY = 0;

namespace {

// An edit read by the edit value rule and written back.
int ReadBack(QLineEdit* edit, int def, int lo, int hi) {
    // ReadEdit works on a copy and may change it. The edit is set only if the text differs, since
    // setText moves the cursor and clears the undo history.
    QString text = edit->text();
    const int v = ReadEdit(text, def, lo, hi);
    if (text != edit->text())
        edit->setText(text);
    return v;
}

} // namespace

void TBGGeneratorForm::ConnectText() {
    // On cancel QFontDialog returns the initial font, so the ok flag is what tells a choice from a
    // cancel.
    ChooseFont = [this](const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    // The button's Tag becomes the target: PreviewTB and CenterTB have 0 and draw on the display,
    // FinishTB has 1 and draws into the working picture.
    for (QToolButton* b : {PreviewTB, FinishTB, CenterTB})
        connect(b, &QToolButton::clicked, this,
                [this, b] { PreviewTBClick(b->property("Tag").toInt()); });
    OnEnter({TextE, XTE, YTE, OrientationE, ReliefTE, BTE, CWE, ShadowE, ShadowXE, ShadowYE,
             ShadowSE, ShadowBE},
            [this] { PreviewTBClick(0); });
    connect(FontTB, &QToolButton::clicked, this, &TBGGeneratorForm::FontTBClick);
    connect(ColorTP, &TColorPanel::Clicked, this, [this] {
        if (const auto c = ChooseColor(ColorTP->Color())) {
            ColorTP->SetColor(*c);
            PreviewTBClick(0);
        }
    });
    connect(CCP, &TColorPanel::Clicked, this, [this] {
        if (const auto c = ChooseColor(CCP->Color())) {
            CCP->SetColor(*c);
            // Without a contour its colour isn't visible, so there is nothing to redraw.
            // ContourWidth holds the value last read by SetTextToCanvas.
            if (ContourWidth >= 1)
                PreviewTBClick(0);
        }
    });
    // Without tracking, Qt sends moves only while a button is held, and the status bar would not
    // follow the cursor.
    Image1->setMouseTracking(true);
    Image1->OnMouseDown = [this](QMouseEvent* e) { Image1MouseDown(e->button(), e->pos()); };
    Image1->OnMouseMove = [this](QMouseEvent* e) { Image1MouseMove(e->pos()); };
    Image1->OnMouseUp = [this](QMouseEvent* e) { Image1MouseUp(e->button(), e->pos()); };
}

void TBGGeneratorForm::PreviewTBClick(int target) {
    BeginImageUpdate();
    SetTextToCanvas(target, true);
    EndImageUpdate(false);
}

void TBGGeneratorForm::FontTBClick() {
    const auto f = ChooseFont(FontDialog);
    if (!f)
        return;
    FontDialog = *f;
    // Only the family is taken over, so a large font for the picture doesn't blow up the edit in
    // the tool bar.
    QFont edit = TextE->font();
    edit.setFamily(FontDialog.family());
    TextE->setFont(edit);
    PreviewTBClick(0);
}

// Measures with the font set on the canvas, so the caller must set it first. For a picture 300
// wide, a text of 100, no relief and a contour of 1, CenterX is (300 - 100 - 0 - 1) / 2 = 99. A
// text wider than the picture gives a negative start, so it sticks out on both sides.
void TBGGeneratorForm::GetCenter(TCanvas& canvas) {
    TextW = canvas.TextWidth(TextE->text());
    TextH = canvas.TextHeight(TextE->text());
    const int W = BitmapBG ? BitmapBG->Width() : FClientWidth;
    const int H = BitmapBG ? BitmapBG->Height() : FClientHeight;
    CenterX = (W - TextW - TextRelief - ContourWidth) / 2;
    CenterY = (H - TextH - TextRelief - ContourWidth) / 2;
    XTE->setText(QString::number(CenterX));
    YTE->setText(QString::number(CenterY));
}

// Target 0 draws the preview on the displayed copy, a larger target draws into the working picture
// for good. The redraw flag asks for a fresh copy first, to wipe an earlier preview; callers that
// have just called BitmapToImage pass false.
void TBGGeneratorForm::SetTextToCanvas(int target, bool redraw) {
    // With the preview off there is no text to draw, but a requested redraw still has to remove
    // the old one.
    if (!PreviewTB->isChecked() && target == 0) {
        if (redraw)
            BitmapToImage();
        return;
    }
    if (!BitmapBG)
        return;
    if (target == 0 && redraw)
        BitmapToImage();
    TBitmap& surface = target > 0 ? *BitmapBG : Image1->Picture;
    TCanvas& canvas = surface.Canvas();
    // The font must be set before the text is measured below.
    canvas.Font.Font = FontDialog;
    canvas.Font.Color = ColorTP->Color();
    const int O = ReadBack(OrientationE, 0, -180, 180);
    TextRelief = ReadBack(ReliefTE, 0, 0, 2);
    // The default is the previous width, unlike the relief, which falls back to 0.
    ContourWidth = ReadBack(CWE, ContourWidth, 0, 2);
    const int W = BitmapBG->Width(), H = BitmapBG->Height();
    const QString text = TextE->text();
    // The centre is computed anew when centring is on, or when the stored centre lies outside the
    // picture, as after a change to a smaller one. Otherwise only the text's size is measured, and
    // the position in the edits counts.
    if (!CenterTB->isChecked() && CenterX < W && CenterY < H) {
        TextW = canvas.TextWidth(text);
        TextH = canvas.TextHeight(text);
    } else {
        GetCenter(canvas);
    }
    // The text may stick out by half its size on either side. With W = 300 and TextW = 100, X
    // ranges from -50 to 250.
    const int X = ReadBack(XTE, CenterX, -TextW / 2, W - TextW / 2);
    const int Y = ReadBack(YTE, CenterY, -TextH / 2, H - TextH / 2);
    const int RB = EditValue(BTE->text(), 64, -255, 255);
    const int S = ReadBack(ShadowE, 64, -255, 255);
    const int SX = ReadBack(ShadowXE, 2, -8, 8);
    const int SY = ReadBack(ShadowYE, 2, -8, 8);
    const int SS = ReadBack(ShadowSE, 1, 0, 4);
    const int SB = ReadBack(ShadowBE, 1, 0, 8);
    // An empty text paints nothing, yet the edits above have been corrected and the display is
    // still renewed.
    if (!text.isEmpty())
        TextToBitmap(surface, text, X, Y, O, TextRelief, RB, ContourWidth, CCP->Color(), S, SX, SY,
                     SS, SB);
    // Finished text is in the working picture and must be copied to the display. The preview was
    // drawn straight on the displayed copy, so a repaint is enough.
    if (target > 0)
        BitmapToImage();
    else
        Image1->update();
}

void TBGGeneratorForm::Image1MouseDown(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton)
        return;
    MouseDown1 = true;
    MouseDownX = pos.x();
    MouseDownY = pos.y();
}

void TBGGeneratorForm::Image1MouseMove(QPoint pos) {
    if (MouseDown1) {
        QScrollBar* h = ScrollBox1->horizontalScrollBar();
        QScrollBar* v = ScrollBox1->verticalScrollBar();
        // Positions are relative to the picture, which moves as it scrolls. Pressed at 100,
        // scrolled to 20 and now at 90, the bar goes to 100 + 20 - 90 = 30, which brings the
        // pressed point back under the cursor. The scroll bar itself limits the value to its
        // range.
        h->setValue(MouseDownX + h->value() - pos.x());
        v->setValue(MouseDownY + v->value() - pos.y());
    }
    const TBitmap& picture = Image1->Picture;
    // During a drag the cursor can leave the picture, so the position must be checked before the
    // pixel is read.
    if (picture.Empty() || pos.x() < 0 || pos.y() < 0 || pos.x() >= picture.Width() ||
        pos.y() >= picture.Height())
        return;
    const TColor c = picture.Pixel(pos.x(), pos.y());
    StatusPanel0->setText(QStringLiteral("%1, %2").arg(pos.x()).arg(pos.y()));
    StatusPanel1->setText(
        QStringLiteral("%1, %2, %3").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c)));
}

void TBGGeneratorForm::Image1MouseUp(Qt::MouseButton button, QPoint pos) {
    // Must be taken before the flag is cleared in the next step.
    const bool click = MouseDown1 && button == Qt::LeftButton;
    MouseDown1 = false;
    // Releasing the left button is a click, after a drag as well.
    if (click)
        Image1Click(pos);
}

void TBGGeneratorForm::Image1Click(QPoint pos) {
    // Clicking places the text only while a preview is shown, and centring would override the
    // chosen position.
    if (!PreviewTB->isChecked() || CenterTB->isChecked())
        return;
    BeginImageUpdate();
    // The position travels through the edits: SetTextToCanvas reads them back, limits them and
    // draws the text there.
    XTE->setText(QString::number(pos.x()));
    YTE->setText(QString::number(pos.y()));
    SetTextToCanvas(0, true);
    EndImageUpdate(false);
}
