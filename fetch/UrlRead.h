#pragma once

#include "HttpBounds.h"

#include <QString>
#include <atomic>
#include <mutex>

class HttpStream;
class ListDocument;
struct ListFormat;
enum class ReadResult;

// Reads a list from an http or https URL into the document as ListDocument::readFile reads a
// file, replacing the list or merging into it as MergeMode says: the body goes through the
// same reader as it arrives, and is never held whole. The format is that of the extension of
// the URL's path (or else of the path it was redirected to), else the content's: a body that
// begins with #EXTM3U is an M3U playlist, read as UTF-8 unless it has a byte-order mark.
// The document's boxes and its current path name the URL with its credentials masked.
class UrlRead
{
public:
    explicit UrlRead(HttpBounds bounds = {}) : m_bounds(std::move(bounds)) {}

    // One error box, through the document's prompts, when the URL cannot be read; a body cut
    // off keeps what was read (the reader's report comes first, then the box), as a file read
    // that fails does. Cancelled: Failed, without a box of its own (the reader may have ended
    // as at the end of a file).
    // A format given is read whatever the URL and the content say.
    ReadResult read(ListDocument& document, const QString& url, const ListFormat* format = nullptr);
    // From any thread: the read running, or the next one, ends at once.
    void cancel();
    bool cancelled() const { return m_cancelled; }

    // Whether the text is an http or https URL with a host (what Open URL takes).
    static bool isHttpUrl(const QString& text);

private:
    ReadResult readStream(ListDocument& document, HttpStream& stream, const QString& url,
                          const ListFormat* format);

    HttpBounds m_bounds;
    std::mutex m_mutex; // guards m_stream against cancel()
    HttpStream* m_stream = nullptr;
    std::atomic<bool> m_cancelled{false};
};
