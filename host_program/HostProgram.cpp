// The stand-in host program: loads the flight-model plug-in by path as the
// simulator does, hands it the install path, configures and starts it, and
// flies its default scenario: a collective sweep in a steady hover out of
// ground effect.
//
// The aircraft is held captive: every frame the host feeds the same state
// (no velocity, no rotation, level attitude, 500 m above the surface, in
// ISA sea-level air: 288.15 K, 1.225 kg/m³) whatever forces the plug-in
// reports. It hands over an internal fuel load, first shows the rotor at
// rest after a cold start, then the first two seconds after a hot start,
// then raises the collective in steps through the collective axis command
// (2087, value v gives collective (1 − v) / 2). Once per simulated second it
// prints the collective, the main and tail rotor speeds (parameters 8 and
// 108), the main-rotor thrust (the first component the plug-in pushes, the
// last one the host receives) and the side force of the tail-rotor
// components. At the end it prints the collective at which the main-rotor
// thrust balances the aircraft's weight.
//
// An undriven rotor below its target speed is brought up to it in one frame
// and runs down under its load in the next, so in a steady hover its speed
// and thrust alternate from frame to frame. Each figure of a line is
// therefore the mean over the frames since the previous line, and the hover
// collective comes from each collective step's means over its last second:
// what the report says does not depend on which of two frames a line falls.
//
// It also reads the target feed's status from the cockpit library after the
// configure and says in one line when the plug-in could not listen on its
// port.
//
// Axes and units: host body axes (x forward, y up, z right); newtons, metres,
// kilograms, seconds, rev/min.
//
// Usage: tarvok_host [--plugin PATH] [--dt SECONDS] [--mass KG] [--plugin-log FILE]
//   --plugin  the plug-in to load (default: Tarvok.so, on Windows Tarvok.dll,
//             beside this program)
//   --dt      frame time in seconds, above 0 and at most 0.1 (default 0.01)
//   --mass    aircraft mass in kilograms, finite and above 0 (default 7000)
//   --plugin-log  where the plug-in's own console lines go (default: discarded)
// A number is taken only whole: text after it, a missing value or NaN is
// refused with a message that names the option.
//
// The plug-in prints its diagnostics on the process's standard output (its
// network link announces "Accepting..." every frame while no client is
// connected). The host's report keeps the terminal; the plug-in's standard
// output is sent to --plugin-log.

#include "host_program/SharedLibrary.h"
#include "plugin/Exports.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// The few operating-system calls of the host program besides loading
// libraries (host_program/SharedLibrary): where this program lies and its
// standard output.
#ifdef _WIN32
const char* const kPluginFileName = "Tarvok.dll";
const char* const kNullDevice = "NUL";
const char kPathSeparator = '\\';

std::string ProgramPath() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
    return n > 0 && n < sizeof(path) ? std::string(path, n) : std::string();
}
int DuplicateStandardOutput() {
    return _dup(_fileno(stdout));
}
FILE* StreamFromDescriptor(int fd) {
    return _fdopen(fd, "w");
}
#else
const char* const kPluginFileName = "Tarvok.so";
const char* const kNullDevice = "/dev/null";
const char kPathSeparator = '/';

std::string ProgramPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}
int DuplicateStandardOutput() {
    return dup(STDOUT_FILENO);
}
FILE* StreamFromDescriptor(int fd) {
    return fdopen(fd, "w");
}
#endif

// Where the host writes its report: the terminal it was started from.
FILE* report = stdout;

