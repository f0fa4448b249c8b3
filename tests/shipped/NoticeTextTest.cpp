// The notices read in every shipped theme and language at every scale the window is shown at,
// and at every text size the player can choose:
// measured on the field as it reaches the screen (drawn, then scaled as the window scales it),
// no row of text is smaller than the theme's captions or 11 screen pixels, every row stays
// inside the field, and a line too long for the field is wrapped, not shrunk.
#include "shipped/ShippedData.h"

#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "render/NoticeOverlay.h"
#include "shell/screen/WindowFit.h"
#include "shell/skin/AccessMenu.h"
#include "shell/skin/NoticeFloor.h"
#include "theme/ThemeReader.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QColor ToQColor(TColor c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The theme's notices in one language: the first-start hint, a game over with its longest
// cause and a place, the pause.
QList<TNotice> NoticesOf(const TThemeValues& theme, const QString& languageFile) {
    const TMemIniFile language(languageFile);
    auto text = [&](TNoticeText t) {
        return language.ReadString(QStringLiteral("Notices"), QString::fromLatin1(NoticeKeys[t]),
                                   theme.Notices[t]);
    };
    QString cause = text(ntNoRoom);
    for (TNoticeText t : {ntCrushed, ntNoAir})
        if (text(t).size() > cause.size())
            cause = text(t);
    const QString score = text(ntScore).replace(QLatin1String("%1"), QStringLiteral("123456"));
    const QString place = text(ntRank).replace(QLatin1String("%1"), QStringLiteral("10."));
    return {TNotice{{text(ntHintKeys), text(ntHintDrop), text(ntHintStart)}, 0},
            TNotice{{text(ntGameOver), score, cause, place, text(ntNewGame)}, 1},
            TNotice{{text(ntPaused), text(ntResume)}, 1}};
}

struct TScaledCase {
    const char* Name;
    double Scale;
};

// The three scales of a theme: its own size, the size that fits a 1366 x 768 screen, and 0.75.
std::vector<TScaledCase> ScalesOf(const TThemeValues& theme) {
    const QSize size(theme.Look.ClientWidthS, theme.Look.ClientHeightS);
    return {{"1", 1.0},
            {"1366x768", FitWindow(size, NormalWindowSize(size, QSize(1366, 768))).Scale},
            {"0.75", 0.75}};
}

