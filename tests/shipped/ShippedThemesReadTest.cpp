// The shipped themes read well in the real window: every caption, value and button caption
// stands out from the pixels behind it, the high score is shown, the Next caption is centred
// over its box in every language, no text crosses a row line of the table, the boxes and
// buttons keep the colours their theme gives them, and the person keeps see-through corners.
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "render/CellPictures.h"
#include "render/PictureNames.h"
#include "support/Contrast.h"
#include "support/WindowFixture.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// One drawn text: where its pixels are and what stood there before it was drawn.
struct TDrawnText {
    std::string Control;
    QColor Ink;
    QRect Box;                  // bounding box of the pixels the text changed
    std::vector<QColor> Behind; // the background at each of those pixels
};

// The pixels of `area` that the text changed: the window with its texts against the same
// window with every text taken away (same theme, same seed).
TDrawnText Measure(const std::string& control, const QColor& ink, const QImage& withText,
                   const QImage& without, QRect area) {
    TDrawnText t{control, ink, {}, {}};
    area = area.intersected(withText.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (withText.pixel(x, y) != without.pixel(x, y)) {
                t.Box |= QRect(x, y, 1, 1);
                t.Behind.push_back(QColor(without.pixel(x, y)));
            }
    return t;
}

// The contrast that 95 % of the text's pixels reach against the background behind them. Each
// pixel the text touches counts with the background colour that is really there (a picture,
// a gradient, a grid line), not an average of the area; the lowest 5 % are left out so that a
// lone pixel of a texture's grain does not decide, while a grid line or a bright patch under
// a part of the text still does.
double ReadableContrast(const TDrawnText& t) {
    std::vector<double> ratios;
    ratios.reserve(t.Behind.size());
    for (const QColor& c : t.Behind)
        ratios.push_back(Contrast(t.Ink, c));
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 20];
}

// The table's and the next caption strip's row lines, as horizontal runs.
struct TRowLine {
    int Y, Left, Right;
};
std::vector<TRowLine> RowLines(const TAppearance& a) {
    std::vector<TRowLine> lines;
    if (a.TableVisible) {
        const int left = a.TableLeft, right = a.TableLeft + a.TableWidth - 1;
        lines.push_back({a.TableTop, left, right});
        lines.push_back({a.TableTop + a.TableHeight - 1, left, right});
        int top = a.TableTop;
        for (int i = 0; i < a.TableRows - 1; ++i) {
            top += !a.TableEqual && i % 2 == 1 ? 2 * a.FigureSize : a.FigureSize;
            if (!a.TableEven)
                lines.push_back({top, left, right});
        }
        if (a.TableNextVisible) {
            lines.push_back({a.NextTop - a.FigureSize, a.NextLeft, a.NextLeft + a.NextWidth - 1});
            lines.push_back({a.NextTop, a.NextLeft, a.NextLeft + a.NextWidth - 1});
        }
    }
    return lines;
}

// The size of a value drawn with the theme's digit pictures.
QSize DigitsSize(const TThemeValues& v, const TLabelEx& label, const QString& text) {
    const TPictureFolders folders{v.PicturesPath, ShippedData(), ShippedData()};
    QSize size;
    for (const QChar c : text) {
        TBitmap digit;
        if (c.isDigit() &&
            LoadPicture(folders.FullName(label.Figure[c.digitValue()]), digit, pkDigit, 0))
            size = QSize(size.width() + digit.Width(), std::max(size.height(), digit.Height()));
    }
    return size;
}

class ShippedThemesRead : public MainWindowFixture {
protected:
    QString Data; // a copy of the data folder, where the text-less variants are written

    void SetUp() override {
        MainWindowFixture::SetUp();
        Data = Files.Path() + QStringLiteral("/data/");
        CopyFolder(ShippedData(), Data);
    }

    // The same theme with no text: every caption and value hidden, every button caption one
    // that draws nothing (an empty one would mean the built-in caption).
    QString WithoutText(const QString& name) {
        const QString copy = Data + name.chopped(4) + QStringLiteral(".notext.ini");
        QFile::copy(Data + name, copy);
        TMemIniFile ini(copy);
        const TThemeValues v = Read(name);
        for (const TTextEx& t : v.Texts)
            ini.WriteBool(t.Section(), QStringLiteral("Visible"), false);
        for (const TLabelEx& l : v.Values)
            ini.WriteBool(l.Section(), QStringLiteral("Visible"), false);
        for (const TButtonEx& b : v.Buttons)
            ini.WriteString(b.Section(), QStringLiteral("Caption"), QString(QChar(0x200B)));
        EXPECT_TRUE(ini.UpdateFile());
        return copy;
    }

    TThemeValues Read(const QString& name) const {
        TThemeValues v;
        ReadTheme(TMemIniFile(Data + name), v, ShippedThemeContext(Data + name));
        return v;
    }

