// The generator window's picture commands: saving, copying, opening and pasting pictures,
// the texture choice, the multiplication and the clipboard watching.
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ClipboardPicture.h"
#include "bggenerator/EditValue.h"
#include "bggenerator/GeneratorIni.h"
#include "bggenerator/GeneratorTexts.h"
#include "bggenerator/PictureCommands.h"
#include "platform/IniFile.h"
#include "platform/PlayerFolders.h"
#include "platform/Widgets.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

namespace {

// The player's folders the save dialogs start in, below ~/.local/share/Stakkato.
const QString PictureFolderName = QStringLiteral("Backgrounds");
const QString SettingsFolderName = QStringLiteral("Generator");

// Returns an empty string when the dialog is cancelled, which the open handlers take as the sign
// to stop. The start folder is left empty, so no folder of the player's is forced on opening,
// unlike saving.
QString OpenPicture(QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, GeneratorText("OpenPictureTitle"), QString(),
                                        OpenPictureFilter());
}

// The chosen file type travels as a filter index counted from 1: picking the second entry of the
// filter list gives indexOf 1, so FilterIndex 2. SaveName and SaveFormat take this index, so the
// order of the entries in SavePictureFilter matters to them. Cancelling gives nullopt.
std::optional<TBGGeneratorForm::TSaveChoice> SavePictureDialog(QWidget* owner) {
    const QStringList filters = SavePictureFilter().split(QStringLiteral(";;"));
    // Starts as the first filter, so the index comes out as 1 if the dialog leaves the variable
    // alone.
    QString selected = filters.first();
    // The name may still get an extension, so replacing is asked about afterwards.
    const QString name = QFileDialog::getSaveFileName(
        owner, GeneratorText("SavePictureTitle"), PlayerDataFolder(PictureFolderName, true),
        SavePictureFilter(), &selected, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return TBGGeneratorForm::TSaveChoice{name, int(filters.indexOf(selected)) + 1};
}

// One dialog serves both directions; only the title, the accept mode and the overwrite option
// depend on save. An empty result means the dialog was cancelled.
QString IniDialog(QWidget* owner, bool save) {
    const QString filter = GeneratorText("FilterIni") + QStringLiteral(" (*.ini)");
    QFileDialog dialog(owner, GeneratorText(save ? "SaveIniTitle" : "OpenIniTitle"),
                       PlayerDataFolder(SettingsFolderName, true), filter);
    // A name typed without an extension gets one: "blue" is returned as "blue.ini".
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile also lets a name through that does not exist yet. Saving needs that, and
    // Open2TBClick copes with it when opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Saving merges the settings into the file and keeps its other sections: nothing is
    // replaced, so there is nothing to ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

// Fills the hooks the handlers ask through and ties the handlers to their controls. The handlers
// call the hooks, not the dialogs, so another function can be put in a hook without touching them.
// The tool bars and the popup menu must be built before this runs, since it uses their buttons and
// actions.
void TBGGeneratorForm::ConnectFiles() {
    ChooseOpenPicture = [this] { return OpenPicture(this); };
    ChooseSavePicture = [this] { return SavePictureDialog(this); };
    ChooseOpenIni = [this] { return IniDialog(this, false); };
    ChooseSaveIni = [this] { return IniDialog(this, true); };
    // Anything but Yes, closing the box included, counts as a refusal and leaves the existing file
    // alone.
    ConfirmReplace = [this](const QString& name) {
        return QMessageBox::question(
                   this, windowTitle(),
                   GeneratorText("ReplaceExists").arg(QFileInfo(name).fileName()) + u'\n' +
                       GeneratorText("ReplaceAsk")) == QMessageBox::Yes;
    };
    ShowError = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
        // The message carries file names and system texts; without this a name containing markup
        // could be shown as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };

    // Ties a button and its menu item to one handler, so both do the same. The action is null for
    // commands that have no menu item. The checked flag both signals carry is dropped, because the
    // handlers take no arguments.
    const auto on = [this](QToolButton* b, QAction* a, void (TBGGeneratorForm::*handler)()) {
        connect(b, &QToolButton::clicked, this, handler);
        if (a)
            connect(a, &QAction::triggered, this, handler);
    };
    on(Save1TB, Save1MI, &TBGGeneratorForm::Save1TBClick);
    on(CopyTB, CopyMI, &TBGGeneratorForm::CopyTBClick);
    on(UseBgTB, UseBgMI, &TBGGeneratorForm::UseBgTBClick);
    on(Open1TB, Open1MI, &TBGGeneratorForm::Open1TBClick);
    on(Open3TB, Open3MI, &TBGGeneratorForm::Open3TBClick);
    on(OpenToTB, nullptr, &TBGGeneratorForm::OpenToTBClick);
    on(PasteTB, PasteMI, &TBGGeneratorForm::PasteTBClick);
    on(PasteToTB, nullptr, &TBGGeneratorForm::PasteToTBClick);
    on(MultTB, nullptr, &TBGGeneratorForm::MultTBClick);
    on(Open2TB, Open2MI, &TBGGeneratorForm::Open2TBClick);
    on(Save2TB, Save2MI, &TBGGeneratorForm::Save2TBClick);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TBGGeneratorForm::UpdatePasteCommands);
    // The clipboard signal reports later changes only, so the state at start-up is set here.
    UpdatePasteCommands();
}

void TBGGeneratorForm::UpdatePasteCommands() {
    const bool has = ClipboardHasPicture();
    PasteTB->setEnabled(has);
    PasteToTB->setEnabled(has);
    PasteMI->setEnabled(has);
}

// Shows a BitmapBG that was just replaced or drawn on, and brings the size edits in line with it.
// BitmapBG must not be null; the callers in this file make sure of that first.
void TBGGeneratorForm::BitmapBGToImage() {
    WidthE->setText(QString::number(BitmapBG->Width()));
    HeightE->setText(QString::number(BitmapBG->Height()));
    BitmapToImage();
    SetTextToCanvas(0, false);
}

void TBGGeneratorForm::Save1TBClick() {
    if (!BitmapBG)
        return;
    const auto choice = ChooseSavePicture();
    if (!choice || choice->FileName.isEmpty())
        return;
    // The name is completed before the check for an existing file. Checking the typed name instead
    // would miss a file that has the final name, and the dialog itself does not ask.
    const QString name = SaveName(choice->FileName, choice->FilterIndex);
    if (QFileInfo::exists(name) && !ConfirmReplace(name))
        return;
    SavePictureOrTell(name, choice->FilterIndex);
}

// Needs a BitmapBG. Returns true once the picture is written; on failure the player has already
// been told, so callers only clean up.
bool TBGGeneratorForm::SavePictureOrTell(const QString& name, int filterIndex) {
    QString error;
    if (SavePicture(*BitmapBG, name, SaveFormat(filterIndex), &error))
        return true;
    // Our own words, then the reason as the system gives it.
    const QString lead = name + QStringLiteral(": ");
    // The system's reason may repeat the file name, which our own sentence already gives.
    // "/a/b.png: Permission denied" is cut to "Permission denied"; a reason without that lead is
    // shown whole.
    const qsizetype at = error.indexOf(lead);
    ShowError(GeneratorText("WriteFailed").arg(name) + u'\n' +
              (at >= 0 ? error.mid(at + lead.size()) : error));
    return false;
}

// Saves the picture under a fresh name in the player's folder and hands that name to
// FUseAsBackground. The callback runs only after the file is written, so its receiver can read the
// file at once.
void TBGGeneratorForm::UseBgTBClick() {
    if (!BitmapBG || !FUseAsBackground)
        return;
    // PNG keeps the picture exactly, and a theme's background reads it.
    const QString folder = PlayerDataFolder(PictureFolderName, true);
    const QString name = NewFreeFile(folder, QStringLiteral("Background"), QStringLiteral("png"));
    // An empty name means no file could be made in the folder, so the message names the folder.
    if (name.isEmpty()) {
        ShowError(GeneratorText("NoBackgroundFolder").arg(folder));
        return;
    }
    // The 1 is the index of the first save filter and has to agree with the png extension asked
    // for above.
    if (!SavePictureOrTell(name, 1)) {
        QFile::remove(name); // the empty file that held the name
        return;
    }
    FUseAsBackground(name);
}

void TBGGeneratorForm::CopyTBClick() {
    if (BitmapBG)
        CopyToClipboard(*BitmapBG);
}

void TBGGeneratorForm::Open1TBClick() {
    const QString name = ChooseOpenPicture();
    if (name.isEmpty())
        return;
    // Only the path is stored here; the picture itself is not loaded by this handler.
    TextureE->setText(name);
    RefreshBM();
}

// Replaces the whole picture, so it also works when there is none yet. A cancelled dialog or a
// failed load ends before the display is touched.
void TBGGeneratorForm::Open3TBClick() {
    const QString name = ChooseOpenPicture();
    if (name.isEmpty() || !LoadBitmapW(BitmapBG, name))
        return;
    BitmapBGToImage();
}

void TBGGeneratorForm::OpenToTBClick() {
    const QString name = ChooseOpenPicture();
    // Loaded into a bitmap of its own, because BitmapBG is the target to draw on and must survive
    // a failed load.
    std::unique_ptr<TBitmap> loaded;
    if (name.isEmpty() || !LoadBitmapW(loaded, name) || !BitmapBG)
        return;
    // The offset comes from the two edits, with bounds of 3840 across and 2160 down in either
    // direction; a negative offset starts left of or above the picture. PasteToTBClick uses the
    // same bounds, so change both together.
    DrawOnto(*BitmapBG, *loaded, EditValue(XPasteToE->text(), 0, -3840, 3840),
             EditValue(YPasteToE->text(), 0, -2160, 2160));
    BitmapBGToImage();
}

void TBGGeneratorForm::PasteTBClick() {
    if (!ClipboardHasPicture())
        return;
    // From here on each path must reach EndImageUpdate, also when the clipboard picture is
    // refused; hence the nested if rather than an early return.
    BeginImageUpdate();
    bool shrunk = false;
    TBitmap pasted;
    if (ClipboardPicture(pasted, PasteMinSize, PasteMaxSize)) {
        // Compared before BitmapBG is replaced, as the old size is gone afterwards. One smaller
        // side is enough: 640 x 700 pasted over 800 x 600 counts as shrunk. Without a previous
        // picture it stays false.
        if (BitmapBG)
            shrunk = pasted.Width() < BitmapBG->Width() || pasted.Height() < BitmapBG->Height();
        BitmapBG = std::make_unique<TBitmap>(pasted);
        BitmapBGToImage();
    }
    EndImageUpdate(shrunk);
}

// Unlike PasteTBClick this draws into the present picture, so it needs one, and it has its own
// size limits for what is pasted.
void TBGGeneratorForm::PasteToTBClick() {
    if (!BitmapBG || !ClipboardHasPicture())
        return;
    BeginImageUpdate();
    TBitmap pasted;
    if (ClipboardPicture(pasted, PasteToMinSize, PasteToMaxSize)) {
        DrawOnto(*BitmapBG, pasted, EditValue(XPasteToE->text(), 0, -3840, 3840),
                 EditValue(YPasteToE->text(), 0, -2160, 2160));
        BitmapBGToImage();
    }
    EndImageUpdate(false);
}

// Changes the present picture in place. The size edits are not rewritten here, which is why it
// does not go through BitmapBGToImage.
void TBGGeneratorForm::MultTBClick() {
    if (!BitmapBG)
        return;
    BeginImageUpdate();
    SetMultiplication(*BitmapBG);
    BitmapToImage();
    SetTextToCanvas(0, true);
    EndImageUpdate(false);
}

void TBGGeneratorForm::Open2TBClick() {
    const QString name = ChooseOpenIni();
    if (name.isEmpty())
        return;
    // A missing file reads as empty: the picture is refreshed with the present settings.
    const TMemIniFile ini(name);
    // Reading starts from the window's present settings, so a value the file does not give keeps
    // what is set now.
    BGSettings s = Settings();
    ReadGeneratorIni(ini, s);
    ShowSettings(s); // sets the buttons' states without running their click handlers
    RefreshBM();
}

void TBGGeneratorForm::Save2TBClick() {
    const QString name = ChooseSaveIni();
    if (name.isEmpty())
        return;
    // The existing file is read first, so that WriteGeneratorIni changes its settings in memory
    // and the rest is written back with them. The disk is touched only by UpdateFile.
    TMemIniFile ini(name);
    // A file that exists but could not be read is not replaced by the settings alone.
    if (ini.ReadFailed()) {
        ShowError(GeneratorText("ReadFailed").arg(name));
        return;
    }
    WriteGeneratorIni(ini, Settings());
    if (!ini.UpdateFile())
        ShowError(GeneratorText("WriteFailed").arg(name));
}
