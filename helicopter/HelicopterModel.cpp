#include "helicopter/HelicopterModel.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "rotor/AirfoilTable.h"

#include <algorithm>
#include <cmath>

namespace {

// An airfoil table holding a copy of one of the aircraft's polars.
Velmar::AirfoilTable MakeAirfoilTable(const AirfoilData& data) {
    Velmar::AirfoilTable table;
    table.alpha = data.alpha;
    table.cl = data.cl;
    table.cd = data.cd;
    return table;
}

// m moved toward zero by g (g ≥ 0) without passing it.
double ReduceTowardZero(double m, double g) {
    if (m > 0.0) {
        const double reduced = m - g;
        return reduced < 0.0 ? 0.0 : reduced;
    }
    if (m < 0.0) {
        const double reduced = m + g;
        return reduced > 0.0 ? 0.0 : reduced;
    }
    return m;
}

} // namespace

HelicopterModel* HelicopterModel::GetInstance() {
    static HelicopterModel* instance = new HelicopterModel();
    return instance;
}

HelicopterModel::HelicopterModel() = default;

void HelicopterModel::Configure() {
    damageCells.assign(kDamageCellCount, 1.0f);

    flightState = FlightState::GetInstance();
    initialized = false;
    pitchInput = 0.0f;
    rollInput = 0.0f;
    collectiveInput = 0.0f;
    pedalInput = 0.0f;

    ConfigureMainRotor();
    ConfigureTailRotor();

    ConfigureStabilatorHalf(rightStabilator, false);
    ConfigureStabilatorHalf(leftStabilator, true);
    rightStabilator.SetAirfoil(MakeAirfoilTable(stabilatorAirfoil));
    leftStabilator.SetAirfoil(MakeAirfoilTable(stabilatorAirfoil));

    rotorSpeedClampTimer = 0.0f;
    mainRotorIntegrityFactor = 1.0;
    tailRotorIntegrityFactor = 1.0;
}

void HelicopterModel::ConfigureMainRotor() {
    mainRotor.hubPosition = Vec3(0.413, 1.032, 0.0);
    mainRotor.shaftTiltZ = 3.0f;
    mainRotor.radius = FeetToMetres(26.83);
    mainRotor.rootChord = FeetToMetres(1.73);
    mainRotor.tipChord = FeetToMetres(1.73);
    mainRotor.collectiveForceModifier = 0.8f;
    mainRotor.cyclicForceModifier = 0.1f;
    mainRotor.liftModifier = 0.803f;
    mainRotor.bladeMass = 50000.0f;
    mainRotor.nominalRpm = 258.0;
    mainRotor.inflowModifierX = 0.7f;
    mainRotor.inflowModifierZ = 0.7f;
    mainRotor.rotorInertiaCoefficientInc = 0.003f;
    mainRotor.rotorInertiaCoefficientDec = 0.02f;
    mainRotor.etlInflowModifier = 6.9f;

    mainRotor.Initialize();

    const std::vector<Velmar::RotorBlade*> blades = mainRotor.GetBlades();
    for (Velmar::RotorBlade* blade : blades) {
        blade->SetAirfoil(MakeAirfoilTable(mainRotorAirfoil));
    }
}

void HelicopterModel::ConfigureTailRotor() {
    tailRotor.hubPosition = Vec3(-9.624, 1.075, 0.521);
    tailRotor.shaftTiltX = -70.0f;
    tailRotor.radius = FeetToMetres(5.5);
    tailRotor.rootChord = FeetToMetres(0.81);
    tailRotor.tipChord = FeetToMetres(0.81);
    tailRotor.bladeDihedral = RadToDeg(0.01309);
    tailRotor.bladeMass = 10000.0f;
    tailRotor.nominalRpm = 3319.0;
    tailRotor.liftModifier = 0.5f;
    tailRotor.driven = true;

    // The tail blades keep the built-in polar of their airfoil table.
    tailRotor.Initialize();
}

void HelicopterModel::ApplyStabilatorGeometry(Velmar::Wing& half, bool left) {
    if (left) {
        half.leftSide = true;
    }
    half.rootChord = stabRootChord;
    half.tipChord = stabTipChord;
    half.rootPosition = Vec3(stabPosX, stabPosY, stabPosZ);
    half.SetLength(stabLength);
}

void HelicopterModel::ConfigureStabilatorHalf(Velmar::Wing& half, bool left) {
    ApplyStabilatorGeometry(half, left);
    half.CreateSegments();
}

void HelicopterModel::SetControlInputs(double collective, double roll, double pitch, double pedal) {
    collectiveInput = static_cast<float>(collective);
    rollInput = static_cast<float>(roll);
    pitchInput = static_cast<float>(pitch);
    pedalInput = static_cast<float>(pedal);
}

void HelicopterModel::ClearForces() {
    forceComponentCount = 0;
    forceComponents.clear();
    totalForce = Vec3(0.0, 0.0, 0.0);
    totalMoment = Vec3(0.0, 0.0, 0.0);
}

void HelicopterModel::AppendComponent(const Vec3& force, const Vec3& point) {
    Velmar::ForcePoint entry;
    entry.force = force;
    entry.point = point;
    forceComponents.push_back(entry);
    forceComponentCount += 1;
}

