// The writer and the reader agree key for key, and the table holds every key of the format.
#include "platform/IniFile.h"
#include "theme/ThemeReader.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TThemeReadContext FixedContext() {
    TThemeReadContext c;
    c.CaptionSizes.fill(QSize(40, 20));
    return c;
}

TThemeValues ReadIni(const TMemIniFile& ini) {
    TThemeValues v;
    ReadTheme(ini, v, FixedContext());
    return v;
}

// A value for every key that differs from the empty theme's and lies inside its range.
void WriteOtherValues(TMemIniFile& ini, const TThemeValues& defaults) {
    for (const TThemeKey& key : ThemeKeys()) {
        if (key.IsStep())
            continue;
        QString value;
        if (key.Kind == TKeyKind::String) {
            // Absolute and ending in "/", so that even the picture folder reads back as it is.
            value = QStringLiteral("/t/%1.%2/").arg(key.Section, key.Key);
        } else if (key.Kind == TKeyKind::Boolean) {
            value = KeyValueText(key, defaults) == "0" ? "1" : "0";
        } else if (key.Key == "GameType") {
            value = "3"; // the switches are read only for this game type
        } else {
            const int def = KeyValueText(key, defaults).toInt();
            int lo, hi;
            const bool ranged = key.RangeOf(defaults, lo, hi);
            value = QString::number(ranged && def + 1 > hi ? def - 1 : def + 1);
        }
        ini.WriteString(key.Section, key.Key, value);
    }
}

} // namespace

// Every key written with a value other than its default comes back from the file unchanged.
TEST(ThemeRoundTrip, EveryKeyWrittenIsReadBackEqual) {
    QTemporaryDir dir;
    const TThemeValues defaults = ReadIni(TMemIniFile(QString()));

    TMemIniFile source(dir.filePath("source.ini"));
    WriteOtherValues(source, defaults);
    const TThemeValues changed = ReadIni(source);

    const QString path = dir.filePath("written.ini");
    {
        TMemIniFile written(path);
        WriteTheme(written, changed);
        ASSERT_TRUE(written.UpdateFile());
    }
    const TMemIniFile written(path);
    const TThemeValues back = ReadIni(written);

    int keys = 0;
    for (const TThemeKey& key : ThemeKeys()) {
        if (key.IsStep())
            continue;
        ++keys;
        const QString name = key.Section + "/" + key.Key;
        EXPECT_TRUE(written.ValueExists(key.Section, key.Key)) << name.toStdString();
        EXPECT_NE(KeyValueText(key, changed), KeyValueText(key, defaults))
            << name.toStdString() << " kept its default";
        EXPECT_EQ(KeyValueText(key, back), KeyValueText(key, changed)) << name.toStdString();
    }
    EXPECT_GT(keys, 1000);
}

// The notices' texts travel in language files (and themes); their look and the sound files
// belong to themes alone. A language file sets the texts it has and keeps the others.
TEST(ThemeRoundTrip, NoticeTextsGoWithLanguagesAndTheirLookWithThemes) {
    TThemeValues v;
    v.Notices[ntGameOver] = QStringLiteral("Spiel vorbei");
    v.Notices[ntRank] = QStringLiteral("Platz %1");
    v.Messages.PanelOpacity = 35;
    v.Sounds[skLand] = QStringLiteral("thud.wav");
    TMemIniFile language{QString()};
    WriteTheme(language, v, TThemeScope::Language);
    EXPECT_EQ(language.ReadString("Notices", "GameOver", {}), "Spiel vorbei");
    EXPECT_FALSE(language.SectionExists("Messages"));
    EXPECT_FALSE(language.SectionExists("Sounds"));

    TThemeValues read;
    read.Notices[ntPaused] = QStringLiteral("kept");
    language.DeleteKey("Notices", "Paused");
    ReadTheme(language, read, FixedContext(), TThemeScope::Language);
    EXPECT_EQ(read.Notices[ntGameOver], "Spiel vorbei");
    EXPECT_EQ(read.Notices[ntRank], "Platz %1");
    EXPECT_EQ(read.Notices[ntPaused], "kept");

    TMemIniFile theme{QString()};
    WriteTheme(theme, v);
    const TThemeValues back = ReadIni(theme);
    EXPECT_EQ(back.Messages.PanelOpacity, 35);
    EXPECT_TRUE(back.Messages.Visible);
    EXPECT_EQ(back.Sounds[skLand], "thud.wav");
    EXPECT_EQ(back.Notices[ntGameOver], "Spiel vorbei");
}

