#pragma once
// The title strip across the top of the suite's main screens: the centred
// captions "Trevano" and "Kelo 2.0" over decorative shapes.

class QWidget;

namespace trevano {

class Form;

// Places the strip (the form's Picture5) at 0,0 with the given size in twips;
// its two captions are named as the form names them (Label2/Label3 on the
// cut list screen, Label1/Label2 on the help viewer).
QWidget* MakeTitleStrip(Form& form, double widthTwips, double heightTwips, const char* trevanoName = "Label2",
                        const char* keloName = "Label3");

}  // namespace trevano
