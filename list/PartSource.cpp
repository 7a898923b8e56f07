/*
 * Reads a stretch of the file at a given offset, leaving the descriptor's own position alone and
 * repeating short reads until the count or the file's end is reached.
 */
#include "PartSource.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

qint64 FilePartSource::readAt(char* to, qint64 at, qint64 count, QString& failure)
{
    for (qint64 done = 0; done < count;) {
        const ssize_t got = ::pread(m_fd, to + done, size_t(count - done), at + done);
        // A call interrupted by a signal is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
        if (got == 0) return done; // a file that got shorter ends there
        done += got;
    }
    return count;
}
