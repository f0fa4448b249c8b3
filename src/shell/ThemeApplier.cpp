/*
 * Carries theme and language data onto the window's widgets, and writes the texts back into such
 * files. Window shape, control positions, captions and menu texts are each applied by a call of
 * their own, and all of them work on the widgets shared through W. Menu texts live in the items'
 * status tips, which loading fills and saving reads. The visual styles are kept as parallel lists
 * of names, menu items and parent items, and after every attempt to change the style the check
 * marks are set again from the style really active.
 */
#include "shell/ThemeApplier.h"

#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "shell/PlayfieldView.h"
#include "theme/MenuFiles.h"
#include "theme/SkinNames.h"
#include "theme/ThemeWindow.h"

#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace {

// A caption key: its default is the section's own name, and an empty value means that too.
QString ReadCaption(const TMemIniFile& ini, const QString& section, const QString& name) {
    const QString caption = ini.ReadString(section, QStringLiteral("Caption"), name);
    return caption.isEmpty() ? name : caption;
}

void ShowMessage(QWidget& window, const QString& text) {
    // Not modal: start-up goes on and nothing waits for the box.
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Stakkato"), text,
                                QMessageBox::Ok, &window);
    // The text can contain a style name taken from a theme, which must appear literally and not be
    // read as markup.
    box->setTextFormat(Qt::PlainText);
    // Nobody keeps a pointer to the box, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

// Messages go to a box by default. ApplyStyle tests Notify before calling it, so it may also be
// empty.
TThemeApplier::TThemeApplier(TMainWidgets& widgets, QWidget& window) : W(widgets), Window(window) {
    Notify = [this](const QString& text) { ShowMessage(Window, text); };
}

void TThemeApplier::ApplyWindow(const TThemeWindow& window, const TAppearance& look) {
    Qt::WindowFlags flags = Window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !window.Border);
    flags.setFlag(Qt::WindowMaximizeButtonHint, false);
    // Qt hides a visible window when its flags are set, so it has to be shown again afterwards.
    Window.setWindowFlags(flags);
    Window.setFixedSize(look.ClientWidthS, look.ClientHeightS);
    W.ImageBG->setGeometry(0, 0, look.ClientWidthS, look.ClientHeightS);
}

void TThemeApplier::ApplySeeThrough(const TThemeWindow& window, const TAppearance& look,
                                    const TBitmap& screen) {
    if (!window.Transparent) {
        // Removes the shape a see-through theme applied earlier may have left.
        Window.clearMask();
        return;
    }
    // The field and the next box stay solid: their content changes all the time.
    QRegion shape = SeeThroughShape(screen, window.TransparentColor);
    // Adding to a region unites the areas, so key-coloured pixels inside the two boxes do not
    // become holes.
    shape += QRect(look.FieldLeft, look.FieldTop, look.FieldWidth, look.FieldHeight);
    shape += QRect(look.NextLeft, look.NextTop, look.NextWidth, look.NextHeight);
    Window.setMask(shape);
}

// The label layout is worked out from the present sizes of captions 5, 0 and 6, so their texts and
// fonts should be final before this runs; a later change of size moves nothing until the next
// call.
void TThemeApplier::PlaceControls(const TAppearance& look) {
    const auto buttons = DefaultButtonLayout(look);
    for (int i = 0; i < ButtonCount; ++i)
        W.Buttons[i]->setGeometry(buttons[i]);
    const TLabelLayout labels = DefaultLabelLayout(look, W.Captions[5]->size(),
                                                   W.Captions[0]->size(), W.Captions[6]->size());
    for (int i = 0; i < CaptionCount; ++i)
        W.Captions[i]->move(labels.Captions[i]);
    for (int i = 0; i < ValueCount; ++i)
        W.Values[i]->move(labels.Values[i]);
}

// A missing caption falls back to the built-in name and not to the text shown before, so a file
// without captions resets them. LoadMenuW differs: it keeps the earlier text.
void TThemeApplier::LoadCaptions(const TMemIniFile& ini) {
    for (int i = 0; i < ButtonCount; ++i) {
        const QString name = QString::fromLatin1(ButtonNames[i]);
        W.Buttons[i]->setText(ReadCaption(ini, QStringLiteral("Button") + name, name));
    }
    for (int i = 0; i < CaptionCount; ++i) {
        const QString name = QString::fromLatin1(TextNames[i]);
        W.Captions[i]->SetCaption(ReadCaption(ini, QStringLiteral("Text") + name, name));
    }
}

// The status tip serves as both the default and the store: a missing or empty value leaves it as
// it was, and the visible text is then copied from it.
void TThemeApplier::LoadMenuW(QAction* item, const QString& key, const TMemIniFile& ini) {
    const QString value = ini.ReadString(QStringLiteral("PopupMenu"), key, item->statusTip());
    if (!value.isEmpty())
        item->setStatusTip(value);
    item->setText(item->statusTip());
}