TEST(ThemeRoundTrip, LanguageFilesCarryCaptionsAndMenuTextsOnly) {
    TThemeValues v;
    v.Buttons[CloseB].Look.Caption = "Zu";
    v.Popup[5] = "Oeffnen";
    TMemIniFile ini{QString()};
    WriteTheme(ini, v, TThemeScope::Language);
    EXPECT_EQ(ini.ReadString("ButtonClose", "Caption", {}), "Zu");
    EXPECT_EQ(ini.ReadString("PopupMenu", "Open", {}), "Oeffnen");
    EXPECT_EQ(ini.ReadString("TextStakkato", "Caption", {}), "Stakkato");
    EXPECT_FALSE(ini.ValueExists("ButtonClose", "Width"));
    EXPECT_FALSE(ini.SectionExists("Stakkato"));
    QStringList valueKeys;
    ini.ReadSection("ValueScore", valueKeys);
    EXPECT_TRUE(valueKeys.isEmpty()) << "value labels have no caption";
}

// The number of keys each section of the format has, counted from its tables; a key left
// out of the table, or listed twice, shows here.
TEST(ThemeKeyTable, EverySectionHasItsKeysOnce) {
    QHash<QString, int> counts;
    QSet<QString> seen;
    for (const TThemeKey& key : ThemeKeys()) {
        if (key.IsStep())
            continue;
        const QString id = (key.Section + "/" + key.Key).toLower();
        EXPECT_FALSE(seen.contains(id)) << id.toStdString() << " twice";
        seen.insert(id);
        ++counts[key.Section];
    }
    EXPECT_EQ(counts["Stakkato"], 15);
    EXPECT_EQ(counts["Pictures"], 64);
    EXPECT_EQ(counts["Field"], 36); // with the landing shadow's two and the cell marks
    EXPECT_EQ(counts["Next"], 31);
    EXPECT_EQ(counts["Table"], 58);
    for (const char* b :
         {"Start", "Pause", "Up", "Left", "Right", "Down", "Space", "Minimize", "Close", "Menu"})
        EXPECT_EQ(counts[QStringLiteral("Button") + b], 90) << b;
    for (const char* t : {"Score", "Lines", "Level", "Life", "HighScore", "Next", "Stakkato"})
        EXPECT_EQ(counts[QStringLiteral("Text") + t], 13) << t;
    for (const char* l : {"Score", "Lines", "Level", "Life", "HighScore"})
        EXPECT_EQ(counts[QStringLiteral("Value") + l], 23) << l;
    EXPECT_EQ(counts["PopupMenu"], 15); // with Landing shadow and Keys
    EXPECT_EQ(counts["Messages"], 8);
    EXPECT_EQ(counts["Clock"], 9);
    EXPECT_EQ(counts["Notices"], NoticeTextCount);
    EXPECT_EQ(counts["Sounds"], SoundCount);
    EXPECT_EQ(counts.size(), 5 + 10 + 7 + 5 + 1 + 4);
}

TEST(ThemeKeyTable, TheListingGivesKindsDefaultsAndRanges) {
    const auto list = ListThemeKeys();
    auto find = [&](const QString& section, const QString& key) {
        for (const TThemeKeyInfo& i : list)
            if (i.Section == section && i.Key == key)
                return i;
        return TThemeKeyInfo{};
    };
    TThemeKeyInfo i = find("Stakkato", "ClientWidth");
    EXPECT_EQ(i.Kind, "integer");
    EXPECT_EQ(i.Default, "FigureSize*29+20");
    EXPECT_EQ(i.Range, "FigureSize*14 to FigureSize*50");
    i = find("Stakkato", "GameType");
    EXPECT_EQ(i.Default, "1");
    EXPECT_EQ(i.Range, "1-3");
    i = find("Field", "GridColor");
    EXPECT_EQ(i.Kind, "colour");
    EXPECT_EQ(i.Default, "8421504");
    i = find("Table", "FinalGradient2G1");
    EXPECT_EQ(i.Default, "128");
    EXPECT_EQ(i.Range, "0-255");
    i = find("ButtonMenu", "Visible");
    EXPECT_EQ(i.Kind, "boolean");
    EXPECT_EQ(i.Default, "0");
    EXPECT_EQ(find("PopupMenu", "InitialLevel").Default, "Initial level");
}
