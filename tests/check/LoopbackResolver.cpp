#include "LoopbackResolver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kHeaderBytes = 12;

// The length of the header and the first question, which an answer repeats; 0 when malformed.
ssize_t questionEnd(const unsigned char* query, ssize_t length)
{
    ssize_t at = kHeaderBytes;
    while (at < length && query[at] != 0) {
        if ((query[at] & 0xC0) != 0) return 0; // no compression in a question
        at += query[at] + 1;
    }
    at += 1 + 4; // the root label, type and class
    return at <= length ? at : 0;
}

} // namespace

LoopbackResolver::LoopbackResolver(Mode mode) : m_mode(mode)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        m_socket = s;
    else if (s >= 0)
        ::close(s);
    if (m_socket >= 0) m_thread = std::thread([this] { serve(); });
}

LoopbackResolver::~LoopbackResolver()
{
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_socket >= 0) ::close(m_socket);
}

void LoopbackResolver::serve()
{
    while (!m_stop) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        unsigned char packet[512];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t n =
            ::recvfrom(m_socket, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < kHeaderBytes) continue;
        ++m_queries;
        const ssize_t end = questionEnd(packet, n);
        if (m_mode == Mode::Silent || end == 0) continue;
        packet[2] = (packet[2] & 0x79) | 0x80; // a response, to the same opcode, with the same RD
        packet[3] = 0x80 | 3;                  // recursion available; NXDOMAIN
        for (int i = 6; i < kHeaderBytes; ++i)
            packet[i] = 0; // no answer, authority or additional record
        ::sendto(m_socket, packet, size_t(end), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}
