// The generator's settings file: every key in its order and kind, the round trip of every
// setting, other sections kept, unusable values ignored, and the window's open and save
// commands.
#include "bggenerator/GeneratorIni.h"
#include "bggenerator/GeneratorWindowFixture.h"
#include "platform/IniFile.h"
#include "support/TempFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace {

// Every setting away from its design value, and every number valid, so that a refresh
// keeps them.
BGSettings Unusual() {
    BGSettings s;
    s.GradientType = 1;
    s.WidthE = "100", s.HeightE = "90", s.Border1TB = true, s.ColorBP = RGB(1, 2, 3);
    s.BorderE = "3", s.Color1P1 = RGB(4, 5, 6), s.Color2P1 = RGB(7, 8, 9);
    s.Color3P1 = RGB(10, 11, 12), s.Color4P1 = RGB(13, 14, 15), s.Colors4TB = true;
    s.TransparencyE = "40", s.ReliefE = "1", s.TextureE = "/no/such/texture.png";
    s.Color1P2 = RGB(16, 17, 18), s.Color2P2 = RGB(19, 20, 21), s.Color3P2 = RGB(22, 23, 24);
    s.Colors3TB = false, s.RadialTB = false, s.XE = "20", s.YE = "30", s.LinearTB = true;
    s.DoubleTB = true, s.DirectionE = "3", s.Border2TB = true;
    s.Border2W1E = "4", s.Border2B1E = "60", s.Border2W2E = "3", s.Border2B2E = "120";
    s.Border2W3E = "2", s.Border2B3E = "-60", s.Border2W4E = "1", s.Border2B4E = "-120";
    s.SmoothnessE = "2", s.Border2B5E = "5", s.Border2B6E = "6", s.Border2B7E = "7";
    s.EllipseTB = true, s.BrightnessEE = "50", s.WidthEE = "150", s.HeightEE = "120";
    s.XEE = "40", s.YEE = "35", s.AngleEE = "30", s.StripTB = true;
    s.StripBrightnessE = "40", s.StripWidthE = "25", s.StripXE = "45", s.StripYE = "44";
    s.StripAngleE = "-20", s.Color1P3 = RGB(25, 26, 27), s.Color2P3 = RGB(28, 29, 30);
    s.XPasteToE = "-7", s.YPasteToE = "8", s.TextE = QStringLiteral("a=b ünï 字");
    s.PreviewTB = true, s.ColorTP = RGB(31, 32, 33), s.FontName = "DejaVu Sans";
    s.FontSize = 14, s.FontBold = true, s.FontItalic = true, s.FontUnderline = true;
    s.FontStrikeOut = true, s.XTE = "10", s.YTE = "20", s.OrientationE = "15";
    s.CenterTB = true, s.ReliefTE = "2", s.BTE = "-30", s.CWE = "2", s.CCP = RGB(34, 35, 36);
    s.ShadowE = "-50", s.ShadowXE = "-3", s.ShadowYE = "4", s.ShadowSE = "3";
    s.ShadowBE = "5";
    return s;
}

TEST(GeneratorIni, EverySettingSurvivesTheFile) {
    TTempFolder dir;
    const BGSettings s = Unusual();
    ASSERT_FALSE(s == BGSettings());
    const QString name = dir.FilePath(QStringLiteral("composition.ini"));
    {
        TMemIniFile ini(name);
        WriteGeneratorIni(ini, s);
        ASSERT_TRUE(ini.UpdateFile());
    }
    BGSettings back;
    ReadGeneratorIni(TMemIniFile(name), back);
    EXPECT_TRUE(back == s);
}

// The file: UTF-8 with a byte-order mark, the section with its 76 keys in their order, and
// what the file held before kept (other sections, other keys of the section).
TEST(GeneratorIni, WritesTheKeysInOrderAndKeepsTheRestOfTheFile) {
    TTempFolder dir;
    const QString name = dir.Write(QStringLiteral("shared.ini"),
                                   "[Other]\nKeep=1\n[bggenerator]\nMine=yes\nwidth=7\n[Last]\n"
                                   "Also=2\n");
    TMemIniFile ini(name);
    WriteGeneratorIni(ini, BGSettings());
    ASSERT_TRUE(ini.UpdateFile());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const TMemIniFile back(name);
    QStringList keys;
    back.ReadSection(GeneratorSection(), keys);
    const QStringList expected = GeneratorKeys();
    ASSERT_EQ(expected.size(), 76);
    EXPECT_EQ(expected.first(), QStringLiteral("GradientType"));
    EXPECT_EQ(expected.last(), QStringLiteral("ShadowBlur"));
    // "Mine" stays in place; "width" was replaced where it stood.
    EXPECT_EQ(keys.mid(0, 2), (QStringList{"Mine", "width"}));
    QStringList written = keys.mid(2);
    QStringList order = expected;
    order.removeOne(QStringLiteral("Width"));
    EXPECT_EQ(written, order);
    EXPECT_EQ(back.ReadString("Other", "Keep", ""), QStringLiteral("1"));
    EXPECT_EQ(back.ReadString("Last", "Also", ""), QStringLiteral("2"));
    EXPECT_EQ(back.ReadString("BGGenerator", "Mine", ""), QStringLiteral("yes"));
    EXPECT_EQ(back.ReadString("BGGenerator", "Preview", ""), QStringLiteral("0"));
}

