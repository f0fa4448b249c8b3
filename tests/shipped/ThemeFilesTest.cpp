// The themes that ship with the game: every key known, every value taken as written (nothing
// clamped, nothing ignored), every picture found and within its limits, and each theme
// composes its background and starts in the window.
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "platform/PictureFile.h"
#include "platform/StyleManager.h"
#include "render/Background.h"
#include "render/CellPictures.h"
#include "support/WindowFixture.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The sections of a file as written, from its raw lines.
QStringList Sections(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]]*)\\]"));
    QStringList sections;
    for (const QString& line : TMemIniFile::DecodeText(f.readAll()).split(QLatin1Char('\n'))) {
        const auto m = header.match(line);
        if (m.hasMatch())
            sections << m.captured(1).trimmed();
    }
    return sections;
}

QString Id(const QString& section, const QString& key) {
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

struct TPictureKey {
    QString Section, Key;
};

// Which picture kind a key names, or -1 when it names none.
enum { Background = 100, Texture = 101 };
int PictureKind(const TThemeKey& key) {
    static const QRegularExpression numbered(QStringLiteral("^Figure\\d+$"));
    if (key.Section == QLatin1String("Pictures")) {
        if (key.Key == QLatin1String("Background"))
            return Background;
        if (key.Key == QLatin1String("Texture"))
            return Texture;
        if (numbered.match(key.Key).hasMatch() || key.Key.startsWith(QLatin1String("Person")))
            return pkCell;
        return -1;
    }
    if (!numbered.match(key.Key).hasMatch())
        return -1;
    if (key.Section.startsWith(QLatin1String("Button")))
        return pkButton;
    if (key.Section.startsWith(QLatin1String("Value")))
        return pkDigit;
    return -1;
}

bool PictureLoads(const QString& path, int kind, int figureSize) {
    TBitmap bitmap;
    if (kind == Background || kind == Texture)
        return LoadPictureFile(path, bitmap, MinBackgroundPicture, MaxBackgroundPicture);
    return LoadPicture(path, bitmap, kind, figureSize);
}

} // namespace

// The theme menu shows the folders that hold themes; each should offer something, and the
// visual styles should all be seen in at least one theme.
TEST(ShippedThemes, EveryFolderHoldsThemesAndEveryStyleIsUsed) {
    for (const char* folder : {"16", "24", "32", "40", "48", "56", "64"})
        EXPECT_FALSE(ShippedIniFiles(QString::fromLatin1(folder)).isEmpty()) << folder;
    EXPECT_GE(ShippedIniFiles(QStringLiteral("Themes")).size(), 4);
    EXPECT_GE(ShippedThemeFiles().size(), 13);

    QSet<QString> styles, gameTypes;
    for (const QString& file : ShippedThemeFiles()) {
        TThemeValues v;
        ReadTheme(TMemIniFile(file), v, ShippedThemeContext(file));
        styles << v.Window.StyleName;
        gameTypes << QString::number(v.GameType + 1);
    }
    for (const QString& style : TStyleManager::StyleNames())
        EXPECT_TRUE(styles.contains(style)) << style.toStdString();
    EXPECT_EQ(gameTypes, (QSet<QString>{"1", "2", "3"}));
}

// A misspelt key is silently ignored and a value out of its range silently clamped; either
// way the theme does not look as its author meant.
TEST(ShippedThemes, EveryKeyIsKnownAndTakenAsWritten) {
    QSet<QString> known;
    for (const TThemeKey& key : ThemeKeys())
        if (!key.IsStep())
            known << Id(key.Section, key.Key);

    for (const QString& file : ShippedThemeFiles()) {
        SCOPED_TRACE(file.toStdString());
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.read(3) == QByteArray("\xEF\xBB\xBF")) << "no UTF-8 byte-order mark";
        const TMemIniFile ini(file);
        const QStringList sections = Sections(file);
        EXPECT_FALSE(sections.isEmpty());
        for (const QString& section : sections) {
            QStringList keys;
            ini.ReadSection(section, keys);
            for (const QString& key : keys)
                EXPECT_TRUE(known.contains(Id(section, key)))
                    << "unknown key [" << section.toStdString() << "] " << key.toStdString();
        }

        TThemeValues values;
        ReadTheme(ini, values, ShippedThemeContext(file));
        for (const TThemeKey& key : ThemeKeys()) {
            if (key.IsStep() || !ini.ValueExists(key.Section, key.Key))
                continue;
            const QString written = ini.ReadString(key.Section, key.Key, QString()).trimmed();
            const QString taken = KeyValueText(key, values);
            const std::string where =
                "[" + key.Section.toStdString() + "] " + key.Key.toStdString();
            if (key.Section == QLatin1String("Pictures") &&
                key.Key == QLatin1String("PicturesPath")) {
                // Taken as the folder it names beside the theme or the program.
                EXPECT_TRUE(QFileInfo(values.PicturesPath).isDir()) << where;
                continue;
            }
            if (key.Kind == TKeyKind::String) {
                EXPECT_EQ(taken, written) << where;
                continue;
            }
            int a = 0, b = 0;
            ASSERT_TRUE(TMemIniFile::ParseInt32(written, a)) << where << " is no number";
            ASSERT_TRUE(TMemIniFile::ParseInt32(taken, b)) << where;
            if (key.Kind == TKeyKind::Boolean)
                EXPECT_EQ(a != 0, b != 0) << where;
            else
                EXPECT_EQ(a, b) << where << " was read as " << taken.toStdString();
        }
    }
}

