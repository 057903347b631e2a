// The stand-in host program run as a user runs it: its options, its report
// at several frame times, and what it says when the plug-in's target feed
// cannot listen. Each case starts the program and reads what it printed.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Result of one run of the host program, holding its exit status and everything it printed.
struct HostRun {
    // Stays -1 when popen fails or when the program ends without a normal exit, for example when
    // it is killed by a signal.
    int exitCode = -1;
    std::string output; // standard output and standard error
};

HostRun RunHost(const std::string& arguments) {
    // The arguments are passed to the shell unquoted, so quoting in the test cases is read by the
    // shell. For example, '' arrives as an empty argument and ' 0.01' arrives with its leading
    // space. The 2>&1 merges standard error into the same pipe.
    const std::string command = std::string(TARVOK_HOST_PATH) + " " + arguments + " 2>&1";
    HostRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // The whole output is drained before pclose, which waits for the program to exit; the loop
    // ends when fread returns 0 at end of file.
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    // The test only sees an exit code for a normal exit; a run ended by a signal reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// One line of the collective sweep.
struct SweepLine {
    double time, collective, mainRotorSpeed, tailRotorSpeed, thrust, sideForce;
};

// Collects the numeric rows that follow the "-- collective sweep" header; rows printed before that
// header are ignored.
std::vector<SweepLine> SweepLines(const std::string& report) {
    std::vector<SweepLine> lines;
    std::istringstream in(report);
    std::string line;
    bool inSweep = false;
    while (std::getline(in, line)) {
        // rfind with position 0 matches only when the line begins with the header, which makes it
        // a prefix test.
        if (line.rfind("-- collective sweep", 0) == 0) {
            inSweep = true;
            continue;
        }
        SweepLine s{};
        // A line counts as a row only when all six fields parse; any line after the header that
        // starts with text is skipped.
        if (inSweep && std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf", &s.time, &s.collective,
                                   &s.mainRotorSpeed, &s.tailRotorSpeed, &s.thrust, &s.sideForce) == 6) {
            lines.push_back(s);
        }
    }
    return lines;
}

double HoverCollective(const std::string& report) {
    const std::size_t at = report.find("hover collective: ");
    // 18 is the length of "hover collective: ". NaN only means the label is missing. If the label
    // is followed by text, such as "not within", atof returns 0.
    return at == std::string::npos ? NAN : std::atof(report.c_str() + at + 18);
}

TEST(HostProgram, RefusesAnOptionValueThatIsNotWhollyANumberInRange) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--mass 7000x", "--mass must be a finite number of kilograms above 0, not \"7000x\""},
        {"--dt 0.01abc", "--dt must be a number of seconds in (0, 0.1], not \"0.01abc\""},
        {"--dt nan", "--dt must be a number of seconds in (0, 0.1], not \"nan\""},
        {"--mass nan", "--mass must be a finite number of kilograms above 0, not \"nan\""},
        {"--mass inf", "--mass must be a finite number of kilograms above 0, not \"inf\""},
        {"--mass ''", "--mass must be a finite number of kilograms above 0, not \"\""},
        {"--dt ' 0.01'", "--dt must be a number of seconds in (0, 0.1], not \" 0.01\""},
        {"--dt 0.2", "--dt must be a number of seconds in (0, 0.1], not \"0.2\""},
        {"--dt 0", "--dt must be a number of seconds in (0, 0.1], not \"0\""},
        {"--mass -1", "--mass must be a finite number of kilograms above 0, not \"-1\""},
        {"--dt", "--dt needs a value"},
        {"--dt 0.01 --mass", "--mass needs a value"},
        {"--plugin", "--plugin needs a value"},
        {"--speed 3", "unknown option \"--speed\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const HostRun run = RunHost(c.arguments);
        // Exit code 2 is what every refused option must produce.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Refused before anything is loaded or flown.
        EXPECT_EQ(run.output.find("loaded"), std::string::npos) << run.output;
        // Cases that mention --dt are exempt; every other refusal must not print "frame" at all.
        if (std::string(c.arguments).find("--dt") == std::string::npos) {
            EXPECT_EQ(run.output.find("frame"), std::string::npos) << "only the option at fault is named";
        }
    }
}

