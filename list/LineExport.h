#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>

class ServiceList;
class Prompts;
struct ServiceTexts;

// What the playlist and text-list exports share: UTF-8 without a mark, LF after every line,
// and the services whose fields the format cannot carry left out and named in one warning.
namespace LineExport {

// True when a stored text (StoredUtf8) read back from its own line comes back the same: no
// line break or NUL, nothing at or below U+0020 at either end (every reader trims), and no
// lone surrogate (which UTF-8 cannot hold).
bool carriesAsLine(QByteArrayView text);
// The same test for a text inside a line, where the ends are not trimmed.
bool carriesInLine(QByteArrayView text);

// The first few of the rows (counted from 0) for a box: a line each with the row number
// (counted from 1, as the grid's No. column) and the name, then how many more there are.
QString firstRows(const QList<int>& rows, const ServiceList& list);

class Utf8Writer;

// The file of a list: the header, then each service that carries accepts as write puts it;
// the others are left out and named in one warning that gives the reason.
QByteArray exportEach(const ServiceList& list, Prompts& prompts, QLatin1StringView header,
                      bool (*carries)(const ServiceTexts&), void (*write)(Utf8Writer&, const ServiceTexts&),
                      const QString& reason);

// Builds a file in UTF-8 from the list's stored texts, copied as they are.
class Utf8Writer
{
public:
    // Room for about this many bytes, so a large file is not copied as it grows.
    void reserve(qsizetype bytes) { m_bytes.resize(bytes); }
    void append(QByteArrayView utf8);
    void append(QLatin1StringView ascii) { append(QByteArrayView(ascii.data(), ascii.size())); }
    QByteArray take();

private:
    char* room(qsizetype bytes);

    QByteArray m_bytes;
    qsizetype m_end = 0;
};

} // namespace LineExport
