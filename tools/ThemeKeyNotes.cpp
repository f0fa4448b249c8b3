#include "ThemeKeyNotes.h"

#include <QHash>

namespace {

// A [Sounds] key: the file and when it is played.
QString SoundNote(const char* when) {
    // The argument takes the place of %1 in the middle of the sentence, before a semicolon, so it
    // has to be a clause with no capital at its start and no full stop at its end: "the figure
    // turns" gives "Sound file (.wav) played when the figure turns; looked up beside the theme,
    // ...". It is read as Latin-1, one byte per character, so a letter outside that set would come
    // out garbled here. The rules on folders, size and the built-in sound stand once in this
    // sentence, so a change to them here reaches the note of every [Sounds] entry in the table.
    return QStringLiteral("Sound file (.wav) played when %1; looked up beside the theme, then in "
                          "the program's folder, never outside them; empty, not found or over "
                          "4 MiB plays the built-in one.")
        .arg(QLatin1String(when));
}

// Keys that mean the same in every section that has them start with "*/".
const QHash<QString, QString>& Notes() {
    static const QHash<QString, QString> notes = {
        // [Stakkato]
        {"Stakkato/GameType",
         "The game: 1 with five-element figures, bombs and the person; 2 the plain game of seven "
         "figures; 3 as the three switches below say. Each game type keeps its own high score."},
        {"Stakkato/Person", "Game type 3: the walking person plays."},
        {"Stakkato/Figures",
         "Game type 3: the figures of five elements play (29 shapes instead of 7)."},
        {"Stakkato/Bombs", "Game type 3: cleared rows earn bombs."},
        {"Stakkato/InitialLevel", "The level a new game starts at."},
        {"Stakkato/FigureSize", "Side of a field cell in pixels; most places and sizes follow it."},
        {"Stakkato/FigureGradient",
         "The built-in cell style, 0 to 46 (cells with a picture in [Pictures] use the picture)."},
        {"Stakkato/AdditionalColors",
         "How many built-in cell colours: 0 gives 24, 1 gives 42, 2 gives 45."},
        {"Stakkato/ClientWidth", "Width of the window's inside in pixels."},
        {"Stakkato/ClientHeight", "Height of the window's inside in pixels."},
        {"Stakkato/Color", "Colour of the window where no background picture covers it."},
        {"Stakkato/Border", "0 gives a window without border and title bar."},
        {"Stakkato/TransparentColor", "The colour that is see-through when Transparent is 1."},
        {"Stakkato/Transparent", "Pixels of TransparentColor are see-through."},
        {"Stakkato/StyleName", "The visual style of menus and dialogs; empty means Carbon."},
        // Areas: the window background, the field, the next box and the table's two areas.
        {"*/Generator", "Not 0: the area gets a generated random colour field."},
        {"*/Gradient",
         "Colour gradient over the area: 0 none, 1 to 3 gradients between colours 1 and 2, 4 a "
         "gradient between the four corner colours."},
        {"*/GradientR#",
         "Red part of gradient colour k (corners: 1 top left, 2 top right, 3 bottom left, 4 "
         "bottom right)."},
        {"*/GradientG#", "Green part of gradient colour k."},
        {"*/GradientB#", "Blue part of gradient colour k."},
        {"*/FinalGradient",
         "Duotone: the area is recoloured from colour 1 (darkest) to colour 2 (brightest)."},
        {"*/FinalGradientR#", "Red part of duotone colour k."},
        {"*/FinalGradientG#", "Green part of duotone colour k."},
        {"*/FinalGradientB#", "Blue part of duotone colour k."},
        {"*/BrightnessR",
         "Added to the red of the background picture behind the area (negative darkens)."},
        {"*/BrightnessG", "Added to the green of the background behind the area."},
        {"*/BrightnessB", "Added to the blue of the background behind the area."},
        {"*/Left", "Left edge in pixels."},
        {"*/Top", "Top edge in pixels."},
        {"*/Rectangle", "Draw the frame around the box."},
        {"*/Grid", "Draw the grid lines between the cells."},
        // [Next]
        {"Next/Size", "Cells per side of the next-figure box."},
        {"Next/FigureSize", "Side of a cell in the next-figure box."},
        {"Next/Centre", "Centre the next figure in its box (only with Grid=0)."},
        // [Pictures]
        {"Pictures/PicturesPath",
         "Folder of the picture files, looked up beside the theme, then in the program's folder."},
        {"Pictures/BackgroundPath",
         "Folder of JPEG (.jpg, .jpeg) and PNG pictures; one of them, chosen at random, is the "
         "window background."},
        {"Pictures/Background", "Picture file of the window background, scaled to cover it."},
        {"Pictures/Tile", "Repeat the background picture in its own size instead of scaling it."},
        {"Pictures/Generator", "Not 0: the window background is a generated random colour field."},
        {"Pictures/Texture", "Picture whose light and shade is laid over the window background."},
        {"Pictures/TextureTransparency", "How much of the background shows through the texture."},
        {"Pictures/TextureRelief", "Not 0: the texture is embossed."},
        {"Pictures/Figure#", "Picture file of cell colour k; replaces the built-in style."},
        {"Pictures/Person#",
         "Pictures of the person (1 breathing, 2 short of air) and the bomb (3)."},
        // [Field]
        {"Field/Color", "Colour of the field where it is not see-through."},
        {"Field/GridColor", "Colour of the frames and grids."},
        {"Field/Shadow", "Frames and grids get a shadow."},
        {"Field/ShadowColor", "Colour of that shadow."},
        {"Field/LandingShadow",
         "How the landing shadow (an option of the player) draws the falling figure where it "
         "would come to rest: 0 its cells faded, 1 only their outline."},
        {"Field/LandingShadowStrength",
         "How strongly the landing shadow shows, in percent of the figure's own colours."},
        {"Field/CellMarks",
         "The cells carry a shape by their colour (a dot, a ring, a bar, ...), as the player's "
         "option Shapes on cells draws them, whatever the player chose."},
        {"Field/Transparency",
         "The field and the next box show the background picture behind them."},
        // [Table]
        {"Table/Visible", "Draw the statistics table."},
        {"Table/GridColor", "Colour of the lines of the table and of the next box."},
        {"Table/Width", "Width of the table in pixels."},
        {"Table/Rows", "Rows of the table."},
        {"Table/Equal",
         "All rows are one cell high; otherwise every second row is two cells high."},
        {"Table/Even",
         "Fill every second row with the field colour instead of drawing lines between rows."},
        {"Table/Transparency", "The table shows the background behind it."},
        {"Table/Brightness#R",
         "Area i (1 the table, 2 the strip above the next box): added to the red behind it."},
        {"Table/Brightness#G", "Area i: added to the green behind it."},
        {"Table/Brightness#B", "Area i: added to the blue behind it."},
        {"Table/Generator#", "Area i: not 0 gives a generated random colour field."},
        {"Table/Gradient#", "Area i: gradient type, as Gradient of the other areas."},
        {"Table/Gradient#R#", "Area i: red part of gradient colour k."},
        {"Table/Gradient#G#", "Area i: green part of gradient colour k."},
        {"Table/Gradient#B#", "Area i: blue part of gradient colour k."},
        {"Table/FinalGradient#", "Area i: not 0 turns the duotone on."},
        {"Table/FinalGradient#R#", "Area i: red part of duotone colour k."},
        {"Table/FinalGradient#G#", "Area i: green part of duotone colour k."},
        {"Table/FinalGradient#B#", "Area i: blue part of duotone colour k."},
        {"Table/NextVisible",
         "Frame the strip above the next box (area 2, the place of its caption)."},
        // Buttons and labels.
        {"*/Caption", "The text; an empty value means the default. Language files set it too."},
        {"*/Visible", "Show it."},
        {"Button/Width", "Width in pixels."},
        {"Button/Height", "Height in pixels."},
        {"*/FontName", "Font name; empty keeps the default font."},
        {"*/Size", "Font size in points."},
        {"*/Color", "Colour of the text."},
        {"*/Bold", "Bold text."},
        {"*/Italic", "Italic text."},
        {"Button/Transparent", "The button shows the window background instead of its own paint."},
        {"Button/Brightness#R",
         "State s (1 normal, 2 under the mouse, 3 pressed): added to the red of the background "
         "behind the button."},
        {"Button/Brightness#G", "State s: added to the green behind the button."},
        {"Button/Brightness#B", "State s: added to the blue behind the button."},
        {"Button/Generator", "Not 0: the button gets a generated random colour field."},
        {"Button/Gradient#", "State s: gradient type 0 to 4, as for the areas."},
        {"Button/Gradient#R#", "State s: red part of gradient colour k."},
        {"Button/Gradient#G#", "State s: green part of gradient colour k."},
        {"Button/Gradient#B#", "State s: blue part of gradient colour k."},
        {"Button/FinalGradient#", "State s: duotone on."},
        {"Button/FinalGradient#R#", "State s: red part of duotone colour k."},
        {"Button/FinalGradient#G#", "State s: green part of duotone colour k."},
        {"Button/FinalGradient#B#", "State s: blue part of duotone colour k."},
        {"Button/Rectangle", "Draw a frame around the button."},
        {"*/Shadow", "Shadow of the text: 0 none, 1 and 2 two kinds of shadow."},
        {"*/ShadowColor", "Colour of the shadow."},
        {"*/Contour", "Draw a contour around the letters."},
        {"*/ContourColor", "Colour of the contour."},
        {"Button/Figure#",
         "Picture of state s (1 normal, 2 under the mouse, 3 pressed); replaces the painted "
         "button."},
        {"Value/Format",
         "Number format of the value, 0 to 9 (5, for example, shows 123 as 00123)."},
        {"Value/Figure#", "Picture of digit d; all ten given: the number is drawn with them."},
        // [PopupMenu]
        {"PopupMenu/Start", "Menu text of Start (a new game)."},
        {"PopupMenu/Pause", "Menu text of Pause."},
        {"PopupMenu/InitialLevel", "Menu text of the initial level submenu."},
        {"PopupMenu/Style", "Menu text of the visual style submenu."},
        {"PopupMenu/Theme", "Menu text of the theme submenu."},
        {"PopupMenu/Open", "Menu text of Open, in the theme and the language submenus."},
        {"PopupMenu/Save", "Menu text of Save, in the theme and the language submenus."},
        {"PopupMenu/Language", "Menu text of the language submenu."},
        {"PopupMenu/Languages", "Menu text of the submenu that lists the language files."},
        {"PopupMenu/Tools", "Menu text of the tools submenu."},
        {"PopupMenu/None",
         "Menu text of None (no language file); it is also the name looked up in Languages."},
        {"PopupMenu/Minimize", "Menu text of Minimize."},
        {"PopupMenu/Close", "Menu text of Close."},
        {"PopupMenu/LandingShadow",
         "Menu text of Landing shadow (shows where the falling figure would come to rest)."},
        {"PopupMenu/Keys", "Menu text of Keys (the dialog that sets the game keys)."},
        // [Messages]
        {"Messages/Visible",
         "0 hides the notices over the field (game over, pause, first-start hint)."},
        {"Messages/FontName", "Font of the notices; empty keeps Tahoma."},
        {"Messages/Size", "Font size of the notices (the title is drawn half as large again)."},
        {"Messages/Color", "Colour of the notices' text."},
        {"Messages/Bold", "Bold notices."},
        {"Messages/Italic", "Italic notices."},
        {"Messages/PanelColor", "Colour of the panel behind the notices."},
        {"Messages/PanelOpacity",
         "Opacity of the panel in percent: 0 leaves the field visible, 100 covers it."},
        // [Notices]
        {"Notices/GameOver", "Title of the notice at the end of a game."},
        {"Notices/Score", "The final score on the game-over notice; %1 stands for the score."},
        {"Notices/NoRoom", "Cause of a game that ended because the next figure had no room."},
        {"Notices/Crushed", "Cause of a game that ended because a figure fell on the person."},
        {"Notices/NoAir",
         "Cause of a game that ended because the person had no way up for too long."},
        {"Notices/NewBest", "The game-over notice of a game that scored more than the high "
                            "score shown when it began."},
        {"Notices/Rank", "The game-over notice of a game that entered the score table without "
                         "a new high score; %1 stands for the place as Ordinals names it."},
        {"Notices/Ordinals",
         "The ten places of the score table as the Rank text shows them, separated by commas."},
        {"Notices/NewGame", "The last line of the game-over notice."},
        {"Notices/Paused", "Title of the notice of a paused game."},
        {"Notices/Resume", "Second line of the pause notice."},
        {"Notices/HintKeys", "The first-start hint: the keys."},
        {"Notices/HintDrop", "The first-start hint: the warning about the person."},
        {"Notices/HintStart", "The first-start hint: its last line."},
        {"Notices/Scores", "Title of the score table and its menu item (Ctrl+H)."},
        {"Notices/Name", "Column of the player names in the score table."},
        {"Notices/Points", "Column of the scores in the score table."},
        {"Notices/Lines", "Column of the cleared rows in the score table."},
        {"Notices/Level", "Column of the last level in the score table."},
        {"Notices/Date", "Column of the dates in the score table."},
        {"Notices/GameType#", "Page of game type k in the score table."},
        {"Notices/NamePrompt",
         "The question for the player's name when a game enters the score table."},
        {"Notices/Sound", "Menu text of the sound switch (M)."},
        {"Notices/SoundOn", "Notice shown for a moment when M turns the sound on."},
        {"Notices/SoundOff", "Notice shown for a moment when M turns the sound off."},
        {"Notices/NotEntered",
         "The game-over notice's line when the player declined the name question."},
        // [Sounds]
        {"Sounds/Shift", SoundNote("the figure moves a column")},
        {"Sounds/Turn", SoundNote("the figure turns")},
        {"Sounds/Land", SoundNote("a figure lands")},
        {"Sounds/Drop", SoundNote("the player drops a figure")},
        {"Sounds/Rows#", SoundNote("k rows are cleared at once (4: four or more)")},
        {"Sounds/BombGained", SoundNote("cleared rows earn bombs")},
        {"Sounds/BombExploded", SoundNote("a bomb destroys landed elements")},
        {"Sounds/LevelUp", SoundNote("the level rises")},
        {"Sounds/LifeLost", SoundNote("the person loses a life")},
        {"Sounds/Crushed", SoundNote("a figure falls on the person")},
        {"Sounds/GameOver", SoundNote("the game ends")},
        {"Sounds/NewBest", SoundNote("a game takes the first place of the score table")},
    };
    // Handing out a reference is sound because the hash is a static local: it outlives the call,
    // and lookups don't copy it. Were it an ordinary local, the reference would dangle. The
    // language builds it once, on the first call, even if several threads arrive together, and
    // because it is const later calls only read it. Being inside the function also means that code
    // running during the start-up of another source file would find it complete, which a hash at
    // namespace scope would not promise.
    return notes;
}

} // namespace

QString ThemeKeyNote(const QString& group, const QString& pattern) {
    const QString own = Notes().value(group + QLatin1Char('/') + pattern);
    return own.isEmpty() ? Notes().value(QStringLiteral("*/") + pattern) : own;
}
