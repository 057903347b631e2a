// The network link against a real TCP client on the loopback interface. Each
// link listens on a port the system chooses, so test processes never compete
// for the fixed one.

#include "systems/NetworkLink.h"
#include "host/CockpitBase.h"
#include "platform/TcpSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::string ParameterText(const char* name) {
    char buffer[8192] = {};
    if (!ed_cockpit_parameter_value_to_string(ed_cockpit_get_parameter_handle(name), buffer,
                                              sizeof(buffer))) {
        return "<none>";
    }
    return buffer;
}

void SetParameterText(const char* name, const char* text) {
    ed_cockpit_update_parameter_with_string(ed_cockpit_get_parameter_handle(name), text);
}

// A blocking TCP client of the link.
class Client {
public:
    explicit Client(std::uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Client() { Close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Send(const std::string& bytes) const {
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    // True when the server has closed the connection (a read gives 0 bytes).
    bool SeesEndOfStream() const {
        timeval timeout = {2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        char byte = 0;
        return ::recv(fd, &byte, 1, 0) == 0;
    }
    void Close() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    // Closes with a reset instead of an orderly end of the stream.
    void Reset() {
        const linger abort = {1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
        Close();
    }

    int fd = -1;
    bool connected = false;
};

class NetworkLinkTest : public ::testing::Test {
protected:
    void TearDown() override { link.Close(); }

    std::uint16_t Start() {
        link.listenPort = 0;
        link.Start();
        return SocketLocalPort(link.listenSocket);
    }

    // Polls, for at most about a second, while the link stays in `state`;
    // then it must have moved on to `next`.
    void PollWhileIn(int state, int next) {
        for (int i = 0; i < 1000 && link.state == state; ++i) {
            link.Poll();
            if (link.state == state) {
                ::usleep(1000);
            }
        }
        ASSERT_EQ(link.state, next);
    }

    // Polls until the client is accepted.
    void Accept() { PollWhileIn(2, 3); }

    // Polls until the link has noticed that its client left.
    void PollUntilDropped() { PollWhileIn(3, 2); }

    // Polls until a receive finds no data waiting: everything sent so far has
    // been taken in, at most 256 bytes a frame.
    void Drain() {
        int frames = 0;
        do {
            link.Poll();
        } while (link.bytesReceived >= 0 && ++frames < 1000);
    }

    // Sends bytes and takes them all in.
    void SendAndDrain(Client& client, const std::string& bytes) {
        client.Send(bytes);
        Drain();
    }

    NetworkLink link;
};

std::string Bytes(const char* text, std::size_t length) {
    return std::string(text, length);
}

} // namespace

TEST_F(NetworkLinkTest, PublishesARecordFromAClient) {
    const std::uint16_t port = Start();
    ASSERT_NE(port, 0);
    EXPECT_EQ(link.state, 2);
    EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "ACCEPTING");
    link.Poll(); // no client yet: still waiting
    EXPECT_EQ(link.state, 2);

    Client client(port);
    ASSERT_TRUE(client.connected);
    Accept();
    EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "CONNECTED");

    const std::string record = "1,0,10,20,30,0,0,0,0,0";
    SendAndDrain(client, record + std::string(1, '\0'));
    EXPECT_EQ(link.lastRecord, record);
    EXPECT_EQ(ParameterText("NETWORK_UPDATE_ARG"), record);

    // Frames without data change nothing.
    SetParameterText("NETWORK_UPDATE_ARG", "seen");
    for (int i = 0; i < 3; ++i) {
        link.Poll();
    }
    EXPECT_EQ(link.lastRecord, record);
    EXPECT_EQ(ParameterText("NETWORK_UPDATE_ARG"), "seen");
}

// The diagnostic lines of a start, of a frame without a client and of the
// frame that accepts one.
TEST_F(NetworkLinkTest, ReportsItsProgressOnTheStandardOutput) {
    ::testing::internal::CaptureStdout();
    const std::uint16_t port = Start();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Listening... \nAccepting... \n");
    EXPECT_EQ(link.state, 2);

    ::testing::internal::CaptureStdout();
    link.Poll();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Accepting... \n");
    EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "ACCEPTING");

    Client client(port);
    ASSERT_TRUE(client.connected);
    ::testing::internal::CaptureStdout();
    Accept();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string connected = "Accepting... \nClient Connected! \n";
    ASSERT_GE(out.size(), connected.size()) << out;
    EXPECT_EQ(out.substr(out.size() - connected.size()), connected);
    EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "CONNECTED");
}

