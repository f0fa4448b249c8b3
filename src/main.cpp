#include "platform/ProcessFigures.h"
#include "shell/desktop/CloseOnSignal.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/screen/FirstFrame.h"
#include "shell/screen/ScaledWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/StartFiles.h"
#include "shell/window/MainUnit.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QThreadPool>
#include <cstdio>
#include <cstring>

namespace {

const char* const Usage =
    "Usage: stakkato [THEME [LANGUAGE]]\n"
    "Stakkato, a skinnable falling-blocks game.\n"
    "\n"
    "  THEME      a theme file (.ini); it becomes the theme of later starts\n"
    "  LANGUAGE   a language file (.ini) that translates the captions\n"
    "\n"
    "  --seed=N       draw the figures and the theme's random colours from seed N\n"
    "                 (the same seed plays the same game in the same look)\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

bool Is(const char* arg, const char* shortName, const char* longName) {
    return std::strcmp(arg, shortName) == 0 || std::strcmp(arg, longName) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before the window system is touched, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "-h", "--help")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (Is(argv[i], "-v", "--version")) {
            std::printf("Stakkato %s\n", STAKKATO_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    // Qt converts and fills large pictures on its global thread pool, with a thread per core.
    // The program's pictures are converted where they change, by the program (a paint only
    // copies); what Qt still converts, at a theme's start, needs no more than one helper
    // thread, and that one ends once idle.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(1000);
    // The window class is "JQXStakkatoApp"; people see the titles the windows give. No display
    // name: Qt would append it to every title that does not end with it.
    QApplication::setApplicationName(QStringLiteral("JQXStakkatoApp"));
    QApplication::setApplicationVersion(QStringLiteral(STAKKATO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(STAKKATO_APP_ID));

    // Asked before start-up, which may write the settings file (a theme on the command line).
    const QString bootFile = GetBootFile(false);
    const bool firstStart = !bootFile.isEmpty() && !QFileInfo::exists(bootFile);
    TMainForm form;
    form.FormCreate(QApplication::arguments());
    if (firstStart)
        form.ShowFirstStartHint();
    // The window on screen shows the theme's window at the scale that fits the screen.
    TScaledWindow window(form, form.Pieces().Skin.WindowColor());
    MoveWindowEx(&window, true); // the window opens in the middle of the screen
    window.ShowAsStored(form.Pieces().StartPlayer.Window);
    // The session is ending: a question about unsaved layout edits would hold it up.
    CloseOnSignal(window, [&form] { form.CloseUnasked(); });
    // What the first frame does not need starts once it is on screen: the sound system, the
    // gamepads and the window icon (decoded from its picture file).
    AfterFirstFrame(*window.viewport(), [&form] {
        form.Pieces().StartSoundAndPads(form);
        QApplication::setWindowIcon(QIcon(DataPath() + QStringLiteral("stakkato.png")));
    });
    if (FirstFrameReportAsked())
        AfterFirstFrame(*window.viewport(), [] {
            std::puts(FirstFrameLine().c_str());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    return app.exec();
}
