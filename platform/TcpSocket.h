#pragma once

#include <cstdint>

// The thin TCP layer of the network link: IPv4 stream sockets, all of them
// non-blocking, in the shape of Windows Sockets 2. On Windows each function
// is the Winsock call of the same purpose; on POSIX the BSD socket calls stand
// in for them (SocketStartup and SocketCleanup have nothing to do there).
//
// Results follow Winsock: 0 for success and a nonzero value for failure,
// with the reason in SocketLastError (WSAGetLastError / errno).

// A socket handle (a SOCKET on Windows, a file descriptor on POSIX); both
// platforms' invalid value is all bits set.
using SocketHandle = std::uintptr_t;
constexpr SocketHandle kInvalidSocket = ~static_cast<SocketHandle>(0);

// An IPv4 socket address in the 16-byte layout of the sockets API: family,
// port and address in network byte order, then eight zero bytes.
struct Ipv4SocketAddress {
    std::uint16_t family = 0;  // address family; kIpv4Family for IPv4
    std::uint16_t port = 0;    // port, network byte order
    std::uint32_t address = 0; // IPv4 address, network byte order; 0 is any address
    unsigned char zero[8] = {};
};
static_assert(sizeof(Ipv4SocketAddress) == 16, "Ipv4SocketAddress must keep the sockets API layout");

constexpr std::uint16_t kIpv4Family = 2;

// Host to network byte order of a port.
std::uint16_t PortToNetwork(std::uint16_t port);

// Starts the sockets library for version 2.1; 0 on success, else the error.
int SocketStartup();
// Ends one SocketStartup.
void SocketCleanup();
// The error of the last failed call on this thread.
int SocketLastError();

// A new IPv4 TCP stream socket, or kInvalidSocket. On POSIX it may take over
// a local address that a closed connection still holds (as Windows allows).
SocketHandle OpenTcpSocket();
// Makes the socket non-blocking; 0 on success.
int SetSocketNonBlocking(SocketHandle socket);
// Binds the socket to the address; 0 on success.
int BindSocket(SocketHandle socket, const Ipv4SocketAddress& address);
// Listens with the system's largest backlog; 0 on success.
int ListenOnSocket(SocketHandle socket);
// A waiting client's connection, made non-blocking, with its address written
// to `peer`; kInvalidSocket when no client waits or on error (also when the
// connection cannot be made non-blocking: it is closed then).
SocketHandle AcceptOnSocket(SocketHandle listening, Ipv4SocketAddress& peer);
// Receives up to `length` bytes: their count, 0 when the peer has closed the
// connection, negative when no data waits or on error (SocketLastError and
// SocketErrorIsNoDataWaiting tell which).
int ReceiveFromSocket(SocketHandle socket, char* buffer, int length);
// Whether the error of a failed call on a non-blocking socket only says that
// nothing is waiting yet (EWOULDBLOCK/EAGAIN, WSAEWOULDBLOCK); any other error
// is a real failure of the connection.
bool SocketErrorIsNoDataWaiting(int error);
// Waits at most `timeoutSeconds` until the socket can take data or has an
// exceptional condition; negative on failure, else the number of ready
// sockets (0 on time-out).
int WaitWritableOrException(SocketHandle socket, int timeoutSeconds);
// Closes the socket; an invalid handle is ignored.
void CloseSocket(SocketHandle socket);
// The local port the socket is bound to, host byte order; 0 when unknown.
std::uint16_t SocketLocalPort(SocketHandle socket);
