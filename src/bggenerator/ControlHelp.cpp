#include "bggenerator/ControlHelp.h"

#include <QHash>
#include <QWidget>

namespace {

const QHash<QString, QString>& HelpTable() {
    static const QHash<QString, QString> table{
        // Tool bar 1: size, border 1, the four-colour gradient, the texture.
        {"Save1TB", "Saves the picture as PNG (the default), JPEG, GIF or BMP."},
        {"CopyTB", "Copies the picture to the clipboard."},
        {"Refresh1TB", "Makes the picture anew on the first base: a random colour field, or the "
                       "four-colour gradient with 4 colors pressed."},
        {"WidthE", "The picture's width in pixels, from 16 to 3840. A theme's background should "
                   "have the window's width."},
        {"HeightE", "The picture's height in pixels, from 16 to 2160. A theme's background "
                    "should have the window's height."},
        {"MultTB", "Makes the picture a mirrored two-by-two tile of itself."},
        {"Border1TB", "Pressed: a plain frame is drawn around the picture."},
        {"ColorBP", "The colour of the plain frame; click to choose it."},
        {"BorderE", "The plain frame's width in pixels, from 1 to 99 (at most half the picture)."},
        {"Color1P1", "The gradient's first colour; click to choose it, right-click to choose it "
                     "and derive the bar's other colours from it."},
        {"Color2P1", "The gradient's second colour; click to choose it, right-click to choose it "
                     "and derive the bar's other colours from it."},
        {"Color3P1", "The gradient's third colour; click to choose it, right-click to choose it "
                     "and derive the bar's other colours from it."},
        {"Color4P1", "The four-colour gradient's bottom-right colour; click to choose it."},
        {"Colors4TB", "Pressed: the first base is a gradient between the four corner colours; up: "
                      "a new random colour field at every refresh."},
        {"Open1TB", "Opens a picture laid over the gradient as a texture."},
        {"TransparencyE", "How see-through the texture is over the picture, from 0 to 254."},
        {"ReliefE", "The texture's relief, from 0 (flat) to 2."},
        {"TextureE", "The texture picture's file; empty: no texture."},
        // Tool bar 2: the settings file, the three-colour gradient, border 2.
        {"Open2TB", "Opens the generator's settings from an ini file."},
        {"Save2TB", "Saves the generator's settings in an ini file."},
        {"Refresh2TB",
         "Makes the picture anew on the second base: the radial or linear gradient of this bar."},
        {"Color1P2", "The gradient's first colour; click to choose it, right-click to choose it "
                     "and derive the bar's other colours from it."},
        {"Color2P2", "The gradient's second colour; click to choose it, right-click to choose it "
                     "and derive the bar's other colours from it."},
        {"Color3P2", "The gradient's third colour (with 3 colors pressed); click to choose it, "
                     "right-click to choose it and derive the bar's other colours from it."},
        {"Colors3TB", "Pressed: the gradient runs through three colours; up: through the first "
                      "two. Right-click: all colours back to their first values."},
        {"RadialTB", "A gradient in rings around the centre given by X and Y."},
        {"XE", "The rings' centre across the picture, from 0% (left) to 100% (right)."},
        {"YE", "The rings' centre down the picture, from 0% (top) to 100% (bottom)."},
        {"LinearTB", "A gradient along a straight direction."},
        {"DoubleTB", "A linear gradient that runs there and back again."},
        {"DirectionE", "The linear gradient's direction, one of eight from 0 to 7."},
        {"Border2TB", "Pressed: a shaded frame of four bands (left, top, right, bottom) is drawn."},
        {"Border2W1E", "The left band's width in pixels, from 0 (none) to 3840."},
        {"Border2B1E", "The left band's brightness, from -255 (darker) to +255 (lighter)."},
        {"Border2W2E", "The top band's width in pixels, from 0 (none) to 2160."},
        {"Border2B2E", "The top band's brightness, from -255 (darker) to +255 (lighter)."},
        {"Border2W3E", "The right band's width in pixels, from 0 (none) to 3840."},
        {"Border2B3E", "The right band's brightness, from -255 (darker) to +255 (lighter)."},
        {"Border2W4E", "The bottom band's width in pixels, from 0 (none) to 2160."},
        {"Border2B4E", "The bottom band's brightness, from -255 (darker) to +255 (lighter)."},
        {"SmoothnessE", "How softly the bands blend into each other, from 0 (hard) to 50."},
        {"Border2B5E", "Brightens or darkens the picture's upper half, from -128 to +128."},
        {"Border2B6E", "Brightens or darkens the picture's lower half, from -128 to +128."},
        {"Border2B7E", "The frame's highlight, from -128 to +128."},
        // Tool bar 3: a lit ellipse, a lit strip, a two-colour gradient.
        {"EllipseTB", "Pressed: an ellipse of the picture is lightened or darkened."},
        {"BrightnessEE", "The ellipse's brightness, from -255 (darker) to +255 (lighter)."},
        {"WidthEE", "The ellipse's width in pixels, from 16 to twice the picture's width."},
        {"HeightEE", "The ellipse's height in pixels, from 16 to twice the picture's height."},
        {"XEE", "The ellipse's centre from the left in pixels, from 0 to the picture's width."},
        {"YEE", "The ellipse's centre from the top in pixels, from 0 to the picture's height."},
        {"AngleEE", "The ellipse's tilt in degrees, from -90 to +90."},
        {"StripTB", "Pressed: a straight strip of the picture is lightened or darkened."},
        {"StripBrightnessE", "The strip's brightness, from -255 (darker) to +255 (lighter)."},
        {"StripWidthE",
         "The strip's width in pixels, from 16 to the picture's width and height added."},
        {"StripXE", "The strip's centre from the left in pixels, from 0 to the picture's width."},
        {"StripYE", "The strip's centre from the top in pixels, from 0 to the picture's height."},
        {"StripAngleE", "The strip's tilt in degrees, from -90 to +90."},
        {"Color1P3", "The two-colour gradient's first colour; click to choose it."},
        {"Color2P3", "The two-colour gradient's second colour; click to choose it."},
        {"GradientTB",
         "Recolours the picture in the two colours (a duotone); lost at the next refresh."},
        // Tool bar 4: pictures and text on the picture.
        {"Open3TB", "Opens a picture as the new picture."},
        {"PasteTB", "Takes the clipboard's picture as the new picture."},
        {"XPasteToE", "Where a placed picture's left edge goes, in pixels from -3840 to +3840."},
        {"YPasteToE", "Where a placed picture's top edge goes, in pixels from -2160 to +2160."},
        {"OpenToTB", "Opens a picture and places it at X and Y on the picture."},
        {"PasteToTB", "Places the clipboard's picture at X and Y on the picture."},
        {"TextE", "The text to write on the picture."},
        {"PreviewTB", "Pressed: the text is shown on the picture while you change it; a click on "
                      "the picture places it."},
        {"FinishTB", "Writes the text into the picture for good."},
        {"FontTB", "Chooses the text's font."},
        {"ColorTP", "The text's colour; click to choose it."},
        {"XTE", "The text's left edge in pixels (set to centre it at first; a click on the picture "
                "in preview sets it)."},
        {"YTE", "The text's top edge in pixels (set to centre it at first; a click on the picture "
                "in preview sets it)."},
        {"OrientationE", "The text's angle in degrees, from -180 to +180."},
        {"CenterTB", "Pressed: the text is centred on the picture."},
        {"ReliefTE", "The text's relief, from 0 (flat) to 2."},
        {"BTE", "The text relief's brightness, from -255 to +255."},
        {"CWE", "The width of the contour around the letters in pixels, from 0 (none) to 2."},
        {"CCP", "The contour's colour; click to choose it."},
        {"ShadowE", "The text shadow's brightness, from -255 to +255."},
        {"ShadowXE", "How far the shadow lies to the right, from -8 to +8 pixels."},
        {"ShadowYE", "How far the shadow lies below, from -8 to +8 pixels."},
        {"ShadowSE", "The shadow's size, from 0 to 4."},
        {"ShadowBE", "How much the shadow is blurred, from 0 (sharp) to 8."},
    };
    return table;
}

} // namespace

QString ControlHelp(const QString& objectName) {
    return HelpTable().value(objectName);
}

void AddControlHelp(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString help = ControlHelp(control->objectName());
        if (help.isEmpty())
            continue;
        const QString hint = control->toolTip();
        control->setToolTip(hint.isEmpty() ? help : hint + u'\n' + help);
    }
}