struct TReadCase {
    const char* Line;
    std::function<bool(const BGSettings&)> Holds;
    const char* Why;
};

// What single values do when read over the unusual settings.
TEST(GeneratorIni, ReadsEachKindAndIgnoresUnusableValues) {
    const TReadCase cases[] = {
        {"GradientType=2", [](const BGSettings& s) { return s.GradientType == 1; }, "2: gradient"},
        {"GradientType=1", [](const BGSettings& s) { return s.GradientType == 0; }, "1: base"},
        {"GradientType=-2147483648", [](const BGSettings& s) { return s.GradientType == 0; },
         "clamped low"},
        {"GradientType=99", [](const BGSettings& s) { return s.GradientType == 1; },
         "clamped high"},
        {"GradientType=x", [](const BGSettings& s) { return s.GradientType == 1; }, "kept"},
        {"Colors4=0", [](const BGSettings& s) { return !s.Colors4TB; }, "0 releases"},
        {"Border1=5", [](const BGSettings& s) { return s.Border1TB; }, "any integer presses"},
        {"Border1=yes", [](const BGSettings& s) { return s.Border1TB; }, "no integer: kept"},
        {"FontBold=0", [](const BGSettings& s) { return !s.FontBold && s.FontItalic; },
         "bold off, italic kept"},
        {"Color1=65535", [](const BGSettings& s) { return s.Color1P1 == RGB(255, 255, 0); },
         "yellow"},
        {"Color1=$FF", [](const BGSettings& s) { return s.Color1P1 == RGB(255, 0, 0); },
         "hexadecimal"},
        {"Color1=-1", [](const BGSettings& s) { return s.Color1P1 == RGB(4, 5, 6); },
         "no colour: kept"},
        {"Color1=16777216", [](const BGSettings& s) { return s.Color1P1 == RGB(4, 5, 6); },
         "no colour: kept"},
        {"FontSize=0", [](const BGSettings& s) { return s.FontSize == 14; }, "kept"},
        {"FontSize=100000", [](const BGSettings& s) { return s.FontSize == 14; }, "kept"},
        {"FontSize=36", [](const BGSettings& s) { return s.FontSize == 36; }, "taken"},
        {"Width=abc", [](const BGSettings& s) { return s.WidthE == "abc"; }, "texts unchecked"},
        {"Text=x = y", [](const BGSettings& s) { return s.TextE == "x = y"; }, "equals sign"},
        {"Shadow=", [](const BGSettings& s) { return s.ShadowE.isEmpty(); }, "empty text"},
        {"Other=1", [](const BGSettings& s) { return s == Unusual(); }, "nothing else"},
    };
    TTempFolder dir;
    for (const TReadCase& c : cases) {
        const QString name =
            dir.Write(QStringLiteral("one.ini"), QByteArray("[BGGenerator]\n") + c.Line + "\n");
        BGSettings s = Unusual();
        ReadGeneratorIni(TMemIniFile(name), s);
        EXPECT_TRUE(c.Holds(s)) << c.Line << ": " << c.Why;
    }
}

// A settings file from a system that ends lines with CR alone: each CR ends a line, so the
// texts read are those written back, and a save changes none of them.
TEST(GeneratorIni, ACarriageReturnEndsALineAndTheSettingsSurviveASave) {
    TTempFolder dir;
    const QString name = dir.Write(QStringLiteral("mac.ini"),
                                   "[BGGenerator]\rText=left\rFontName=Serif\r\nWidth=12\r");
    BGSettings s;
    ReadGeneratorIni(TMemIniFile(name), s);
    EXPECT_EQ(s.TextE, "left");
    EXPECT_EQ(s.FontName, "Serif");
    EXPECT_EQ(s.WidthE, "12");
    TMemIniFile out(dir.FilePath(QStringLiteral("copy.ini")));
    WriteGeneratorIni(out, s);
    ASSERT_TRUE(out.UpdateFile());
    BGSettings back;
    ReadGeneratorIni(TMemIniFile(dir.FilePath(QStringLiteral("copy.ini"))), back);
    EXPECT_TRUE(back == s);
}