TEST_F(NetworkLinkTest, FramesRecordsAtNulBytesAndKeepsTheirFirstLine) {
    struct Case {
        const char* what;
        std::vector<std::string> receives; // each sent and taken in before the next
        std::string published;             // expected lines "net update string: ... \n" together
        std::string lastRecord;
    };
    const std::string nul(1, '\0');
    const std::string tooLong(NetworkLink::kMaxRecordLength + 1, '7');
    const Case cases[] = {
        {"record split over two receives",
         {"1,0,10,", "20,30,0,0,0,0,0" + nul},
         "net update string: 1,0,10,20,30,0,0,0,0,0 \n",
         "1,0,10,20,30,0,0,0,0,0"},
        {"two records in one receive",
         {"a" + nul + "b" + nul},
         "net update string: a \nnet update string: b \n",
         "b"},
        {"only the first line counts", {"a\nb" + nul}, "net update string: a \n", "a"},
        {"a line feed in a later receive", {"ab", "c\nzz", "zz" + nul}, "net update string: abc \n", "abc"},
        {"an empty record after another",
         {"x" + nul, nul},
         "net update string: x \nnet update string:  \n",
         ""},
        {"the same record twice is published once", {"r" + nul, "r" + nul}, "net update string: r \n", "r"},
        {"bytes after the last NUL wait", {"q" + nul + "unfinished"}, "net update string: q \n", "q"},
        {"a first line longer than the bound is dropped whole",
         {tooLong, nul + "ok" + nul},
         "net update string: ok \n",
         "ok"},
        {"a long tail after the first line does not count",
         {"short\n" + tooLong + tooLong + nul},
         "net update string: short \n",
         "short"},
    };
    for (const Case& c : cases) {
        NetworkLink fresh;
        fresh.listenPort = 0;
        fresh.Start();
        Client client(SocketLocalPort(fresh.listenSocket));
        ASSERT_TRUE(client.connected) << c.what;
        for (int i = 0; i < 1000 && fresh.state == 2; ++i) {
            fresh.Poll();
            ::usleep(1000);
        }
        ASSERT_EQ(fresh.state, 3) << c.what;
        ::testing::internal::CaptureStdout();
        for (const std::string& bytes : c.receives) {
            client.Send(bytes);
            int frames = 0;
            do {
                fresh.Poll();
            } while (fresh.bytesReceived >= 0 && ++frames < 1000);
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        std::string published;
        for (std::size_t at = out.find("net update string: "); at != std::string::npos;
             at = out.find("net update string: ", at + 1)) {
            published += out.substr(at, out.find('\n', at) + 1 - at);
        }
        EXPECT_EQ(published, c.published) << c.what;
        EXPECT_EQ(fresh.lastRecord, c.lastRecord) << c.what;
        EXPECT_EQ(ParameterText("NETWORK_UPDATE_ARG"), c.lastRecord) << c.what;
        fresh.Close();
    }
}

// A client that closes its connection or resets it is dropped with its
// unfinished record; the link waits for the next client, which it serves from
// the next frame, and the last record stays meanwhile.
TEST_F(NetworkLinkTest, AClientThatLeavesMakesWayForTheNextOne) {
    struct Case {
        const char* what;
        bool reset;
        int error; // lastError after the drop; 0: not a receive error
    };
    const Case cases[] = {{"closed", false, 0}, {"reset", true, ECONNRESET}};
    const std::uint16_t port = Start();
    for (const Case& c : cases) {
        const std::string record = std::string("left-") + c.what;
        Client leaving(port);
        Accept();
        SendAndDrain(leaving, record + std::string(1, '\0') + "half");
        ASSERT_EQ(link.pendingRecord, "half") << c.what;
        link.lastError = 0;
        if (c.reset) {
            leaving.Reset();
        } else {
            leaving.Close();
        }

        ::testing::internal::CaptureStdout();
        PollUntilDropped();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Server disconnected! \n") << c.what;
        EXPECT_EQ(link.state, 2) << c.what;
        EXPECT_EQ(link.lastError, c.error) << c.what;
        EXPECT_EQ(link.clientSocket, kInvalidSocket) << c.what;
        EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "ACCEPTING") << c.what;
        EXPECT_EQ(link.lastRecord, record) << c.what;
        EXPECT_EQ(link.pendingRecord, "") << c.what;
        // Frames without a client wait for one and print nothing else.
        ::testing::internal::CaptureStdout();
        link.Poll();
        link.Poll();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Accepting... \nAccepting... \n") << c.what;
        EXPECT_EQ(link.lastRecord, record) << c.what;

        // The next client is served; the half record died with its connection.
        Client next(port);
        ASSERT_TRUE(next.connected) << c.what;
        Accept();
        EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "CONNECTED") << c.what;
        SendAndDrain(next, Bytes("next\0", 5));
        EXPECT_EQ(link.lastRecord, "next") << c.what;
        EXPECT_EQ(ParameterText("NETWORK_UPDATE_ARG"), "next") << c.what;
        next.Close();
        PollUntilDropped();
    }
}

