#pragma once

#include <QByteArray>
#include <QStringView>

// The single-byte code page that stands for the ANSI code page, on every platform.
namespace Windows1252 {

// The character of one byte. The five bytes the code page leaves undefined map to the C1
// control of the same value, so every byte survives a round trip.
char16_t toUnicode(unsigned char byte);

// Decodes bytes into out, which holds at least bytes.size() characters; returns the end.
QChar* decode(QByteArrayView bytes, QChar* out);

// Appends text to out, one byte per character; a character the code page cannot hold
// (a surrogate pair counts as one) becomes "?".
void encode(QStringView text, QByteArray& out);

// Whether encode() keeps every character of text.
bool canEncode(QStringView text);

} // namespace Windows1252
