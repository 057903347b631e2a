// The door gunners fed over TCP, seen from outside: the plug-in listens on
// port 9800 after configure, a client sends a target record, the frames aim
// the right gunner and fire, a client that leaves makes way for the next, and
// release closes the sockets. CTest runs each case in a private network
// namespace where the machine allows it (tests/run-in-private-network), so
// the port is the test's own; otherwise a port that another program holds is
// reported as such.

#include "tests/plugin/PluginFixture.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
using Socket = SOCKET;
constexpr Socket kNoSocket = INVALID_SOCKET;
// Windows refuses a port that another socket holds exclusively as "access
// denied" rather than "in use".
bool AddressInUse(int error) {
    return error == WSAEADDRINUSE || error == WSAEACCES;
}
void CloseSocket(Socket s) {
    ::closesocket(s);
}
int LastSocketError() {
    return ::WSAGetLastError();
}
std::string SocketErrorText(int error) {
    return "Winsock error " + std::to_string(error);
}
// Waits at most `seconds` for data on a receive.
void SetReceiveTimeout(Socket s, int seconds) {
    const DWORD milliseconds = static_cast<DWORD>(seconds) * 1000;
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&milliseconds),
                 sizeof(milliseconds));
}
// Winsock is started once for the process (the plug-in starts it too).
const bool kWinsockStarted = [] {
    WSADATA data;
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}();
#else
using Socket = int;
constexpr Socket kNoSocket = -1;
bool AddressInUse(int error) {
    return error == EADDRINUSE;
}
void CloseSocket(Socket s) {
    ::close(s);
}
int LastSocketError() {
    return errno;
}
std::string SocketErrorText(int error) {
    return std::strerror(error);
}
void SetReceiveTimeout(Socket s, int seconds) {
    timeval timeout = {seconds, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
}
#endif

constexpr std::uint16_t kFeedPort = 9800;
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A blocking TCP client on the loopback interface; kNoSocket when it could
// not connect.
Socket Connect(std::uint16_t port) {
    const Socket fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        CloseSocket(fd);
        return kNoSocket;
    }
    return fd;
}

// Counts the occurrences of a line in captured output.
int CountOf(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) {
        ++count;
    }
    return count;
}

// Closes a client's connection with a reset instead of an orderly end.
void Reset(Socket fd) {
    const linger abort = {1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abort), sizeof(abort));
    CloseSocket(fd);
}

// Why the plug-in could not listen on the feed port: tries to bind it the
// same way.
std::string WhyTheFeedPortIsNotBound() {
    const Socket fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof(on));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(kFeedPort);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    const int error = LastSocketError();
    CloseSocket(fd);
    const std::string port = "TCP port " + std::to_string(kFeedPort);
    if (!bound && AddressInUse(error)) {
        return port +
               " is taken: another program on this machine holds it, so the plug-in cannot listen "
               "for the target feed. Stop that program, or run the test in a private network "
               "namespace (tests/run-in-private-network, which ctest uses where the machine allows it).";
    }
    return "the plug-in could not bind " + port + " (" +
           (bound ? std::string("it is free now") : SocketErrorText(error)) + ")";
}

class DoorGunnerFeed : public PluginFixture {
protected:
    void SetUp() override {
        PluginFixture::SetUp();
        // Aircraft at the world origin; both guns at its origin.
        using SetPointFn = void (*)(int, const float*);
        auto setPoint = reinterpret_cast<SetPointFn>(cockpit.Symbol("standin_set_connection_point"));
        ASSERT_NE(setPoint, nullptr);
        setPoint(4, kIdentity);
        setPoint(2, kIdentity);
    }
    void TearDown() override {
        if (client != kNoSocket) {
            CloseSocket(client);
        }
    }

    // Configures and starts the plug-in, whose network link then listens on
    // the feed port.
    ::testing::AssertionResult ConfigureWithFeed() const {
        ConfigureAndStart();
        const std::string status = cockpit.String("ASN128_SERVER_STATUS");
        if (status == "BIND FAIL") {
            return ::testing::AssertionFailure() << WhyTheFeedPortIsNotBound();
        }
        if (status != "ACCEPTING") {
            return ::testing::AssertionFailure() << "the network link did not start: status " << status;
        }
        return ::testing::AssertionSuccess();
    }

    static void Send(Socket fd, const std::string& bytes) {
        ASSERT_EQ(::send(fd, bytes.data(), static_cast<int>(bytes.size()), 0),
                  static_cast<int>(bytes.size()));
    }

