/*
 * Creates the controls and the popup menu of a window and returns pointers to them in one
 * TMainWidgets. The accessibility interfaces are installed first, then the picture, buttons,
 * labels and spin box are made, then the menu, and last ApplyMenuTexts fills the items that were
 * created without text. Object names tie the parts together: they are the keys for the text table
 * and the means of finding the items that get shortcuts. The components are children of the
 * window, so the struct owns none of them and can be copied.
 */
#include "shell/skin/MainWidgets.h"

#include "shell/skin/AccessibleControls.h"

#include "platform/Widgets.h"
#include "shell/desktop/ToolPrograms.h"
#include "shell/keys/FixedKeys.h"
#include "shell/texts/ShellTexts.h"
#include "theme/SkinNames.h"

#include <QActionGroup>
#include <QMenu>
#include <QSpinBox>

namespace {

// Indexed like ButtonNames and w.Buttons, so a button must have the same place in all of them.
const char* const ButtonComponents[ButtonCount] = {"StartSB", "PauseSB", "UpSB",    "LeftSB",
                                                   "RightSB", "DownSB",  "SpaceSB", "MinimizeSB",
                                                   "CloseSB", "MenuSB"};
// CreateMainWidgets hides some labels by their position in this list and in ValueComponents, so a
// change of order there would hide the wrong ones.
const char* const CaptionComponents[CaptionCount] = {"ScoreTL",     "LinesTL", "LevelTL", "LifeTL",
                                                     "HighScoreTL", "NextTL",  "NameTL"};
const char* const ValueComponents[ValueCount] = {"ScoreVL", "LinesVL", "LevelVL", "LifeVL",
                                                 "HighScoreVL"};

TLabel* MakeLabel(QWidget& window, const char* name, int tag, int pointSize,
                  const QString& caption) {
    auto* label = new TLabel(QString::fromLatin1(name), tag, &window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(pointSize);
    label->setFont(font);
    label->SetCaption(caption);
    return label;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The submenu and the action that shows it in its parent are two objects, so both get the name.
// ApplyMenuTexts looks up the last theme folder's text through the action's name.
QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption) {
    QMenu* sub = menu->addMenu(QString::fromLatin1(caption));
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
}

void CreateFileMenus(TMainWidgets& w) {
    w.ThemeMI = AddSubmenu(w.StakkaPM, "ThemeMI", "Theme");
    w.OpenMI = AddItem(w.ThemeMI, "OpenMI", "Open");
    w.SaveMI = AddItem(w.ThemeMI, "SaveMI", "Save");
    // Each pair is an object name and a caption. The order becomes that of w.ThemeFolders, whose
    // last entry ApplyMenuTexts takes to be "ThemesMI".
    const char* const folders[ThemeFolderCount][2] = {
        {"D16", "16"}, {"D24", "24"}, {"D32", "32"}, {"D40", "40"},
        {"D48", "48"}, {"D56", "56"}, {"D64", "64"}, {"ThemesMI", "Themes"}};
    for (int i = 0; i < ThemeFolderCount; ++i) {
        QMenu* folder = AddSubmenu(w.ThemeMI, folders[i][0], folders[i][1]);
        folder->menuAction()->setStatusTip(QString::fromLatin1(folders[i][1]));
        // The entry in the parent menu is hidden through its action, since the QMenu itself is
        // only the popup that opens from it.
        folder->menuAction()->setVisible(false);
        w.ThemeFolders[i] = folder;
    }
    w.ChooserMI = w.StakkaPM->addAction(QString());
    w.ChooserMI->setObjectName(QStringLiteral("ChooserMI"));

    w.LanguageMI = AddSubmenu(w.StakkaPM, "LanguageMI", "Language");
    w.Open2MI = AddItem(w.LanguageMI, "Open2MI", "Open");
    w.Save2MI = AddItem(w.LanguageMI, "Save2MI", "Save");
    w.LanguagesMI = AddSubmenu(w.LanguageMI, "LanguagesMI", "Languages");
    w.LanguagesMI->menuAction()->setVisible(false);
    w.LanguageMI->addSeparator();
    w.NoneMI = AddItem(w.LanguageMI, "NoneMI", "None");
    w.ShareMI = AddItem(w.StakkaPM, "ShareMI", "Share theme...");
    w.InstallMI = AddItem(w.StakkaPM, "InstallMI", "Install theme...");
}

// Each call appends at the end, so the order of the calls is the order of the entries. That is why
// CreateFileMenus is called in the middle, between Style and Tools.
void CreateMenu(QWidget& window, TMainWidgets& w) {
    w.StakkaPM = new QMenu(&window);
    w.StakkaPM->setObjectName(QStringLiteral("StakkaPM"));
    w.StartMI = AddItem(w.StakkaPM, "StartMI", "Start");
    w.PauseMI = AddItem(w.StakkaPM, "PauseMI", "Pause");

    w.InitialLevelMI = w.StakkaPM->addMenu(QStringLiteral("Initial level"));
    w.InitialLevelMI->setObjectName(QStringLiteral("InitialLevelMI"));
    // Exclusive by default, so checking one level unchecks the one before.
    auto* levels = new QActionGroup(&window);
    for (int level = 1; level <= LevelItemCount; ++level) {
        const bool last = level == LevelItemCount;
        QAction* item =
            w.InitialLevelMI->addAction(last ? QStringLiteral("XIII") : QString::number(level));
        // The number is padded to two digits, so level 3 shows "3" and is named "L03MI", while
        // level 13 shows "XIII" and is named "LXIIIMI".
        item->setObjectName(last ? QStringLiteral("LXIIIMI")
                                 : QStringLiteral("L%1MI").arg(level, 2, 10, QChar(u'0')));
        item->setCheckable(true);
        // The data counts levels from 1 but LevelMI counts from 0, so the item with data 1 is
        // LevelMI[0].
        item->setData(level);
        levels->addAction(item);
        w.LevelMI[level - 1] = item;
    }

    w.LandingShadowMI = AddItem(w.StakkaPM, "LandingShadowMI", "Landing shadow");
    w.LandingShadowMI->setCheckable(true);
    w.KeysMI = AddItem(w.StakkaPM, "KeysMI", "Keys");

    w.StyleMI = w.StakkaPM->addMenu(QStringLiteral("Style"));
    w.StyleMI->setObjectName(QStringLiteral("StyleMI"));
    CreateFileMenus(w);
    w.ToolsMI = w.StakkaPM->addMenu(QStringLiteral("Tools"));
    w.ToolsMI->setObjectName(QStringLiteral("ToolsMI"));
    w.RestartMI = AddItem(w.ToolsMI, "RestartMI", "");
    w.ThemeMI2 = AddItem(w.ToolsMI, "ThemeMI2", "");
    w.LanguageMI2 = AddItem(w.ToolsMI, "LanguageMI2", "");
    w.BootMI = AddItem(w.ToolsMI, "BootMI", "");
    w.PathMI = AddItem(w.ToolsMI, "PathMI", "");
    w.MIFigureGradient = AddItem(w.ToolsMI, "MIFigureGradient", "");
    w.MIFigureGradient->setCheckable(true);
    w.BGGeneratorMI = AddItem(w.ToolsMI, "BGGeneratorMI", "");
    w.ToolsMI->addSeparator();
    // Follows the order of ToolPrograms(), so an index into that table also finds its menu item.
    // The table's MenuName becomes the object name under which the text is looked up.
    for (int i = 0; i < ToolKindCount; ++i) {
        const TToolProgram& tool = ToolPrograms()[i];
        w.ProgramMI[i] = AddItem(w.ToolsMI, tool.MenuName, "");
    }

    w.HelpMI = AddItem(w.StakkaPM, "HelpMI", "");
    w.HelpMI->setShortcut(QKeySequence(Qt::Key_F1));
    w.StakkaPM->addSeparator();
    w.FullScreenMI = AddItem(w.StakkaPM, "FullScreenMI", "");
    w.FullScreenMI->setShortcut(QKeySequence(Qt::Key_F11));
    w.MinimizeMI = AddItem(w.StakkaPM, "MinimizeMI", "Minimize");
    w.CloseMI = AddItem(w.StakkaPM, "CloseMI", "Close");

    // Each item keeps its plain text as its hint; theme and language files replace both.
    for (QAction* item :
         {w.StartMI, w.PauseMI, w.InitialLevelMI->menuAction(), w.StyleMI->menuAction(),
          w.ThemeMI->menuAction(), w.OpenMI, w.SaveMI, w.LanguageMI->menuAction(),
          w.LanguagesMI->menuAction(), w.ToolsMI->menuAction(), w.Open2MI, w.Save2MI, w.NoneMI,
          w.MinimizeMI, w.CloseMI, w.LandingShadowMI, w.KeysMI})
        item->setStatusTip(item->text());

    // Shortcuts belong to the window, so they are taken before the key handler even while the
    // menu is closed. Start's are the New game keys, which the window sets.
    QList<QAction*> shortcuts{w.StartMI};
    for (const TMenuShortcut& m : MenuShortcuts()) {
        // findChild also searches the submenus, which are children of the menu above them. A
        // shortcut whose name matches no item is passed over.
        auto* item = w.StakkaPM->findChild<QAction*>(QString::fromLatin1(m.ObjectName));
        if (!item)
            continue;
        item->setShortcut(QKeySequence(m.Key));
        shortcuts << item;
    }
    // An action's shortcut works through the widgets it has been added to, so these are added to
    // the window besides their menus.
    window.addActions(shortcuts);
    for (QAction* a : shortcuts)
        a->setShortcutContext(Qt::WindowShortcut);
}

} // namespace

TMainWidgets CreateMainWidgets(QWidget& window) {
    InstallAccessibleControls(); // before the first control asks for its interface
    TMainWidgets w;
    w.ImageBG = new TImage(&window);
    w.ImageBG->setObjectName(QStringLiteral("ImageBG"));
    w.ImageBG->hide();
    // With this policy a right click on the picture is left to its parent, the window.
    w.ImageBG->setContextMenuPolicy(Qt::NoContextMenu);

    QFont buttonFont(QStringLiteral("Tahoma"));
    buttonFont.setPointSize(8);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new TSpeedButton(QString::fromLatin1(ButtonComponents[i]), i, &window);
        b->setText(QString::fromLatin1(ButtonNames[i]));
        b->setFont(buttonFont);
        w.Buttons[i] = b;
    }
    // Hidden buttons still stand in w.Buttons, so code that walks the array finds no null entry.
    for (int i : {MinimizeB, CloseB, MenuB})
        w.Buttons[i]->hide();

