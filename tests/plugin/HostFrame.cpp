/*
 * Drives one loaded plug-in through a host frame by calling its exports in the host's order.
 * ConfigureAndStart runs once. Then, for each frame, Feed pushes a HostState through the
 * atmosphere, position, body-axis, mass and surface setters, Simulate advances the model, and
 * Collect reads the total force, the moment and the force components back into a FrameOutput. Run
 * chains Feed, Simulate and Collect for one frame, and AllFinite checks every number a FrameOutput
 * received.
 */
#include "tests/plugin/HostFrame.h"

#include <cmath>

void HostFrame::ConfigureAndStart(bool hot) const {
    TARVOK_EXPORT(plugin, ed_fm_configure)("");
    if (hot) {
        TARVOK_EXPORT(plugin, ed_fm_hot_start)();
    } else {
        TARVOK_EXPORT(plugin, ed_fm_cold_start)();
    }
}

// Lever 0 sends 1.0 (down), lever 0.5 sends 0.0, and lever 1 sends −1.0 (up).
void HostFrame::SetCollective(double lever) const {
    // The host's collective axis runs +1 (down) .. −1 (up).
    TARVOK_EXPORT(plugin, ed_fm_set_command)(2087, static_cast<float>(1.0 - 2.0 * lever));
}

void HostFrame::Feed(const HostState& s) const {
    // The world height comes from worldPosition.y, while the speed of sound and the pressure stay
    // fixed at 340 and 101325 whatever the state holds.
    TARVOK_EXPORT(plugin, ed_fm_set_atmosphere)
    (s.worldPosition.y, s.temperature, 340.0, s.density, 101325.0, 0, 0, 0);
    // Only the world position comes from the state; every other argument is zero except the final
    // 1.
    TARVOK_EXPORT(plugin, ed_fm_set_current_state)
    (0, 0, 0, 0, 0, 0, s.worldPosition.x, s.worldPosition.y, s.worldPosition.z, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    TARVOK_EXPORT(plugin, ed_fm_set_current_state_body_axis)
    (s.acceleration.x, s.acceleration.y, s.acceleration.z, s.velocity.x, s.velocity.y, s.velocity.z, s.wind.x,
     s.wind.y, s.wind.z, 0, 0, 0, s.omega.x, s.omega.y, s.omega.z, s.yaw, s.pitch, s.roll, 0, 0);
    TARVOK_EXPORT(plugin, ed_fm_set_current_mass_state)
    (s.mass, s.centerOfMass.x, s.centerOfMass.y, s.centerOfMass.z, s.inertia.x, s.inertia.y, s.inertia.z);
    // Both height arguments take surfaceHeight.
    TARVOK_EXPORT(plugin, ed_fm_set_surface)(s.surfaceHeight, s.surfaceHeight, 0, 0, 1, 0);
}

void HostFrame::Simulate(double dt) const {
    TARVOK_EXPORT(plugin, ed_fm_simulate)(dt);
}

FrameOutput HostFrame::Collect() const {
    FrameOutput out;
    // The getters write through pointers into out's fields, which start at zero, so a getter that
    // writes nothing leaves zeros in the output.
    TARVOK_EXPORT(plugin, ed_fm_add_local_force)
    (&out.force.x, &out.force.y, &out.force.z, &out.forcePoint.x, &out.forcePoint.y, &out.forcePoint.z);
    TARVOK_EXPORT(plugin, ed_fm_add_local_moment)(&out.moment.x, &out.moment.y, &out.moment.z);
    // Each call of next hands out one component and returns false when the list is done. c is
    // reused, but push_back copies it before the next call overwrites it.
    const auto next = TARVOK_EXPORT(plugin, ed_fm_add_local_force_component);
    Component c;
    // A bound well above any frame's list, so that a plug-in that never
    // answers false fails the test instead of hanging it.
    for (int guard = 0; guard < 100000; ++guard) {
        if (!next(&c.force.x, &c.force.y, &c.force.z, &c.point.x, &c.point.y, &c.point.z)) {
            break;
        }
        out.components.push_back(c);
    }
    return out;
}

FrameOutput HostFrame::Run(const HostState& state, double dt) const {
    Feed(state);
    Simulate(dt);
    return Collect();
}

namespace {
bool Finite(const Triple& t) {
    return std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z);
}
} // namespace

// Returns false at the first non-finite value; with an empty component list, only the totals are
// checked.
bool AllFinite(const FrameOutput& out) {
    if (!Finite(out.force) || !Finite(out.forcePoint) || !Finite(out.moment)) {
        return false;
    }
    for (const Component& c : out.components) {
        if (!Finite(c.force) || !Finite(c.point)) {
            return false;
        }
    }
    return true;
}