// The plug-in's functions, resolved by name.
struct Plugin {
    void* library = nullptr;
    decltype(&ed_fm_set_plugin_data_install_path) setInstallPath = nullptr;
    decltype(&ed_fm_configure) configure = nullptr;
    decltype(&ed_fm_cold_start) coldStart = nullptr;
    decltype(&ed_fm_hot_start) hotStart = nullptr;
    decltype(&ed_fm_release) release = nullptr;
    decltype(&ed_on_mission_start) missionStart = nullptr;
    decltype(&ed_fm_simulate) simulate = nullptr;
    decltype(&ed_fm_set_atmosphere) setAtmosphere = nullptr;
    decltype(&ed_fm_set_current_state) setCurrentState = nullptr;
    decltype(&ed_fm_set_current_state_body_axis) setBodyAxis = nullptr;
    decltype(&ed_fm_set_current_mass_state) setMassState = nullptr;
    decltype(&ed_fm_set_surface) setSurface = nullptr;
    decltype(&ed_fm_suspension_feedback) suspensionFeedback = nullptr;
    decltype(&ed_fm_add_local_force) addLocalForce = nullptr;
    decltype(&ed_fm_add_local_moment) addLocalMoment = nullptr;
    decltype(&ed_fm_add_local_force_component) addForceComponent = nullptr;
    decltype(&ed_fm_change_mass) changeMass = nullptr;
    decltype(&ed_fm_set_internal_fuel) setInternalFuel = nullptr;
    decltype(&ed_fm_set_command) setCommand = nullptr;
    decltype(&ed_fm_get_param) getParam = nullptr;
    decltype(&ed_fm_set_draw_args) setDrawArgs = nullptr;
};

template <typename F> bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SharedLibrary::Symbol(library, name));
    if (out == nullptr) {
        std::fprintf(stderr, "tarvok_host: the plug-in does not export %s\n", name);
        return false;
    }
    return true;
}

bool ResolveAll(Plugin& p) {
    bool ok = true;
    ok &= Resolve(p.library, "ed_fm_set_plugin_data_install_path", p.setInstallPath);
    ok &= Resolve(p.library, "ed_fm_configure", p.configure);
    ok &= Resolve(p.library, "ed_fm_cold_start", p.coldStart);
    ok &= Resolve(p.library, "ed_fm_hot_start", p.hotStart);
    ok &= Resolve(p.library, "ed_fm_release", p.release);
    ok &= Resolve(p.library, "ed_on_mission_start", p.missionStart);
    ok &= Resolve(p.library, "ed_fm_simulate", p.simulate);
    ok &= Resolve(p.library, "ed_fm_set_atmosphere", p.setAtmosphere);
    ok &= Resolve(p.library, "ed_fm_set_current_state", p.setCurrentState);
    ok &= Resolve(p.library, "ed_fm_set_current_state_body_axis", p.setBodyAxis);
    ok &= Resolve(p.library, "ed_fm_set_current_mass_state", p.setMassState);
    ok &= Resolve(p.library, "ed_fm_set_surface", p.setSurface);
    ok &= Resolve(p.library, "ed_fm_suspension_feedback", p.suspensionFeedback);
    ok &= Resolve(p.library, "ed_fm_add_local_force", p.addLocalForce);
    ok &= Resolve(p.library, "ed_fm_add_local_moment", p.addLocalMoment);
    ok &= Resolve(p.library, "ed_fm_add_local_force_component", p.addForceComponent);
    ok &= Resolve(p.library, "ed_fm_change_mass", p.changeMass);
    ok &= Resolve(p.library, "ed_fm_set_internal_fuel", p.setInternalFuel);
    ok &= Resolve(p.library, "ed_fm_set_command", p.setCommand);
    ok &= Resolve(p.library, "ed_fm_get_param", p.getParam);
    ok &= Resolve(p.library, "ed_fm_set_draw_args", p.setDrawArgs);
    return ok;
}

// Directory of this program, to find the plug-in beside it.
std::string ProgramDirectory() {
    const std::string path = ProgramPath();
    const std::size_t separator = path.rfind(kPathSeparator);
    return separator == std::string::npos ? "." : path.substr(0, separator);
}

// The captive hover: ISA sea-level air, the aircraft level and at rest,
// 500 m above flat ground with no load on its gear.
constexpr double kTemperature = 288.15;    // K
constexpr double kDensity = 1.225;         // kg/m³
constexpr double kPressure = 101325.0;     // Pa
constexpr double kSpeedOfSound = 340.294;  // m/s
constexpr double kHeightAboveGround = 500; // m, world y above a surface at 0
constexpr double kGravity = 9.80665;       // m/s²
constexpr double kInternalFuel = 1000.0; // internal fuel handed to the plug-in, split between the main tanks
constexpr int kTargetFeedPort = 9800;    // TCP port the plug-in's target feed listens on

