#include "helicopter/Fuselage.h"

#include "core/FlightState.h"
#include "core/MathUtil.h"
#include "platform/FilePath.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace {

// Sum letters in the order of `tables`, and variable letters within a sum.
const char kTableSums[] = "XZMYLN";
const char kTableVariables[] = "uwqvpr";
// Sum and variable letters in the order of `terms`, which is also the order
// of the built-in schedule below and of the keys read from the file.
const char kSums[] = "XYZLMN";
const char kVariables[] = "uvwpqr";

const int kBuiltInSpeedCount = 10;
const double kBuiltInSpeeds[kBuiltInSpeedCount] = {0, 20, 30, 40, 60, 80, 100, 120, 140, 150}; // knots

// The built-in derivative schedule, one row per coefficient in the order
// X, Y, Z, L, M, N and within each u, v, w, p, q, r; one column per speed.
// clang-format off
const double kBuiltInSchedule[Fuselage::kCoefficientCount][kBuiltInSpeedCount] = {
    /* Xu */ {-0.0917, -0.0216, -0.016, -0.0152, -0.0272, -0.0344, -0.04, -0.0469, -0.054, -0.0601},
    /* Xv */ {0.0029, 0.0012, -0.0001, 0, -0.0006, 0.0004, -0.0042, -0.0053, -0.0055, -0.005},
    /* Xw */ {0.029, 0.0336, 0.0419, 0.0264, 0.0295, 0.0301, 0.0309, 0.0258, 0.0162, 0.0069},
    /* Xp */ {-0.8595, -0.8016, -0.762, -0.7259, -0.6828, -0.6462, -0.637, -0.6401, -0.6614, -0.6828},
    /* Xq */ {0.2652, 0.5671, 0.5671, 0.6279, 0.6283, 0.6293, 0.5126, 0.4686, 0.4019, 0.4381},
    /* Xr */ {-0.1152, -0.0972, -0.0543, -0.0555, -0.0954, -0.0881, -0.1096, -0.1133, -0.0773, -0.0684},
    /* Yu */ {0.003, 0.0377, 0.0035, 0.0044, 0.0058, 0.006, 0.0094, 0.0113, 0.0137, 0.0154},
    /* Yv */ {-0.145, -0.178, -0.125, -0.0953, -0.102, -0.12, -0.141, -0.163, -0.186, -0.198},
    /* Yw */ {-0.0025, -0.0033, -0.0073, -0.0076, -0.009, -0.0076, -0.0076, -0.0067, -0.0037, -0.0014},
    /* Yp */ {-0.5852, -0.6031, -0.6989, -0.7404, -0.778, -0.7821, -0.6328, -0.6362, -0.4333, -0.4229},
    /* Yq */ {-0.8382, -1.0424, -0.951, -0.8656, -0.7925, -0.7711, -0.7864, -0.8443, -0.9418, -0.9997},
    /* Yr */ {0.3505, 0.4296, 0.4309, 0.4474, 0.4958, 0.5731, 0.5717, 0.6001, 0.6458, 0.6693},
    /* Zu */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* Zv */ {-0.166, -0.0167, -0.014, -0.0121, -0.0148, -0.0188, -0.0243, -0.0337, -0.0457, -0.0562},
    /* Zw */ {-0.298, -0.375, -0.474, -0.572, -0.657, -0.737, -0.792, -0.83, -0.861, -0.853},
    /* Zp */ {-0.0929, -0.2637, -0.3404, -0.3962, -0.6309, -0.9083, -1.2285, -1.5571, -1.907, -2.0896},
    /* Zq */ {0.0881, -0.0913, 0.0019, 0.0403, -0.2002, -0.4512, -0.5717, -0.9049, -1.3773, -1.7056},
    /* Zr */ {1.0942, 1.0028, 0.9418, 0.9053, 0.9876, 1.0698, 1.1796, 1.3228, 1.463, 1.5301},
    /* Lu */ {0.0087, 0.0301, 0.0081, 0.0088, 0.0085, 0.0075, 0.0076, 0.0083, 0.0098, 0.0109},
    /* Lv */ {-0.1017, -0.1161, -0.0973, -0.0577, -0.0564, -0.0621, -0.0656, -0.0713, -0.0784, -0.0823},
    /* Lw */ {-0.001, 0.0045, -0.0001, 0.0002, 0.0036, 0.0071, 0.0136, 0.0198, 0.0287, 0.0341},
    /* Lp */ {-1.9, -1.52, -1.54, -1.56, -1.58, -1.57, -1.53, -1.48, -1.48, -1.42},
    /* Lq */ {-0.937, -1.07, -1, -0.966, -0.946, -0.949, -0.963, -1.02, -1.1, -1.17},
    /* Lr */ {0.21, 0.242, 0.261, 0.265, 0.293, 0.318, 0.34, 0.349, 0.349, 0.35},
    /* Mu */ {0.0196, 0.0052, 0.0213, 0.032, 0.0074, 0.0073, 0.0072, 0.0074, 0.0075, 0.0081},
    /* Mv */ {0.0066, -0.0037, -0.0024, -0.0021, -0.003, -0.0041, -0.0056, -0.0064, -0.0068, -0.0084},
    /* Mw */ {-0.0058, -0.0052, -0.014, -0.0052, 0.0022, 0.0069, 0.0091, 0.0122, 0.0146, 0.0162},
    /* Mp */ {0.197, 0.203, 0.185, 0.18, 0.18, 0.183, 0.191, 0.206, 0.234, 0.244},
    /* Mq */ {-0.499, -0.36, -0.325, -0.35, -0.451, -0.514, -0.558, -0.606, -0.656, -0.702},
    /* Mr */ {0.0063, 0.003, -0.0109, 0.0079, 0.0155, 0.016, 0.0183, 0.0193, 0.0178, 0.0123},
    /* Nu */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* Nv */ {0.0089, 0.0338, 0.0277, 0.0254, 0.0268, 0.0262, 0.0279, 0.0295, 0.0119, 0.0328},
    /* Nw */ {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /* Np */ {-0.1, -0.134, -0.099, -0.0939, -0.0826, -0.0785, -0.0701, -0.0676, -0.0773, -0.0997},
    /* Nq */ {0.087, 0.0923, 0.101, 0.168, 0.115, 0.119, 0.139, 0.184, 0.257, 0.26},
    /* Nr */ {-0.34, -0.477, -0.497, -0.502, -0.561, -0.645, -0.722, -0.806, -0.906, -0.975},
};
// clang-format on

// Names of the six rate limits in the file, in the order X, Y, Z, L, M, N.
const char* const kRateLimitKeys[Fuselage::kSumCount] = {"Cxj", "Cyj", "Czj", "Clj", "Cmj", "Cnj"};

int LetterIndex(const char* letters, char c) {
    for (int i = 0; letters[i] != '\0'; ++i) {
        if (letters[i] == c) {
            return i;
        }
    }
    return -1;
}

// The six variables of the sums, aircraft axes (x forward, y right, z down).
struct Variables {
    double u = 0.0;       // air velocity forward, m/s
    double v = 0.0;       // air velocity right, m/s
    double w = 0.0;       // air velocity down, m/s (positive when sinking through the air)
    double p = 0.0;       // roll rate, rad/s
    double q = 0.0;       // pitch rate, rad/s
    double r = 0.0;       // yaw rate, rad/s
    bool sinking = false; // host air velocity y below zero
};

Variables ReadVariables(const FlightState* state) {
    Variables var;
    if (state == nullptr) {
        return var;
    }
    const Vec3& air = state->airspeedState.velocity;
    const Vec3& omega = state->body.omega;
    var.u = air.x;
    var.v = air.z;
    var.w = -air.y;
    var.p = omega.x;
    var.q = omega.z;
    var.r = -omega.y;
    var.sinking = air.y < 0.0;
    return var;
}

// One sum in the fixed order u, w, q, v, p, r; the products go to `terms` in
// the order u, v, w, p, q, r. While sinking, the Z sum's w term is damped to
// one twentieth.
double FormSum(const double* values, double* terms, char sum, const Variables& var) {
    const double cu = values[Fuselage::TableIndex(sum, 'u')];
    const double cw = values[Fuselage::TableIndex(sum, 'w')];
    const double cq = values[Fuselage::TableIndex(sum, 'q')];
    const double cv = values[Fuselage::TableIndex(sum, 'v')];
    const double cp = values[Fuselage::TableIndex(sum, 'p')];
    const double cr = values[Fuselage::TableIndex(sum, 'r')];

    const double tu = cu * var.u;
    const double tw = (sum == 'Z' && var.sinking) ? 0.05 * cw * var.w : cw * var.w;
    const double tq = cq * var.q;
    const double tv = cv * var.v;
    const double tp = cp * var.p;
    const double tr = cr * var.r;

    double* t = terms + LetterIndex(kSums, sum) * 6;
    t[0] = tu;
    t[1] = tv;
    t[2] = tw;
    t[3] = tp;
    t[4] = tq;
    t[5] = tr;
    return tu + tw + tq + tv + tp + tr;
}

// Moves a total to a new sum, at most `limit` per step when the limit is
// positive (single precision, never past the sum). A total that is no longer
// finite restarts from the sum rather than staying stuck.
void ApplyRateLimit(double& total, double sum, float limit) {
    if (limit > 0.0f) {
        if (!std::isfinite(total)) {
            total = sum;
            return;
        }
        MoveToward(total, sum, limit);
        return;
    }
    total = sum;
}

// The fuselage file's path for a cockpit directory: the directory followed by
// "\..\FM\fuselage_config.json", made a path by the platform's rules.
std::filesystem::path ConfigPath(const std::string& cockpitDirectory) {
    return PathFromHostText(cockpitDirectory + "\\..\\FM\\fuselage_config.json");
}

// A value that reads as a number: a number, null (0) or a boolean (1 or 0).
// Strings, arrays and objects do not.
bool ReadDouble(const Json::Value& value, double& out) {
    if (!(value.isNull() || value.isBool() || value.isNumeric())) {
        return false;
    }
    out = value.asDouble();
    return std::isfinite(out);
}

// A rate limit: read like a number, then rounded to float. A number beyond
// the float range becomes an infinite limit, which moves the sum onto its
// target in one step (a limit is never NaN: the reader yields none).
bool ReadFloat(const Json::Value& value, float& out) {
    if (!(value.isNull() || value.isBool() || value.isNumeric())) {
        return false;
    }
    out = value.asFloat();
    return true;
}

// A complete schedule read from a file, not yet in force.
struct Schedule {
    std::vector<double> speeds;                                         // knots
    std::array<std::vector<double>, Fuselage::kCoefficientCount> lists; // order of `tables`
    float rateLimits[Fuselage::kSumCount] = {};                         // X, Y, Z, L, M, N
};

// Fills `schedule` from a parsed file; false when the file breaks a rule the
// step relies on (then `schedule` is to be discarded).
bool ReadSchedule(const Json::Value& root, Schedule& schedule) {
    if (!root.isObject()) {
        return false;
    }
    const Json::Value& speeds = root["speeds"];
    if (!speeds.isArray() || speeds.size() < 2) {
        return false;
    }
    schedule.speeds.reserve(speeds.size());
    for (Json::ArrayIndex i = 0; i < speeds.size(); ++i) {
        double speed = 0.0;
        if (!ReadDouble(speeds[i], speed)) {
            return false;
        }
        // Ascending; a repeated speed is allowed (the look-up takes the
        // first of equal breakpoints), a falling one is not.
        if (!schedule.speeds.empty() && speed < schedule.speeds.back()) {
            return false;
        }
        schedule.speeds.push_back(speed);
    }
    for (int k = 0; k < Fuselage::kSumCount; ++k) {
        if (!ReadFloat(root[kRateLimitKeys[k]], schedule.rateLimits[k])) {
            return false;
        }
    }
    for (int s = 0; s < Fuselage::kSumCount; ++s) {
        for (int v = 0; v < 6; ++v) {
            const char key[3] = {kSums[s], kVariables[v], '\0'};
            if (!root.isMember(key)) {
                return false;
            }
            const Json::Value& array = root[key];
            if (!array.isArray() || array.size() < speeds.size()) {
                return false;
            }
            std::vector<double>& list = schedule.lists[Fuselage::TableIndex(kSums[s], kVariables[v])];
            list.reserve(array.size());
            for (Json::ArrayIndex i = 0; i < array.size(); ++i) {
                double c = 0.0;
                if (!ReadDouble(array[i], c)) {
                    return false;
                }
                list.push_back(c);
            }
        }
    }
    return true;
}

} // namespace

