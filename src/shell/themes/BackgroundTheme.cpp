/*
 * Derives the name and the changed values for a theme copy that shows one chosen picture as its
 * background.
 */
#include "shell/themes/BackgroundTheme.h"

#include "theme/ThemeValues.h"

#include <QFileInfo>
#include <QRegularExpression>

QString BackgroundThemeBase(const QString& themeFile) {
    QString base = QFileInfo(themeFile).completeBaseName();
    // Anchored at the end, so "Blue background 2.ini" gives "Blue" and then "Blue background",
    // while "background" elsewhere in a name stays.
    static const QRegularExpression copied(QStringLiteral(" background( \\d+)?$"));
    base.remove(copied);
    if (base.isEmpty())
        base = QStringLiteral("Stakkato");
    return base + QStringLiteral(" background");
}

void UseBackgroundPicture(TThemeValues& values, const QString& pictureFile,
                          const QString& themeFolder) {
    if (values.PicturesPath.isEmpty())
        values.PicturesPath = themeFolder;
    // A background folder wins over the picture when a theme is read.
    values.Background.BackgroundPath.clear();
    values.Background.Background = QFileInfo(pictureFile).absoluteFilePath();
}
