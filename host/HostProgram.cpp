// The stand-in host program: loads the flight-model plug-in by path as the
// simulator does, hands it the install path, configures and starts it, feeds
// atmosphere, state, mass, surface and gear every frame at a fixed step, runs
// the frame, collects what the plug-in reports and prints it.
//
// Usage: tarvok_host [--plugin PATH] [--frames N] [--dt SECONDS] [--hot]
//   --plugin  the plug-in to load (default: Tarvok.so beside this program)
//   --frames  number of frames to run (default 500)
//   --dt      frame time in seconds (default 0.01)
//   --hot     hot start instead of a cold start

#include "core/plugin/Exports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// The plug-in's functions, resolved by name.
struct Plugin {
    // Opened with dlopen in main and closed only after release() has run, because every pointer
    // below points into this library and is invalid once it is unloaded.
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
    decltype(&ed_fm_get_param) getParam = nullptr;
    decltype(&ed_fm_set_draw_args) setDrawArgs = nullptr;
};

// The cast turns dlsym's void* into the function pointer type of the field passed, so the field's
// declared type decides the call signature used later.
template <typename F> bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (out == nullptr) {
        std::fprintf(stderr, "tarvok_host: the plug-in does not export %s\n", name);
        return false;
    }
    return true;
}

bool ResolveAll(Plugin& p) {
    // &= does not stop at the first failure, so every missing export is looked up and reported in
    // one run rather than one per attempt.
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
    ok &= Resolve(p.library, "ed_fm_get_param", p.getParam);
    ok &= Resolve(p.library, "ed_fm_set_draw_args", p.setDrawArgs);
    return ok;
}

// Directory of this program, to find the plug-in beside it.
std::string ProgramDirectory() {
    char path[4096];
    // readlink writes no terminator and returns -1 on failure, hence the one byte kept back and
    // the check that n is positive. For "/opt/sim/tarvok_host" this yields "/opt/sim", and a path
    // without a slash yields ".".
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) {
        return ".";
    }
    path[n] = '\0';
    std::string s(path);
    const std::size_t slash = s.rfind('/');
    return slash == std::string::npos ? "." : s.substr(0, slash);
}

