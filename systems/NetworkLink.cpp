#include "systems/NetworkLink.h"

#include <cstdio>
#include <cstring>

NetworkLink::NetworkLink() : api(GetCockpitApi()) {}

void NetworkLink::SetStatus(const char* text) const {
    api.SetParameterString(statusHandle, text);
}

void NetworkLink::Start() {
    // A link that still runs is closed first, so its sockets are not lost
    // and the port is free for the new listening socket.
    if (state > 0) {
        Close();
    }

    statusHandle = api.GetParameterHandle("ASN128_SERVER_STATUS");

    lastError = SocketStartup();
    if (lastError != 0) {
        SetStatus("STARTUP FAIL");
        std::printf("WinSock Startup Failed, Error %i \n", lastError);
        return;
    }

    address = Ipv4SocketAddress();
    address.family = kIpv4Family;
    address.port = PortToNetwork(listenPort);
    address.address = 0; // any address

    listenSocket = OpenTcpSocket();
    if (listenSocket == kInvalidSocket) {
        lastError = SocketLastError();
        SetStatus("SOCKET FAIL");
        std::printf("Failed to Create Socket, Error %i \n", lastError);
        SocketCleanup();
        return;
    }

    // A blocking listening socket would stop the frame in every accept
    // attempt: the start fails instead, like a socket that cannot be made.
    lastError = SetSocketNonBlocking(listenSocket);
    if (lastError != 0) {
        std::printf("ioctlsocket failed with error: %ld \n", static_cast<long>(lastError));
        SetStatus("SOCKET FAIL");
        ReleaseListenSocket();
        return;
    }

    if (BindSocket(listenSocket, address) != 0) {
        lastError = SocketLastError();
        SetStatus("BIND FAIL");
        std::printf("Failed to Bind Socket, Error %i \n", lastError);
        ReleaseListenSocket();
        return;
    }

    SetStatus("SOCKET CREATED");
    state = 1;

    std::printf("Listening... \n");
    SetStatus("LISTENING");
    if (ListenOnSocket(listenSocket) != 0) {
        lastError = SocketLastError();
        SetStatus("LISTEN ERROR");
        std::printf("Failed to Listen, Error %i \n", lastError);
        ReleaseListenSocket();
        state = 0;
        return;
    }

    state = 2;
    AcceptAttempt();
}

void NetworkLink::AcceptAttempt() {
    std::printf("Accepting... \n");
    SetStatus("ACCEPTING");
    const SocketHandle client = AcceptOnSocket(listenSocket, address);
    if (client == kInvalidSocket) {
        lastError = SocketLastError();
        return;
    }
    clientSocket = client;
    SetStatus("CONNECTED");
    std::printf("Client Connected! \n");
    state = 3;
    // A new connection starts a new byte stream.
    ResetPending();
}

void NetworkLink::Poll() {
    if (state == 2) {
        AcceptAttempt();
    }
    if (state == 3) {
        ReceiveStep();
    }
}

void NetworkLink::ReceiveStep() {
    bytesReceived = ReceiveFromSocket(clientSocket, receiveBuffer, kReceiveBufferSize);
    // Taken before the wait below, which may overwrite it.
    const int receiveError = bytesReceived < 0 ? SocketLastError() : 0;
    if (WaitWritableOrException(clientSocket, 1) < 0) {
        lastError = SocketLastError();
        std::printf("Failed to Read, Error %i \n", lastError);
        return;
    }
    if (bytesReceived < 0 && SocketErrorIsNoDataWaiting(receiveError)) {
        return; // nothing sent since the last frame
    }
    if (bytesReceived <= 0) {
        // The client has closed the connection (0 bytes) or it failed (a
        // reset, say): drop it and accept the next client from the next frame.
        if (bytesReceived < 0) {
            lastError = receiveError;
        }
        DropClient();
        return;
    }

    // Frame the data: every NUL byte ends a record; the bytes after the last
    // one wait for the next receive.
    dataEnd = bytesReceived < kReceiveBufferSize ? bytesReceived : kReceiveBufferSize;
    recordBegin = 0;
    while (recordBegin < dataEnd) {
        const void* nul =
            std::memchr(receiveBuffer + recordBegin, '\0', static_cast<std::size_t>(dataEnd - recordBegin));
        if (nul == nullptr) {
            AppendToPending(receiveBuffer + recordBegin, dataEnd - recordBegin);
            break;
        }
        found = static_cast<int>(static_cast<const char*>(nul) - receiveBuffer);
        AppendToPending(receiveBuffer + recordBegin, found - recordBegin);
        CompleteRecord();
        recordBegin = found + 1;
    }
}

void NetworkLink::DropClient() {
    std::printf("Server disconnected! \n");
    CloseSocket(clientSocket);
    clientSocket = kInvalidSocket;
    ResetPending();
    state = 2;
    SetStatus("ACCEPTING");
}

void NetworkLink::AppendToPending(const char* bytes, int count) {
    if (pendingLineEnded || pendingTooLong || count <= 0) {
        return;
    }
    std::size_t length = static_cast<std::size_t>(count);
    const void* lineFeed = std::memchr(bytes, '\n', length);
    if (lineFeed != nullptr) {
        length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes);
        pendingLineEnded = true;
    }
    if (length > kMaxRecordLength - pendingRecord.size()) {
        pendingRecord.clear();
        pendingTooLong = true;
        return;
    }
    pendingRecord.append(bytes, length);
}

void NetworkLink::CompleteRecord() {
    if (!pendingTooLong && pendingRecord != lastRecord) {
        std::printf("net update string: %s \n", pendingRecord.c_str());
        api.SetParameterString(api.GetParameterHandle("NETWORK_UPDATE_ARG"), pendingRecord.c_str());
        lastRecord = pendingRecord;
    }
    ResetPending();
}

void NetworkLink::ResetPending() {
    pendingRecord.clear();
    pendingLineEnded = false;
    pendingTooLong = false;
}

void NetworkLink::Close() {
    if (state <= 0) {
        return;
    }
    CloseSocket(clientSocket);
    clientSocket = kInvalidSocket;
    std::printf("Client Disconnected! \n");
    ReleaseListenSocket();
    state = 0;
    ResetPending();
}

void NetworkLink::ReleaseListenSocket() {
    CloseSocket(listenSocket);
    listenSocket = kInvalidSocket;
    SocketCleanup();
}
