// Saving a theme: the order of sections and keys in a saved file, the picture folder made
// relative to the file's folder, values as the reader took them written so, values set
// outside the reader's ranges written as they are, the picture keys copied from the theme in
// use, and the other sections of the target kept.
#include "theme/ThemeSave.h"
#include "platform/IniFile.h"
#include "theme/ThemeKeys.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TThemeValues ReadFile(const QString& path, const QString& iniPath = {}) {
    TThemeValues v;
    TThemeReadContext c;
    c.IniPath = iniPath;
    ReadTheme(TMemIniFile(path), v, c);
    return v;
}

QString Text(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

// Section names in file order, and the keys of one section in file order.
QStringList Sections(const QString& text) {
    QStringList names;
    static const QRegularExpression header(QStringLiteral("^\\[(.*)\\]\\s*$"),
                                           QRegularExpression::MultilineOption);
    for (auto it = header.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}
QStringList Keys(const QString& path, const QString& section) {
    QStringList keys;
    TMemIniFile(path).ReadSection(section, keys);
    return keys;
}

} // namespace

// Why: a theme keeps its picture folder when it is saved elsewhere below that folder, and an
// unrelated folder must not be cut.
TEST(ThemeSave, PicturesPathRelativeToTheTargetFolder) {
    struct Case {
        const char *Path, *Target, *Expected;
    } cases[] = {
        {"/home/u/themes/pics/", "/home/u/themes", "pics/"},
        {"/home/u/themes/pics/", "/home/u/themes/", "pics/"},
        {"/HOME/U/Themes/pics/", "/home/u/themes", "pics/"}, // case does not matter
        {"/home/u/themes/", "/home/u/themes", ""},           // the folder itself
        {"/home/u/themes2/pics/", "/home/u/themes", "/home/u/themes2/pics/"},
        {"/elsewhere/pics/", "/home/u/themes", "/elsewhere/pics/"},
        {"pics/", "/home/u/themes", "pics/"}, // a folder that was not found stays as read
        {"", "/home/u/themes", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativePicturesPath(c.Path, c.Target), QString::fromLatin1(c.Expected))
            << c.Path << " in " << c.Target;
}

// Why: a saved theme lists its sections and keys in a fixed order that people edit by hand.
TEST(ThemeSave, NewFileHasSectionsAndKeysInSavedOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.ini");
    TMemIniFile ini(path);
    WriteThemeOrdered(ini, ReadFile(QString()));
    ASSERT_TRUE(ini.UpdateFile());

    const QStringList sections = Sections(Text(path));
    const QStringList expected{"Stakkato",       "Pictures",     "Field",          "Next",
                               "Table",          "ButtonStart",  "ButtonPause",    "ButtonUp",
                               "ButtonLeft",     "ButtonRight",  "ButtonDown",     "ButtonSpace",
                               "ButtonMinimize", "ButtonClose",  "ButtonMenu",     "TextScore",
                               "TextLines",      "TextLevel",    "TextLife",       "TextHighScore",
                               "TextNext",       "TextStakkato", "ValueScore",     "ValueLines",
                               "ValueLevel",     "ValueLife",    "ValueHighScore", "PopupMenu",
                               "Messages",       "Clock",        "Notices",        "Sounds"};
    EXPECT_EQ(sections, expected);

    EXPECT_EQ(Keys(path, "Stakkato"),
              QStringList({"GameType", "Person", "Figures", "Bombs", "InitialLevel", "FigureSize",
                           "FigureGradient", "AdditionalColors", "ClientWidth", "ClientHeight",
                           "StyleName", "Color", "Border", "TransparentColor", "Transparent"}));
    const QStringList pictures = Keys(path, "Pictures");
    EXPECT_EQ(pictures.mid(0, 6), QStringList({"PicturesPath", "BackgroundPath", "Background",
                                               "Tile", "Generator", "Gradient"}));
    EXPECT_EQ(pictures.indexOf("FinalGradientB2") + 1, pictures.indexOf("Texture"));
    EXPECT_EQ(pictures.mid(pictures.indexOf("Texture"), 4),
              QStringList({"Texture", "TextureTransparency", "TextureRelief", "Figure1"}));
    EXPECT_EQ(pictures.last(), "Person3");

    const QStringList field = Keys(path, "Field");
    EXPECT_EQ(field.first(), "Rectangle");
    EXPECT_EQ(field.mid(1, 3), QStringList({"Color", "Grid", "GridColor"}));
    EXPECT_EQ(field.mid(field.size() - 2), QStringList({"Left", "Top"}));
    const QStringList next = Keys(path, "Next");
    EXPECT_EQ(next.first(), "Rectangle");
    EXPECT_EQ(next.mid(next.size() - 4), QStringList({"Left", "Top", "Size", "FigureSize"}));
    const QStringList table = Keys(path, "Table");
    EXPECT_EQ(table.mid(0, 6),
              QStringList({"Visible", "GridColor", "Left", "Top", "Width", "Rows"}));
    EXPECT_EQ(table.last(), "NextVisible");
}

// Why: values the reader would change are written as it reads them, and the reader's
// assumed defaults are written out, so the saved theme means what the running one meant.
TEST(ThemeSave, ClampedAndAssumedValuesAreWrittenAsRead) {
    QTemporaryDir dir;
    const QString source = dir.filePath("source.ini");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Stakkato]\nGameType=3\nPerson=0\n[Table]\nFinalGradient1=5\n"
                "[Field]\nLandingShadow=1\nLandingShadowStrength=300\n");
    }
    TThemeValues values = ReadFile(source);
    values.InitialLevel = 13; // the menu's thirteenth level
    const QString target = dir.filePath("target.ini");
    TMemIniFile ini(target);
    WriteThemeOrdered(ini, values);
    ASSERT_TRUE(ini.UpdateFile());

    const TMemIniFile saved(target);
    const QString main = QStringLiteral("Stakkato");
    EXPECT_EQ(saved.ReadString(main, "InitialLevel", {}), "12");
    EXPECT_EQ(saved.ReadString(main, "GameType", {}), "3");
    EXPECT_EQ(saved.ReadString(main, "Person", {}), "0");
    EXPECT_EQ(saved.ReadString(main, "Figures", {}), "1");
    EXPECT_EQ(saved.ReadString("Table", "FinalGradient1", {}), "1");
    EXPECT_EQ(saved.ReadString("Table", "FinalGradient2", {}), "0");
    EXPECT_EQ(saved.ReadString("Pictures", "TextureTransparency", {}), "32");
    EXPECT_EQ(saved.ReadString(main, "StyleName", {}), "Carbon");
    EXPECT_EQ(saved.ReadString("Field", "LandingShadow", {}), "1");
    EXPECT_EQ(saved.ReadString("Field", "LandingShadowStrength", {}), "100");
}

