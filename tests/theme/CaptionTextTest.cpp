// Captions and menu texts come from theme and language files of unknown origin; laying out a
// huge one, or one of marks stacked on a letter, held up the first window for seconds. They are
// cut to a length and a number of marks per character that no real caption comes near.
#include "theme/CaptionText.h"
#include "platform/IniFile.h"
#include "theme/ThemeReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Marks(int count) {
    return QString(count, QChar(0x0301)); // combining acute accent
}

const QString Smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // outside the 16-bit range

TEST(CaptionText, KeepsRealTextAndCutsLengthAndStackedMarks) {
    const QString many(MaxCaptionCharacters, QLatin1Char('x'));
    struct Case {
        const char* Name;
        QString In, Out;
    } const cases[] = {
        {"plain", "Score", "Score"},
        {"empty", "", ""},
        {"accents and scripts",
         QString::fromUtf8("P\xC3\xBCnkte e\xCC\x81 \xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5"
                           "\x8D\xE0\xA4\xB0\xE0\xA5\x80 \xD7\xA9\xD6\xB8\xD7\x81\xD6\xBC"),
         QString::fromUtf8("P\xC3\xBCnkte e\xCC\x81 \xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5"
                           "\x8D\xE0\xA4\xB0\xE0\xA5\x80 \xD7\xA9\xD6\xB8\xD7\x81\xD6\xBC")},
        {"at the length", many, many},
        {"over the length", many + "yz", many},
        {"marks at the limit", "a" + Marks(MaxMarksPerCharacter) + "b",
         "a" + Marks(MaxMarksPerCharacter) + "b"},
        {"marks over the limit", "a" + Marks(500000) + "b",
         "a" + Marks(MaxMarksPerCharacter) + "b"},
        {"marks at the start", Marks(20), Marks(MaxMarksPerCharacter)},
        {"each letter its own marks", "a" + Marks(5) + "b" + Marks(5),
         "a" + Marks(5) + "b" + Marks(5)},
        {"a pair is one character",
         QString(MaxCaptionCharacters - 1, QLatin1Char('x')) + Smiley + "z",
         QString(MaxCaptionCharacters - 1, QLatin1Char('x')) + Smiley},
        {"a lone surrogate is one character", QString(QChar(0xD800)) + "a",
         QString(QChar(0xD800)) + "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitCaption(c.In), c.Out) << c.Name;
}

// The reader applies the limits to every caption and menu text of a theme or language file, and
// to nothing else.
TEST(CaptionText, TheReaderLimitsCaptionsAndMenuTexts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray marks = Marks(500000).toUtf8();
    const QByteArray letters(5000, 'L');
    file.write("\xEF\xBB\xBF[TextScore]\nCaption=S" + marks +
               "\n[ButtonStart]\nCaption=" + letters + "\n[PopupMenu]\nPause=P" + marks +
               "\n[Pictures]\nBackground=" + letters + "\n");
    file.close();
    const TMemIniFile ini(path);
    for (const TThemeScope scope : {TThemeScope::All, TThemeScope::Language}) {
        TThemeValues v;
        TThemeReadContext context;
        context.CaptionSizes.fill(QSize(40, 20));
        ReadTheme(ini, v, context, scope);
        EXPECT_EQ(v.Texts[0].Look.Caption, "S" + Marks(MaxMarksPerCharacter));
        EXPECT_EQ(v.Buttons[StartB].Look.Caption, QString(MaxCaptionCharacters, QLatin1Char('L')));
        EXPECT_EQ(v.Popup[1], "P" + Marks(MaxMarksPerCharacter));
        if (scope == TThemeScope::All) {
            EXPECT_EQ(v.Background.Background.size(), letters.size()); // a file name, not a caption
        }
    }
}

} // namespace