int Fuselage::TableIndex(char sum, char variable) {
    const int s = LetterIndex(kTableSums, sum);
    const int v = LetterIndex(kTableVariables, variable);
    if (s < 0 || v < 0) {
        return -1;
    }
    return s * 6 + v;
}

Fuselage::Fuselage() {
    speeds.assign(kBuiltInSpeeds, kBuiltInSpeeds + kBuiltInSpeedCount);
    speedCount = kBuiltInSpeedCount;
    for (int s = 0; s < kSumCount; ++s) {
        for (int v = 0; v < 6; ++v) {
            const double* row = kBuiltInSchedule[s * 6 + v];
            coefficients[TableIndex(kSums[s], kVariables[v])].assign(row, row + kBuiltInSpeedCount);
        }
    }
    BindTables();
}

void Fuselage::Init() {
    flightState = FlightState::GetInstance();
}

void Fuselage::BindTables() {
    for (int i = 0; i < kCoefficientCount; ++i) {
        LookupTable& table = tables[i];
        table.Init(1);
        table.data = nullptr;
        if (table.sizes == nullptr || table.axes == nullptr) {
            continue;
        }
        // Never let a table reach past either list it reads.
        std::size_t size = speedCount > 0 ? static_cast<std::size_t>(speedCount) : 0;
        size = std::min(size, speeds.size());
        size = std::min(size, coefficients[i].size());
        size = std::min<std::size_t>(size, UINT32_MAX);
        table.sizes[0] = static_cast<uint32_t>(size);
        table.axes[0] = speeds.data();
        table.data = coefficients[i].data();
    }
}