    // The theme as it can look: a theme that draws its background from a folder at random
    // gives one variant per picture there, each naming its picture, so that the window with
    // and without texts shows the same background and every picture is checked.
    QStringList Variants(const QString& name) {
        const TThemeValues v = Read(name);
        if (v.Background.BackgroundPath.isEmpty())
            return {name};
        const TThemeReadContext context = ShippedThemeContext(Data + name);
        const TPictureFolders folders{v.PicturesPath, context.IniPath, context.ExePath};
        const QDir dir(folders.FullFolder(v.Background.BackgroundPath));
        QStringList variants;
        for (const QString& picture : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
            const QString variant = name.chopped(4) + QLatin1Char('.') +
                                    QFileInfo(picture).baseName() + QStringLiteral(".ini");
            QFile::copy(Data + name, Data + variant);
            TMemIniFile ini(Data + variant);
            ini.DeleteKey(QStringLiteral("Pictures"), QStringLiteral("BackgroundPath"));
            ini.WriteString(QStringLiteral("Pictures"), QStringLiteral("Background"),
                            dir.filePath(picture));
            EXPECT_TRUE(ini.UpdateFile());
            variants << variant;
        }
        EXPECT_FALSE(variants.isEmpty()) << name.toStdString();
        return variants;
    }

    // Starts the theme and shows long values, as a game well under way does.
    QImage Shot(const QString& file) {
        Start({QStringLiteral("--seed=7"), file});
        Form->Game.Score = 2468013;
        Form->Game.HighScore = 3579246;
        Form->Game.Lines = 579;
        Form->Game.Level = 12;
        Form->Game.Life = 9;
        Form->OutStatistics();
        return Grab();
    }
    // The window's labels and buttons, found by their names.
    TMainWidgets Widgets() const {
        static const char* const captions[CaptionCount] = {
            "ScoreTL", "LinesTL", "LevelTL", "LifeTL", "HighScoreTL", "NextTL", "NameTL"};
        static const char* const values[ValueCount] = {"ScoreVL", "LinesVL", "LevelVL", "LifeVL",
                                                       "HighScoreVL"};
        static const char* const buttons[ButtonCount] = {
            "StartSB", "PauseSB", "UpSB",       "LeftSB",  "RightSB",
            "DownSB",  "SpaceSB", "MinimizeSB", "CloseSB", "MenuSB"};
        TMainWidgets w;
        for (int i = 0; i < CaptionCount; ++i)
            w.Captions[i] = Find<TLabel>(captions[i]);
        for (int i = 0; i < ValueCount; ++i)
            w.Values[i] = Find<TLabel>(values[i]);
        for (int i = 0; i < ButtonCount; ++i)
            w.Buttons[i] = Find<TSpeedButton>(buttons[i]);
        return w;
    }
    QImage Grab() const { return Form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The contrast a text must reach: what the web accessibility guidelines ask of normal text, and
// their enhanced level for the theme made for players with low vision.
double LeastContrast(const QString& themeName) {
    return themeName.startsWith(QLatin1String("Themes/High contrast")) ? 7.0 : 4.5;
}

// A caption the player cannot read is as good as none: each text must reach the contrast the
// web accessibility guidelines ask of normal text against what is really drawn behind it.
TEST_F(ShippedThemesRead, EveryTextStandsOutFromWhatIsBehindIt) {
    QStringList names;
    for (const QString& theme : ShippedThemeNames())
        names << Variants(theme);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const TThemeValues v = Read(name);
        const QImage bare = Shot(WithoutText(name));
        Form.reset();
        const QImage shot = Shot(Data + name);
        const TAppearance look = Form->Pieces().Look;
        const auto lines = RowLines(look);

        std::vector<TDrawnText> texts;
        const TMainWidgets w = Widgets();
        QRegion areas; // where texts may be drawn
        auto area = [&areas](const QRect& r) {
            areas += r;
            return r;
        };
        for (int i = 0; i < CaptionCount; ++i) {
            const TControlLook& c = v.Texts[i].Look;
            if (!c.Visible)
                continue;
            // A caption painted into the background has its label hidden in the same place.
            const QColor ink = w.Captions[i]->isHidden()
                                   ? ToQColor(c.Font.Color)
                                   : w.Captions[i]->palette().color(QPalette::WindowText);
            texts.push_back(Measure("Text" + v.Texts[i].Name.toStdString(), ink, shot, bare,
                                    area(w.Captions[i]->geometry().adjusted(-3, -3, 3, 3))));
        }
        for (int i = 0; i < ValueCount; ++i) {
            const TLabelEx& l = v.Values[i];
            if (!l.Look.Visible)
                continue;
            const QColor ink = w.Values[i]->isHidden()
                                   ? ToQColor(l.Look.Font.Color)
                                   : w.Values[i]->palette().color(QPalette::WindowText);
            // Digit pictures are pictures, not text in one colour: they are checked by eye,
            // over the width of the value's own pictures.
            const bool digits = std::all_of(l.Figure.begin(), l.Figure.end(),
                                            [](const QString& f) { return !f.isEmpty(); });
            QRect where = w.Values[i]->geometry().adjusted(-3, -3, 3, 3);
            if (digits)
                where |= QRect(w.Values[i]->pos(), DigitsSize(v, l, w.Values[i]->text()))
                             .adjusted(-3, -3, 3, 3);
            TDrawnText t = Measure("Value" + l.Name.toStdString(), ink, shot, bare, area(where));
            if (digits) {
                EXPECT_FALSE(t.Box.isEmpty()) << t.Control << " is not drawn";
                continue;
            }
            texts.push_back(std::move(t));
        }
        for (int i = 0; i < ButtonCount; ++i) {
            const TButtonEx& b = v.Buttons[i];
            if (!b.Look.Visible)
                continue;
            TSpeedButton* button = w.Buttons[i];
            // A button painted from the theme is hidden behind its picture; one that keeps its
            // platform look draws its caption in the palette's button text colour.
            const QColor ink = button->isHidden() ? ToQColor(b.Look.Font.Color)
                                                  : button->palette().color(QPalette::ButtonText);
            // Button captions that are pictures of their own are left to the eye as well.
            const bool pictures = std::all_of(b.Figure.begin(), b.Figure.end(),
                                              [](const QString& f) { return !f.isEmpty(); });
            if (!pictures)
                texts.push_back(Measure("Button" + b.Name.toStdString(), ink, shot, bare,
                                        area(button->geometry())));
            else
                area(button->geometry());
        }

        for (const TDrawnText& t : texts) {
            SCOPED_TRACE(t.Control);
            if (t.Box.isEmpty()) {
                ADD_FAILURE() << "no text drawn";
                continue;
            }
            const double ratio = ReadableContrast(t);
            EXPECT_GE(ratio, LeastContrast(name))
                << "contrast " << ratio << " of " << t.Ink.name().toStdString();
            // Clear of the row lines of the table and the caption strip: a text that touches
            // one is cut by it.
            for (const TRowLine& line : lines)
                if (line.Y >= t.Box.top() && line.Y <= t.Box.bottom() &&
                    line.Left <= t.Box.right() && line.Right >= t.Box.left())
                    ADD_FAILURE() << "a row line at y " << line.Y << " crosses the text, rows "
                                  << t.Box.top() << " to " << t.Box.bottom();
        }

        // Both windows must show the same background, or the measure compares with another one.
        QRect elsewhere;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != bare.pixel(x, y) && !areas.contains(QPoint(x, y)))
                    elsewhere |= QRect(x, y, 1, 1);
        EXPECT_TRUE(elsewhere.isEmpty())
            << "pixels differ away from the texts, in " << elsewhere.x() << "," << elsewhere.y()
            << " " << elsewhere.width() << "x" << elsewhere.height();

        // The best score of the game type is there to beat: shown, and whole on the screen.
        EXPECT_TRUE(v.Values[4].Look.Visible) << "no high score";
        const auto high = std::find_if(texts.begin(), texts.end(), [](const TDrawnText& t) {
            return t.Control == "ValueHighScore";
        });
        if (high != texts.end()) {
            EXPECT_TRUE(shot.rect().contains(high->Box)) << "the high score leaves the window";
        }
        Form.reset();
    }
}

