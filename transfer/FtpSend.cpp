#include "FtpSend.h"

#include "FtpCancel.h"
#include "FtpConnection.h"
#include "FtpRequest.h"
#include "FtpRetrieve.h"
#include "ReceiverBackups.h"
#include "TransferLog.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

struct Source
{
    const QByteArray& bytes;
    qsizetype sent = 0;
};

size_t readImage(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* source = static_cast<Source*>(userdata);
    const size_t n = std::min(size * count, size_t(source->bytes.size() - source->sent));
    std::memcpy(buffer, source->bytes.constData() + source->sent, n);
    source->sent += qsizetype(n);
    return n;
}

size_t collect(char* data, size_t size, size_t count, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(data, qsizetype(size * count));
    return size * count;
}

// What a request without a body reports as headers ("Content-Length: ...") goes nowhere.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// A server that stops answering after a failure holds the box back no longer than this.
constexpr long kCleanUpMs = 5000;

using Slist = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Slist commands(std::initializer_list<QByteArray> lines)
{
    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    return Slist(list, &curl_slist_free_all);
}

// The names directly under the root folder hold the list: a RETR refused with 550 then is a
// fault, not a first send.
enum class Listed { Yes, No, Unknown };

class Send
{
public:
    Send(const FtpRequest& request, const QByteArray& image, FtpCancel& cancel)
        : m_request(request), m_image(image), m_cancel(cancel), m_connection(request, cancel)
    {
    }

    FtpOutcome run()
    {
        if (!m_connection.isValid()) return clientFailed();
        FtpOutcome backup = retrieveInto(m_connection, m_request, m_cancel, RetrieveCheck::AsStored);
        if (backup.kind == FtpOutcome::Kind::Refused && backup.code == 550) {
            const Listed listed = listsRemoteList();
            if (m_cancel.isCancelled()) return {FtpOutcome::Kind::Cancelled};
            if (listed == Listed::Unknown) return refused("listing the root folder");
            if (listed == Listed::Yes) return backup;
        } else if (backup.kind != FtpOutcome::Kind::Retrieved) {
            return backup;
        } else {
            m_backedUp = true;
            ReceiverBackups::keepNewest(QFileInfo(m_request.localFile).absolutePath());
        }
        if (!store()) return m_cancel.isCancelled() ? FtpOutcome{} : refused("storing the new list");
        const qint64 size = storedSize();
        if (m_cancel.isCancelled()) return {};
        if (size != m_image.size()) {
            qCInfo(lcTransfer).nospace() << "send to " << m_request.host << " failed: the server holds "
                                         << size << " bytes of the " << m_image.size() << " sent";
            return {FtpOutcome::Kind::WrongSize, 0, m_backedUp, size};
        }
        if (!quote({"RNFR /" + QByteArray(kIncomingListName), "RNTO /" + QByteArray(kRemoteListName)}))
            return m_cancel.isCancelled() ? FtpOutcome{} : refused("renaming the new list");
        m_stored = false;
        return {FtpOutcome::Kind::Sent, 0, m_backedUp};
    }

    // Deletes what a failed send stored.
    void cleanUp()
    {
        if (m_stored && !m_cancel.isCancelled())
            quote({"DELE /" + QByteArray(kIncomingListName)}, kCleanUpMs);
    }

    void logOut() { m_connection.logOut(); }

private:
    FtpOutcome clientFailed()
    {
        qCInfo(lcTransfer) << "cannot set up the transfer to" << m_request.host;
        return {FtpOutcome::Kind::ClientFailed};
    }

    FtpOutcome refused(const char* step)
    {
        qCInfo(lcTransfer).nospace() << "send to " << m_request.host << " failed " << step << ": "
                                     << m_connection.errorText(m_result);
        return {FtpOutcome::Kind::Refused, m_connection.failureCode(m_result), m_backedUp};
    }

    Listed listsRemoteList()
    {
        if (!m_connection.prepare({})) return Listed::Unknown;
        QByteArray names;
        CURL* h = m_connection.handle();
        curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &names);
        m_result = m_connection.perform();
        // Some servers answer a listing of an empty folder with "450/550 No files found".
        if (m_result != CURLE_OK) {
            const int code = m_connection.failureCode(m_result);
            return code == 450 || code == 550 ? Listed::No : Listed::Unknown;
        }
        for (QByteArray name : names.split('\n'))
            if (name.trimmed() == kRemoteListName || name.trimmed() == "/" + QByteArray(kRemoteListName))
                return Listed::Yes;
        return Listed::No;
    }

    bool store()
    {
        if (!m_connection.prepare(kIncomingListName)) return false;
        Source source{m_image};
        CURL* h = m_connection.handle();
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_image.size()));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &readImage);
        curl_easy_setopt(h, CURLOPT_READDATA, &source);
        // From the STOR on, a file of that name may be there, whole or not.
        m_stored = true;
        m_result = m_connection.perform();
        return m_result == CURLE_OK;
    }

    void withoutBody()
    {
        CURL* h = m_connection.handle();
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &discard);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &discard);
    }

    // What SIZE says of the stored file; -1 when the server does not tell.
    qint64 storedSize()
    {
        if (!m_connection.prepare(kIncomingListName)) return -1;
        withoutBody();
        m_result = m_connection.perform();
        curl_off_t size = -1;
        if (m_result != CURLE_OK ||
            curl_easy_getinfo(m_connection.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK)
            return -1;
        return qint64(size);
    }

    // Runs commands on the root folder, each needing a reply below 400, within ms when given.
    bool quote(std::initializer_list<QByteArray> lines, long ms = 0)
    {
        const Slist list = commands(lines);
        if (!list || !m_connection.prepare({})) return false;
        withoutBody();
        curl_easy_setopt(m_connection.handle(), CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(m_connection.handle(), CURLOPT_QUOTE, list.get());
        m_result = m_connection.perform();
        return m_result == CURLE_OK;
    }

    const FtpRequest& m_request;
    const QByteArray& m_image;
    FtpCancel& m_cancel;
    FtpConnection m_connection;
    CURLcode m_result = CURLE_OK;
    bool m_backedUp = false;
    bool m_stored = false;
};

} // namespace

void sendFile(const FtpRequest& request, const QByteArray& image, FtpCancel& cancel,
              const std::function<void(const FtpOutcome&)>& ended)
{
    Send send(request, image, cancel);
    const FtpOutcome outcome = send.run();
    // Before the outcome is out: a send started right after a failure finds no delete of the
    // same name still on its way.
    send.cleanUp();
    if (outcome.kind != FtpOutcome::Kind::Cancelled && !cancel.isCancelled()) ended(outcome);
    send.logOut();
}