// Why: saving into a file that holds more than a theme must not lose the rest of it, and a
// picture folder below the target's folder must lead to the same folder when read again.
TEST(ThemeSave, KeepsOtherSectionsAndFindsThePictureFolderAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("art/cells"));
    const QString target = dir.filePath("mine.ini");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; my notes\n[Notes]\nWho=me\n[Field]\nUnknownKey=7\nLeft=1\n");
    }
    TThemeValues values = ReadFile(QString());
    values.PicturesPath = dir.path() + "/art/cells/";
    values.Look.FieldLeft = 20;
    TMemIniFile ini(target);
    WriteThemeOrdered(ini, values);
    ASSERT_TRUE(ini.UpdateFile());

    const TMemIniFile saved(target);
    EXPECT_EQ(saved.ReadString("Notes", "Who", {}), "me");
    EXPECT_EQ(saved.ReadString("Field", "UnknownKey", {}), "7");
    EXPECT_EQ(saved.ReadString("Field", "Left", {}), "20");
    EXPECT_EQ(saved.ReadString("Pictures", "PicturesPath", {}), "art/cells/");
    EXPECT_TRUE(Text(target).startsWith("; my notes"));

    const TThemeValues again = ReadFile(target, dir.path() + "/");
    EXPECT_EQ(QDir(again.PicturesPath).canonicalPath(),
              QDir(dir.path() + "/art/cells").canonicalPath());
}