// The tail rotor's hub and a radius round it that holds all its force points
// and none of the stabilator's (body axes, m).
constexpr double kTailHubX = -9.624;
constexpr double kTailHubY = 1.075;
constexpr double kTailHubZ = 0.521;
constexpr double kTailPointRadius = 1.9;

// What the host received in one frame.
struct FrameResult {
    double thrust[3] = {};      // main-rotor component (the last one received), N
    double tailSideForce = 0;   // sum of the tail-rotor components' z, N
    int components = 0;         // components received
    int tailComponents = 0;     // of them, tail-rotor force points
    double thrustPoint[3] = {}; // point of the main-rotor component, body axes, m
    double totalForce[3] = {};  // total force (the fuselage's), body axes, N
    double totalMoment[3] = {}; // total moment, body axes, N·m
};

// Feeds the captive state, runs one frame and collects the forces.
FrameResult Frame(const Plugin& plugin, double dt, double mass, EdDrawArgument* drawArgs, std::size_t count) {
    static const EdSuspensionFeedback noGearLoad = {};
    plugin.setAtmosphere(0.0, kTemperature, kSpeedOfSound, kDensity, kPressure, 0.0, 0.0, 0.0);
    plugin.setCurrentState(0, 0, 0, 0, 0, 0, 0, kHeightAboveGround, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    plugin.setBodyAxis(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    plugin.setMassState(mass, 0, 0, 0, 7631.899, 50436.427, 54232.718);
    plugin.setSurface(0.0, 0.0, 0, 0.0, 1.0, 0.0);
    for (int leg = 0; leg < 4; ++leg) {
        plugin.suspensionFeedback(leg, &noGearLoad);
    }

    plugin.simulate(dt);

    FrameResult result;
    double force[6] = {};
    double moment[3] = {};
    plugin.addLocalForce(&force[0], &force[1], &force[2], &force[3], &force[4], &force[5]);
    plugin.addLocalMoment(&moment[0], &moment[1], &moment[2]);
    double c[6] = {};
    while (result.components < 1000 && plugin.addForceComponent(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5])) {
        ++result.components;
        const double dx = c[3] - kTailHubX;
        const double dy = c[4] - kTailHubY;
        const double dz = c[5] - kTailHubZ;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kTailPointRadius) {
            result.tailSideForce += c[2];
            ++result.tailComponents;
        }
        // Whatever came last is the first one pushed: the main-rotor thrust.
        for (int i = 0; i < 3; ++i) {
            result.thrust[i] = c[i];
            result.thrustPoint[i] = c[3 + i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        result.totalForce[i] = force[i];
        result.totalMoment[i] = moment[i];
    }
    double massChange[7] = {};
    plugin.changeMass(&massChange[0], &massChange[1], &massChange[2], &massChange[3], &massChange[4],
                      &massChange[5], &massChange[6]);
    plugin.setDrawArgs(drawArgs, count);
    return result;
}

// What the host received in the last frame, component by component group.
void PrintReceived(const FrameResult& r) {
    std::fprintf(report,
                 "   received: %d force components: main rotor (%.0f, %.0f, %.0f) N at the hub (%.3f, %.3f, "
                 "%.3f) m, %d tail-rotor points, %d stabilator points; total force (the fuselage's alone) "
                 "(%.0f, %.0f, %.0f) N at "
                 "the centre of mass, total moment (%.0f, %.0f, %.0f) N·m\n",
                 r.components, r.thrust[0], r.thrust[1], r.thrust[2], r.thrustPoint[0], r.thrustPoint[1],
                 r.thrustPoint[2], r.tailComponents,
                 r.components > 0 ? r.components - 1 - r.tailComponents : 0, r.totalForce[0], r.totalForce[1],
                 r.totalForce[2], r.totalMoment[0], r.totalMoment[1], r.totalMoment[2]);
}

// The figures of one report line, summed over the frames since the previous
// line.
struct LineMeans {
    double mainRotorSpeed = 0; // rev/min
    double tailRotorSpeed = 0; // rev/min
    double thrust = 0;         // N
    double tailSideForce = 0;  // N
    int frames = 0;

    void Add(const Plugin& plugin, const FrameResult& r) {
        mainRotorSpeed += plugin.getParam(8);
        tailRotorSpeed += plugin.getParam(108);
        thrust += r.thrust[1];
        tailSideForce += r.tailSideForce;
        ++frames;
    }
};

// Flies the captive hover frame by frame and prints the report's lines.
class Flight {
public:
    Flight(const Plugin& plugin, double dt, double mass) : plugin(plugin), dt(dt), mass(mass) {}

    // Runs `frames` frames, adding each to the current line's means.
    void Fly(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            last = Frame(plugin, dt, mass, drawArgs, kDrawCount);
            time += dt;
            sums.Add(plugin, last);
        }
    }

    // Prints one line: the collective as it reads now, the other figures as
    // means over the frames since the previous line. Returns the mean
    // main-rotor thrust, N.
    double PrintLine() {
        const double n = sums.frames > 0 ? sums.frames : 1;
        const double thrust = sums.thrust / n;
        std::fprintf(report, "%6.2f  %10.3f  %10.1f  %10.1f  %10.0f  %14.0f\n", time, plugin.getParam(9),
                     sums.mainRotorSpeed / n, sums.tailRotorSpeed / n, thrust, sums.tailSideForce / n);
        sums = LineMeans();
        return thrust;
    }

    // What the host received in the last frame.
    const FrameResult& Last() const { return last; }

private:
    static constexpr std::size_t kDrawCount = 1000;
    const Plugin& plugin;
    const double dt;
    const double mass;
    EdDrawArgument drawArgs[kDrawCount] = {};
    double time = 0.0;
    FrameResult last;
    LineMeans sums;
};

// Says when the plug-in's target feed could not listen: the feed's status,
// as the plug-in left it in the cockpit library (the one it is bound to,
// already loaded), is then neither waiting for a client nor connected.
void PrintTargetFeedProblem() {
    void* const cockpit = SharedLibrary::Open(SharedLibrary::HostFileName("CockpitBase"));
    using HandleFn = void* (*)(const char*);
    using ToStringFn = bool (*)(void*, char*, unsigned);
    const auto getHandle =
        reinterpret_cast<HandleFn>(SharedLibrary::Symbol(cockpit, "ed_cockpit_get_parameter_handle"));
    const auto toString =
        reinterpret_cast<ToStringFn>(SharedLibrary::Symbol(cockpit, "ed_cockpit_parameter_value_to_string"));
    char status[64] = {};
    if (getHandle != nullptr && toString != nullptr) {
        toString(getHandle("ASN128_SERVER_STATUS"), status, sizeof(status));
    }
    if (cockpit != nullptr) {
        SharedLibrary::Close(cockpit);
    }
    if (std::strcmp(status, "ACCEPTING") == 0 || std::strcmp(status, "CONNECTED") == 0) {
        return;
    }
    if (std::strcmp(status, "BIND FAIL") == 0) {
        std::fprintf(report,
                     "target feed: cannot listen on TCP port %d, another program holds it; the door gunners "
                     "get no targets\n",
                     kTargetFeedPort);
    } else {
        std::fprintf(report,
                     "target feed: cannot listen on TCP port %d (%s); the door gunners get no targets\n",
                     kTargetFeedPort, status[0] != '\0' ? status : "no status");
    }
}

// The options, each with its default and the values it takes.
void PrintHelp(const std::string& defaultPlugin) {
    std::fprintf(report,
                 "\nFlies the default scenario: a collective sweep in a captive hover out of ground effect.\n"
                 "\noptions:\n"
                 "  --plugin PATH      the flight-model plug-in to load (default: %s)\n"
                 "  --dt SECONDS       frame time, above 0 and at most 0.1 s (default: 0.01)\n"
                 "  --mass KG          aircraft mass, a finite number above 0 kg (default: 7000)\n"
                 "  --plugin-log FILE  where the plug-in's own console lines go (default: discarded)\n"
                 "  --help             print this and exit\n",
                 defaultPlugin.c_str());
}

// Reads a whole number text: nothing before it, nothing after it, not
// empty. NaN and the range are left to the caller's check.
bool ParseNumber(const char* text, double& value) {
    if (std::isspace(static_cast<unsigned char>(*text))) {
        return false;
    }
    char* end = nullptr;
    const double parsed = std::strtod(text, &end);
    if (end == text || *end != '\0') {
        return false;
    }
    value = parsed;
    return true;
}

// The axis command value that sets the collective c (0 down .. 1 up).
float CollectiveCommand(double collective) {
    return static_cast<float>(1.0 - 2.0 * collective);
}

} // namespace