double HelicopterModel::CellHealth(int cell) const {
    const double health = static_cast<double>(damageCells[static_cast<size_t>(cell)]);
    if (!std::isfinite(health)) {
        return 1.0;
    }
    return Clamp(health, 0.0, 1.0);
}

void HelicopterModel::UpdateIntegrityFactors() {
    // Inner sections weigh 0.75, centre sections 0.25 and outer sections 0.05
    // each, subtracted inner first, blade 1 to blade 4.
    static constexpr double kSectionWeights[3] = {0.75, 0.25, 0.05};
    double factor = 1.0;
    for (int section = 0; section < 3; ++section) {
        for (int blade = 0; blade < 4; ++blade) {
            const int cell = kFirstMainBladeCell + blade * 3 + section;
            factor = factor - (1.0 - CellHealth(cell)) * kSectionWeights[section];
        }
    }
    if (factor < 0.0) {
        factor = 0.0;
    }
    mainRotorIntegrityFactor = factor;
    tailRotorIntegrityFactor = CellHealth(kTailRotorCell);
}

void HelicopterModel::PrepareStabilatorHalf(Velmar::Wing& half, bool left, const Vec3& downwash) {
    ApplyStabilatorGeometry(half, left);
    half.SetDownwash(downwash);
    half.liftModifier = stabilatorLiftModifier;
    half.dragModifier = stabilatorLiftModifier;
}

void HelicopterModel::Simulate(float dt) {
    // Nothing to compute before the first Configure: no flight state, no
    // damage cells, no blades.
    if (flightState == nullptr || damageCells.size() < static_cast<size_t>(kDamageCellCount)) {
        return;
    }

    // The first frame after Configure only initialises the fuselage, with its
    // force multiplier back at the aircraft's 16,400 lb.
    if (!initialized) {
        fuselage.forceScale = Fuselage::kDefaultForceScale;
        fuselage.Init();
        initialized = true;
        return;
    }

    // A frame time that is no number would be stored by the rotors and carried
    // into every later frame's input smoothing and rotor speed; such a frame
    // computes nothing and hands the host nothing.
    if (!std::isfinite(dt)) {
        return;
    }

    // Start-up clamp: while armed, an overspeeding main rotor is held at its
    // nominal speed, and the tail rotor with it. The timer only counts frames
    // in which the clamp acts.
    if (rotorSpeedClampTimer < rotorSpeedClampTime && mainRotor.rpm > mainRotor.nominalRpm) {
        mainRotor.rpm = mainRotor.nominalRpm;
        tailRotor.rpm = tailRotor.nominalRpm;
        rotorSpeedClampTimer += dt;
    }

    UpdateIntegrityFactors();

    mainRotor.SetInputs(collectiveInput, rollInput, pitchInput);
    mainRotor.UpdateRotorSpeed();
    tailRotor.SetInputs(collectiveInput, rollInput, pitchInput, pedalInput);
    tailRotor.UpdateRotorSpeed();
    // The main rotor reaches the host through its thrust vector and moments,
    // not through its force points.
    mainRotor.SimulateStep(dt);
    tailRotor.SimulateStep(dt);
    const std::vector<Velmar::ForcePoint>& tailPoints = tailRotor.forcePoints;

    AppendComponent(mainRotorIntegrityFactor * mainRotor.thrustVector, mainRotor.hubPosition);

    // Roll and pitch moments of the main rotor, pulled toward zero by the load
    // on the two main gear legs. Legs pulled downward carry no load: a
    // negative sum would push the moments away from zero.
    const double gearLoad =
        std::max(10.0 * (flightState->gear[1].actingForce.y + flightState->gear[2].actingForce.y), 0.0);
    totalMoment.x = ReduceTowardZero(0.2 * mainRotor.totalMomentX, gearLoad);
    totalMoment.z = ReduceTowardZero(0.2 * mainRotor.totalMomentZ, gearLoad);

    for (const Velmar::ForcePoint& entry : tailPoints) {
        AppendComponent(tailRotorIntegrityFactor * entry.force, entry.point);
    }

    // Main-rotor downwash on the stabilator along body y: −30 m/s at full
    // collective and 100 % rotor speed, none at zero collective. Computed in
    // double from the single-precision input and rotor speed.
    const double downwashY = static_cast<double>(collectiveInput) * -30.0 *
                             static_cast<double>(mainRotor.rotorSpeedPercent) / 100.0;
    const Vec3 downwash(0.0, downwashY, 0.0);
    PrepareStabilatorHalf(rightStabilator, false, downwash);
    PrepareStabilatorHalf(leftStabilator, true, downwash);
    rightStabilator.ClearForcePoints();
    leftStabilator.ClearForcePoints();
    rightStabilator.CalculatePoints(true);
    leftStabilator.CalculatePoints(true);
    const std::vector<Velmar::ForcePoint>& rightPoints = rightStabilator.forcePoints;
    const std::vector<Velmar::ForcePoint>& leftPoints = leftStabilator.forcePoints;
    for (const Velmar::ForcePoint& entry : rightPoints) {
        AppendComponent(entry.force, entry.point);
    }
    for (const Velmar::ForcePoint& entry : leftPoints) {
        AppendComponent(entry.force, entry.point);
    }

    fuselage.Simulate();
    totalForce = totalForce + fuselage.force;
    totalMoment = totalMoment + fuselage.moment;
}