// Whatever the language, the Next caption stands centred over the box it names; the drawn
// text is measured, since a label of a longer word keeps its left edge.
TEST_F(ShippedThemesRead, TheNextCaptionIsCentredOverItsBoxInEveryLanguage) {
    const QStringList languages = ShippedIniFiles(QStringLiteral("Languages"));
    ASSERT_FALSE(languages.isEmpty());
    QStringList names;
    for (const QString& theme : ShippedThemeNames())
        names << Variants(theme);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The window without texts takes each language too, so that whatever a language
        // changes besides the captions changes in both.
        Shot(WithoutText(name));
        std::unique_ptr<TMainForm> bareForm = std::move(Form);
        Shot(Data + name);
        const TAppearance look = Form->Pieces().Look;
        TLabel* next = Widgets().Captions[5];
        const QRect strip(look.NextLeft, 0, look.NextWidth, look.NextTop);
        for (const QString& language : QStringList{QString()} + languages) {
            SCOPED_TRACE(QFileInfo(language).fileName().toStdString());
            // A caption painted into the background keeps the theme's text: measured once.
            if (!language.isEmpty() && Form->Pieces().Theme.Texts[5].Painted)
                break;
            if (!language.isEmpty()) {
                Form->LoadLangFile(language);
                bareForm->LoadLangFile(language);
            }
            const QRect area = next->geometry().adjusted(-3, -3, 3, 3);
            EXPECT_TRUE(strip.intersects(area)) << "the Next caption is not above its box";
            const QImage bare = bareForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage shot = Grab();
            const TDrawnText t = Measure("TextNext", QColor(), shot, bare, area);
            // Around the caption both windows show the same background.
            const QRect around = area.adjusted(-12, -6, 12, 6).intersected(shot.rect());
            int elsewhere = 0;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    elsewhere += !area.contains(x, y) && shot.pixel(x, y) != bare.pixel(x, y);
            EXPECT_EQ(elsewhere, 0) << "pixels differ around the caption";
            if (t.Box.isEmpty()) {
                ADD_FAILURE() << "no Next caption drawn";
                continue;
            }
            const double textCentre = t.Box.left() + t.Box.width() / 2.0;
            const double boxCentre = look.NextLeft + look.NextWidth / 2.0;
            EXPECT_LE(std::abs(textCentre - boxCentre), 2.0)
                << "text at " << t.Box.left() << ".." << t.Box.right() << ", box centre "
                << boxCentre << ", label left " << next->x();
        }
        Form.reset();
    }
}

