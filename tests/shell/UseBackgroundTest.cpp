// "Use as background" from the generator opened in the main window: the picture is saved in
// the player's backgrounds folder, a copy of the theme in use with that picture as its
// background goes into the player's theme folder under a name no theme has, and the player is
// asked whether to switch to it; yes switches as the Theme menu does.
#include "bggenerator/BGGeneratorUnit.h"
#include "platform/IniFile.h"
#include "shell/settings/UserThemes.h"
#include "shell/themes/BackgroundTheme.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTextStream>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The keys of a theme file in their order, as "[Section] Key=Value".
QStringList KeyLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    QStringList lines;
    QString section;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().remove(QChar(0xFEFF)).trimmed();
        if (line.startsWith(u'['))
            section = line;
        else if (line.contains(u'='))
            lines << section + u' ' + line;
    }
    return lines;
}

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
}

class UseBackground : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QStringList Offers; // the themes the player was asked to switch to
    bool Answer = false;
    QPointer<TBGGeneratorForm> Generator;
    QStringList Errors;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().OfferSwitch = [this](const QString& theme) {
            Offers << theme;
            return Answer;
        };
    }
    void TearDown() override {
        delete Generator.data();
        MainWindowFixture::TearDown();
    }
    QString ThemeFolder() const { return UserThemeFolder(true); }
    QString WriteUserTheme(const QString& name, const QByteArray& text) const {
        QFile f(ThemeFolder() + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
        return ThemeFolder() + name;
    }
    // The theme in use: a game type, a picture folder and picture that the copy must replace,
    // a texture, a field colour and a caption that it must keep.
    QString StartSea() {
        const QString theme =
            Write(QStringLiteral("sea.ini"),
                  "[Stakkato]\nGameType=2\n[Pictures]\nBackgroundPath=Backs\nBackground=old.png\n"
                  "Tile=1\nTexture=grain.png\nTextureTransparency=40\n[Field]\nColor=$00304050\n"
                  "[ButtonStart]\nCaption=Go on\n");
        Start({theme});
        return theme;
    }
    void OpenGenerator() {
        Find<QAction>("BGGeneratorMI")->trigger();
        Generator = ::BGGeneratorForm;
        ASSERT_FALSE(Generator.isNull());
        Generator->ShowError = [this](const QString& m) { Errors << m; };
    }
    QString BackgroundsFolder() const {
        return Settings.UserDataPath() + QStringLiteral("/Stakkato/Backgrounds/");
    }
};

} // namespace