class GeneratorIniWindow : public GeneratorWindowFixture {
protected:
    TTempFolder dir;
};

// Saved from one window and loaded into a fresh one: the same controls, and with gradient
// type 1 (no random base) the same picture.
TEST_F(GeneratorIniWindow, SaveThenLoadIntoAFreshWindowGivesTheSameComposition) {
    BGSettings s = Unusual();
    s.PreviewTB = false; // the text layer has its own tests
    form->ShowSettings(s);
    form->RefreshBM();
    const BGSettings shown = form->Settings();
    const TBitmap picture = *BitmapBG;
    const QString name = dir.FilePath(QStringLiteral("c.ini"));
    form->ChooseSaveIni = [name] { return name; };
    form->Save2MI->trigger();
    ASSERT_TRUE(QFile::exists(name));

    delete form;
    SetUp();
    EXPECT_FALSE(form->Settings() == shown);
    form->ChooseOpenIni = [name] { return name; };
    form->Open2TB->click();
    EXPECT_TRUE(form->Settings() == shown);
    EXPECT_EQ(form->GradientType, 1);
    EXPECT_TRUE(form->Border2TB->isChecked());
    EXPECT_EQ(form->FontDialog.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->TextE->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(form->FontDialog.strikeOut());
    ASSERT_TRUE(BitmapBG);
    EXPECT_EQ(BitmapBG->Image(), picture.Image());
}

// A missing file loads nothing and refreshes with the present settings; a file that cannot
// be written or read is reported and left as it was.
TEST_F(GeneratorIniWindow, FailuresChangeNothingAndAreReported) {
    const BGSettings before = form->Settings();
    form->ChooseOpenIni = [this] { return dir.FilePath(QStringLiteral("none.ini")); };
    form->Open2MI->trigger();
    EXPECT_TRUE(form->Settings() == before);
    EXPECT_TRUE(errors.isEmpty());

    form->ChooseSaveIni = [this] { return dir.FilePath(QStringLiteral("no/folder/x.ini")); };
    form->Save2TB->click();
    EXPECT_EQ(errors.size(), 1);

    // A name that exists but cannot be read as a file (a folder) is not replaced.
    const QString folder = dir.FilePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    form->ChooseSaveIni = [folder] { return folder; };
    form->Save2TB->click();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// Why: saving settings merges them into the chosen file and keeps its other sections, so the
// save dialog must not ask before "replacing" it: the question defaulted to No, and Enter
// cancelled the save.
TEST_F(GeneratorIniWindow, TheSettingsSaveDialogDoesNotAskBeforeReplacing) {
    const QString name = dir.Write(QStringLiteral("kept.ini"), "[Other]\nKeep=1\n");
    form->ChooseSaveIni = RealChooseSaveIni;
    // The file dialog gets the existing name once; a question that comes up is recorded and
    // answered No, after which the dialog is cancelled. Two timers, since a timer does not
    // fire again while its own handler waits in the question.
    QStringList asked;
    int dialogs = 0;
    QTimer questions, fileDialog;
    QObject::connect(&questions, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->text();
            box->reject();
        }
    });
    QObject::connect(&fileDialog, &QTimer::timeout, [&dialogs, name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialogs++ == 0) {
            // Typed into the name field as a user does: selectFile() leaves a focused field
            // alone, so on a busy machine the dialog would accept its folder instead.
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->setText(name);
            static_cast<QDialog*>(dialog)->accept(); // public in QDialog
        } else {
            dialog->reject();
        }
    });
    questions.start(20);
    fileDialog.start(20);
    // The Qt dialog, which the timers can reach, on any platform.
    const bool nativeBefore = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    form->Save2TB->click();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !nativeBefore);
    questions.stop();
    fileDialog.stop();

    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
    EXPECT_TRUE(errors.isEmpty());
    const TMemIniFile ini(name);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("Keep"), {}),
              QStringLiteral("1"));
    EXPECT_TRUE(ini.SectionExists(GeneratorSection()));
}

} // namespace