    for (int i = 0; i < CaptionCount; ++i)
        w.Captions[i] =
            MakeLabel(window, CaptionComponents[i], i, 12, QString::fromLatin1(TextNames[i]));
    w.Captions[4]->hide(); // HighScoreTL
    w.Captions[6]->hide(); // NameTL
    for (int i = 0; i < ValueCount; ++i)
        w.Values[i] = MakeLabel(window, ValueComponents[i], i, 16, QStringLiteral("0"));
    w.Values[4]->hide(); // HighScoreVL

    w.FigureGradientSE = new QSpinBox(&window);
    w.FigureGradientSE->setObjectName(QStringLiteral("FigureGradientSE"));
    w.FigureGradientSE->setGeometry(0, 0, 51, 22);
    // The spin box limits values set on it to this range.
    w.FigureGradientSE->setRange(0, 46);
    // ClickFocus keeps the Tab key from moving the focus here.
    w.FigureGradientSE->setFocusPolicy(Qt::ClickFocus);
    w.FigureGradientSE->hide();

    // Must come before ApplyMenuTexts, which uses the menu's items without testing for null.
    CreateMenu(window, w);
    ApplyMenuTexts(w);
    return w;
}

// Only sets texts on existing items, so it can be called again when the language changes. Most
// texts are found under "Menu" by the item's object name, so renaming an item means renaming its
// key in the text table.
void ApplyMenuTexts(TMainWidgets& w) {
    const auto text = [](const QObject* o) {
        return ShellText("Menu", o->objectName().toLatin1().constData());
    };
    for (QAction* item :
         {w.RestartMI, w.ThemeMI2, w.LanguageMI2, w.BootMI, w.PathMI, w.MIFigureGradient,
          w.BGGeneratorMI, w.ChooserMI, w.HelpMI, w.FullScreenMI})
        item->setText(text(item));
    for (QAction* item : w.ProgramMI)
        item->setText(text(item));
    // These two texts stand under "ThemePackage" in the table, so the lookup above, fixed to
    // "Menu", does not serve them.
    w.ShareMI->setText(ShellText("ThemePackage", "ShareMI"));
    w.InstallMI->setText(ShellText("ThemePackage", "InstallMI"));
    // Only the caption: the hint "Themes" names the folder.
    QAction* themes = w.ThemeFolders[ThemeFolderCount - 1]->menuAction();
    themes->setText(text(themes));
    w.FigureGradientSE->setToolTip(text(w.FigureGradientSE));
    // The spin box has no caption of its own, so assistive technology gets the tooltip text as its
    // name.
    w.FigureGradientSE->setAccessibleName(w.FigureGradientSE->toolTip());
}
