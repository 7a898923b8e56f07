#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

class ServiceList;
class Prompts;
struct ServiceTexts;

// What the playlist and text-list exports share: UTF-8 without a mark, LF after every line,
// and the services whose fields the format cannot carry left out and named in one warning.
namespace LineExport {

// Why a stored text (StoredUtf8) would not come back the same from a line of its own, or
// an empty text when it would: a line break or NUL ends the line, a lone surrogate has no
// UTF-8, and every reader trims what is at or below U+0020 at either end. field names the
// text in the answer ("a NUL in the name").
QString faultAsLine(QByteArrayView text, const char* field);
// The same for a text inside a line, where the ends are not trimmed.
QString faultInLine(QByteArrayView text, const char* field);
// Only what ends a line early: a line break or a NUL (after which nothing is read).
QString breakFault(QByteArrayView text, const char* field);

// How many rows a box names unless it says otherwise.
constexpr int Named = 5;

// The first few (named) of the rows (counted from 0) for a box: a line each with the row
// number (counted from 1, as the grid's No. column), the name with its control characters
// escaped and, where reasons are given (one per row), why the row is named; then how many
// more of total there are (the rows are its first; -1: the rows are all).
QString firstRows(const QList<int>& rows, const ServiceList& list, const QStringList& reasons = {},
                  int named = Named, qsizetype total = -1);

// The warning for services a writer left out: how many, why, and the first of them.
QString notSavedText(const QList<int>& rows, const QStringList& reasons, const ServiceList& list,
                     const QString& format);

class Utf8Writer;

// The file of a list, written to out: the header, then each service that fault finds
// nothing wrong with, as write puts it, then the footer; the others are left out and named,
// with their reasons, in one warning. format names the file in it ("text list"). False when
// a write to out failed.
bool exportEach(const ServiceList& list, Prompts& prompts, QByteArrayView header,
                QString (*fault)(const ServiceTexts&), void (*write)(Utf8Writer&, const ServiceTexts&),
                const QString& format, QIODevice& out, QByteArrayView footer = {});

// Writes a file in UTF-8 from the list's stored texts, copied as they are, to a device a
// block at a time: the file is never held whole.
class Utf8Writer
{
public:
    explicit Utf8Writer(QIODevice& device) : m_device(device) {}
    void append(QByteArrayView utf8);
    void append(QLatin1StringView ascii) { append(QByteArrayView(ascii.data(), ascii.size())); }
    // Writes what is left; false when any write to the device failed.
    bool finish();

private:
    void flush();

    QIODevice& m_device;
    QByteArray m_bytes;
    qsizetype m_end = 0;
    bool m_failed = false;
};

} // namespace LineExport
