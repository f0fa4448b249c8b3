// A language file as the window reads it: captions of buttons and labels and the popup-menu
// texts. Whatever the file says, nothing crashes, no caption or menu text ends up empty (an
// empty value means the built-in text), and every caption is shown as plain text.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/Widgets.h"
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QMenu>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzWidgetApp();
    UseScratchSettings();
    // One window for all inputs: a language is read into a running window, often several in
    // turn, and each one must replace what the previous one set.
    static TMainForm* const form = new TMainForm; // kept until exit: libFuzzer never returns
    const QString path = FuzzPath(QStringLiteral("language.ini"));
    WriteFuzzFile(path, FuzzBytes(data, size));
    form->LoadLangFile(path);

    for (const TLabel* label : form->findChildren<TLabel*>()) {
        FUZZ_CHECK(label->textFormat() == Qt::PlainText);
        FUZZ_CHECK(!label->objectName().endsWith(QLatin1String("TL")) ||
                   !label->text().isEmpty()); // an empty caption means the section's name
    }
    for (const TSpeedButton* button : form->findChildren<TSpeedButton*>())
        FUZZ_CHECK(!button->text().isEmpty());
    for (const char* name : {"StartMI", "PauseMI", "MinimizeMI", "CloseMI"})
        FUZZ_CHECK(!form->findChild<QAction*>(QString::fromLatin1(name))->text().isEmpty());
    for (const char* name : {"InitialLevelMI", "StyleMI", "ToolsMI"})
        FUZZ_CHECK(
            !form->findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->text().isEmpty());
    return 0;
}