void Fuselage::EvaluateTables(double speedKnots) {
    // The tables normally share one speed axis: its order is taken once per
    // call, over the longest length any table reads of it, and handed to every
    // one-axis table on that axis, which then bisects it where it is in order.
    // A table on any other axis is evaluated by the scan.
    const double* axis = nullptr;
    uint32_t length = 0;
    for (const LookupTable& table : tables) {
        if (table.nDims == 1 && table.sizes != nullptr && table.axes != nullptr) {
            if (axis == nullptr) {
                axis = table.axes[0];
            }
            if (table.axes[0] == axis && table.sizes[0] > length) {
                length = table.sizes[0];
            }
        }
    }
    const AxisOrder order = ClassifyAxis(axis, axis != nullptr ? static_cast<std::ptrdiff_t>(length) : 0);
    for (int i = 0; i < kCoefficientCount; ++i) {
        LookupTable& table = tables[i];
        if (table.nDims == 1 && table.sizes != nullptr && table.axes != nullptr && table.axes[0] == axis) {
            values[i] = table.Evaluate(&speedKnots, &order);
        } else {
            values[i] = table.Evaluate(&speedKnots);
        }
    }
}

double Fuselage::SumX() {
    return FormSum(values, terms, 'X', ReadVariables(flightState));
}
double Fuselage::SumY() {
    return FormSum(values, terms, 'Y', ReadVariables(flightState));
}
double Fuselage::SumZ() {
    return FormSum(values, terms, 'Z', ReadVariables(flightState));
}
double Fuselage::SumL() {
    return FormSum(values, terms, 'L', ReadVariables(flightState));
}
double Fuselage::SumM() {
    return FormSum(values, terms, 'M', ReadVariables(flightState));
}
double Fuselage::SumN() {
    return FormSum(values, terms, 'N', ReadVariables(flightState));
}

