/*
 * Gives the fuzz targets process-wide state, built on first use and reused for each later input.
 * The application objects and the scratch folder sit in function-local statics. Settings and input
 * files both take their paths from FuzzPath, and an unusable folder or a failed write ends the
 * process.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void EnsureFuzzApp() {
    // QGuiApplication keeps referring to argc and argv, so they must outlive it; the platform
    // variable must be set before its constructor chooses the plugin.
    static int argc = 1;
    static char name[] = "stakkato-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv); // kept until exit: libFuzzer never returns
    }();
    (void)app;
}

void EnsureFuzzWidgetApp() {
    static int argc = 1;
    static char name[] = "stakkato-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv); // kept until exit: libFuzzer never returns
    }();
    (void)app;
}

void UseScratchSettings() {
    qputenv("XDG_CONFIG_HOME", FuzzPath(QStringLiteral("config")).toLocal8Bit());
}

QString FuzzPath(const QString& fileName) {
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return dir.filePath(fileName);
}

void WriteFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}
