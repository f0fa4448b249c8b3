#include "shell/ThemeApplier.h"

#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "shell/PlayfieldView.h"
#include "theme/SkinNames.h"
#include "theme/ThemeWindow.h"

#include <QActionGroup>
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
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

TThemeApplier::TThemeApplier(TMainWidgets& widgets, QWidget& window) : W(widgets), Window(window) {
    Notify = [this](const QString& text) { ShowMessage(Window, text); };
}

void TThemeApplier::ApplyWindow(const TThemeWindow& window, const TAppearance& look) {
    Qt::WindowFlags flags = Window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !window.Border);
    flags.setFlag(Qt::WindowMaximizeButtonHint, false);
    Window.setWindowFlags(flags);
    Window.setFixedSize(look.ClientWidthS, look.ClientHeightS);
    W.ImageBG->setGeometry(0, 0, look.ClientWidthS, look.ClientHeightS);
}

void TThemeApplier::ApplySeeThrough(const TThemeWindow& window, const TAppearance& look,
                                    const TBitmap& screen) {
    if (!window.Transparent) {
        Window.clearMask();
        return;
    }
    // The field and the next box stay solid: their content changes all the time.
    QRegion shape = SeeThroughShape(screen, window.TransparentColor);
    shape += QRect(look.FieldLeft, look.FieldTop, look.FieldWidth, look.FieldHeight);
    shape += QRect(look.NextLeft, look.NextTop, look.NextWidth, look.NextHeight);
    Window.setMask(shape);
}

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

void TThemeApplier::LoadMenuW(QAction* item, const QString& key, const TMemIniFile& ini) {
    const QString value = ini.ReadString(QStringLiteral("PopupMenu"), key, item->statusTip());
    if (!value.isEmpty())
        item->setStatusTip(value);
    item->setText(item->statusTip());
}

void TThemeApplier::LoadPM(const TMemIniFile& ini) {
    LoadMenuW(W.StartMI, QStringLiteral("Start"), ini);
    LoadMenuW(W.PauseMI, QStringLiteral("Pause"), ini);
    LoadMenuW(W.InitialLevelMI->menuAction(), QStringLiteral("InitialLevel"), ini);
    LoadMenuW(W.StyleMI->menuAction(), QStringLiteral("Style"), ini);
    LoadMenuW(W.ToolsMI->menuAction(), QStringLiteral("Tools"), ini);
    LoadMenuW(W.MinimizeMI, QStringLiteral("Minimize"), ini);
    LoadMenuW(W.CloseMI, QStringLiteral("Close"), ini);
}

void TThemeApplier::BuildStyleMenu(const std::function<void(const QString&)>& onChoose) {
    StyleNamesSL = TStyleManager::StyleNames();
    if (StyleNamesSL.isEmpty())
        return;
    StyleNamesSL.sort(Qt::CaseInsensitive);
    auto* group = new QActionGroup(W.StyleMI);
    for (const QString& name : StyleNamesSL) {
        QAction* item = W.StyleMI->addAction(name);
        item->setCheckable(true);
        item->setToolTip(name);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, W.StyleMI,
                         [onChoose, name] { onChoose(name); });
    }
}

bool TThemeApplier::ApplyStyle(const QString& name) {
    const bool applied = TStyleManager::TrySetStyle(name);
    if (!applied && Notify)
        Notify(QStringLiteral("The theme asks for the visual style \"%1\", which is not "
                              "available. The style in use stays.")
                   .arg(name));
    MarkActiveStyle();
    return applied;
}

void TThemeApplier::MarkActiveStyle() {
    const QString active = TStyleManager::ActiveStyle();
    for (QAction* item : W.StyleMI->actions())
        item->setChecked(!active.isEmpty() && item->text() == active);
}