bool Fuselage::Update() {
    if (flightState == nullptr || speedCount < 1 || static_cast<std::size_t>(speedCount) > speeds.size()) {
        return true;
    }
    const double first = speeds[0];
    const double last = speeds[static_cast<std::size_t>(speedCount) - 1];
    // The single-precision clamp can round just past an end that is not a
    // float; the double clamp brings it back onto the axis.
    double speed = ClampBetween(MpsToKnots(flightState->airspeed), first, last);
    speed = Clamp(speed, first, last);
    if (std::isnan(speed)) {
        speed = first;
    }
    EvaluateTables(speed);

    ApplyRateLimit(totalX, SumX(), rateLimits[0]);
    ApplyRateLimit(totalY, SumY(), rateLimits[1]);
    ApplyRateLimit(totalZ, SumZ(), rateLimits[2]);
    ApplyRateLimit(totalL, SumL(), rateLimits[3]);
    ApplyRateLimit(totalM, SumM(), rateLimits[4]);
    ApplyRateLimit(totalN, SumN(), rateLimits[5]);
    return true;
}

bool Fuselage::Simulate() {
    if (flightState == nullptr) {
        return true;
    }
    force = Vec3(0.0, 0.0, 0.0);
    moment = Vec3(0.0, 0.0, 0.0);
    Update();

    force = Vec3(totalX * forceScale, -totalZ * forceScale, totalY * forceScale);
    // Roll by the x inertia, yaw by the z inertia, pitch by the y inertia.
    const Vec3& inertia = flightState->massState.momentOfInertia;
    moment = Vec3(totalL * inertia.x, -totalN * inertia.z, totalM * inertia.y);
    return true;
}

