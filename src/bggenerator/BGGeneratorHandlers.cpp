// The generator window's event handlers: refreshes, the layer switches, Enter in the edits,
// the colour panels and the duotone command.
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "bggenerator/Pipeline.h"
#include "platform/Widgets.h"
#include "render/BitmapEffects.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Halves each channel with integer division, so 255 becomes 127.
TColor Half(TColor c) {
    return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2);
}
// Multiplies before dividing to lose less: 255 gives 765 / 4 = 191, while 255 / 4 * 3 would give
// 189. The product is computed as int, so it does not overflow a byte.
TColor ThreeQuarters(TColor c) {
    return RGB(3 * GetRValue(c) / 4, 3 * GetGValue(c) / 4, 3 * GetBValue(c) / 4);
}

// Enter in an edit: the return key or the keypad's enter key.
class EnterFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the window and needs no delete.
    EnterFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), FHandler(std::move(handler)) {}

protected:
    // Returning true swallows the key press, so the edit itself doesn't see Enter. Other events
    // pass through untouched, which keeps normal typing working.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                FHandler();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> FHandler;
};

} // namespace

// One filter object serves the whole list, since the handler doesn't need to know which edit sent
// the key. Callers that do need it, like the gradient edits in Connect, call this once per edit
// and capture the edit.
void TBGGeneratorForm::OnEnter(const std::vector<QLineEdit*>& edits,
                               const std::function<void()>& handler) {
    auto* filter = new EnterFilter(this, handler);
    for (QLineEdit* e : edits)
        e->installEventFilter(filter);
}

