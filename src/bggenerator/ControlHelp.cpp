/*
 * Finds the generator's texts by a control's object name and puts them on a window. Each lookup
 * goes through ControlText, which searches one section of the text table and reads the current
 * language at that moment. ApplyControlTexts therefore needs the object names set beforehand, and
 * a call after a language change replaces the earlier texts.
 */
#include "bggenerator/ControlHelp.h"

#include "bggenerator/GeneratorTexts.h"

#include <QAction>
#include <QWidget>

namespace {

QString ControlText(const char* section, const QString& objectName) {
    const QByteArray name = objectName.toLatin1();
    const TTextKey* key = FindTextKey(GeneratorTexts, section, name.constData());
    // An unknown name gives an empty string, which the callers take as "no text".
    return key ? TTexts::Current().Text(*key) : QString();
}

} // namespace

QString ControlHint(const QString& objectName) {
    return ControlText("GeneratorHints", objectName);
}

QString ControlHelp(const QString& objectName) {
    return ControlText("GeneratorHelp", objectName);
}

void ApplyControlTexts(QWidget& window) {
    // The search covers nested children but not the window itself.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString hint = ControlHint(control->objectName());
        const QString help = ControlHelp(control->objectName());
        if (hint.isEmpty() && help.isEmpty())
            continue;
        control->setToolTip(hint.isEmpty() ? help : help.isEmpty() ? hint : hint + u'\n' + help);
        // A screen reader says the hint as the control's name, the help as its description.
        control->setAccessibleName(hint.isEmpty() ? help : hint);
        control->setAccessibleDescription(help);
    }
    // The toolbars' own button for the tools that do not fit.
    for (QWidget* more : window.findChildren<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(ControlHint(QStringLiteral("MoreTools")));
    for (QAction* item : window.findChildren<QAction*>()) {
        const QString caption = ControlText("GeneratorMenu", item->objectName());
        if (!caption.isEmpty())
            item->setText(caption);
    }
}
