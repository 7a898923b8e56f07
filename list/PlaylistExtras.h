#pragma once

#include <QByteArrayView>
#include <string>

struct ServiceTexts;

// What a playlist entry holds besides its name, stream URL and picon: its "#EXTINF:" line
// up to the name, with the tvg-logo value cut out (the picon cell holds it; `tvg-logo=""`
// marks its place), then its directive lines, one per line after a line break. An empty
// first line stands for the plain "#EXTINF:-1" the export writes for a service without
// extras, and a reader writes it so whenever the line was that plain one.
//
// The list keeps them compact: the attribute names every provider writes, and a quoted
// value equal to the service's name, are one byte each; every entry keeps the rest itself.
// The compact bytes are bound to the name they were made with: compact and expand take the
// same name.
namespace PlaylistExtras {

// Appends the compact form of the plain extras to out.
void compact(QByteArrayView plain, QByteArrayView name, std::string& out);
// Appends the plain form of the compact extras to out.
void expand(QByteArrayView stored, QByteArrayView name, std::string& out);
// The bytes expand appends, for the room it needs.
qsizetype plainSize(QByteArrayView stored, QByteArrayView name);

// The service's group: its group-title value (also one written right after the duration,
// as in "-1group-title="), else its "#EXTGRP:" line; empty without either. The view is into
// the service's texts, or into scratch where it had to be expanded.
QByteArrayView groupOf(const ServiceTexts& service, std::string& scratch);

// The comment and directive lines that stood before the entry's "#EXTINF:" line come last,
// each after a line break and this byte, in the plain and in the compact form. No directive
// line begins with it: every one begins with "#".
constexpr char BeforeEntry = 0x03;
// Appends lines ("LINE\n" each) to plain extras as lines before the entry.
void appendBeforeEntry(QByteArrayView lines, std::string& plain);
// Where the lines before the entry begin in extras, plain or compact; the size without any.
qsizetype beforeEntryStart(QByteArrayView extras);
// The compact lines before the entry (from beforeEntryStart on), plain, as "LINE\n" each.
void expandBeforeEntry(QByteArrayView stored, QByteArrayView name, std::string& out);

} // namespace PlaylistExtras