int main(int argc, char** argv) {
    report = stdout;
    const char* pluginLog = kNullDevice;
    const std::string programDirectory = ProgramDirectory();
    std::string pluginPath = programDirectory + kPathSeparator + kPluginFileName;
    double dt = 0.01;
    double mass = 7000.0;
    const char* usage = "usage: %s [--plugin PATH] [--dt SECONDS] [--mass KG] [--plugin-log FILE]\n";
    const std::string defaultPlugin = pluginPath;
    for (int i = 1; i < argc; ++i) {
        const char* const option = argv[i];
        const auto is = [option](const char* name) { return std::strcmp(option, name) == 0; };
        if (is("--help")) {
            std::fprintf(report, usage, argv[0]);
            PrintHelp(defaultPlugin);
            return 0;
        }
        if (!is("--plugin") && !is("--plugin-log") && !is("--dt") && !is("--mass")) {
            std::fprintf(stderr, "tarvok_host: unknown option \"%s\"\n", option);
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "tarvok_host: %s needs a value\n", option);
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        const char* const value = argv[++i];
        if (is("--plugin")) {
            pluginPath = value;
        } else if (is("--plugin-log")) {
            pluginLog = value;
        } else if (is("--dt")) {
            if (!ParseNumber(value, dt) || !(dt > 0.0 && dt <= 0.1)) {
                std::fprintf(
                    stderr, "tarvok_host: --dt must be a number of seconds in (0, 0.1], not \"%s\"\n", value);
                return 2;
            }
        } else if (!ParseNumber(value, mass) || !(mass > 0.0 && std::isfinite(mass))) {
            std::fprintf(stderr,
                         "tarvok_host: --mass must be a finite number of kilograms above 0, not \"%s\"\n",
                         value);
            return 2;
        }
    }

    // The report keeps the terminal; the process's standard output, which the
    // plug-in writes to, goes to the plug-in log from here on.
    std::fflush(stdout);
    const int reportFd = DuplicateStandardOutput();
    FILE* const reportStream = reportFd >= 0 ? StreamFromDescriptor(reportFd) : nullptr;
    if (reportStream == nullptr || std::freopen(pluginLog, "w", stdout) == nullptr) {
        std::fprintf(stderr, "tarvok_host: cannot send the plug-in's output to %s\n", pluginLog);
        return 1;
    }
    report = reportStream;

#ifdef _WIN32
    // A Windows host has its user-interface library loaded before any
    // plug-in; the plug-in finds it among the loaded modules. (On Linux the
    // plug-in's own link brings the stand-in in.)
    const std::string uiLibrary = programDirectory + kPathSeparator + "ImGui.dll";
    if (SharedLibrary::Open(uiLibrary) == nullptr) {
        std::fprintf(stderr, "tarvok_host: cannot load %s: %s\n", uiLibrary.c_str(),
                     SharedLibrary::Error().c_str());
        return 1;
    }
#endif

    Plugin plugin;
    plugin.library = SharedLibrary::Open(pluginPath);
    if (plugin.library == nullptr) {
        std::fprintf(stderr, "tarvok_host: cannot load %s: %s\n", pluginPath.c_str(),
                     SharedLibrary::Error().c_str());
        return 1;
    }
    if (!ResolveAll(plugin)) {
        SharedLibrary::Close(plugin.library);
        return 1;
    }
    std::fprintf(report, "loaded %s\n", pluginPath.c_str());

    // The data install path of the aircraft, as the simulator hands it over.
    plugin.setInstallPath(programDirectory.c_str());
    plugin.configure("");
    plugin.missionStart();
    PrintTargetFeedProblem();

    const double weight = mass * kGravity;
    std::fprintf(report,
                 "captive hover out of ground effect: ISA sea level (%.2f K, %.3f kg/m3), %.0f m above the "
                 "surface, at rest, level\n",
                 kTemperature, kDensity, kHeightAboveGround);
    std::fprintf(report, "mass %.0f kg, weight %.0f N; frames of %.4f s\n", mass, weight, dt);
    std::fprintf(report, "figures are means over the frames since the previous line\n");
    std::fprintf(report, "\n  time  collective  main rotor  tail rotor  main-rotor      tail-rotor\n");
    std::fprintf(report, "   (s)    (0 to 1)   (rev/min)   (rev/min)  thrust (N)  side force (N)\n");

    const long roundedFrames = std::lround(1.0 / dt);
    const int framesPerSecond = roundedFrames > 0 ? static_cast<int>(roundedFrames) : 1;
    Flight flight(plugin, dt, mass);

    // The fuel load, handed over before the starts fill the main tanks from
    // it: without fuel the engines of the hot start would run down.
    plugin.setInternalFuel(kInternalFuel);

    // Cold start: the rotors stand still and lift nothing. The first frame
    // after configure only initialises the model.
    plugin.coldStart();
    const double firstCollective = 0.30;
    plugin.setCommand(2087, CollectiveCommand(firstCollective));
    std::fprintf(report, "-- cold start, rotors at rest\n");
    flight.Fly(framesPerSecond / 2);
    flight.PrintLine();

    // Hot start: the rotors run at their nominal speed; the thrust builds up
    // as the rotor's inputs and inflow settle. A line every quarter second.
    plugin.hotStart();
    plugin.setCommand(2087, CollectiveCommand(firstCollective));
    std::fprintf(report,
                 "-- hot start, rotors at nominal speed; the thrust builds up as the inflow settles\n");
    int flown = 0;
    for (int quarter = 1; quarter <= 8; ++quarter) {
        const int due = quarter * 2 * framesPerSecond / 8;
        flight.Fly(due - flown);
        flown = due;
        flight.PrintLine();
    }
    PrintReceived(flight.Last());

    // The sweep: the collective in steps, each held for a few seconds; the
    // mean thrust over each step's last second is the settled one.
    const double stepSize = 0.05;
    const int steps = 11;
    const int secondsPerStep = 3;
    std::fprintf(report, "-- collective sweep: up %.2f every %d s\n", stepSize, secondsPerStep);
    std::vector<double> sweptCollective;
    std::vector<double> settledThrust;
    for (int step = 0; step < steps; ++step) {
        const double collective = firstCollective + stepSize * step;
        plugin.setCommand(2087, CollectiveCommand(collective));
        double thrust = 0.0;
        for (int second = 1; second <= secondsPerStep; ++second) {
            flight.Fly(framesPerSecond);
            thrust = flight.PrintLine();
        }
        sweptCollective.push_back(plugin.getParam(9));
        settledThrust.push_back(thrust);
    }

    PrintReceived(flight.Last());

    // Where the settled thrust crosses the weight, between two steps.
    bool found = false;
    for (std::size_t i = 1; i < settledThrust.size() && !found; ++i) {
        const double t0 = settledThrust[i - 1] - weight;
        const double t1 = settledThrust[i] - weight;
        if (t0 <= 0.0 && t1 >= 0.0 && t1 != t0) {
            const double hover =
                sweptCollective[i - 1] + (sweptCollective[i] - sweptCollective[i - 1]) * (-t0) / (t1 - t0);
            std::fprintf(
                report,
                "\nhover collective: %.3f (main-rotor thrust balances the weight of %.0f kg, %.0f N)\n",
                hover, mass, weight);
            found = true;
        }
    }
    if (!found) {
        const auto range = std::minmax_element(settledThrust.begin(), settledThrust.end());
        std::fprintf(
            report,
            "\nhover collective: not within %.2f..%.2f (settled main-rotor thrust %.0f..%.0f N, weight "
            "%.0f N)\n",
            sweptCollective.front(), sweptCollective.back(), *range.first, *range.second, weight);
    }

    plugin.release();
    if (!SharedLibrary::Close(plugin.library)) {
        std::fprintf(stderr, "tarvok_host: unloading failed: %s\n", SharedLibrary::Error().c_str());
        return 1;
    }
    std::fprintf(report, "released and unloaded\n");
    return 0;
}
