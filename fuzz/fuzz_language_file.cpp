// A language file as the window reads it: captions of buttons and labels and the popup-menu
// texts. Whatever the file says, nothing crashes, no caption or menu text ends up empty (an
// empty value means the built-in text), and every caption is shown as plain text.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "shell/MainUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzWidgetApp();
    UseScratchSettings();
    // One window for all inputs: a language is read into a running window, often several in
    // turn, and each one must replace what the previous one set.
    static TMainForm* const form = new TMainForm; // kept until exit: libFuzzer never returns
    const QString path = FuzzPath(QStringLiteral("language.ini"));
    WriteFuzzFile(path, FuzzBytes(data, size));
    form->LoadLangFile(path);

    for (const TLabel* label : form->Captions) {
        FUZZ_CHECK(label->textFormat() == Qt::PlainText);
        FUZZ_CHECK(!label->text().isEmpty());
    }
    for (const TSpeedButton* button : form->Buttons)
        FUZZ_CHECK(!button->text().isEmpty());
    for (QAction* item : {form->StartMI, form->PauseMI, form->MinimizeMI, form->CloseMI,
                          form->InitialLevelMI->menuAction(), form->StyleMI->menuAction(),
                          form->ToolsMI->menuAction()})
        FUZZ_CHECK(!item->text().isEmpty());
    return 0;
}
