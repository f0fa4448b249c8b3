#pragma once
// A generator window for tests: opened offscreen with a small client size and known duotone
// colours, the dialogs and messages replaced so that nothing modal opens, closed after each
// test.
#include "bggenerator/BGGeneratorUnit.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class GeneratorWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BGGeneratorStart start;
        start.ClientWidth = 320;
        start.ClientHeight = 200;
        start.Duotone1 = RGB(1, 2, 3);
        start.Duotone2 = RGB(4, 5, 6);
        start.UseAsBackground = [this](const QString& picture) { usedAsBackground << picture; };
        ShowBGGenerator(start);
        form = BGGeneratorForm;
        ASSERT_NE(form, nullptr);
        chosen.reset();
        form->ChooseColor = [this](TColor) { return chosen; };
        // For the tests of the dialogs themselves.
        RealChooseSaveIni = form->ChooseSaveIni;
        RealChooseOpenIni = form->ChooseOpenIni;
        RealChooseSavePicture = form->ChooseSavePicture;
        // No file dialog or message box ever opens: tests give names by replacing these.
        form->ChooseOpenPicture = [] { return QString(); };
        form->ChooseSavePicture = [] { return std::optional<TBGGeneratorForm::TSaveChoice>(); };
        form->ChooseOpenIni = [] { return QString(); };
        form->ChooseSaveIni = [] { return QString(); };
        form->ConfirmReplace = [](const QString&) { return false; };
        form->ChooseFont = [](const QFont&) { return std::optional<QFont>(); };
        form->ShowError = [this](const QString& message) { errors << message; };
    }
    void TearDown() override {
        delete form;
        EXPECT_EQ(BGGeneratorCount, 0);
        EXPECT_FALSE(BitmapBG);
    }
    void Enter(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    TColor Pixel(int x, int y) { return BitmapBG->Pixel(x, y); }

    TBGGeneratorForm* form = nullptr;
    std::optional<TColor> chosen;
    // The window's own dialogs.
    std::function<QString()> RealChooseSaveIni, RealChooseOpenIni;
    std::function<std::optional<TBGGeneratorForm::TSaveChoice>()> RealChooseSavePicture;
    QStringList usedAsBackground; // the pictures handed on by "Use as background"
    QStringList errors;
};
