/*
 * Implements the same portable TCP socket calls over Winsock, with a SocketHandle holding the
 * SOCKET value and errors read through WSAGetLastError. SocketStartup must succeed before any
 * other call, and SocketCleanup balances it. Unlike the POSIX side, most calls pass an invalid
 * handle straight to Winsock instead of refusing it early.
 */
#include "platform/TcpSocket.h"

#define WIN32_LEAN_AND_MEAN
#include <winsock2.h>

#include <cstring>

namespace {

SOCKET ToSocket(SocketHandle socket) {
    return static_cast<SOCKET>(socket);
}

} // namespace

// Ensures kInvalidSocket and INVALID_SOCKET compare equal after the cast, which OpenTcpSocket's
// mapping and CloseSocket's check rely on.
static_assert(static_cast<SocketHandle>(INVALID_SOCKET) == kInvalidSocket, "invalid socket values differ");

std::uint16_t PortToNetwork(std::uint16_t port) {
    return htons(port);
}

int SocketStartup() {
    WSADATA data;
    // Returns 0 on success or a Winsock error code; WSAGetLastError cannot report a failure of
    // this call.
    return WSAStartup(0x0102, &data);
}

void SocketCleanup() {
    WSACleanup();
}

int SocketLastError() {
    return WSAGetLastError();
}

SocketHandle OpenTcpSocket() {
    const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    return socket == INVALID_SOCKET ? kInvalidSocket : static_cast<SocketHandle>(socket);
}

int SetSocketNonBlocking(SocketHandle socket) {
    u_long mode = 1;
    // Returns 0 on success or SOCKET_ERROR, with the cause in SocketLastError.
    return ioctlsocket(ToSocket(socket), FIONBIO, &mode);
}

int BindSocket(SocketHandle socket, const Ipv4SocketAddress& address) {
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    native.sin_family = AF_INET;
    native.sin_port = address.port;
    native.sin_addr.s_addr = address.address;
    return ::bind(ToSocket(socket), reinterpret_cast<const sockaddr*>(&native), sizeof(native)) == 0 ? 0 : -1;
}

int ListenOnSocket(SocketHandle socket) {
    return ::listen(ToSocket(socket), SOMAXCONN) == 0 ? 0 : -1;
}

SocketHandle AcceptOnSocket(SocketHandle listening, Ipv4SocketAddress& peer) {
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    int length = sizeof(native);
    const SOCKET socket = ::accept(ToSocket(listening), reinterpret_cast<sockaddr*>(&native), &length);
    if (socket == INVALID_SOCKET) {
        return kInvalidSocket;
    }
    // The accepted socket inherits the listening socket's non-blocking mode;
    // set it all the same, so that a receive never blocks the frame.
    u_long mode = 1;
    if (ioctlsocket(socket, FIONBIO, &mode) != 0) {
        // The error is saved and restored, so that closesocket cannot replace it before the caller
        // reads it.
        const int error = WSAGetLastError();
        closesocket(socket);
        WSASetLastError(error);
        return kInvalidSocket;
    }
    peer = Ipv4SocketAddress();
    peer.family = kIpv4Family;
    peer.port = native.sin_port;
    peer.address = native.sin_addr.s_addr;
    return static_cast<SocketHandle>(socket);
}

int ReceiveFromSocket(SocketHandle socket, char* buffer, int length) {
    if (buffer == nullptr || length <= 0) {
        // A null buffer or a non-positive length gives -1 without setting a Winsock error.
        return -1;
    }
    // Flags are 0, so whether this blocks depends on the mode set by SetSocketNonBlocking or by
    // accept.
    const int received = ::recv(ToSocket(socket), buffer, length, 0);
    return received == SOCKET_ERROR ? -1 : received;
}

bool SocketErrorIsNoDataWaiting(int error) {
    return error == WSAEWOULDBLOCK;
}

int WaitWritableOrException(SocketHandle socket, int timeoutSeconds) {
    fd_set writable;
    fd_set exceptional;
    FD_ZERO(&writable);
    FD_ZERO(&exceptional);
    FD_SET(ToSocket(socket), &writable);
    FD_SET(ToSocket(socket), &exceptional);
    timeval timeout;
    timeout.tv_sec = timeoutSeconds;
    timeout.tv_usec = 0;
    // Winsock ignores select's first argument; 0 means the timeout passed without the socket
    // becoming writable or reporting an exception.
    const int result = ::select(0, nullptr, &writable, &exceptional, &timeout);
    return result == SOCKET_ERROR ? -1 : result;
}

void CloseSocket(SocketHandle socket) {
    if (socket != kInvalidSocket) {
        closesocket(ToSocket(socket));
    }
}

std::uint16_t SocketLocalPort(SocketHandle socket) {
    sockaddr_in native;
    std::memset(&native, 0, sizeof(native));
    int length = sizeof(native);
    if (::getsockname(ToSocket(socket), reinterpret_cast<sockaddr*>(&native), &length) != 0) {
        return 0;
    }
    // Port in host byte order, or 0 when getsockname fails.
    return ntohs(native.sin_port);
}
