/*
 * Carries a theme's values to the window's widgets: frame and size, holes, controls, texts, button
 * pictures and the style menu. ApplyControls sets the visibility that FirstControl and SkinButtons
 * read later, so it runs before them, and HidePaintedCaptions runs after it because it hides
 * labels again. The style menu rests on three lists that share one index: names, items and the
 * submenu entries above them.
 */
#include "shell/skin/ThemeApplier.h"

#include "shell/skin/AccessibleControls.h"

#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/StyleTexts.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "render/SeeThrough.h"
#include "shell/screen/SeeThroughCut.h"
#include "shell/screen/ShownNote.h"
#include "shell/screen/ShownWindow.h"
#include "shell/skin/SkinnedButton.h"
#include "shell/texts/ShellTexts.h"
#include "theme/ControlPictures.h"
#include "theme/MenuFiles.h"
#include "theme/SkinNames.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeValues.h"
#include "theme/ThemeWindow.h"

#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace {

// A system colour (top byte 0xFF) is left to the widget's palette, so it follows the visual
// style as it changes.
bool FixedColor(TColor color) {
    // The cast makes the shift bring in zeros. A signed 0xFF00000F could shift to -1 and pass for
    // a fixed colour; unsigned it gives 0xFF, a system colour. 0x00FF8000 gives 0, a fixed one.
    return (static_cast<std::uint32_t>(color) >> 24) != 0xFF;
}

} // namespace

TThemeApplier::TThemeApplier(TMainWidgets& widgets, QWidget& window) : W(widgets), Window(window) {
    // ApplyStyle tests this before calling it, so an empty function simply shows no note.
    Notify = [this](const QString& text) { ShowNote(Window, text); };
}

void TThemeApplier::ApplyWindow(const TThemeWindow& window, const TAppearance& look) {
    Qt::WindowFlags flags = Window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !window.Border);
    flags.setFlag(Qt::WindowMaximizeButtonHint, false);
    // Qt hides a visible window when its flags are set anew, so this belongs before the window is
    // shown.
    Window.setWindowFlags(flags);
    Window.setFixedSize(look.ClientWidthS, look.ClientHeightS);
    W.ImageBG->setGeometry(0, 0, look.ClientWidthS, look.ClientHeightS);
}

void TThemeApplier::ApplySeeThrough(const TThemeWindow& window, const TAppearance& look,
                                    const TBitmap& screen) {
    if (!window.Transparent) {
        // A theme without holes must undo those of the one before it. The cut is only hidden, and
        // the next see-through theme uses it again.
        Window.clearMask();
        if (Cut)
            Cut->hide();
        return;
    }
    const QRegion solid =
        SolidShape(screen, window.TransparentColor,
                   {QRect(look.FieldLeft, look.FieldTop, look.FieldWidth, look.FieldHeight),
                    QRect(look.NextLeft, look.NextTop, look.NextWidth, look.NextHeight)});
    // The mask shapes input everywhere: clicks on the holes fall through. On X11 it also shapes
    // the pixels (the shape extension, with or without a compositor). Wayland shapes input
    // only; there the window is translucent and its holes are cleared after painting. The
    // attribute takes effect when the native window is made: the theme is read before the
    // window is shown.
    Window.setMask(solid);
    Window.setAttribute(Qt::WA_TranslucentBackground);
    if (!Cut)
        Cut = new TSeeThroughCut(Window);
    Cut->SetSolid(solid);
    Cut->show();
}

void TThemeApplier::ApplyControls(const TThemeValues& values) {
    for (int i = 0; i < ButtonCount; ++i) {
        const TControlLook& look = values.Buttons[i].Look;
        TSpeedButton* b = W.Buttons[i];
        b->setGeometry(look.Left, look.Top, look.Width, look.Height);
        b->setFont(ControlFont(look.Font));
        if (FixedColor(look.Font.Color)) {
            QPalette palette = b->palette();
            palette.setColor(QPalette::ButtonText, ToQColor(look.Font.Color));
            b->setPalette(palette);
        }
        b->setVisible(look.Visible);
    }
    auto applyLabel = [](TLabel* label, const TControlLook& look) {
        label->setFont(ControlFont(look.Font));
        if (FixedColor(look.Font.Color))
            label->SetFontColor(ToQColor(look.Font.Color));
        // The size follows from the font, so it is taken after the font is set; the theme's width
        // and height are not used for labels.
        label->adjustSize();
        label->move(look.Left, look.Top);
        label->setVisible(look.Visible);
    };
    for (int i = 0; i < CaptionCount; ++i)
        applyLabel(W.Captions[i], values.Texts[i].Look);
    for (int i = 0; i < ValueCount; ++i)
        applyLabel(W.Values[i], values.Values[i].Look);
}

void TThemeApplier::HidePaintedCaptions(const TThemeValues& values) {
    for (int i = 0; i < CaptionCount; ++i)
        if (values.Texts[i].Painted) {
            W.Captions[i]->hide();
            // The label is hidden by now and can no longer tell whether its caption is seen, so
            // the theme's own visibility is passed on.
            MarkPainted(*W.Captions[i], values.Texts[i].Look.Visible);
        }
}

