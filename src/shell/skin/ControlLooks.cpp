/*
 * Puts a theme's font settings on a widget; an empty font name keeps the family the widget already
 * has.
 */
#include "shell/skin/ControlLooks.h"

#include "platform/Widgets.h"
#include "theme/ThemeValues.h"

void ApplyControlFont(QWidget& widget, const TControlLook& look) {
    QFont font = widget.font();
    if (!look.Font.Name.isEmpty())
        font.setFamily(look.Font.Name);
    font.setPointSize(look.Font.Size);
    font.setBold(look.Font.Bold);
    font.setItalic(look.Font.Italic);
    widget.setFont(font);
}
