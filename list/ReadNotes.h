#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The lines of a playlist that stand outside its entries and belong to the playlist: the
// export writes them back where they stood.
struct PlaylistEnds
{
    // The header line's text after "#EXTM3U" (a blank, then the attributes), as written,
    // then each comment or directive line before the first entry after a line break: they
    // describe the playlist, not its first service, and stay on top whatever the list becomes.
    QByteArray head;
    // The comment and directive lines after the last entry, each ended by a line break.
    QByteArray tail = {};

    bool operator==(const PlaylistEnds&) const = default;
};

// What a text reader found in a file besides its services: the document keeps the
// playlist's own lines, and tells the user about the lines that belonged to no service
// once the read has reported.
struct ReadNotes
{
    // Empty for every other format.
    PlaylistEnds playlist;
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
