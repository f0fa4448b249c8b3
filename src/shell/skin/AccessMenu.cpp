/*
 * Builds a submenu of checkable items and keeps one set of options in step with it. A click copies
 * the current options, changes one field and goes through Choose, which applies the copy and then
 * stores it; Apply alone changes the display without storing. The items are created without text,
 * and ApplyTexts fills them by object name, once at construction and again when the texts change.
 * The free functions at the end scale a notice or clock look by the chosen text size.
 */
#include "shell/skin/AccessMenu.h"

#include "game/Game.h"
#include "platform/TextTable.h"
#include "render/NoticeOverlay.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/texts/ShellTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <cmath>

namespace {

// Indexed by the TTextSize value, like TextSizePercent, so both tables must follow the order of
// that enumeration.
constexpr std::array<const char*, TextSizeCount> TextSizeKeys = {"TextSmallMI", "TextNormalMI",
                                                                 "TextLargeMI", "TextLargestMI"};
// Percent of the theme's notice size at each step.
constexpr std::array<int, TextSizeCount> TextSizePercent = {80, 100, 130, 160};

QAction* AddSwitch(QMenu& menu, const char* name) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    return item;
}

} // namespace

TAccessMenu::TAccessMenu(QMenu& popup, QAction* before, TPlayfieldView& view, TGame& game,
                         QObject* parent)
    : QObject(parent), View(view), Game(game) {
    FMenu = new QMenu(&popup);
    FMenu->setObjectName(QStringLiteral("AccessMI"));
    popup.insertMenu(before, FMenu);
    CellMarksMI = AddSwitch(*FMenu, "CellMarksMI");
    SafeColoursMI = AddSwitch(*FMenu, "SafeColoursMI");
    ReduceMotionMI = AddSwitch(*FMenu, "ReduceMotionMI");
    FTextSizeMenu = FMenu->addMenu(QString());
    FTextSizeMenu->setObjectName(QStringLiteral("TextSizeMI"));
    // An action group is exclusive by default, so Apply only has to check the new size and the
    // former one is unchecked.
    auto* sizes = new QActionGroup(FTextSizeMenu);
    for (int i = 0; i < TextSizeCount; ++i) {
        QAction* item = AddSwitch(*FTextSizeMenu, TextSizeKeys[static_cast<std::size_t>(i)]);
        sizes->addAction(item);
        TextSizeMI[static_cast<std::size_t>(i)] = item;
        // triggered comes from the player's choice and not from setChecked, so Apply can set the
        // items without starting another Choose.
        connect(item, &QAction::triggered, this, [this, i] {
            TAccessOptions o = FOptions;
            o.NoticeTextSize = static_cast<TTextSize>(i);
            Choose(o);
        });
    }
    // Paired by index with AccessSwitches, so both must list the switches in the same order.
    const std::array<QAction*, 3> switches = {CellMarksMI, SafeColoursMI, ReduceMotionMI};
    for (std::size_t i = 0; i < switches.size(); ++i)
        connect(switches[i], &QAction::triggered, this, [this, i](bool on) {
            TAccessOptions o = FOptions;
            o.*AccessSwitches[i].Value = on;
            Choose(o);
        });
    ApplyTexts();
    connect(&TTexts::Current(), &TTexts::Changed, this, [this] { ApplyTexts(); });
}

void TAccessMenu::Apply(const TAccessOptions& options) {
    // Compared before FOptions is overwritten, or a change of size would go unseen.
    const bool sizeChanged = options.NoticeTextSize != FOptions.NoticeTextSize;
    FOptions = options;
    View.SetCellMarks(options.CellMarks);
    View.SetSafeColours(options.SafeColours);
    // Must follow SetSafeColours, because the safe palette can lower the number of colours the
    // view reports.
    Game.SetColorCount(View.ColorCount());
    Game.SetReduceMotion(options.ReduceMotion);
    CellMarksMI->setChecked(options.CellMarks);
    SafeColoursMI->setChecked(options.SafeColours);
    ReduceMotionMI->setChecked(options.ReduceMotion);
    TextSizeMI[static_cast<std::size_t>(options.NoticeTextSize)]->setChecked(true);
    if (sizeChanged && OnTextSize)
        OnTextSize();
}

void TAccessMenu::Choose(const TAccessOptions& options) {
    Apply(options);
    StoreAccessOptions(options);
}

void TAccessMenu::ApplyTexts() {
    const auto text = [](const QObject* o) {
        return ShellText("Menu", o->objectName().toLatin1().constData());
    };
    FMenu->setTitle(text(FMenu));
    FTextSizeMenu->setTitle(text(FTextSizeMenu));
    for (QAction* item : {CellMarksMI, SafeColoursMI, ReduceMotionMI})
        item->setText(text(item));
    for (QAction* item : TextSizeMI)
        item->setText(text(item));
}

namespace {
int SizedPoints(int points, TTextSize size) {
    const int percent = TextSizePercent[static_cast<std::size_t>(size)];
    // Rounds to the nearest point and never goes below 1: 9 points at 130 percent are 11.7 and
    // become 12, and 1 point at 80 percent is 0.8 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(points * percent / 100.0)));
}
} // namespace

TNoticeLook SizedNoticeLook(const TNoticeLook& look, TTextSize size) {
    TNoticeLook sized = look;
    sized.FontSize = SizedPoints(look.FontSize, size);
    return sized;
}

TClockLook SizedClockLook(const TClockLook& look, TTextSize size) {
    TClockLook sized = look;
    sized.FontSize = SizedPoints(look.FontSize, size);
    return sized;
}
