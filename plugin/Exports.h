#pragma once

// The 36 functions through which the host drives the flight model: 35 named
// ed_fm_* and ed_on_mission_start. They have C linkage and plain names, so
// the host finds them by name; nothing else of the plug-in is exported.
//
// Units and axes: host body axes (x forward, y up, z right) unless a
// function says world axes; SI units (metres, m/s, radians, kilograms,
// newtons, newton-metres, kelvin). Out-references of the host are double
// pointers that the function writes; a function that has nothing to report
// leaves them as the host passed them.

#include "platform/PluginExport.h"

#include <cstddef>

extern "C" {

// One landing-gear leg as the host reports it to ed_fm_suspension_feedback.
struct EdSuspensionFeedback {
    double actingForce[3];      // force on the leg, body axes, newtons
    double actingForcePoint[3]; // point of application, body axes, metres
    double further[2];          // two further values of the host, not used
};

// One animation argument of the host's array: 8 bytes, of which the plug-in
// writes the first 4 as a float and leaves the other 4 alone.
union EdDrawArgument {
    float f;  // the argument's value
    double d; // fixes the element's size at 8 bytes
};

static_assert(sizeof(EdSuspensionFeedback) == 8 * sizeof(double), "the host's gear record is eight doubles");
static_assert(sizeof(EdDrawArgument) == 8, "the host's animation arguments are 8 bytes each");

// ---- Lifecycle -------------------------------------------------------------

// Stores the install path with "\Cockpit" appended as the model's cockpit
// path. Does nothing without a model or with a null path.
TARVOK_PLUGIN_EXPORT void ed_fm_set_plugin_data_install_path(const char* path);
// Configures the model and its companions; the argument is not used.
TARVOK_PLUGIN_EXPORT void ed_fm_configure(const char* configurationPath);
TARVOK_PLUGIN_EXPORT void ed_fm_cold_start();
TARVOK_PLUGIN_EXPORT void ed_fm_hot_start();
TARVOK_PLUGIN_EXPORT void ed_fm_hot_start_in_air();
TARVOK_PLUGIN_EXPORT void ed_fm_release();
TARVOK_PLUGIN_EXPORT void ed_on_mission_start();

// ---- Frame -----------------------------------------------------------------

// Advances everything by one frame of dt seconds.
TARVOK_PLUGIN_EXPORT void ed_fm_simulate(double dt);

// ---- Host state input ------------------------------------------------------

// Atmosphere at the aircraft: altitude (m), temperature (K), speed of sound
// (m/s), density (kg/m³), pressure (Pa), wind in world axes (m/s).
TARVOK_PLUGIN_EXPORT void ed_fm_set_atmosphere(double altitude, double temperature, double speedOfSound,
                                               double density, double pressure, double windX, double windY,
                                               double windZ);
// World-axis state: acceleration (m/s²), velocity (m/s), position (m),
// angular acceleration (rad/s²), angular velocity (rad/s), orientation as
// four values.
TARVOK_PLUGIN_EXPORT void ed_fm_set_current_state(double ax, double ay, double az, double vx, double vy,
                                                  double vz, double px, double py, double pz,
                                                  double omegaDotX, double omegaDotY, double omegaDotZ,
                                                  double omegaX, double omegaY, double omegaZ,
                                                  double orientation1, double orientation2,
                                                  double orientation3, double orientation4);
// Body-axis state: acceleration, velocity, wind, angular acceleration, angular
// velocity (x roll, y yaw, z pitch rate), then yaw, pitch, roll, angle of
// attack and sideslip in radians.
TARVOK_PLUGIN_EXPORT void ed_fm_set_current_state_body_axis(
    double ax, double ay, double az, double vx, double vy, double vz, double windX, double windY,
    double windZ, double omegaDotX, double omegaDotY, double omegaDotZ, double omegaX, double omegaY,
    double omegaZ, double yaw, double pitch, double roll, double angleOfAttack, double sideslip);
// Mass (kg), centre of mass (m, body axes), moments of inertia (kg·m²).
TARVOK_PLUGIN_EXPORT void ed_fm_set_current_mass_state(double mass, double centerOfMassX,
                                                       double centerOfMassY, double centerOfMassZ,
                                                       double momentOfInertiaX, double momentOfInertiaY,
                                                       double momentOfInertiaZ);
// Height of the surface below the aircraft (m, world y); the further
// arguments are not used.
TARVOK_PLUGIN_EXPORT void ed_fm_set_surface(double surfaceHeight, double surfaceHeightWithObjects,
                                            unsigned surfaceType, double normalX, double normalY,
                                            double normalZ);
// Force on landing-gear leg `index` (0..3); other indices are ignored.
TARVOK_PLUGIN_EXPORT void ed_fm_suspension_feedback(int index, const EdSuspensionFeedback* feedback);

// ---- Forces, mass, fuel and damage -----------------------------------------

// Total force (N) and its point of application (m), body axes.
TARVOK_PLUGIN_EXPORT void ed_fm_add_local_force(double* x, double* y, double* z, double* pointX,
                                                double* pointY, double* pointZ);
// World-axis force: the plug-in has none and writes nothing.
TARVOK_PLUGIN_EXPORT void ed_fm_add_global_force(double* x, double* y, double* z, double* pointX,
                                                 double* pointY, double* pointZ);
// Total moment (N·m), body axes.
TARVOK_PLUGIN_EXPORT void ed_fm_add_local_moment(double* x, double* y, double* z);
// Next force component (N) and its point (m), body axes; false when no
// component is left.
TARVOK_PLUGIN_EXPORT bool ed_fm_add_local_force_component(double* x, double* y, double* z, double* pointX,
                                                          double* pointY, double* pointZ);
// Pending mass change (kg), centre-of-mass shift (m) and inertia (kg·m²);
// false and nothing written when there is none.
TARVOK_PLUGIN_EXPORT bool ed_fm_change_mass(double* deltaMass, double* deltaPosX, double* deltaPosY,
                                            double* deltaPosZ, double* deltaInertiaX, double* deltaInertiaY,
                                            double* deltaInertiaZ);
TARVOK_PLUGIN_EXPORT void ed_fm_set_internal_fuel(double amount);
TARVOK_PLUGIN_EXPORT double ed_fm_get_internal_fuel();
TARVOK_PLUGIN_EXPORT void ed_fm_set_external_fuel(int station, double amount);
TARVOK_PLUGIN_EXPORT double ed_fm_get_external_fuel();
TARVOK_PLUGIN_EXPORT void ed_fm_refueling_add_fuel(double amount);
TARVOK_PLUGIN_EXPORT void ed_fm_unlimited_fuel(bool enabled);
// Damage cell `cell` now has integrity `integrity` (0..1).
TARVOK_PLUGIN_EXPORT void ed_fm_on_damage(int cell, double integrity);
TARVOK_PLUGIN_EXPORT void ed_fm_repair();
TARVOK_PLUGIN_EXPORT bool ed_fm_need_to_be_repaired();
TARVOK_PLUGIN_EXPORT void ed_fm_set_immortal(bool immortal);
TARVOK_PLUGIN_EXPORT bool ed_fm_enable_debug_info();
TARVOK_PLUGIN_EXPORT double ed_fm_get_shake_amplitude();
// Trim request of the host: not supported, returns false and writes nothing.
TARVOK_PLUGIN_EXPORT bool ed_fm_make_balance(double* ax, double* ay, double* az, double* vx, double* vy,
                                             double* vz, double* omegaDotX, double* omegaDotY,
                                             double* omegaDotZ, double* omegaX, double* omegaY,
                                             double* omegaZ, double* yaw, double* pitch, double* roll);
// Simulation events: there are none; returns false and writes nothing.
TARVOK_PLUGIN_EXPORT bool ed_fm_pop_simulation_event(void* event);

// ---- Commands and outputs --------------------------------------------------

// Numbered command with its value; unknown numbers are ignored.
TARVOK_PLUGIN_EXPORT void ed_fm_set_command(int command, float value);
// Value of the host's parameter `index`; 0.0 for indices not answered.
TARVOK_PLUGIN_EXPORT double ed_fm_get_param(unsigned index);
// Writes the plug-in's animation arguments into the host's array of `size`
// elements; nothing beyond the array is written.
TARVOK_PLUGIN_EXPORT void ed_fm_set_draw_args(EdDrawArgument* array, std::size_t size);

} // extern "C"