// Checks one notice drawn on the theme's field at `scale`; `what` names the case.
void CheckNotice(const TThemeValues& theme, const TNotice& notice, double scale,
                 const std::string& what) {
    const TNoticeLook& look = theme.Messages;
    const QColor font = ToQColor(look.FontColor);
    const QColor panel = ToQColor(look.PanelColor);
    ASSERT_GT(Distance(font, panel), 150) << what << ": the text must stand out from its panel";
    // The floor on screen: the theme's smallest caption or 11 pixels, whichever is larger.
    double caption = 1e9;
    for (const TTextEx& t : theme.Texts)
        if (t.Look.Visible)
            caption = std::min(caption, std::round(t.Look.Font.Size * 4 / 3.0) * scale);
    const double screenFloor = std::max(11.0, caption < 1e9 ? caption : 0.0);
    const int floor = NoticeFloorPixels(theme, scale);

    // The field in the panel's colour, so that every pixel off the text is the panel's.
    TBitmap field(theme.Look.FieldWidth, theme.Look.FieldHeight);
    field.Image().fill(panel);
    const TNoticeLayout layout = DrawNotice(field, notice, look, floor);
    ASSERT_FALSE(layout.Rows.isEmpty()) << what;

    // Every line is drawn whole, in rows of the field's width: wrapped, not cut (a word is
    // broken only when it alone is wider than the field).
    QStringList drawn;
    for (const TNoticeRow& row : layout.Rows) {
        drawn << row.Text;
        EXPECT_TRUE(QRect(QPoint(0, 0), field.Image().size()).contains(row.Box))
            << what << ": row \"" << row.Text.toStdString() << "\" leaves the field";
        EXPECT_LE(QFontMetrics(row.Font).horizontalAdvance(row.Text), row.Box.width())
            << what << ": \"" << row.Text.toStdString() << "\"";
        EXPECT_GE(QFontInfo(row.Font).pixelSize() * scale, screenFloor - 1e-9)
            << what << ": \"" << row.Text.toStdString() << "\" at "
            << QFontInfo(row.Font).pixelSize() << " px";
    }
    const auto letters = [](const QStringList& lines) {
        return lines.join(QString()).remove(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(letters(drawn), letters(notice.Lines)) << what;

    // On screen: the field scaled as the window scales it. The ink of each row (pixels nearer
    // the text's colour than the panel's) lies inside its row and is as tall as a text of the
    // floor's size draws even its lowest letters (x-height, about half the size).
    const QSize shown(std::lround(field.Width() * scale), std::lround(field.Height() * scale));
    const QImage screen =
        field.Image().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QList<int> top(layout.Rows.size(), -1), bottom(layout.Rows.size(), -1);
    int inkOutside = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (Distance(c, font) >= Distance(c, panel))
                continue;
            int owner = -1;
            for (int i = 0; i < layout.Rows.size(); ++i) {
                const QRect& b = layout.Rows[i].Box;
                if (y >= std::floor(b.top() * scale) - 1 && y <= std::ceil(b.bottom() * scale) + 1)
                    owner = i;
            }
            if (owner < 0) {
                ++inkOutside;
                continue;
            }
            if (top[owner] < 0)
                top[owner] = y;
            bottom[owner] = y;
        }
    EXPECT_EQ(inkOutside, 0) << what << ": text drawn outside its rows";
    for (int i = 0; i < layout.Rows.size(); ++i) {
        if (layout.Rows[i].Text.isEmpty())
            continue;
        const int ink = top[i] < 0 ? 0 : bottom[i] - top[i] + 1;
        EXPECT_GE(ink, 0.45 * screenFloor) << what << ": \"" << layout.Rows[i].Text.toStdString()
                                           << "\" is " << ink << " screen px tall";
    }
}

TEST(ShippedNotices, EveryNoticeRowReadsInEveryThemeLanguageAndScale) {
    const QStringList languages = ShippedIniFiles(QStringLiteral("Languages"));
    ASSERT_GE(languages.size(), 2);
    for (const QString& name : ShippedThemeNames()) {
        TThemeValues theme;
        ReadTheme(TMemIniFile(ShippedData(name)), theme, ShippedThemeContext(ShippedData(name)));
        for (const TScaledCase& s : ScalesOf(theme))
            for (const QString& language : languages) {
                const QList<TNotice> notices = NoticesOf(theme, language);
                for (int n = 0; n < notices.size(); ++n)
                    CheckNotice(
                        theme, notices[n], s.Scale,
                        (name + QLatin1Char(' ') + QFileInfo(language).baseName()).toStdString() +
                            " scale " + s.Name + " notice " + std::to_string(n));
            }
    }
}

// At each notice text size the player can choose, from Small to Largest, the notices read on
// the field as it reaches the screen at three scales, in the smallest shipped field, the
// default theme and the high-contrast one.
TEST(ShippedNotices, EveryTextSizeReadsAtThreeScales) {
    for (const char* file : {"16/Pocket.ini", "stakkato.ini", "Themes/High contrast.ini"}) {
        const QString name = QString::fromUtf8(file);
        TThemeValues theme;
        ReadTheme(TMemIniFile(ShippedData(name)), theme, ShippedThemeContext(ShippedData(name)));
        const TNoticeLook own = theme.Messages;
        const QList<TNotice> notices =
            NoticesOf(theme, ShippedData(QStringLiteral("Languages/English.ini")));
        for (int size = 0; size < TextSizeCount; ++size) {
            theme.Messages = SizedNoticeLook(own, static_cast<TTextSize>(size));
            for (const TScaledCase& s : ScalesOf(theme))
                for (int n = 0; n < notices.size(); ++n)
                    CheckNotice(theme, notices[n], s.Scale,
                                name.toStdString() + " size " + std::to_string(size) + " scale " +
                                    s.Name + " notice " + std::to_string(n));
        }
    }
}

// A line too long for the field is wrapped into rows of the same size as a short line, in
// the smallest shipped field at the smallest scale; a title stays on one row.
TEST(ShippedNotices, ALongLineWrapsAtTheSizeOfAShortOne) {
    TThemeValues theme;
    const QString name = QStringLiteral("16/Pocket.ini");
    ReadTheme(TMemIniFile(ShippedData(name)), theme, ShippedThemeContext(ShippedData(name)));
    const QString longLine =
        QStringLiteral("The person was crushed under a figure that fell from very high above");
    const TNotice notice{{QStringLiteral("Score"), longLine}, 0};
    const int floor = NoticeFloorPixels(theme, 0.75);
    const TNoticeLayout layout = LayoutNotice(QSize(theme.Look.FieldWidth, theme.Look.FieldHeight),
                                              notice, theme.Messages, floor);
    ASSERT_GE(layout.Rows.size(), 3) << "the long line takes two rows or more";
    ASSERT_EQ(layout.Rows[0].Text, notice.Lines[0]);
    const int shortSize = QFontInfo(layout.Rows[0].Font).pixelSize();
    EXPECT_EQ(shortSize, theme.Messages.FontSize * 4 / 3) << "the theme's own size";
    QStringList rows;
    for (int i = 1; i < layout.Rows.size(); ++i) {
        EXPECT_EQ(QFontInfo(layout.Rows[i].Font).pixelSize(), shortSize) << i;
        rows << layout.Rows[i].Text;
    }
    EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), longLine.toStdString());
    CheckNotice(theme, notice, 0.75, "Pocket long line");

    // A title too wide at its larger size keeps to one row, as large as it can, not smaller
    // than the text under it.
    const TNoticeLayout titled = LayoutNotice(
        QSize(theme.Look.FieldWidth, theme.Look.FieldHeight),
        TNotice{{QStringLiteral("Game over"), QStringLiteral("Score")}, 1}, theme.Messages, floor);
    ASSERT_EQ(titled.Rows.size(), 2);
    EXPECT_EQ(titled.Rows[0].Text, "Game over");
    EXPECT_GE(QFontInfo(titled.Rows[0].Font).pixelSize(), shortSize);
}

// The floor follows the scale and the captions: 11 screen pixels at any scale, or the
// smallest visible caption when that is larger.
TEST(NoticeFloor, TheSmallestCaptionOrElevenScreenPixels) {
    TThemeValues theme;
    for (TTextEx& t : theme.Texts)
        t.Look.Font.Size = 8;          // 11 px
    theme.Texts[0].Look.Font.Size = 6; // 8 px
    theme.Texts[1].Look.Font.Size = 3; // hidden: does not count
    theme.Texts[1].Look.Visible = false;
    const struct {
        double Scale;
        int Floor;
    } cases[] = {{1.0, 11}, {2.0, 8}, {0.75, 15}, {0.5, 22}, {1.0 / 3, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(NoticeFloorPixels(theme, c.Scale), c.Floor) << c.Scale;
    for (TTextEx& t : theme.Texts)
        t.Look.Font.Size = 24; // 32 px
    EXPECT_EQ(NoticeFloorPixels(theme, 0.5), 32);
    EXPECT_EQ(NoticeFloorPixels(theme, 0.25), 44);
}

} // namespace