// Why: a place, size or font changed at run time may lie outside what the reader accepts;
// the saved theme keeps it as it is and the reader clamps it when the theme is read. Only the
// menu's level 13, which the format has not, is written as 12.
TEST(ThemeSave, WritesValuesOutsideTheReadersRangesAsTheyAre) {
    struct Case {
        const char *Section, *Key;
        std::function<void(TThemeValues&)> Set;
        const char* Written;
    };
    const std::vector<Case> cases{
        {"TextScore", "Left", [](TThemeValues& v) { v.Texts[0].Look.Left = -80; }, "-80"},
        {"ValueLife", "Top", [](TThemeValues& v) { v.Values[3].Look.Top = 5000; }, "5000"},
        {"ButtonPause", "Height", [](TThemeValues& v) { v.Buttons[1].Look.Height = 20; }, "20"},
        {"ButtonPause", "Width", [](TThemeValues& v) { v.Buttons[1].Look.Width = 400; }, "400"},
        {"ButtonMenu", "Left", [](TThemeValues& v) { v.Buttons[9].Look.Left = 1016; }, "1016"},
        {"ButtonStart", "Size", [](TThemeValues& v) { v.Buttons[0].Look.Font.Size = 40; }, "40"},
        {"TextLines", "Size", [](TThemeValues& v) { v.Texts[1].Look.Font.Size = 70; }, "70"},
        {"ValueLevel", "Size", [](TThemeValues& v) { v.Values[2].Look.Font.Size = 6; }, "6"},
        {"Stakkato", "InitialLevel", [](TThemeValues& v) { v.InitialLevel = 13; }, "12"},
    };
    TThemeValues values = ReadFile(QString());
    for (const Case& c : cases)
        c.Set(values);
    TMemIniFile ini{QString()};
    WriteThemeOrdered(ini, values);
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, {}).toStdString(), c.Written)
            << c.Section << " " << c.Key;
}

// Why: saving copies the picture keys, and only those, from the theme file in use; a picture
// key the file lacks goes back to its default rather than keeping what the window read.
TEST(ThemeSave, CopiedKeysAreThePictureKeysOnly) {
    QStringList copied;
    for (const TThemeKey& key : ThemeKeys())
        if (!key.IsStep() && key.Copied)
            copied << key.Section + "/" + key.Key;
    QStringList pictures{"Pictures/BackgroundPath", "Pictures/Background",
                         "Pictures/Tile",           "Pictures/Generator",
                         "Pictures/Texture",        "Pictures/TextureTransparency",
                         "Pictures/TextureRelief"};
    for (int k = 1; k <= 33; ++k)
        pictures << QStringLiteral("Pictures/Figure%1").arg(k);
    for (int k = 1; k <= 3; ++k)
        pictures << QStringLiteral("Pictures/Person%1").arg(k);
    for (const char* b :
         {"Start", "Pause", "Up", "Left", "Right", "Down", "Space", "Minimize", "Close", "Menu"})
        for (int s = 1; s <= 3; ++s)
            pictures << QStringLiteral("Button%1/Figure%2").arg(QLatin1String(b)).arg(s);
    for (const char* l : {"Score", "Lines", "Level", "Life", "HighScore"})
        for (int d = 0; d <= 9; ++d)
            pictures << QStringLiteral("Value%1/Figure%2").arg(QLatin1String(l)).arg(d);
    EXPECT_EQ(copied, pictures);

    // Every key of the file differs from the values; only the copied ones are taken.
    TThemeValues values = ReadFile(QString());
    values.Background.TextureTransparency = 70; // lacking in the file: back to 32
    values.Buttons[2].Figure[1] = "kept.png";   // likewise: back to empty
    TMemIniFile file{QString()};
    file.WriteString("Field", "Color", "255");
    file.WriteString("Stakkato", "Color", "255");
    file.WriteString("TextScore", "Left", "3");
    file.WriteString("Pictures", "Gradient", "3");
    file.WriteString("Pictures", "Tile", "1");
    file.WriteString("Pictures", "Generator", "7");
    file.WriteString("Pictures", "Background", "sky.png");
    file.WriteString("Pictures", "Person3", "bomb.png");
    file.WriteString("ButtonMenu", "Figure2", "hot.png");
    file.WriteString("ValueLife", "Figure9", "nine.png");
    const TThemeValues before = values;
    ReadCopiedKeys(file, values);
    EXPECT_EQ(values.Look.FieldColor, before.Look.FieldColor);
    EXPECT_EQ(values.Window.Color, before.Window.Color);
    EXPECT_EQ(values.Texts[0].Look.Left, before.Texts[0].Look.Left);
    EXPECT_EQ(values.Background.Picture.Gradient, 0);
    EXPECT_TRUE(values.Background.Tile);
    EXPECT_EQ(values.Background.Picture.Generator, 7);
    EXPECT_EQ(values.Background.Background, "sky.png");
    EXPECT_EQ(values.PersonFiles[2], "bomb.png");
    EXPECT_EQ(values.Buttons[9].Figure[1], "hot.png");
    EXPECT_EQ(values.Values[3].Figure[9], "nine.png");
    EXPECT_EQ(values.Background.TextureTransparency, 32);
    EXPECT_EQ(values.Buttons[2].Figure[1], "");
}