void Fuselage::LoadConfig(std::string cockpitDirectory) {
    // Without an install path the cockpit directory is empty or just the
    // appended "\Cockpit"; the name would then point at the file-system root.
    if (cockpitDirectory.empty() || cockpitDirectory == "\\Cockpit") {
        loadStatus = LoadStatus::NotFound;
        BindTables();
        return;
    }

    LoadStatus failure = LoadStatus::Unreadable;
    try {
        const std::filesystem::path file = ConfigPath(cockpitDirectory);

        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            loadStatus = LoadStatus::NotFound;
            BindTables();
            return;
        }
        if (error || !std::filesystem::is_regular_file(status)) {
            loadStatus = LoadStatus::Unreadable;
            BindTables();
            return;
        }
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error || size > kMaxConfigBytes) {
            loadStatus = LoadStatus::Unreadable;
            BindTables();
            return;
        }

        std::ifstream stream(file, std::ios::in);
        if (!stream.is_open()) {
            loadStatus = LoadStatus::Unreadable;
            BindTables();
            return;
        }
        // The file may have grown since its size was taken: read no more than
        // the cap allows.
        std::string text;
        char buffer[4096];
        while (stream.read(buffer, sizeof(buffer)) || stream.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(stream.gcount()));
            if (text.size() > kMaxConfigBytes) {
                loadStatus = LoadStatus::Unreadable;
                BindTables();
                return;
            }
        }
        if (stream.bad()) {
            loadStatus = LoadStatus::Unreadable;
            BindTables();
            return;
        }

        failure = LoadStatus::ParseError;
        Json::Value root;
        Json::Reader reader;
        if (!reader.parse(text, root, true)) {
            loadStatus = LoadStatus::ParseError;
            return;
        }

        failure = LoadStatus::Rejected;
        Schedule schedule;
        if (!ReadSchedule(root, schedule)) {
            loadStatus = LoadStatus::Rejected;
            return;
        }

        // Everything read and checked: the schedule changes in one piece.
        speeds.swap(schedule.speeds);
        speedCount = static_cast<int64_t>(speeds.size());
        for (int i = 0; i < kCoefficientCount; ++i) {
            coefficients[i].swap(schedule.lists[i]);
        }
        for (int k = 0; k < kSumCount; ++k) {
            rateLimits[k] = schedule.rateLimits[k];
        }
        BindTables();
        loadStatus = LoadStatus::Loaded;
    } catch (...) {
        // Nothing was replaced before the failure; keep the tables on the
        // lists in force.
        loadStatus = failure;
        BindTables();
    }
}