TEST_F(UseBackground, SavesThePictureAndACopyOfTheThemeAndSwitchesOnYesAsTheMenuDoes) {
    // The player's own theme of the name the copy would take stays as it is.
    const QString mine = WriteUserTheme(QStringLiteral("sea background.ini"), "[Mine]\nKeep=1\n");
    const QString other = WriteUserTheme(QStringLiteral("Other.ini"), "[Stakkato]\nGameType=1\n");
    StartSea();
    // What the Theme menu starts for a theme of the player's folder.
    QMenu* themeMenu = Find<QMenu>("ThemeMI");
    ASSERT_NE(themeMenu, nullptr);
    emit themeMenu->aboutToShow(); // the menu lists its files when it opens
    QAction* otherItem = nullptr;
    for (QAction* a : themeMenu->actions())
        if (a->statusTip() == ThemeFolder() + QStringLiteral("Other"))
            otherItem = a;
    ASSERT_NE(otherItem, nullptr);
    otherItem->trigger();
    ASSERT_EQ(Log.Calls.size(), 1);
    const QString menuStart = Log.Calls.takeFirst();
    ASSERT_TRUE(menuStart.contains(QFileInfo(other).absoluteFilePath()));
    // F2 into the same folder: the theme in use as a saved theme.
    const QString reference = ThemeFolder() + QStringLiteral("reference.ini");
    ASSERT_TRUE(Form->SaveIniFile(reference));

    OpenGenerator();
    Answer = false;
    Generator->UseBgMI->trigger();
    const QString picture = BackgroundsFolder() + QStringLiteral("Background.png");
    const QString copy = ThemeFolder() + QStringLiteral("sea background 2.ini");
    EXPECT_EQ(Offers, QStringList{copy});
    EXPECT_TRUE(Log.Calls.isEmpty()); // no: nothing switches
    EXPECT_EQ(Bytes(mine), QByteArray("[Mine]\nKeep=1\n"));
    // The picture as the generator has it.
    const QImage saved = QImage(picture).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull());
    ASSERT_EQ(saved.size(), QSize(BitmapBG->Width(), BitmapBG->Height()));
    const TColor corner = BitmapBG->Pixel(0, 0);
    EXPECT_EQ(saved.pixel(0, 0), qRgb(GetRValue(corner), GetGValue(corner), GetBValue(corner)));

    // The copy names the picture as its one background and keeps every other key, in order.
    const TMemIniFile ini(copy);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Pictures"), QStringLiteral("Background"), {}),
              picture);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Pictures"), QStringLiteral("BackgroundPath"),
                             QStringLiteral("missing")),
              QString());
    // The theme names no picture folder and finds its pictures beside itself: the copy, in
    // another folder, looks them up there still.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Pictures"), QStringLiteral("PicturesPath"), {}),
              Files.Path() + u'/');
    QStringList expected = KeyLines(reference), got = KeyLines(copy);
    const auto moved = [](const QString& line) {
        for (const char* key : {"Background=", "BackgroundPath=", "PicturesPath="})
            if (line.startsWith(QStringLiteral("[Pictures] ") + QLatin1String(key),
                                Qt::CaseInsensitive))
                return true;
        return false;
    };
    EXPECT_EQ(expected.removeIf(moved), 3);
    EXPECT_EQ(got.removeIf(moved), 3);
    EXPECT_EQ(got, expected);
    for (const char* kept : {"[Stakkato] GameType=2", "[Pictures] Tile=1",
                             "[Pictures] TextureTransparency=40", "[ButtonStart] Caption=Go on"})
        EXPECT_TRUE(got.contains(QLatin1String(kept))) << kept;
    EXPECT_GT(got.size(), 100);

    // Yes: a second picture and a second copy, and the switch goes the Theme menu's way.
    Answer = true;
    Generator->UseBgTB->click();
    const QString copy3 = ThemeFolder() + QStringLiteral("sea background 3.ini");
    EXPECT_EQ(Offers, QStringList({copy, copy3}));
    ASSERT_EQ(Log.Calls.size(), 1);
    QString expectedStart = menuStart;
    expectedStart.replace(QFileInfo(other).absoluteFilePath(), copy3);
    EXPECT_EQ(Log.Calls[0], expectedStart);
    EXPECT_EQ(
        TMemIniFile(copy3).ReadString(QStringLiteral("Pictures"), QStringLiteral("Background"), {}),
        BackgroundsFolder() + QStringLiteral("Background 2.png"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u' ').toStdString();
}

// The copy, read as a theme, shows the picture as its window's background.
TEST_F(UseBackground, TheCopyShowsThePicture) {
    StartSea();
    OpenGenerator();
    Generator->UseBgMI->trigger();
    ASSERT_EQ(Offers.size(), 1);
    const QImage saved = QImage(BackgroundsFolder() + QStringLiteral("Background.png"))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull());
    delete Generator.data();
    Form.reset();
    Start({Offers[0]});
    const TBitmap* shown = Form->Pieces().View.BackgroundPicture();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(QSize(shown->Width(), shown->Height()), saved.size());
    // Outside the field, next box and table the picture is as saved.
    for (const QPoint p : {QPoint(0, 0), QPoint(saved.width() - 1, saved.height() - 1)}) {
        const TColor c = shown->Pixel(p.x(), p.y());
        EXPECT_EQ(qRgb(GetRValue(c), GetGValue(c), GetBValue(c)), saved.pixel(p));
    }
}

// A theme in use that cannot be read any more is not copied: no half theme is left behind
// and nothing is offered.
TEST_F(UseBackground, AnUnreadableThemeInUseLeavesNoCopy) {
    const QString theme = StartSea();
    OpenGenerator();
    {
        QFile f(theme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(MaxThemeFileSize + 1, 'x')); // too large to be read
    }
    Generator->UseBgTB->click();
    EXPECT_TRUE(Offers.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ThemeFolder() + QStringLiteral("sea background.ini")));
    EXPECT_TRUE(Log.Calls.isEmpty());
}

TEST(BackgroundThemeName, StartsFromTheThemesNameOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"/x/Ocean.ini", "Ocean background"},
        {"/x/Ocean background.ini", "Ocean background"},
        {"/x/Ocean background 7.ini", "Ocean background"},
        {"/x/My backgrounds.ini", "My backgrounds background"},
        {"/x/v1.2.ini", "v1.2 background"},
        {"", "Stakkato background"},
    };
    for (const auto& [file, base] : cases)
        EXPECT_EQ(BackgroundThemeBase(QString::fromUtf8(file)), QString::fromUtf8(base)) << file;
}
