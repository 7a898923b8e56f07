#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <optional>

// One installed font face, as the font database lists it.
struct FontFace
{
    QString family;
    QString style;
    int weight = QFont::Normal;
    bool italic = false;
};

// The face for the splash title: Bernard MT Condensed when present, else the heaviest upright
// bold face that is condensed or narrow; none when no face fits.
std::optional<FontFace> pickSplashFace(const QList<FontFace>& faces);

// The splash title's font, 32 pixels high: the face picked from those installed, or a bold
// font asked to be condensed.
QFont splashFont();
