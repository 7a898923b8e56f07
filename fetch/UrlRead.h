#pragma once

#include "HttpBounds.h"

#include <QString>
#include <memory>

class HttpCancel;
class ListDocument;
struct ListFormat;
struct ReadSource;
enum class ReadResult;

// A list read straight from an http or https URL, as a file is read: the body goes through the
// same reader as it arrives, and is never held whole. The format is that of the extension of
// the URL's path (or else of the path it was redirected to), else the content's: a body that
// begins with #EXTM3U is an M3U playlist, read as UTF-8 unless it has a byte-order mark. The
// boxes, the document's current path and the log name the URL with its credentials masked.
class UrlRead
{
public:
    explicit UrlRead(HttpBounds bounds = {});

    // The URL as the source of a read (ListDocument::readSource, FileWork::read), made in
    // provisionalFormat(): the source chooses its own once open, the format given if any.
    // One error box names the URL when it cannot be read; a body cut off keeps what was read
    // (the reader ends as at the end of a file cut there, then the box says why).
    ReadSource source(const QString& url, const ListFormat* format = nullptr) const;
    static const ListFormat& provisionalFormat();
    // The same read in place, replacing the list or merging into it as MergeMode says.
    ReadResult read(ListDocument& document, const QString& url, const ListFormat* format = nullptr) const;

    // From any thread: the read running, or the next one, ends at once ("Cancelled.").
    void cancel();
    bool cancelled() const;

    // Whether the text is an http or https URL with a host (what Open URL takes).
    static bool isHttpUrl(const QString& text);

private:
    HttpBounds m_bounds;
    std::shared_ptr<HttpCancel> m_cancel;
};
