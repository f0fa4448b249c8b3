// Writes or checks the theme key reference at the end of the player's guide.
//   theme_reference --print          the reference alone
//   theme_reference --check GUIDE    exit status 1 when the guide's reference is out of date
//   theme_reference --update GUIDE   rewrite the guide's reference in place
#include "ThemeReference.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

namespace {

bool ReadText(const char* path, QString& text) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(f.readAll());
    return true;
}

int Fail(const char* what, const char* path = "") {
    std::fprintf(stderr, "theme_reference: %s %s\n", what, path);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // The defaults of the label places are measured with fonts; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return Fail("usage: theme_reference --print | --check GUIDE | --update GUIDE");

    QString reference;
    QStringList missing;
    if (!ThemeReferenceText(reference, missing)) {
        for (const QString& m : missing)
            std::fprintf(stderr, "theme_reference: no description for %s\n", qPrintable(m));
        return 1;
    }
    if (std::strcmp(argv[1], "--print") == 0) {
        std::fputs(reference.toUtf8().constData(), stdout);
        return 0;
    }
    if (argc < 3)
        return Fail("no guide given");
    QString guide, updated;
    if (!ReadText(argv[2], guide))
        return Fail("cannot read", argv[2]);
    if (!ReplaceReference(guide, reference, updated))
        return Fail("no reference heading in", argv[2]);
    if (std::strcmp(argv[1], "--check") == 0) {
        if (updated == guide)
            return 0;
        return Fail("the key reference is out of date; build the readme_reference target in",
                    argv[2]);
    }
    if (std::strcmp(argv[1], "--update") == 0) {
        if (updated == guide)
            return 0;
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(updated.toUtf8()) < 0 || !out.commit())
            return Fail("cannot write", argv[2]);
        return 0;
    }
    return Fail("unknown option", argv[1]);
}
