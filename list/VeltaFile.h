#pragma once

#include "ImportFrame.h"
#include "SaveLosses.h"

#include <QByteArray>

class ServiceList;
class Prompts;
class TextLines;

// The Velta receiver's binary list: an 8-byte header and fixed 2120-byte records.
namespace VeltaFile {

constexpr int HeaderSize = 8;
constexpr int RecordSize = 2120;
constexpr int NameOffset = 0, NameWidth = 50;
constexpr int PiconOffset = 50, PiconWidth = 1024;
constexpr int UrlOffset = 1074, UrlWidth = 1024;
constexpr int AdultOffset = 2100;
constexpr int ExportLimitNormal = 2000;
constexpr int ExportLimitAdmin = 10000;
constexpr int UsbThreshold = 550;
// The header counts services in 16 bits: no Velta list is longer than this.
constexpr qint64 MaxFileSize = HeaderSize + qint64(RecordSize) * 65535;

// True when a file of size bytes that begins with head (its first HeaderSize bytes or all of
// it, when shorter) holds the Velta magic and every record its header announces.
bool isWholeImage(const QByteArray& head, qint64 size);

// A URL as its field holds it, before the field's width cuts it: each character up to U+00FF
// as its byte, each above as its UTF-8 bytes percent-encoded ("%D0%9E"). An ASCII URL is
// given back in place: the answer lasts as long as stored.
QByteArray urlBytes(QByteArrayView stored);

// Reads the image in RawBuffer into the list through the document's import frame.
ReadOutcome FillAllFromUiptv(const QByteArray& RawBuffer, ImportFrame& frame);

// The most services a list written for the Velta stores.
constexpr int exportLimit(bool adminMode)
{
    return adminMode ? ExportLimitAdmin : ExportLimitNormal;
}
// How many of rowCount services the file stores.
constexpr int storedCount(int rowCount, bool adminMode)
{
    return rowCount < exportLimit(adminMode) ? rowCount : exportLimit(adminMode);
}
// The boxes that tell what the limits of a Velta file mean for a list of rowCount services:
// the services left out, then the USB device a list of more than UsbThreshold needs.
void showLimitBoxes(int rowCount, bool adminMode, Prompts& prompts);

// Builds the image of the list (at most ExportLimit services) in RawBuffer, shows the limit
// boxes, and returns the ExportLimit in force.
int Create_QBV(const ServiceList& list, bool adminMode, Prompts& prompts, QByteArray& RawBuffer);

// What the image Create_QBV builds cannot hold of the services it stores: names with
// characters above U+00FF or longer than their field, and URLs that their field cuts. The
// services past ExportLimit are counted by the writer's own box. LineList is not used.
SaveLosses losses(const ServiceList& list, bool adminMode, const TextLines& LineList);

} // namespace VeltaFile
