#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <functional>

class QPainter;

// Icons drawn at each use in the colours of the application's palette at that moment, so that
// they show in a light theme as in a dark one, and follow a change of theme.
namespace PaletteIcon {

// The ink: the buttons' text colour, or a hue in the shade that stands out on the buttons.
enum class Ink { Text, Green, Red, Blue };

// Draws on a 16 x 16 square with the colour it is given.
using Drawing = std::function<void(QPainter&, const QColor&)>;

QIcon make(Drawing draw, Ink ink);
// Always drawn in this colour: for a strip that is the same in every theme.
QIcon fixed(Drawing draw, const QColor& colour);
// The colour of ink for a button of palette in group.
QColor inkOf(Ink ink, const QPalette& palette, QPalette::ColorGroup group = QPalette::Active);

// A glyph of the DejaVu Sans font, centred on the square.
Drawing glyph(const QString& text, int pixelSize, bool bold = true);

} // namespace PaletteIcon