    Socket client = kNoSocket;
    decltype(&ed_fm_release) release = TARVOK_EXPORT(plugin, ed_fm_release);
};

} // namespace

TEST_F(DoorGunnerFeed, ATargetRecordAimsAndFiresTheRightGunner) {
    ASSERT_TRUE(ConfigureWithFeed());
    client = Connect(kFeedPort);
    ASSERT_NE(client, kNoSocket);

    // Right target 10 m abeam right at gun height; the left gunner has none.
    const std::string record = "1,0,0,0,10,0,0,0,0,0";
    Send(client, record + std::string(1, '\0'));
    command(3057, 1.0f); // weapons free
    Frames(40);          // 3 degrees a frame: from elevation −60 to 0.18 in 21

    EXPECT_EQ(cockpit.String("ASN128_SERVER_STATUS"), "CONNECTED");
    EXPECT_EQ(cockpit.String("NETWORK_UPDATE_ARG"), record);
    EXPECT_EQ(cockpit.Number("GUNNER_ROE", -1.0), 1.0);
    EXPECT_EQ(cockpit.Number("RIGHT_GUNNER_FIRE", -1.0), 1.0);
    EXPECT_EQ(cockpit.Number("LEFT_GUNNER_FIRE", -1.0), 0.0);

    std::vector<EdDrawArgument> args(704);
    drawArgs(args.data(), args.size());
    // Right gun on 4.8 degrees of azimuth (the model's offset), shaking by up
    // to a degree while it fires; elevation 0.18 drawn with the 0.786 factor.
    EXPECT_NEAR(args[700].f * 90.0f, 4.8f, 1.0f + 1e-4f);
    EXPECT_NEAR(args[701].f, 0.18 / 90.0 * 0.786, 1e-7);
    // The left gun has not moved from its reset pose.
    EXPECT_EQ(args[702].f, 0.0f);
    EXPECT_NEAR(args[703].f, -60.0 / 90.0 * 0.786, 1e-7);

    // Release closes the connection and the listening socket.
    release();
    SetReceiveTimeout(client, 2);
    char byte = 0;
    EXPECT_EQ(::recv(client, &byte, 1, 0), 0);
    const Socket late = Connect(kFeedPort);
    EXPECT_EQ(late, kNoSocket);
    if (late != kNoSocket) {
        CloseSocket(late);
    }
}

// A feed program that restarts, or a connection that breaks, does not silence
// the gunners: the link waits for the next client and serves it, and the
// gunners keep the last target meanwhile.
TEST_F(DoorGunnerFeed, TheFeedServesTheNextClientAfterOneLeaves) {
    ASSERT_TRUE(ConfigureWithFeed());
    command(3057, 1.0f); // weapons free
    struct Leave {
        const char* how;
        bool reset;
    };
    const Leave leaves[] = {{"closed", false}, {"reset", true}, {"closed again", false}};
    int sent = 0;
    for (const Leave& leave : leaves) {
        // Right target 10 m abeam right; field 1, which no gunner reads, tells
        // the clients' records apart.
        const std::string record = "1," + std::to_string(++sent) + ",0,0,10,0,0,0,0,0";
        client = Connect(kFeedPort);
        ASSERT_NE(client, kNoSocket) << leave.how;
        Send(client, record + std::string(1, '\0'));
        Send(client, "2,0,0,0,10"); // no NUL after it: never complete
        Frames(40);
        EXPECT_EQ(cockpit.String("ASN128_SERVER_STATUS"), "CONNECTED") << leave.how;
        EXPECT_EQ(cockpit.String("NETWORK_UPDATE_ARG"), record) << leave.how;
        EXPECT_EQ(cockpit.Number("RIGHT_GUNNER_FIRE", -1.0), 1.0) << leave.how;

        if (leave.reset) {
            Reset(client);
        } else {
            CloseSocket(client);
        }
        client = kNoSocket;
        ::testing::internal::CaptureStdout();
        Frames(20);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountOf(out, "Server disconnected! \n"), 1) << leave.how;
        EXPECT_EQ(cockpit.String("ASN128_SERVER_STATUS"), "ACCEPTING") << leave.how;
        EXPECT_EQ(cockpit.String("NETWORK_UPDATE_ARG"), record) << leave.how;
        EXPECT_EQ(cockpit.Number("RIGHT_GUNNER_FIRE", -1.0), 1.0) << leave.how;
    }
}
