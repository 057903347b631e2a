/*
 * Implements the portable TCP socket calls on POSIX descriptors, where a SocketHandle is the
 * descriptor itself cast to and from int. Failures return -1 or kInvalidSocket and leave the cause
 * in errno, which SocketLastError reads back. An invalid handle is refused early with EBADF or
 * EINVAL. Sockets open close-on-exec with SO_REUSEADDR, and accepted sockets are made non-blocking
 * before they are handed out.
 */
#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ToFd(SocketHandle socket) {
    return static_cast<int>(socket);
}

bool IsValid(SocketHandle socket) {
    return socket != kInvalidSocket;
}

// The port and address are copied as they are, so they must already be in network byte order, as
// PortToNetwork gives; the memset clears sin_zero and any other platform fields.
sockaddr_in ToSockaddr(const Ipv4SocketAddress& address) {
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    native.sin_family = AF_INET;
    native.sin_port = address.port;
    native.sin_addr.s_addr = address.address;
    return native;
}

int MakeNonBlocking(int fd) {
    // Reads the current status flags first, so that adding O_NONBLOCK keeps every other flag.
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        return -1;
    }
    return 0;
}

} // namespace

std::uint16_t PortToNetwork(std::uint16_t port) {
    return htons(port);
}

// POSIX sockets need no library setup, so startup always succeeds and cleanup does nothing.
int SocketStartup() {
    return 0;
}

void SocketCleanup() {}

int SocketLastError() {
    return errno;
}

SocketHandle OpenTcpSocket() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (fd < 0) {
        return kInvalidSocket;
    }
    // Close-on-exec keeps the descriptor out of any program this process starts with exec.
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    // Windows lets a listening socket take a port that a closed connection
    // still holds in TIME_WAIT; POSIX needs SO_REUSEADDR for the same.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    return static_cast<SocketHandle>(fd);
}

int SetSocketNonBlocking(SocketHandle socket) {
    if (!IsValid(socket)) {
        errno = EBADF;
        return -1;
    }
    // A failed fcntl gives the positive errno value here, while an invalid handle gives -1.
    return MakeNonBlocking(ToFd(socket)) == 0 ? 0 : errno;
}

int BindSocket(SocketHandle socket, const Ipv4SocketAddress& address) {
    if (!IsValid(socket)) {
        errno = EBADF;
        return -1;
    }
    const sockaddr_in native = ToSockaddr(address);
    return ::bind(ToFd(socket), reinterpret_cast<const sockaddr*>(&native), sizeof(native)) == 0 ? 0 : -1;
}

int ListenOnSocket(SocketHandle socket) {
    if (!IsValid(socket)) {
        errno = EBADF;
        return -1;
    }
    return ::listen(ToFd(socket), SOMAXCONN) == 0 ? 0 : -1;
}

SocketHandle AcceptOnSocket(SocketHandle listening, Ipv4SocketAddress& peer) {
    if (!IsValid(listening)) {
        errno = EBADF;
        return kInvalidSocket;
    }
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    socklen_t length = sizeof(native);
    // Unlike Winsock, an accepted POSIX socket does not inherit the listening
    // socket's non-blocking mode: set it.
    const int fd = ::accept(ToFd(listening), reinterpret_cast<sockaddr*>(&native), &length);
    if (fd < 0) {
        return kInvalidSocket;
    }
    if (MakeNonBlocking(fd) != 0 || fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        // close can overwrite errno, so the failure from fcntl is saved and restored for
        // SocketLastError.
        const int error = errno;
        ::close(fd);
        errno = error;
        return kInvalidSocket;
    }
    // The peer is reset and filled only after a successful accept, with port and address kept in
    // network byte order as received.
    peer = Ipv4SocketAddress();
    peer.family = kIpv4Family;
    peer.port = native.sin_port;
    peer.address = native.sin_addr.s_addr;
    return static_cast<SocketHandle>(fd);
}

int ReceiveFromSocket(SocketHandle socket, char* buffer, int length) {
    if (!IsValid(socket) || buffer == nullptr || length <= 0) {
        errno = EINVAL;
        return -1;
    }
    // MSG_DONTWAIT keeps this one call from blocking even on a blocking socket; 0 means the peer
    // closed the connection, and -1 with EAGAIN means no data yet.
    const ssize_t received = ::recv(ToFd(socket), buffer, static_cast<std::size_t>(length), MSG_DONTWAIT);
    return received < 0 ? -1 : static_cast<int>(received);
}

bool SocketErrorIsNoDataWaiting(int error) {
    return error == EWOULDBLOCK || error == EAGAIN;
}

int WaitWritableOrException(SocketHandle socket, int timeoutSeconds) {
    if (!IsValid(socket)) {
        errno = EBADF;
        return -1;
    }
    // poll, not select: a descriptor number above FD_SETSIZE must not write
    // past an fd_set.
    pollfd entry;
    entry.fd = ToFd(socket);
    entry.events = POLLOUT | POLLPRI;
    entry.revents = 0;
    // The timeout converts to milliseconds, e.g. 5 s gives 5000; a negative value makes poll wait
    // without limit. The result is 1 when the socket is ready, 0 on timeout, -1 on error.
    return ::poll(&entry, 1, timeoutSeconds * 1000);
}

void CloseSocket(SocketHandle socket) {
    if (IsValid(socket)) {
        ::close(ToFd(socket));
    }
}

std::uint16_t SocketLocalPort(SocketHandle socket) {
    if (!IsValid(socket)) {
        return 0;
    }
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    socklen_t length = sizeof(native);
    if (::getsockname(ToFd(socket), reinterpret_cast<sockaddr*>(&native), &length) != 0) {
        return 0;
    }
    // Gives the port in host byte order, or 0 for an invalid handle or a failed lookup.
    return ntohs(native.sin_port);
}
