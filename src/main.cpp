#include "shell/MainUnit.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stakkato"));
    QApplication::setApplicationVersion(QStringLiteral(STAKKATO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("JQXStakkatoApp"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stakkato, a skinnable falling-blocks game.\n"
                       "THEME is a theme file (.ini), LANGUAGE a language file (.ini)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("THEME"), QStringLiteral("Theme file to load."),
                                 QStringLiteral("[THEME"));
    parser.addPositionalArgument(QStringLiteral("LANGUAGE"),
                                 QStringLiteral("Language file to apply."),
                                 QStringLiteral("[LANGUAGE]]"));
    parser.process(app);

    TMainForm form;
    form.FormCreate(QApplication::arguments());
    form.show();
    return app.exec();
}
