// Writes or checks the shipped English language file, which is made from the text table.
//   english_language --print          the file on standard output
//   english_language --check FILE     exit status 1 when FILE differs from the table
//   english_language --update FILE    rewrite FILE from the table
#include "shell/texts/LanguageFileText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

namespace {

int Fail(const char* what, const char* path = "") {
    std::fprintf(stderr, "english_language: %s %s\n", what, path);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return Fail("usage: english_language --print | --check FILE | --update FILE");
    const QByteArray text = EnglishLanguageFile();
    if (std::strcmp(argv[1], "--print") == 0) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    if (argc < 3)
        return Fail("no file given");
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "--check") == 0) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return Fail("cannot read", argv[2]);
        if (f.readAll() == text)
            return 0;
        return Fail("differs from the text table; build the english_language_file target for",
                    argv[2]);
    }
    if (std::strcmp(argv[1], "--update") == 0) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
            return Fail("cannot write", argv[2]);
        return 0;
    }
    return Fail("unknown option", argv[1]);
}
