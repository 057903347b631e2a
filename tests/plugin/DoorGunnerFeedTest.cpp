// The door gunners fed over TCP, seen from outside: the plug-in listens on
// port 9800 after configure, a client sends a target record, the frames aim
// the right gunner and fire, and release closes the sockets. Every plug-in
// test process takes the port in turn (a CTest resource lock).

#include "tests/plugin/PluginFixture.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cmath>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
using Socket = SOCKET;
constexpr Socket kNoSocket = INVALID_SOCKET;
void CloseSocket(Socket s) {
    ::closesocket(s);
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
void CloseSocket(Socket s) {
    ::close(s);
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

    Socket client = kNoSocket;
    decltype(&ed_fm_release) release = TARVOK_EXPORT(plugin, ed_fm_release);
};

} // namespace

TEST_F(DoorGunnerFeed, ATargetRecordAimsAndFiresTheRightGunner) {
    ConfigureAndStart();
    ASSERT_EQ(cockpit.String("ASN128_SERVER_STATUS"), "ACCEPTING")
        << "is port " << kFeedPort << " taken by another program?";
    client = Connect(kFeedPort);
    ASSERT_NE(client, kNoSocket);

    // Right target 10 m abeam right at gun height; the left gunner has none.
    const std::string record = "1,0,0,0,10,0,0,0,0,0";
    const std::string bytes = record + std::string(1, '\0');
    ASSERT_EQ(::send(client, bytes.data(), static_cast<int>(bytes.size()), 0),
              static_cast<int>(bytes.size()));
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
