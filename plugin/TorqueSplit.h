#pragma once

// The torque required (per engine, %) shared between the two engines. Each
// engine is asked for the whole of it; an engine that cannot deliver its
// share hands the excess to the other. Engine 1 is tested first and only one
// of the two corrections ever applies.
struct TorqueDemands {
    double demand1 = 0.0; // engine 1, %
    double demand2 = 0.0; // engine 2, %
};

inline TorqueDemands SplitTorqueDemand(double torqueRequired, double maxTorque1, double maxTorque2) {
    TorqueDemands demands;
    demands.demand1 = torqueRequired;
    demands.demand2 = torqueRequired;
    if (demands.demand1 > maxTorque1) {
        demands.demand2 += demands.demand1 - maxTorque1;
    } else if (demands.demand2 > maxTorque2) {
        demands.demand1 += demands.demand2 - maxTorque2;
    }
    return demands;
}