// Random colour fields (the generator) suit a window background that may change from start
// to start; on the boxes and the buttons they would change the theme's look, and with it
// whether its texts can be read.
TEST(ShippedThemeColours, BoxesAndButtonsHaveFixedColours) {
    for (const QString& name : ShippedThemeNames()) {
        SCOPED_TRACE(name.toStdString());
        TThemeValues v;
        ReadTheme(TMemIniFile(ShippedData(name)), v, ShippedThemeContext(ShippedData(name)));
        EXPECT_EQ(v.Background.Field.Generator, 0) << "field";
        EXPECT_EQ(v.Background.Next.Generator, 0) << "next box";
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(v.Background.Table[i].Generator, 0) << "table area " << i + 1;
        for (const TButtonEx& b : v.Buttons)
            if (b.Look.Visible) {
                EXPECT_EQ(b.Generator, 0) << b.Name.toStdString();
            }
    }
}

// The person walks over the field: a picture without see-through corners shows a square of
// its own background around him.
TEST(ShippedThemePictures, ThePersonAndTheBombHaveSeeThroughCorners) {
    for (const QString& name : ShippedThemeNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = ShippedData(name);
        const TThemeReadContext context = ShippedThemeContext(file);
        TThemeValues v;
        ReadTheme(TMemIniFile(file), v, context);
        const TPictureFolders folders{v.PicturesPath, context.IniPath, context.ExePath};
        const TCellPictures set = LoadPictureA(
            folders.FullNames(v.FigureFiles), folders.FullNames(v.PersonFiles), true, true, v.Look);
        if (set.LastPerson != set.LastColor + PersonPictureCount) {
            ADD_FAILURE() << "no person pictures";
            continue;
        }
        for (int p = set.LastColor; p < set.LastPerson; ++p) {
            const TBitmap& picture = set.PictureA[p];
            const int last = picture.Width() - 1;
            EXPECT_TRUE(picture.Transparent) << "picture " << p;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(picture.Pixel(corner.x(), corner.y()), picture.TransparentColor)
                    << "picture " << p << " at " << corner.x() << "," << corner.y();
            // And something is drawn: not a see-through square.
            int drawn = 0;
            for (int y = 0; y <= last; ++y)
                for (int x = 0; x <= last; ++x)
                    drawn += picture.Pixel(x, y) != picture.TransparentColor;
            EXPECT_GT(drawn, picture.Width() * picture.Width() / 5) << "picture " << p;
        }
    }
}

// The built-in faces have eyes and a mouth only at cells of 16, 24, 32 and 40 pixels; at any
// other size they are plain discs, and a theme of that size draws its own person and bomb.
TEST(ShippedThemePictures, ThePersonHasAFaceOrAPictureAtTheThemesCellSize) {
    for (const QString& name : ShippedThemeNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = ShippedData(name);
        const TThemeReadContext context = ShippedThemeContext(file);
        TThemeValues v;
        ReadTheme(TMemIniFile(file), v, context);
        const int f = v.Look.FigureSize;
        if ((!v.Person && !v.Bombs) || f == 16 || f == 24 || f == 32 || f == 40)
            continue;
        const TPictureFolders folders{v.PicturesPath, context.IniPath, context.ExePath};
        for (const QString& person : v.PersonFiles) {
            TBitmap picture;
            EXPECT_TRUE(!person.isEmpty() &&
                        LoadPicture(folders.FullName(person), picture, pkCell, f))
                << "no picture of the person or the bomb at " << f
                << " pixels: " << person.toStdString();
        }
    }
}

} // namespace
