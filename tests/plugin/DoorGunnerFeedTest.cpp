// The door gunners fed over TCP, seen from outside: the plug-in listens on
// port 9800 after configure, a client sends a target record, the frames aim
// the right gunner and fire, and release closes the sockets. Every plug-in
// test process takes the port in turn (a CTest resource lock).

#include "tests/plugin/PluginFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kFeedPort = 9800;
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// A blocking TCP client on the loopback interface; fd −1 when it could not
// connect.
int Connect(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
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
        if (client >= 0) {
            ::close(client);
        }
    }

    int client = -1;
    decltype(&ed_fm_release) release = TARVOK_EXPORT(plugin, ed_fm_release);
};

} // namespace

TEST_F(DoorGunnerFeed, ATargetRecordAimsAndFiresTheRightGunner) {
    ConfigureAndStart();
    ASSERT_EQ(cockpit.String("ASN128_SERVER_STATUS"), "ACCEPTING")
        << "is port " << kFeedPort << " taken by another program?";
    client = Connect(kFeedPort);
    ASSERT_GE(client, 0);

    // Right target 10 m abeam right at gun height; the left gunner has none.
    const std::string record = "1,0,0,0,10,0,0,0,0,0";
    const std::string bytes = record + std::string(1, '\0');
    ASSERT_EQ(::send(client, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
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
    timeval timeout = {2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    char byte = 0;
    EXPECT_EQ(::recv(client, &byte, 1, 0), 0);
    const int late = Connect(kFeedPort);
    EXPECT_LT(late, 0);
    if (late >= 0) {
        ::close(late);
    }
}