void TBGGeneratorForm::Connect() {
    // Refreshes: the sender's Tag is the gradient type.
    for (QToolButton* b : {Refresh1TB, Refresh2TB})
        connect(b, &QToolButton::clicked, this,
                [this, b] { RefreshGradient(b->property("Tag").toInt()); });
    // The menu items carry the same Tag values as the buttons, 0 and 1, set in BuildPopupMenu.
    for (QAction* a : {Refresh1MI, Refresh2MI})
        connect(a, &QAction::triggered, this,
                [this, a] { RefreshGradient(a->property("Tag").toInt()); });
    // These edits don't belong to one gradient, so Enter rebuilds the picture without naming a
    // gradient type.
    OnEnter({WidthE, HeightE, TransparencyE, ReliefE, TextureE}, [this] { RefreshBM(); });

    // Four-colour base.
    for (TColorPanel* p : {Color1P1, Color2P1, Color3P1, Color4P1})
        connect(p, &TColorPanel::Clicked, this, [this, p] { PanelClick(p, 0); });
    // Color4P1 is left out on purpose of the rule in PanelRightClick: that method has no case for
    // it and would take it for a panel of the three-colour row.
    for (TColorPanel* p : {Color1P1, Color2P1, Color3P1})
        connect(p, &TColorPanel::RightClicked, this, [this, p] { PanelRightClick(p); });
    connect(Colors4TB, &QToolButton::clicked, this, [this] { RefreshGradient(0); });
    // With this policy a right click arrives as a signal instead of opening a menu. It is used to
    // restore the row's starting colours, which must match those in BuildToolBar1.
    Colors4TB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Colors4TB, &QWidget::customContextMenuRequested, this, [this] {
        Color1P1->SetColor(RGB(0, 192, 0));
        Color2P1->SetColor(clYellow);
        Color3P1->SetColor(clYellow);
        Color4P1->SetColor(clRed);
        RefreshGradient(0);
    });

    // Three-colour gradient.
    for (TColorPanel* p : {Color1P2, Color2P2, Color3P2}) {
        connect(p, &TColorPanel::Clicked, this, [this, p] { PanelClick(p, 1); });
        connect(p, &TColorPanel::RightClicked, this, [this, p] { PanelRightClick(p); });
    }
    for (QToolButton* b : {Colors3TB, DoubleTB})
        connect(b, &QToolButton::clicked, this, [this] { RefreshGradient(1); });
    // Same scheme as for Colors4TB; the three colours repeat the starting values in BuildToolBar2.
    Colors3TB->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Colors3TB, &QWidget::customContextMenuRequested, this, [this] {
        Color1P2->SetColor(clYellow);
        Color2P2->SetColor(clRed);
        Color3P2->SetColor(clMaroon);
        RefreshGradient(1);
    });
    // The two buttons are kept opposite by hand. The click has already flipped RadialTB, so
    // LinearTB takes the inverse: switching radial off switches linear on. setChecked doesn't emit
    // clicked, so the two handlers don't trigger each other.
    connect(RadialTB, &QToolButton::clicked, this, [this] {
        LinearTB->setChecked(!RadialTB->isChecked());
        RefreshGradient(1);
    });
    connect(LinearTB, &QToolButton::clicked, this, [this] {
        RadialTB->setChecked(!LinearTB->isChecked());
        RefreshGradient(1);
    });
    // Enter also picks the gradient's shape by the edit's Tag: XE and YE have 0 and select radial,
    // DirectionE has 1 and selects linear.
    for (QLineEdit* e : {XE, YE, DirectionE})
        OnEnter({e}, [this, e] {
            LinearTB->setChecked(e->property("Tag").toInt() != 0);
            RadialTB->setChecked(!LinearTB->isChecked());
            RefreshGradient(1);
        });

    // Duotone.
    for (TColorPanel* p : {Color1P3, Color2P3})
        connect(p, &TColorPanel::Clicked, this, [this, p] {
            // Just stores the colour. The picture changes when GradientTB is clicked, because the
            // duotone is a one-time command and not a layer.
            if (const auto c = ChooseColor(p->Color()))
                p->SetColor(*c);
        });
    connect(GradientTB, &QToolButton::clicked, this, [this] { GradientTBClick(); });

    // Border 1 paints over the picture; switching it off leaves the frame until a refresh.
    connect(Border1TB, &QToolButton::clicked, this, [this] { SetBorder1(); });
    // Choosing a colour implies wanting the border, so it is switched on. setChecked emits no
    // clicked signal, hence the direct call to SetBorder1.
    connect(ColorBP, &TColorPanel::Clicked, this, [this] {
        if (const auto c = ChooseColor(ColorBP->Color())) {
            ColorBP->SetColor(*c);
            Border1TB->setChecked(true);
            SetBorder1();
        }
    });
    OnEnter({BorderE}, [this] {
        Border1TB->setChecked(true);
        SetBorder1();
    });

    // Border 2, ellipse and strip: on paints at once, off refreshes, Enter switches on.
    connect(Border2TB, &QToolButton::clicked, this, [this] { ToggleLayer(Border2TB, SetBorder2); });
    connect(EllipseTB, &QToolButton::clicked, this, [this] { ToggleLayer(EllipseTB, SetEllipse); });
    connect(StripTB, &QToolButton::clicked, this, [this] { ToggleLayer(StripTB, SetStrip); });
    // Enter goes through EnterLayer, which switches the layer on and rebuilds the picture with the
    // new values.
    OnEnter({Border2W1E, Border2B1E, Border2W2E, Border2B2E, Border2W3E, Border2B3E, Border2W4E,
             Border2B4E, SmoothnessE, Border2B5E, Border2B6E, Border2B7E},
            [this] { EnterLayer(Border2TB); });
    OnEnter({BrightnessEE, WidthEE, HeightEE, XEE, YEE, AngleEE},
            [this] { EnterLayer(EllipseTB); });
    OnEnter({StripBrightnessE, StripWidthE, StripXE, StripYE, StripAngleE},
            [this] { EnterLayer(StripTB); });
}

// The early return covers the click that switches the border off, where nothing is painted.
void TBGGeneratorForm::SetBorder1() {
    if (!Border1TB->isChecked())
        return;
    BeginImageUpdate();
    PaintLayer(Border1);
    BitmapToImage();
    SetTextToCanvas(0, true);
    EndImageUpdate(false);
}

// Painting a layer has no inverse here, so switching off rebuilds the picture through RefreshBM.
// Switching on paints over the present picture, then renews the display and the preview text.
void TBGGeneratorForm::ToggleLayer(QToolButton* button, void (*layer)(BGSettings&, TBitmap&)) {
    if (!button->isChecked()) {
        RefreshBM();
        return;
    }
    BeginImageUpdate();
    PaintLayer(layer);
    BitmapToImage();
    SetTextToCanvas(0, false);
    EndImageUpdate(false);
}