// Reads a cockpit parameter as a number through the host's cockpit library
// (the plug-in's load-time dependency, already in the process).
double CockpitNumber(const char* name) {
    // RTLD_NOLOAD hands back a handle only if the library is already loaded and never loads it, so
    // a missing cockpit library reads as 0.0. The dlclose below only drops the reference this
    // dlopen took.
    void* cockpit = dlopen("libCockpitBase.so", RTLD_NOW | RTLD_NOLOAD);
    if (cockpit == nullptr) {
        return 0.0;
    }
    using HandleFn = void* (*)(const char*);
    using ToNumberFn = bool (*)(void*, double*, bool);
    auto handleFn = reinterpret_cast<HandleFn>(dlsym(cockpit, "ed_cockpit_get_parameter_handle"));
    auto toNumberFn = reinterpret_cast<ToNumberFn>(dlsym(cockpit, "ed_cockpit_parameter_value_to_number"));
    double value = 0.0;
    if (handleFn != nullptr && toNumberFn != nullptr) {
        // The handle is created on first use of the name, and a parameter without a number leaves
        // value at 0.0.
        toNumberFn(handleFn(name), &value, false);
    }
    dlclose(cockpit);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    std::string pluginPath = ProgramDirectory() + "/Tarvok.so";
    int frames = 500;
    double dt = 0.01;
    bool hot = false;
    // A flag that needs a value but comes last fails its own test and reaches the usage error, so
    // "--frames" alone exits with 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plugin") == 0 && i + 1 < argc) {
            pluginPath = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--dt") == 0 && i + 1 < argc) {
            dt = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--hot") == 0) {
            hot = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: %s [--plugin PATH] [--frames N] [--dt SECONDS] [--hot]\n", argv[0]);
            return 0;
        } else {
            std::fprintf(stderr, "usage: %s [--plugin PATH] [--frames N] [--dt SECONDS] [--hot]\n", argv[0]);
            return 2;
        }
    }
    // atoi and atof give 0 for non-numeric text, so "--dt abc" is rejected here while "--frames
    // abc" runs no frames. The negated comparison also rejects a NaN step.
    if (frames < 0 || !(dt > 0.0)) {
        std::fprintf(stderr, "tarvok_host: frames must be >= 0 and dt > 0\n");
        return 2;
    }

    Plugin plugin;
    // RTLD_NOW binds all of the plug-in's references at load, so an unresolved symbol fails here
    // with dlerror's message instead of at its first call. RTLD_LOCAL keeps its symbols out of the
    // global namespace used to resolve later libraries.
    plugin.library = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugin.library == nullptr) {
        std::fprintf(stderr, "tarvok_host: cannot load %s: %s\n", pluginPath.c_str(), dlerror());
        return 1;
    }
    if (!ResolveAll(plugin)) {
        dlclose(plugin.library);
        return 1;
    }
    std::printf("loaded %s\n", pluginPath.c_str());

    // The data install path of the aircraft, as the simulator hands it over.
    plugin.setInstallPath(ProgramDirectory().c_str());
    plugin.configure("");
    if (hot) {
        plugin.hotStart();
    } else {
        plugin.coldStart();
    }
    plugin.missionStart();
    std::printf("configured, %s start; %d frames of %.4f s\n", hot ? "hot" : "cold", frames, dt);

    // A fixed scenario: level flight at 20 m/s, 100 m above flat ground, in
    // a standard atmosphere near sea level.
    const double temperature = 287.5; // K
    const double density = 1.213;     // kg/m³
    const double mass = 7000.0;       // kg
    // Kept outside the frame loop so the draw arguments carry over from frame to frame. Its
    // element count, 1000, is what setDrawArgs is told below.
    EdDrawArgument drawArgs[1000] = {};
    // Zero-initialised and passed to all four legs, so every leg reports no load, matching flight
    // 100 m above the ground.
    const EdSuspensionFeedback noGearLoad = {};
    double positionX = 0.0; // world x, metres

    for (int frame = 1; frame <= frames; ++frame) {
        // At 20 m/s and the default step of 0.01 s, x grows 0.2 m per frame, reaching 100 m after
        // 500 frames.
        positionX += 20.0 * dt;
        plugin.setAtmosphere(100.0, temperature, 340.0, density, 100129.0, 0.0, 0.0, 0.0);
        plugin.setCurrentState(0, 0, 0, 20.0, 0, 0, positionX, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        plugin.setBodyAxis(0, 0, 0, 20.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        plugin.setMassState(mass, 0, 0, 0, 7631.899, 50436.427, 54232.718);
        plugin.setSurface(0.0, 0.0, 0, 0.0, 1.0, 0.0);
        for (int leg = 0; leg < 4; ++leg) {
            plugin.suspensionFeedback(leg, &noGearLoad);
        }

        plugin.simulate(dt);

        // Zero-initialised so any output the plug-in leaves unset prints as 0.
        double force[6] = {};
        double moment[3] = {};
        plugin.addLocalForce(&force[0], &force[1], &force[2], &force[3], &force[4], &force[5]);
        plugin.addLocalMoment(&moment[0], &moment[1], &moment[2]);
        int components = 0;
        double c[6];
        // Each call hands back one component into c, which is discarded; only the count is kept.
        // The cap of 1000 ends the loop even if the plug-in keeps answering true.
        while (components < 1000 && plugin.addForceComponent(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5])) {
            ++components;
        }
        double massChange[7] = {};
        // Read once per frame, so at most one mass change is taken each frame, and only its first
        // value is printed.
        const bool massChanged =
            plugin.changeMass(&massChange[0], &massChange[1], &massChange[2], &massChange[3], &massChange[4],
                              &massChange[5], &massChange[6]);
        plugin.setDrawArgs(drawArgs, sizeof(drawArgs) / sizeof(drawArgs[0]));

        // With 250 frames this prints frames 1, 100, 200 and 250. The time printed is frame times
        // dt, e.g. 1.000 s at frame 100 with dt 0.01.
        if (frame == 1 || frame % 100 == 0 || frame == frames) {
            std::printf("frame %5d t=%7.3f s  force (%.1f, %.1f, %.1f) N  moment (%.1f, %.1f, %.1f) N*m  "
                        "components %d  mass change %s %.3f kg\n",
                        frame, frame * dt, force[0], force[1], force[2], moment[0], moment[1], moment[2],
                        components, massChanged ? "yes" : "no", massChange[0]);
            std::printf(
                "            rotor rpm %.1f  tail rpm %.1f  FAT_GAUGE %.2f C  GROUNDSPEED_X %.2f m/s  "
                "WHEEL_BRAKES %.2f\n",
                plugin.getParam(8), plugin.getParam(108), CockpitNumber("FAT_GAUGE"),
                CockpitNumber("GROUNDSPEED_X"), CockpitNumber("WHEEL_BRAKES"));
        }
    }

    // release() runs while the library is still mapped. A non-zero return from dlclose is reported
    // as a failure exit.
    plugin.release();
    if (dlclose(plugin.library) != 0) {
        std::fprintf(stderr, "tarvok_host: unloading failed: %s\n", dlerror());
        return 1;
    }
    std::printf("released and unloaded\n");
    return 0;
}
