// One host frame through the built plug-in, loaded by path as the host loads
// it: the frame itself (ed_fm_simulate) in a steady hover, the host's
// collection of force, moment and force components after it, and the whole
// host frame (state setters, frame, collection).

#include "AllocationCounter.h"
#include "plugin/Exports.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// The plug-in beside this program (every target lands in one folder).
std::string PluginPath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) {
        return "Tarvok.so";
    }
    std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "Tarvok.so";
}

#define PLUGIN_FUNCTION(member, name) decltype(&::name) member = Resolve<decltype(&::name)>(#name)

// The exports a host frame uses, loaded once per process and configured,
// fuelled, hot-started and flown into a steady hover.
struct Plugin {
    void* handle = dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_LOCAL);

    template <typename F> F Resolve(const char* name) const {
        return handle != nullptr ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
    }

    PLUGIN_FUNCTION(configure, ed_fm_configure);
    PLUGIN_FUNCTION(hotStart, ed_fm_hot_start);
    PLUGIN_FUNCTION(setInternalFuel, ed_fm_set_internal_fuel);
    PLUGIN_FUNCTION(setCommand, ed_fm_set_command);
    PLUGIN_FUNCTION(setAtmosphere, ed_fm_set_atmosphere);
    PLUGIN_FUNCTION(setWorldState, ed_fm_set_current_state);
    PLUGIN_FUNCTION(setBodyState, ed_fm_set_current_state_body_axis);
    PLUGIN_FUNCTION(setMassState, ed_fm_set_current_mass_state);
    PLUGIN_FUNCTION(setSurface, ed_fm_set_surface);
    PLUGIN_FUNCTION(simulate, ed_fm_simulate);
    PLUGIN_FUNCTION(localForce, ed_fm_add_local_force);
    PLUGIN_FUNCTION(localMoment, ed_fm_add_local_moment);
    PLUGIN_FUNCTION(nextForceComponent, ed_fm_add_local_force_component);
    PLUGIN_FUNCTION(setDrawArgs, ed_fm_set_draw_args);

    bool Ready() const { return handle != nullptr && simulate != nullptr && setInternalFuel != nullptr; }

    // A hover 100 m above the surface in still standard air.
    void FeedHover() const {
        setAtmosphere(100.0, 288.15, 340.0, 1.225, 101325.0, 0, 0, 0);
        setWorldState(0, 0, 0, 0, 0, 0, 0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
        setBodyState(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        setMassState(7000.0, 0.1, -0.2, 0.05, 7631.899, 50436.427, 54232.718);
        setSurface(0.0, 0.0, 0, 0, 1, 0);
    }

    // Force, moment and every component, as the host collects them.
    int Collect() const {
        double v[6];
        localForce(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        benchmark::DoNotOptimize(v);
        localMoment(&v[0], &v[1], &v[2]);
        benchmark::DoNotOptimize(v);
        int count = 0;
        while (nextForceComponent(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5])) {
            benchmark::DoNotOptimize(v);
            ++count;
        }
        return count;
    }

    Plugin() {
        if (!Ready()) {
            return;
        }
        configure("");
        setInternalFuel(1000.0); // fuel for both main tanks, so the engines keep running
        hotStart();
        setCommand(2087, 1.0f - 2.0f * 0.6f); // collective 0.6 of its travel
        // Ten seconds of 10 ms frames: the rotor's inputs and speed settle.
        for (int frame = 0; frame < 1000; ++frame) {
            FeedHover();
            simulate(0.01);
            Collect();
        }
    }
};

#undef PLUGIN_FUNCTION

const Plugin& LoadedPlugin() {
    static const Plugin plugin;
    return plugin;
}

} // namespace

// ed_fm_simulate alone, the state held at the hover, with no client on the
// target feed. allocs_per_frame: the process's heap allocations during the
// timed frames, per frame.
static void BM_FrameSimulateHover(benchmark::State& state) {
    const Plugin& plugin = LoadedPlugin();
    if (!plugin.Ready()) {
        state.SkipWithError("Tarvok.so not found beside the benchmark");
        return;
    }
    plugin.FeedHover();
    const std::uint64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        plugin.simulate(0.01);
    }
    const std::uint64_t allocations = HeapAllocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameSimulateHover);

// The host's collection after a frame: total force, total moment and the
// force components until none is left. Only the collection is timed; the
// frame that fills the list runs outside the clock.
static void BM_FrameForceCollection(benchmark::State& state) {
    const Plugin& plugin = LoadedPlugin();
    if (!plugin.Ready()) {
        state.SkipWithError("Tarvok.so not found beside the benchmark");
        return;
    }
    plugin.FeedHover();
    int components = 0;
    for (auto _ : state) {
        plugin.simulate(0.01);
        const auto start = std::chrono::steady_clock::now();
        components = plugin.Collect();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["components"] = components;
}
// Each iteration also runs a frame, so the count is fixed: letting the
// library pick it from the short timed part would run frames for minutes.
BENCHMARK(BM_FrameForceCollection)->UseManualTime()->Iterations(2000);

// A whole host frame: the five state setters, the frame and the collection.
static void BM_FrameHostHover(benchmark::State& state) {
    const Plugin& plugin = LoadedPlugin();
    if (!plugin.Ready()) {
        state.SkipWithError("Tarvok.so not found beside the benchmark");
        return;
    }
    const std::uint64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        plugin.FeedHover();
        plugin.simulate(0.01);
        benchmark::DoNotOptimize(plugin.Collect());
    }
    const std::uint64_t allocations = HeapAllocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameHostHover);

// The animation arguments the host reads after a frame, into an array of
// 1000 arguments; allocs_per_call: heap allocations per call.
static void BM_FrameDrawArgs(benchmark::State& state) {
    const Plugin& plugin = LoadedPlugin();
    if (!plugin.Ready() || plugin.setDrawArgs == nullptr) {
        state.SkipWithError("Tarvok.so not found beside the benchmark");
        return;
    }
    static EdDrawArgument arguments[1000] = {};
    const std::uint64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        plugin.setDrawArgs(arguments, 1000);
        benchmark::ClobberMemory();
    }
    const std::uint64_t allocations = HeapAllocationCount() - allocationsBefore;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameDrawArgs);
