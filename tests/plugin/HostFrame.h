#pragma once

// A host's frame through the loaded plug-in's exports: the setters, the
// frame, then the getters in the host's order (force, moment, components
// until the plug-in answers false). Units and axes are the host's: body axes
// x forward, y up, z right; newtons, newton-metres, metres, seconds.

#include "tests/plugin/PluginLibrary.h"

#include <vector>

struct Triple {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One force component: force (N) and point of application (m), body axes.
struct Component {
    Triple force;
    Triple point;
};

// What the host collects after one frame.
struct FrameOutput {
    Triple force;                      // total force, N
    Triple forcePoint;                 // its point of application, m
    Triple moment;                     // total moment, N·m
    std::vector<Component> components; // in the order handed out
};

// The host state of one frame. The defaults are a hover at rest, 100 m
// above the surface, in still standard air.
struct HostState {
    double temperature = 288.15;                    // K
    double density = 1.225;                         // kg/m³
    Triple worldPosition{0, 100, 0};                // m, world axes (y up)
    double surfaceHeight = 0.0;                     // m, world y of the surface below
    Triple acceleration;                            // m/s², body axes
    Triple velocity;                                // m/s, body axes
    Triple wind;                                    // m/s, body axes
    Triple omega;                                   // rad/s: x roll, y yaw, z pitch rate
    double yaw = 0.0;                               // rad
    double pitch = 0.0;                             // rad
    double roll = 0.0;                              // rad
    double mass = 7000.0;                           // kg
    Triple centerOfMass{0.1, -0.2, 0.05};           // m, body axes
    Triple inertia{7631.899, 50436.427, 54232.718}; // kg·m² about x, y, z
};

// The host-side driver of one loaded plug-in.
class HostFrame {
public:
    explicit HostFrame(const PluginLibrary& plugin) : plugin(plugin) {}

    // ed_fm_configure, then the named start.
    void ConfigureAndStart(bool hot) const;
    // Collective lever 0 (down) .. 1 (up), through the host's axis command.
    void SetCollective(double lever) const;
    // Every state setter with `state`.
    void Feed(const HostState& state) const;
    void Simulate(double dt) const;
    // The getters in the host's order.
    FrameOutput Collect() const;
    // Feeds `state`, runs one frame of `dt` and collects.
    FrameOutput Run(const HostState& state, double dt = 0.01) const;

private:
    const PluginLibrary& plugin;
};

// True when every number the host received is finite.
bool AllFinite(const FrameOutput& out);