void TThemeApplier::SkinButtons(const TThemeValues& values, const TBitmap* background,
                                const TPictureFolders& folders) {
    for (int i = 0; i < ButtonCount; ++i) {
        TSpeedButton* button = W.Buttons[i];
        if (button->isHidden() || SkinsA[i])
            continue;
        bool painted = false;
        std::vector<TBitmap> pictures = MakeButtonPictures(
            values.Buttons[i], background, values.Look.TableGridColor, folders, &painted);
        if (pictures.size() != 3)
            continue; // the pictures stay unused: the button keeps its own look
        // The three pictures go in the order of TState: normal, hot, pressed. The window is the Qt
        // parent and so owns the control.
        SkinsA[i] = new TSkinnedButton(
            *button, {std::move(pictures[0]), std::move(pictures[1]), std::move(pictures[2])},
            &Window);
        // Remembered for RepaintButtons, which may replace only pictures that had the caption
        // painted in.
        PaintedA[i] = painted;
    }
}

void TThemeApplier::ShowPaused(bool paused) {
    // Only a change of the pause moves the button: it may be held down by the mouse right now,
    // and releasing it must still click it.
    if (TSpeedButton* pause = W.Buttons[PauseB]; pause && paused != PauseShown) {
        PauseShown = paused;
        pause->setDown(paused);
        if (QWidget* skin = SkinsA[PauseB])
            skin->update(); // a picture button draws the state of the button it stands for
    }
}

void TThemeApplier::RepaintButtons(const TThemeValues& values, const TBitmap* background) {
    for (int i = 0; i < ButtonCount; ++i) {
        if (!SkinsA[i] || !PaintedA[i])
            continue;
        const TButtonEx& b = values.Buttons[i];
        const TColor grid = values.Look.TableGridColor;
        SkinsA[i]->SetPictures({PaintButtonState(b, 0, background, grid),
                                PaintButtonState(b, 1, background, grid),
                                PaintButtonState(b, 2, background, grid)});
    }
}

QWidget* TThemeApplier::FirstControl() const {
    // Visibility as the theme set it: the window itself may not be shown yet.
    auto shown = [](const QWidget* w) { return !w->isHidden(); };
    if (shown(W.Buttons[StartB]))
        return W.Buttons[StartB];
    if (shown(W.Captions[0]))
        return W.Captions[0];
    if (shown(W.Values[0]))
        return W.Values[0];
    // With none of the three shown, the Start button is returned though it is hidden, so callers
    // still get a control.
    return W.Buttons[StartB];
}

namespace {
// The menu items with a text key of their own, in the order the files list them; the
// language submenu's Open and Save come after "Tools".
struct TMenuKey {
    QAction* Item;
    const char* Key;
};
// The rows must keep the order of PopupKeys, because ApplyTexts pairs them with the theme's texts
// by index. A row too few would still compile and leave a null item at the end. Submenus are
// listed by their menu action, the entry that opens them.
std::array<TMenuKey, PopupCount> MenuKeys(const TMainWidgets& w) {
    return {{{w.StartMI, "Start"},
             {w.PauseMI, "Pause"},
             {w.InitialLevelMI->menuAction(), "InitialLevel"},
             {w.StyleMI->menuAction(), "Style"},
             {w.ThemeMI->menuAction(), "Theme"},
             {w.OpenMI, "Open"},
             {w.SaveMI, "Save"},
             {w.LanguageMI->menuAction(), "Language"},
             {w.LanguagesMI->menuAction(), "Languages"},
             {w.ToolsMI->menuAction(), "Tools"},
             {w.NoneMI, "None"},
             {w.MinimizeMI, "Minimize"},
             {w.CloseMI, "Close"},
             {w.LandingShadowMI, "LandingShadow"},
             {w.KeysMI, "Keys"}}};
}
} // namespace

void TThemeApplier::ApplyTexts(const TThemeValues& values) {
    for (int i = 0; i < ButtonCount; ++i)
        W.Buttons[i]->setText(values.Buttons[i].Look.Caption);
    for (int i = 0; i < CaptionCount; ++i)
        W.Captions[i]->SetCaption(values.Texts[i].Look.Caption);
    const auto items = MenuKeys(W);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Checked in debug builds only; elsewhere a row out of order would put a text on the wrong
        // item.
        Q_ASSERT(QLatin1String(items[i].Key) == QLatin1String(PopupKeys[i]));
        // The hint keeps the plain text: language files write it back from there.
        items[i].Item->setStatusTip(values.Popup[i]);
        items[i].Item->setText(values.Popup[i]);
    }
    // The second Open and Save items have no keys of their own, so they copy the texts just set
    // above.
    W.Open2MI->setText(W.OpenMI->text());
    W.Save2MI->setText(W.SaveMI->text());
}

