// A whole theme file as the program reads it at start-up: the window's theme loader reads
// every section it knows (the main section, pictures, field, next box, table, buttons, texts,
// popup menu) and builds the window from it. Whatever the file says, nothing crashes, the
// window takes the size the theme gives, and every text from the file is shown as plain text.
// The target goes through TMainForm::LoadIniFile, so it covers every section that loader
// learns to read later without changes here.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/Widgets.h"
#include "shell/window/MainUnit.h"

#include <QAction>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzWidgetApp();
    UseScratchSettings();
    const QString path = FuzzPath(QStringLiteral("theme.ini"));
    WriteFuzzFile(path, FuzzBytes(data, size));

    TMainForm form; // a new window for every theme, as a new process would be
    form.LoadIniFile(path);

    const TAppearance& look = form.Appearance();
    FUZZ_CHECK(form.size() == QSize(look.ClientWidthS, look.ClientHeightS));
    FUZZ_CHECK(!form.Playfield().Pictures().empty());
    for (const TLabel* label : form.findChildren<TLabel*>()) {
        FUZZ_CHECK(label->textFormat() == Qt::PlainText);
        FUZZ_CHECK(!label->objectName().endsWith(QLatin1String("TL")) ||
                   !label->text().isEmpty()); // an empty caption means the section's name
    }
    for (const TSpeedButton* button : form.findChildren<TSpeedButton*>())
        FUZZ_CHECK(!button->text().isEmpty());
    for (const char* name : {"StartMI", "PauseMI", "MinimizeMI", "CloseMI"})
        FUZZ_CHECK(!form.findChild<QAction*>(QString::fromLatin1(name))->text().isEmpty());
    return 0;
}