// Rebuilds instead of painting at once: the layer may already be in the picture with its old
// values, and a second pass would land on top of the first.
void TBGGeneratorForm::EnterLayer(QToolButton* button) {
    button->setChecked(true);
    RefreshBM();
}

// The type is the gradient the panel belongs to, 0 for four colours and 1 for three. Cancelling
// the colour dialog leaves both panel and picture alone.
void TBGGeneratorForm::PanelClick(TColorPanel* panel, int type) {
    const auto c = ChooseColor(panel->Color());
    if (!c)
        return;
    panel->SetColor(*c);
    // The four-colour base has its own switch, which must be on for the new colour to be used. The
    // three-colour row leaves its buttons as they are.
    if (type == 0)
        Colors4TB->setChecked(true);
    RefreshGradient(type);
}

// A right click sets the panel and derives the others of its row from the chosen colour.
void TBGGeneratorForm::PanelRightClick(TColorPanel* panel) {
    const auto chosen = ChooseColor(panel->Color());
    if (!chosen)
        return;
    const TColor c = *chosen;
    if (panel == Color1P1 || panel == Color2P1 || panel == Color3P1) {
        const bool first = panel == Color1P1, second = panel == Color2P1;
        // The outer pair is panels 1 and 4, the inner pair 2 and 3. With 200 chosen in a channel,
        // panel 1 gives outer 200 and inner 100, panel 2 gives outer 100 and inner 200, and panel
        // 3 gives 200 for all four.
        const TColor outer = first ? c : second ? Half(c) : c;
        const TColor inner = first ? Half(c) : c;
        Color1P1->SetColor(outer);
        Color2P1->SetColor(inner);
        Color3P1->SetColor(inner);
        Color4P1->SetColor(outer);
        Colors4TB->setChecked(true);
        RefreshGradient(0);
        return;
    }
    // The clicked panel keeps the colour and the others darken with distance. With 200 in a
    // channel, panel 1 gives 200, 150, 100; panel 2 gives 150, 200, 150; panel 3 gives 100, 150,
    // 200.
    const TColor n1 = panel == Color1P2 ? c : panel == Color2P2 ? ThreeQuarters(c) : Half(c);
    const TColor n2 = panel == Color2P2 ? c : ThreeQuarters(c);
    const TColor n3 = panel == Color3P2 ? c : panel == Color2P2 ? ThreeQuarters(c) : Half(c);
    Color1P2->SetColor(n1);
    Color2P2->SetColor(n2);
    Color3P2->SetColor(n3);
    RefreshGradient(1);
}

void TBGGeneratorForm::GradientTBClick() {
    if (!BitmapBG)
        return;
    BeginImageUpdate();
    const TColor c1 = Color1P3->Color(), c2 = Color2P3->Color();
    // Covers the whole working picture. The casts lose nothing, as a colour channel lies between 0
    // and 255.
    SetGradient2(*BitmapBG, 0, 0, BitmapBG->Width(), BitmapBG->Height(),
                 static_cast<std::uint8_t>(GetRValue(c1)), static_cast<std::uint8_t>(GetGValue(c1)),
                 static_cast<std::uint8_t>(GetBValue(c1)), static_cast<std::uint8_t>(GetRValue(c2)),
                 static_cast<std::uint8_t>(GetGValue(c2)),
                 static_cast<std::uint8_t>(GetBValue(c2)));
    BitmapToImage();
    SetTextToCanvas(0, false);
    EndImageUpdate(false);
}

// Switches between maximized and normal size; a minimized window is left alone so that it isn't
// brought up.
void TBGGeneratorForm::ScrollBox1DblClick() {
    if (isMinimized())
        return;
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

// BuildPictureArea installs this filter on both the picture and the viewport, so a double click
// beside a small picture counts too. Returning true stops the event there, and everything else
// goes to the base class.
bool TBGGeneratorForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == Image1 || watched == ScrollBox1->viewport())) {
        ScrollBox1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