namespace {
// The menu items with a text key of their own, in the order the files list them; the
// language submenu's Open and Save come after "Tools".
struct TMenuKey {
    QAction* Item;
    const char* Key;
};
// The order matters to LoadPM: Open and Save must stand before Tools, because their texts are
// copied when Tools is reached.
std::array<TMenuKey, 13> MenuKeys(const TMainWidgets& w) {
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
             {w.CloseMI, "Close"}}};
}
} // namespace

void TThemeApplier::LoadPM(const TMemIniFile& ini) {
    for (const TMenuKey& k : MenuKeys(W)) {
        LoadMenuW(k.Item, QString::fromLatin1(k.Key), ini);
        // The second Open and Save items have no keys of their own and repeat the texts just
        // loaded for the first pair.
        if (k.Item == W.ToolsMI->menuAction()) {
            W.Open2MI->setText(W.OpenMI->text());
            W.Save2MI->setText(W.SaveMI->text());
        }
    }
}

// Writes the status tips, the same strings LoadMenuW stores, so loading the file again gives the
// same menu.
void TThemeApplier::SavePM(TMemIniFile& ini) const {
    for (const TMenuKey& k : MenuKeys(W))
        ini.WriteString(QStringLiteral("PopupMenu"), QString::fromLatin1(k.Key),
                        k.Item->statusTip());
}

void TThemeApplier::SaveCaptions(TMemIniFile& ini) const {
    for (int i = 0; i < ButtonCount; ++i)
        ini.WriteString(QStringLiteral("Button") + QString::fromLatin1(ButtonNames[i]),
                        QStringLiteral("Caption"), W.Buttons[i]->text());
    for (int i = 0; i < CaptionCount; ++i)
        ini.WriteString(QStringLiteral("Text") + QString::fromLatin1(TextNames[i]),
                        QStringLiteral("Caption"), W.Captions[i]->text());
}

// Fills the three style lists in one order, so that one index means the same style in each;
// StepStyle and MarkActiveStyle depend on this. Names must not be empty, since the first letter is
// read for the grouping.
void TThemeApplier::BuildStyleMenu(const std::function<void(const QString&)>& onChoose) {
    StyleNamesSL = TStyleManager::StyleNames();
    StyleNamesSL.sort(Qt::CaseInsensitive);
    QMenu* group = nullptr;
    for (const QString& name : StyleNamesSL) {
        auto* item = new QAction(name, W.StyleMI);
        item->setStatusTip(name);
        item->setCheckable(true);
        QMenu* parent = AddMIABC(group, item, W.StyleMI, name.at(0), int(StyleNamesSL.size()),
                                 LetterGroupThreshold);
        // Null marks an item that sits directly in the Style menu and has no letter group to
        // check.
        QAction* parentItem = parent == W.StyleMI ? nullptr : parent->menuAction();
        if (parentItem)
            parentItem->setCheckable(true);
        StyleItemsA << item;
        StyleParentsA << parentItem;
        // The callback and the name are captured by value because the connection outlives this
        // call.
        QObject::connect(item, &QAction::triggered, W.StyleMI,
                         [onChoose, name] { onChoose(name); });
    }
}

// Made for steps of +1 and -1. With 5 styles, stepping on from index 4 gives 5 and wraps to 0,
// while stepping back from 0 gives -1 and wraps to 4. An active style that is not listed counts as
// index -1, so +1 picks the first style and -1 gives -2, which wraps to the last.
bool TThemeApplier::StepStyle(int step) {
    if (StyleNamesSL.isEmpty())
        return false;
    const qsizetype count = StyleNamesSL.size();
    qsizetype index = StyleNamesSL.indexOf(TStyleManager::ActiveStyle()) + step;
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    const bool applied = TStyleManager::TrySetStyle(StyleNamesSL[index]);
    MarkActiveStyle();
    return applied;
}

bool TThemeApplier::ApplyStyle(const QString& name) {
    const bool applied = TStyleManager::TrySetStyle(name);
    if (!applied && Notify)
        Notify(QStringLiteral("The theme asks for the visual style \"%1\", which is not "
                              "available. The style in use stays.")
                   .arg(name));
    // Needed after a failure too: a click on a checkable item toggles its mark by itself, and this
    // puts the mark back on the style in use.
    MarkActiveStyle();
    return applied;
}

// Clears every mark before setting the new ones. Styles of one letter share a parent item, so
// clearing and setting in a single pass could let a later style wipe the parent's mark.
void TThemeApplier::MarkActiveStyle() {
    for (qsizetype i = 0; i < StyleItemsA.size(); ++i) {
        StyleItemsA[i]->setChecked(false);
        if (StyleParentsA[i])
            StyleParentsA[i]->setChecked(false);
    }
    const qsizetype active = StyleNamesSL.indexOf(TStyleManager::ActiveStyle());
    // An active style outside the list leaves the whole menu unchecked.
    if (active < 0)
        return;
    StyleItemsA[active]->setChecked(true);
    if (StyleParentsA[active])
        StyleParentsA[active]->setChecked(true);
}
