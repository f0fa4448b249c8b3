/*
 * Puts a theme's fonts, places and visibility onto the main window's widgets: buttons take the
 * theme's whole rectangle, labels only its corner.
 */
#include "shell/ControlLooks.h"

#include "platform/Widgets.h"
#include "theme/ThemeValues.h"

void ApplyControlFont(QWidget& widget, const TControlLook& look) {
    // Starting from the widget's present font keeps whatever the theme does not set, such as
    // underline, and the family too when the theme names none.
    QFont font = widget.font();
    if (!look.Font.Name.isEmpty())
        font.setFamily(look.Font.Name);
    font.setPointSize(look.Font.Size);
    font.setBold(look.Font.Bold);
    font.setItalic(look.Font.Italic);
    widget.setFont(font);
}

void ApplyControlLooks(TMainWidgets& w, const TThemeValues& values) {
    for (int i = 0; i < ButtonCount; ++i) {
        const TControlLook& look = values.Buttons[i].Look;
        ApplyControlFont(*w.Buttons[i], look);
        w.Buttons[i]->setGeometry(look.Left, look.Top, look.Width, look.Height);
        w.Buttons[i]->setVisible(look.Visible);
    }
    const auto label = [](TLabel& l, const TControlLook& look) {
        // The font must be set before adjustSize, which measures the text in it.
        ApplyControlFont(l, look);
        l.adjustSize(); // a label takes the size of its text
        l.move(look.Left, look.Top);
        l.setVisible(look.Visible);
    };
    for (int i = 0; i < CaptionCount; ++i)
        label(*w.Captions[i], values.Texts[i].Look);
    for (int i = 0; i < ValueCount; ++i)
        label(*w.Values[i], values.Values[i].Look);
}