TEST_F(NetworkLinkTest, CloseEndsTheConnectionAndANewStartKeepsTheLastRecord) {
    const std::uint16_t port = Start();
    Client client(port);
    Accept();
    SendAndDrain(client, Bytes("kept\0", 5));

    ::testing::internal::CaptureStdout();
    link.Close();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Client Disconnected! \n");
    EXPECT_EQ(link.state, 0);
    EXPECT_TRUE(client.SeesEndOfStream());
    Client refused(port);
    EXPECT_FALSE(refused.connected);

    // A stopped link neither polls nor closes again.
    ::testing::internal::CaptureStdout();
    link.Poll();
    link.Close();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    Client again(Start());
    Accept();
    EXPECT_EQ(link.lastRecord, "kept");
    SendAndDrain(again, Bytes("kept\0", 5)); // not new: not published again
    EXPECT_EQ(link.lastRecord, "kept");
}

TEST_F(NetworkLinkTest, AnUnfinishedRecordDoesNotOutliveItsConnection) {
    {
        Client first(Start());
        Accept();
        SendAndDrain(first, "1,0,10,"); // no NUL: the record waits
        EXPECT_EQ(link.pendingRecord, "1,0,10,");
    }
    link.Close();
    Client second(Start());
    Accept();
    SendAndDrain(second, Bytes("fresh\0", 6));
    EXPECT_EQ(link.lastRecord, "fresh");
}

TEST_F(NetworkLinkTest, ClosingBeforeAnyClientClosesOnlyTheListeningSocket) {
    Start();
    ::testing::internal::CaptureStdout();
    link.Close();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Client Disconnected! \n");
    EXPECT_EQ(link.listenSocket, kInvalidSocket);
    EXPECT_EQ(link.clientSocket, kInvalidSocket);
}

TEST_F(NetworkLinkTest, StartingARunningLinkStartsItAfresh) {
    Client first(Start());
    Accept();
    const std::uint16_t port = Start();
    EXPECT_EQ(link.state, 2);
    EXPECT_TRUE(first.SeesEndOfStream());
    Client second(port);
    Accept();
    SendAndDrain(second, Bytes("second\0", 7));
    EXPECT_EQ(link.lastRecord, "second");
}

TEST_F(NetworkLinkTest, APortInUseFailsTheBindAndLeavesTheLinkStopped) {
    NetworkLink holder;
    holder.listenPort = 0;
    holder.Start();
    ASSERT_EQ(holder.state, 2);

    link.listenPort = SocketLocalPort(holder.listenSocket);
    ::testing::internal::CaptureStdout();
    link.Start();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ParameterText("ASN128_SERVER_STATUS"), "BIND FAIL");
    EXPECT_EQ(out.rfind("Failed to Bind Socket, Error ", 0), 0u) << out;
    EXPECT_EQ(link.state, 0);
    EXPECT_EQ(link.listenSocket, kInvalidSocket);
    EXPECT_NE(link.lastError, 0);
    link.Poll(); // a stopped link does nothing
    EXPECT_EQ(link.state, 0);
    holder.Close();
}