// Keeps the caption centred where it was while its text changes width. At x 100 with width 40 the
// doubled centre is 240; a new width of 60 puts the left edge at 90. The centre is kept from call
// to call and not worked out from the last position: width 41 gives 99 by rounding, whose own
// doubled centre would be 239, and the label would creep with each language.
void TThemeApplier::ApplyLanguageTexts(TThemeValues& values) {
    constexpr int next = 5; // NextTL
    TLabel* label = W.Captions[next];
    if (label->x() != NextLeftSet) // first time, or moved by the player since
        NextCentre2 = 2 * label->x() + label->width();
    ApplyTexts(values);
    // Comes after ApplyTexts, so that the width read here belongs to the new text.
    NextLeftSet = (NextCentre2 - label->width()) / 2;
    label->move(NextLeftSet, label->y());
    values.Texts[next].Look.Left = NextLeftSet; // where a painted caption goes
}

// Goes through the same table as ApplyTexts, so an item added there is saved as well.
void TThemeApplier::SavePM(TMemIniFile& ini) const {
    for (const TMenuKey& k : MenuKeys(W))
        ini.WriteString(QStringLiteral("PopupMenu"), QString::fromLatin1(k.Key),
                        k.Item->statusTip());
}

// Reads the texts from the widgets, which keep them while hidden, so skinned buttons and painted
// captions are saved too.
void TThemeApplier::SaveCaptions(TMemIniFile& ini) const {
    for (int i = 0; i < ButtonCount; ++i)
        ini.WriteString(QStringLiteral("Button") + QString::fromLatin1(ButtonNames[i]),
                        QStringLiteral("Caption"), W.Buttons[i]->text());
    for (int i = 0; i < CaptionCount; ++i)
        ini.WriteString(QStringLiteral("Text") + QString::fromLatin1(TextNames[i]),
                        QStringLiteral("Caption"), W.Captions[i]->text());
}

// Meant to run once: the names are replaced but the items and parents are appended, so a second
// call would break the shared index.
void TThemeApplier::BuildStyleMenu(const std::function<void(const QString&)>& onChoose) {
    StyleNamesSL = TStyleManager::StyleNames();
    // Sorting brings names with the same first letter together for the letter groups, and its
    // order is the one StepStyle walks.
    StyleNamesSL.sort(Qt::CaseInsensitive);
    QMenu* group = nullptr;
    for (const QString& name : StyleNamesSL) {
        auto* item = new QAction(StyleCaption(name), W.StyleMI);
        // The item shows a caption; the style's real name is kept here.
        item->setStatusTip(name);
        item->setCheckable(true);
        QMenu* parent = AddMIABC(group, item, W.StyleMI, name.at(0), int(StyleNamesSL.size()),
                                 LetterGroupThreshold);
        QAction* parentItem = parent == W.StyleMI ? nullptr : parent->menuAction();
        if (parentItem)
            parentItem->setCheckable(true);
        StyleItemsA << item;
        // A null is stored for an item directly in the style menu, so that the lists stay in step.
        StyleParentsA << parentItem;
        // The lambda holds copies of the callback and the name, as both references end before a
        // click can come. The menu as context ends the connection with it.
        QObject::connect(item, &QAction::triggered, W.StyleMI,
                         [onChoose, name] { onChoose(name); });
    }
}

bool TThemeApplier::StepStyle(int step) {
    if (StyleNamesSL.isEmpty())
        return false;
    const qsizetype count = StyleNamesSL.size();
    // An active style missing from the list counts as -1: a step of +1 then leads to the first
    // name, and -1 gives -2, which wraps to the last. With four styles, 3 + 1 wraps to 0.
    qsizetype index = StyleNamesSL.indexOf(TStyleManager::ActiveStyle()) + step;
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    const bool applied = TStyleManager::TrySetStyle(StyleNamesSL[index]);
    // Marks what is really active, so after a failed step the tick stays on the old style.
    MarkActiveStyle();
    return applied;
}

bool TThemeApplier::ApplyStyle(const QString& name) {
    const bool applied = TStyleManager::TrySetStyle(name);
    if (!applied && Notify)
        Notify(ShellText("MessageBoxes", "StyleMissing").arg(name));
    // Needed after a failure too: the click has already toggled the checkable item, and this puts
    // the tick back on the style in force.
    MarkActiveStyle();
    return applied;
}

void TThemeApplier::ApplyStyleCaptions() {
    // Only the captions change; the order stays that of the names, so the index still holds.
    for (qsizetype i = 0; i < StyleItemsA.size(); ++i)
        StyleItemsA[i]->setText(StyleCaption(StyleNamesSL[i]));
}

// Unticks everything before ticking anything. Several items can share one parent, and in a single
// pass a later sibling would clear the parent's tick again. setChecked does not emit triggered, so
// no style is chosen by this.
void TThemeApplier::MarkActiveStyle() {
    for (qsizetype i = 0; i < StyleItemsA.size(); ++i) {
        StyleItemsA[i]->setChecked(false);
        if (StyleParentsA[i])
            StyleParentsA[i]->setChecked(false);
    }
    const qsizetype active = StyleNamesSL.indexOf(TStyleManager::ActiveStyle());
    // An active style that the menu does not list leaves every item unticked.
    if (active < 0)
        return;
    StyleItemsA[active]->setChecked(true);
    if (StyleParentsA[active])
        StyleParentsA[active]->setChecked(true);
}
