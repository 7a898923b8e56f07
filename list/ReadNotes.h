#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// What a text reader found in a file besides its services: the document keeps the
// playlist's header attributes, and tells the user about the lines that belonged to no
// service once the read has reported.
struct ReadNotes
{
    // The header line's text after "#EXTM3U" (a blank, then the attributes), as written;
    // empty for a bare header and for every other format.
    QByteArray playlistAttributes;
    qsizetype passedOver = 0;
    QStringList firstPassedOver; // the first three, as the box quotes them

    // A box quotes this many characters of a line at most.
    static constexpr qsizetype QuotedLength = 80;

    // A line (trimmed, in the list's stored UTF-8) that the reader passed over.
    void passOver(QByteArrayView line);
    // A line too long for the list to keep, which no reader saw: its ASCII beginning.
    void passOverLong(QByteArrayView asciiHead);
    // The information box about the lines passed over; empty when there were none.
    QString passedOverText() const;
};