// A steady hover alternates its rotor speed and thrust from frame to frame;
// the report's means do not depend on which frame a line falls.
TEST(HostProgram, TheReportReadsTheSameWhicheverFrameALineFallsOn) {
    std::vector<double> hover;
    // Three frame times close to 0.01 s, one below it, one at it and one above it.
    for (const char* dt : {"0.00990099", "0.01", "0.0101"}) {
        SCOPED_TRACE(dt);
        const HostRun run = RunHost(std::string("--dt ") + dt);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        hover.push_back(HoverCollective(run.output));
        ASSERT_TRUE(std::isfinite(hover.back())) << run.output;

        // Three lines per collective step; its last two agree within 1 %.
        const std::vector<SweepLine> lines = SweepLines(run.output);
        // The report has 11 collective steps of 3 lines each, which gives 33 rows. Within a step,
        // row 3·step is skipped, and rows 3·step+1 and 3·step+2 are compared.
        ASSERT_EQ(lines.size(), 33u) << run.output;
        for (std::size_t step = 0; step < 11; ++step) {
            const SweepLine& a = lines[3 * step + 1];
            const SweepLine& b = lines[3 * step + 2];
            SCOPED_TRACE(b.time);
            // The tolerance uses fabs because a negative thrust would otherwise give a negative
            // tolerance, and the check could never pass.
            EXPECT_NEAR(a.thrust, b.thrust, 0.01 * std::fabs(b.thrust));
            EXPECT_NEAR(a.mainRotorSpeed, b.mainRotorSpeed, 0.01 * b.mainRotorSpeed);
            EXPECT_NEAR(a.tailRotorSpeed, b.tailRotorSpeed, 0.01 * b.tailRotorSpeed);
        }
    }
    EXPECT_NEAR(hover[0], hover[1], 0.002);
    EXPECT_NEAR(hover[2], hover[1], 0.002);
    // The middle run, at dt 0.01, anchors the expected hover collective of 0.610.
    EXPECT_NEAR(hover[1], 0.610, 0.0005);
}

TEST(HostProgram, SaysSoWhenAnotherProgramHoldsTheTargetFeedPort) {
    // The feed listens on every interface; this socket holds the port there.
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(9800);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // The port must be free at this point, because only a listening socket held by the test makes
    // the program's own listen fail.
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
        << "port 9800 is already taken before the test takes it";
    ASSERT_EQ(listen(holder, 1), 0);

    const HostRun run = RunHost("");
    // RunHost has already waited for the program to exit, so the port is held for the whole run.
    close(holder);
    // Failing to listen is not fatal: the run still exits with 0.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find("\ntarget feed: cannot listen on TCP port 9800, another program holds it; the door "
                        "gunners get no targets\n"),
        std::string::npos)
        << run.output;
    // The flight goes on without the feed.
    EXPECT_NE(run.output.find("released and unloaded"), std::string::npos) << run.output;
}

// This case passes only when nothing else on the machine holds port 9800.
TEST(HostProgram, SaysNothingOfTheTargetFeedWhenItListens) {
    const HostRun run = RunHost("");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("target feed"), std::string::npos) << run.output;
}

// With 20000 kg the weight printed is 20000 × 9.80665 = 196133 N, which the test expects to be out
// of reach within the collective range 0.30..0.80.
TEST(HostProgram, NamesTheLowestAndHighestSettledThrustWhenTheWeightIsOutOfReach) {
    const HostRun run = RunHost("--mass 20000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<SweepLine> lines = SweepLines(run.output);
    ASSERT_EQ(lines.size(), 33u);
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (std::size_t step = 0; step < 11; ++step) {
        // The third row of each step is taken as its settled thrust. The lowest and highest of
        // these 11 values must match the program's text when printed with %.0f.
        lowest = std::fmin(lowest, lines[3 * step + 2].thrust);
        highest = std::fmax(highest, lines[3 * step + 2].thrust);
    }
    char expected[160];
    std::snprintf(
        expected, sizeof(expected),
        "hover collective: not within 0.30..0.80 (settled main-rotor thrust %.0f..%.0f N, weight 196133 N)",
        lowest, highest);
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
}

} // namespace
