// What a stored window layout carries beyond Qt Designer's own properties.
//
// The layouts give fonts by character height in pixels and colours by value,
// and name the embedded picture of each picture control. Designer stores
// these as dynamic properties of the widgets (Designer's own font property
// holds point sizes only); ApplyDesign(), called right after setupUi(), turns
// them into fonts, palettes and pictures:
//
//   fontFamily  (QString) the font's family, as the layout names it
//   pixelHeight (int)     the font's em height in pixels
//   bold        (bool)    bold or regular
//   textColor   (QColor)  the colour of the widget's text; where the design
//                         asked for the desktop-background system colour,
//                         which a Linux desktop does not have, the layouts
//                         give the muted blue of a classic desktop, (58, 110, 165)
//   fillColor   (QColor)  an opaque background of that colour
//   picture     (QString) the resource path of a picture control's JPEG
//
// Labels size themselves to their text when first shown, as the layouts
// assume.
#pragma once

class QColor;
class QFont;
class QWidget;

namespace ui {

// The layouts' window font, "MS Sans Serif" 11 pixels high in our face: set
// before the controls are made, so that they take it as they are made.
QFont WindowFont();

// The bill field's background after an unreadable bill.
QColor FailureColour();

// Throws ui::PictureError when a picture does not decode.
void ApplyDesign(QWidget *window);

// Sizes the window's labels to their text in the fonts ApplyDesign() gave
// them.
void SizeLabels(QWidget *window);

// Maps the layouts' Windows font families to the fonts the package depends
// on. Call once, after the application object exists and before the first
// window.
void InstallFonts();

}  // namespace ui
