#pragma once

#include "form_description.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QPoint>
#include <QRect>

namespace rt {

// Twips (1440 to the inch) to device-independent pixels through the screen's logical DPI:
// 15 twips a pixel at 96 DPI.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
double logicalDpi();

// The system colours the runtime names itself: a colour value with the top bit set names the
// system colour whose index is in its low byte.
struct SystemColour
{
    static constexpr quint32 WindowBackground = 0x80000005;
    static constexpr quint32 WindowText = 0x80000008;
    static constexpr quint32 ApplicationWorkspace = 0x8000000C;
    static constexpr quint32 ButtonFace = 0x8000000F;
    static constexpr quint32 GreyText = 0x80000011;
    static constexpr quint32 ButtonText = 0x80000012;
};

// A colour value &H00BBGGRR&, exactly as designed; with the top bit set it names a system colour
// by its index: the user's own, from the desktop's palette when the desktop gives one (a dark
// scheme), else its classic value.
QColor colourFromValue(quint32 value);
// The desktop's palette, when it gives one of its own; null when the toolkit's stands in.
const QPalette* desktopPalette();
// The face of a command button in the standard style: the desktop's button colour, else the
// classic button face.
QColor buttonFace();
quint32 valueFromColour(const QColor& colour);
// The colours that code sets by name.
constexpr quint32 ColourBlack = 0x00000000, ColourWhite = 0x00FFFFFF, ColourRed = 0x000000FF, ColourGreen = 0x0000FF00,
                  ColourYellow = 0x0000FFFF, ColourBlue = 0x00FF0000;

// A caption's colours: its text in fore (greyed when disabled) on back.
QPalette captionPalette(QPalette palette, quint32 fore, quint32 back);
// A field's colours (where the user types or chooses): its text in fore on back; disabled, the
// background stays and only the text greys.
QPalette fieldPalette(QPalette palette, quint32 fore, quint32 back);

// The face the runtime uses for a face name of a description, at the given size in points.
// A face that no installed font bears is drawn in the default face.
QFont fontFromSpec(const FontSpec& spec);
// The size the described face can be drawn in: the size itself for a scalable face, else the
// nearest of the sizes the face has.
double nearestFontSize(const FontSpec& spec);
QString substituteFace(const QString& face);

// A menu item's shortcut as a description writes it ("Ctrl+E", "Shift+F5"): one key with its
// modifiers; an empty text is none. False for a text that names no key.
bool shortcutFromText(const QString& text, QKeySequence& shortcut);

} // namespace rt
