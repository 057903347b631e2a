#pragma once

#include "core/CockpitApiTable.h"
#include "platform/TcpSocket.h"

#include <cstdint>
#include <string>

// The TCP target feed of the door gunners: a small server that listens on
// port 9800 on every local address, accepts one client and splits its byte
// stream into records.
//
// A record is the text before a NUL byte; only its first line counts. Each
// record that differs from the last one becomes lastRecord, is written to the
// string parameter "NETWORK_UPDATE_ARG" and echoed on the standard output; the
// frame loop splits lastRecord into the gunners' target fields every frame.
// Progress shows as status words in "ASN128_SERVER_STATUS" and as lines on the
// standard output.
//
// Every socket is non-blocking and Poll runs once a frame on the host thread:
// at most one receive of receiveBuffer's size per frame. A record's first line
// longer than kMaxRecordLength bytes is dropped whole.
//
// State: 0 stopped, 1 bound, 2 listening and waiting for a client, 3 client
// connected. When the client closes the connection, or the connection fails,
// the link drops it and the record it was sending, and goes back to 2: the
// next frame accepts the next client. lastRecord stays, so the gunners keep
// their last target until a new client sends another.
class NetworkLink {
public:
    static constexpr std::uint16_t kDefaultPort = 9800;
    static constexpr int kReceiveBufferSize = 256;
    // Longest first line of a record that is kept, bytes.
    static constexpr std::size_t kMaxRecordLength = 4096;

    NetworkLink();

    // Starts listening on listenPort (a running link is closed first). A
    // listening socket that cannot be made non-blocking fails the start.
    void Start();
    // One frame: accepts a waiting client, or receives and frames its data.
    void Poll();
    // Closes the client and the listening socket; the link stops.
    void Close();

    SocketHandle clientSocket = kInvalidSocket;  // the accepted client connection
    char receiveBuffer[kReceiveBufferSize] = {}; // data of the last receive
    int found = 0;                               // position of the NUL byte found last in receiveBuffer
    int recordBegin = 0;                         // start of the unframed data in receiveBuffer
    int dataEnd = 0;                             // end of the data of the last receive
    std::int32_t bytesReceived = 0;              // result of the last receive
    Ipv4SocketAddress address;                   // listening address; the accept writes the client's into it
    SocketHandle listenSocket = kInvalidSocket;  // the listening socket
    std::int32_t lastError = 0;                  // last start-up result or socket error code
    CockpitApiTable api;                         // own copy of the host cockpit functions
    void* statusHandle = nullptr;                // handle of "ASN128_SERVER_STATUS", bound by Start
    std::string pendingRecord;                   // first line of the record being assembled
    std::string lastRecord;                      // the last published record
    std::int32_t state = 0;                      // 0 stopped, 1 bound, 2 listening, 3 client connected

    std::uint16_t listenPort = kDefaultPort; // TCP port to listen on; 0 lets the system choose
    bool pendingLineEnded = false; // the pending record's line feed has arrived; the rest is ignored
    bool pendingTooLong = false;   // the pending record outgrew kMaxRecordLength; it is dropped

private:
    void SetStatus(const char* text) const;
    void AcceptAttempt();
    void ReceiveStep();
    // Closes the listening socket and releases the socket layer: a failed
    // start after the socket was made, and Close.
    void ReleaseListenSocket();
    // The client has left: closes its socket and waits for the next one.
    void DropClient();
    // Appends bytes of the record being assembled, keeping only its first
    // line and at most kMaxRecordLength bytes of it.
    void AppendToPending(const char* bytes, int count);
    // A NUL byte ended the pending record: publish it when it is new.
    void CompleteRecord();
    void ResetPending();
};