// A picture that is missing, of the wrong size or undecodable leaves a gap or the built-in
// look, without a word.
TEST(ShippedThemes, EveryPictureIsFoundAndWithinItsLimits) {
    for (const QString& file : ShippedThemeFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TMemIniFile ini(file);
        const TThemeReadContext context = ShippedThemeContext(file);
        TThemeValues values;
        ReadTheme(ini, values, context);
        const TPictureFolders folders{values.PicturesPath, context.IniPath, context.ExePath};
        for (const TThemeKey& key : ThemeKeys()) {
            if (key.IsStep() || !ini.ValueExists(key.Section, key.Key))
                continue;
            const int kind = PictureKind(key);
            if (kind < 0)
                continue;
            const QString name = ini.ReadString(key.Section, key.Key, QString()).trimmed();
            const QString path = folders.FullName(name);
            EXPECT_TRUE(QFileInfo(path).isFile())
                << key.Key.toStdString() << " " << name.toStdString();
            EXPECT_TRUE(PictureLoads(path, kind, values.Look.FigureSize))
                << key.Key.toStdString() << " " << name.toStdString();
        }
        // Every picture of a background folder can be the one drawn.
        if (!values.Background.BackgroundPath.isEmpty()) {
            const QDir dir(folders.FullFolder(values.Background.BackgroundPath));
            const QStringList jpegs = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files);
            EXPECT_FALSE(jpegs.isEmpty()) << dir.path().toStdString();
            for (const QString& jpeg : jpegs)
                EXPECT_TRUE(PictureLoads(dir.filePath(jpeg), Background, 0)) << jpeg.toStdString();
        }
        // Digit pictures only draw when all ten are given.
        for (const TLabelEx& v : values.Values) {
            const auto given = std::count_if(v.Figure.begin(), v.Figure.end(),
                                             [](const QString& f) { return !f.isEmpty(); });
            EXPECT_TRUE(given == 0 || given == 10) << v.Name.toStdString();
        }
        // A button is skinned from pictures only with all three states.
        for (const TButtonEx& b : values.Buttons) {
            const auto given = std::count_if(b.Figure.begin(), b.Figure.end(),
                                             [](const QString& f) { return !f.isEmpty(); });
            EXPECT_TRUE(given == 0 || given == 3) << b.Name.toStdString();
        }
    }
}

// The background a theme asks for is made: a picture theme that falls back to the plain
// window has lost its look.
TEST(ShippedThemes, PictureThemesComposeTheirBackground) {
    for (const QString& file : ShippedThemeFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TThemeReadContext context = ShippedThemeContext(file);
        TThemeValues values;
        ReadTheme(TMemIniFile(file), values, context);
        const TBackgroundLook& bg = values.Background;
        const bool wantsPicture = !bg.BackgroundPath.isEmpty() || !bg.Background.isEmpty() ||
                                  bg.Picture.Generator != 0 || bg.Picture.Gradient != 0;
        const TAppearance& look = values.Look;
        TBitmap field(look.FieldWidth, look.FieldHeight), next(look.NextWidth, look.NextHeight);
        const auto picture = ComposeThemeBackground(values, context, field, next);
        EXPECT_EQ(picture != nullptr, wantsPicture);
        if (!picture)
            continue;
        EXPECT_EQ(picture->Width(), look.ClientWidthS);
        EXPECT_EQ(picture->Height(), look.ClientHeightS);
        // Not one flat colour.
        QSet<TColor> colours;
        for (int y = 0; y < picture->Height(); y += 37)
            for (int x = 0; x < picture->Width(); x += 41)
                colours << picture->Pixel(x, y);
        EXPECT_GT(colours.size(), 8);
    }
}

class ShippedThemeWindow : public MainWindowFixture {};

// Each theme starts a window of its size that shows something.
TEST_F(ShippedThemeWindow, EachThemeStartsAndRenders) {
    for (const QString& file : ShippedThemeFiles()) {
        SCOPED_TRACE(file.toStdString());
        TThemeValues values;
        ReadTheme(TMemIniFile(file), values, ShippedThemeContext(file));
        Start({file});
        EXPECT_EQ(Form->size(), QSize(values.Look.ClientWidthS, values.Look.ClientHeightS));
        const QImage shot = Form->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 23)
            for (int x = 0; x < shot.width(); x += 29)
                colours << shot.pixel(x, y);
        EXPECT_GT(colours.size(), 2);
        Form.reset();
    }
}
