#include "core/FlightState.h"
#include "helicopter/Fuselage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Status = Fuselage::LoadStatus;

const double kKnot = 0.514773; // m/s per knot, as the model converts

// The cockpit directory of a fixture folder, as the host path would give it:
// the file sits in <case>/FM, and <case>/Cockpit does not exist.
std::string CockpitDir(const std::string& fixture) {
    return std::string(TARVOK_TEST_DATA_DIR) + "/fuselage/" + fixture + "\\Cockpit";
}

// The coefficient every fixture file holds for a key at speed index i.
double FixtureCoefficient(const char* key, int i) {
    const std::string sums = "XYZLMN";
    const std::string vars = "uvwpqr";
    const double value = (sums.find(key[0]) + 1) * 0.1 + (vars.find(key[1]) + 1) * 0.01 + i * 0.001;
    return std::round(value * 1e6) / 1e6;
}

std::vector<double> List(const Fuselage& f, const char* key) {
    return f.coefficients[Fuselage::TableIndex(key[0], key[1])];
}

// Speeds, lists and limits of two fuselages are the same.
void ExpectSameSchedule(const Fuselage& a, const Fuselage& b, const std::string& label) {
    EXPECT_EQ(a.speedCount, b.speedCount) << label;
    EXPECT_EQ(a.speeds, b.speeds) << label;
    for (int i = 0; i < Fuselage::kCoefficientCount; ++i) {
        EXPECT_EQ(a.coefficients[i], b.coefficients[i]) << label << " list " << i;
        EXPECT_EQ(a.tables[i].sizes[0], static_cast<uint32_t>(b.speedCount)) << label;
        EXPECT_EQ(a.tables[i].axes[0], a.speeds.data()) << label;
        EXPECT_EQ(a.tables[i].data, a.coefficients[i].data()) << label;
    }
    for (int k = 0; k < Fuselage::kSumCount; ++k) {
        EXPECT_EQ(a.rateLimits[k], b.rateLimits[k]) << label << " limit " << k;
    }
}

class FuselageConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = FlightState::GetInstance();
        *state = FlightState();
        state->massState.momentOfInertia = Vec3(1000.0, 3000.0, 5000.0);
    }

    // A fresh folder for files made at run time.
    std::filesystem::path Scratch(const std::string& name) {
        const std::filesystem::path dir =
            std::filesystem::path(::testing::TempDir()) / ("tarvok_fuselage_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "FM");
        return dir;
    }

    FlightState* state = nullptr;
};

} // namespace

TEST_F(FuselageConfigTest, ValidFileWithCommentsAndAnUnknownMemberLoads) {
    Fuselage f;
    f.totalZ = 0.5;
    f.forceScale = 1234.0;
    f.LoadConfig(CockpitDir("valid_comments"));
    ASSERT_EQ(f.loadStatus, Status::Loaded);
    EXPECT_EQ(f.speedCount, 3);
    EXPECT_EQ(f.speeds, (std::vector<double>{0, 50, 100}));
    for (const char* key : {"Xu", "Yw", "Zr", "Lp", "Mq", "Nr"}) {
        EXPECT_EQ(List(f, key), (std::vector<double>{FixtureCoefficient(key, 0), FixtureCoefficient(key, 1),
                                                     FixtureCoefficient(key, 2)}))
            << key;
    }
    // Only Z is limited; the totals and the force scale are untouched.
    EXPECT_EQ(f.rateLimits[0], 0.0f);
    EXPECT_EQ(f.rateLimits[2], 0.01f);
    EXPECT_EQ(f.rateLimits[5], 0.0f);
    EXPECT_EQ(f.totalZ, 0.5);
    EXPECT_EQ(f.forceScale, 1234.0);

    // Above 100 knots the 100-knot values apply; between, they interpolate.
    f.Init();
    state->airspeed = 140.0 * kKnot;
    f.Simulate();
    EXPECT_EQ(f.values[Fuselage::TableIndex('X', 'u')], FixtureCoefficient("Xu", 2));
    state->airspeed = 25.0 * kKnot;
    f.Simulate();
    EXPECT_NEAR(f.values[Fuselage::TableIndex('N', 'p')],
                (FixtureCoefficient("Np", 0) + FixtureCoefficient("Np", 1)) / 2, 1e-12);
}

TEST_F(FuselageConfigTest, NullElementsBooleansAndLongerArraysConvertAsTheReaderDoes) {
    Fuselage f;
    f.LoadConfig(CockpitDir("valid_quirks"));
    ASSERT_EQ(f.loadStatus, Status::Loaded);
    EXPECT_EQ(f.speeds, (std::vector<double>{10, 40, 80, 120}));
    EXPECT_EQ(List(f, "Xu"), (std::vector<double>{0.0, 1.5, 2.5, 3.5}));
    EXPECT_EQ(List(f, "Nr"), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // "Cxj" -1, "Cyj" 0, "Czj" true, "Clj" null, "Cmj" false, "Cnj" 0.5.
    const float limits[] = {-1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.5f};
    for (int k = 0; k < Fuselage::kSumCount; ++k) {
        EXPECT_EQ(f.rateLimits[k], limits[k]) << k;
    }
    // The longer list's extra entries are never used: 4 breakpoints only.
    EXPECT_EQ(f.tables[Fuselage::TableIndex('N', 'r')].sizes[0], 4u);
    f.Init();
    state->airspeed = 500.0 * kKnot;
    f.Simulate();
    EXPECT_EQ(f.values[Fuselage::TableIndex('N', 'r')], 4.0);
    state->airspeed = 0.0;
    f.Simulate();
    EXPECT_EQ(f.values[Fuselage::TableIndex('X', 'u')], 0.0);
}

TEST_F(FuselageConfigTest, ARepeatedSpeedAndARateLimitBeyondFloatRangeLoad) {
    // [0, 50, 50]: ascending with a repeat; the first of the equal
    // breakpoints answers at and above 50 knots.
    Fuselage repeated;
    repeated.LoadConfig(CockpitDir("speeds_repeated"));
    ASSERT_EQ(repeated.loadStatus, Status::Loaded);
    EXPECT_EQ(repeated.speeds, (std::vector<double>{0, 50, 50}));
    repeated.Init();
    for (double knots : {50.0, 80.0}) {
        state->airspeed = knots * kKnot;
        repeated.Simulate();
        EXPECT_EQ(repeated.values[Fuselage::TableIndex('X', 'u')], 0.111) << knots;
    }
    state->airspeed = 25.0 * kKnot;
    repeated.Simulate();
    EXPECT_NEAR(repeated.values[Fuselage::TableIndex('X', 'u')], 0.1105, 1e-12);

    // "Cyj": 1e39 rounds to an infinite float limit: the Y sum lands on its
    // target, in single precision, in one step; the other sums are unlimited.
    Fuselage wide;
    wide.LoadConfig(CockpitDir("rate_limit_overflow"));
    ASSERT_EQ(wide.loadStatus, Status::Loaded);
    EXPECT_TRUE(std::isinf(wide.rateLimits[1]));
    EXPECT_GT(wide.rateLimits[1], 0.0f);
    wide.Init();
    state->airspeed = 0.0;
    state->airspeedState.velocity.z = 2.0;
    wide.Simulate();
    EXPECT_EQ(wide.totalY, static_cast<double>(static_cast<float>(0.22 * 2.0)));
    EXPECT_EQ(wide.totalX, 0.12 * 2.0);
    EXPECT_TRUE(std::isfinite(wide.force.z));
}

TEST_F(FuselageConfigTest, ASecondLoadReplacesTheFirstEntirely) {
    Fuselage f;
    f.LoadConfig(CockpitDir("valid_quirks"));
    ASSERT_EQ(f.loadStatus, Status::Loaded);
    f.LoadConfig(CockpitDir("valid_comments"));
    ASSERT_EQ(f.loadStatus, Status::Loaded);
    Fuselage once;
    once.LoadConfig(CockpitDir("valid_comments"));
    ExpectSameSchedule(f, once, "second load");
}

TEST_F(FuselageConfigTest, NoFileOrNoInstallPathKeepsTheScheduleInForce) {
    const Fuselage builtIn;
    struct Case {
        const char* label;
        std::string directory;
    };
    const Case cases[] = {
        {"missing folder", CockpitDir("no_such_fixture")},
        {"empty directory", ""},
        {"empty install path", "\\Cockpit"},
    };
    for (const Case& c : cases) {
        Fuselage f;
        f.LoadConfig(c.directory);
        EXPECT_EQ(f.loadStatus, Status::NotFound) << c.label;
        ExpectSameSchedule(f, builtIn, c.label);
    }
    // After a loaded file, a missing one keeps the loaded schedule.
    Fuselage f;
    f.LoadConfig(CockpitDir("valid_comments"));
    f.LoadConfig(CockpitDir("no_such_fixture"));
    EXPECT_EQ(f.loadStatus, Status::NotFound);
    Fuselage loaded;
    loaded.LoadConfig(CockpitDir("valid_comments"));
    ExpectSameSchedule(f, loaded, "missing after loaded");
}

// Every malformed file leaves the schedule that was in force (here one loaded
// before), and the fuselage keeps computing finite forces.
TEST_F(FuselageConfigTest, MalformedFilesChangeNothing) {
    struct Case {
        const char* fixture;
        Status status;
    };
    const Case cases[] = {
        {"empty", Status::ParseError},
        {"syntax_error", Status::ParseError},
        {"number_overflow", Status::ParseError},
        {"nested_too_deep", Status::ParseError},
        {"root_array", Status::Rejected},
        {"root_null", Status::Rejected},
        {"root_empty_object", Status::Rejected},
        {"speeds_missing", Status::Rejected},
        {"speeds_not_array", Status::Rejected},
        {"speeds_single", Status::Rejected},
        {"speeds_descending", Status::Rejected},
        {"speeds_string_element", Status::Rejected},
        {"speeds_null_element_out_of_order", Status::Rejected},
        {"coefficient_missing", Status::Rejected},
        {"coefficient_not_array", Status::Rejected},
        {"coefficient_short", Status::Rejected},
        {"element_string", Status::Rejected},
        {"element_array", Status::Rejected},
        {"rate_limit_string", Status::Rejected},
    };
    Fuselage reference;
    reference.LoadConfig(CockpitDir("valid_comments"));
    ASSERT_EQ(reference.loadStatus, Status::Loaded);
    for (const Case& c : cases) {
        Fuselage f;
        f.LoadConfig(CockpitDir("valid_comments"));
        f.LoadConfig(CockpitDir(c.fixture));
        EXPECT_EQ(f.loadStatus, c.status) << c.fixture;
        ExpectSameSchedule(f, reference, c.fixture);

        // Straight onto the built-in schedule too.
        Fuselage fresh;
        fresh.LoadConfig(CockpitDir(c.fixture));
        EXPECT_EQ(fresh.loadStatus, c.status) << c.fixture;
        ExpectSameSchedule(fresh, Fuselage(), std::string(c.fixture) + " on built-in");

        f.Init();
        state->airspeed = 70.0 * kKnot;
        state->body.omega = Vec3(0.1, 0.1, 0.1);
        f.Simulate();
        EXPECT_TRUE(std::isfinite(f.force.x) && std::isfinite(f.force.y) && std::isfinite(f.force.z))
            << c.fixture;
        EXPECT_TRUE(std::isfinite(f.moment.x) && std::isfinite(f.moment.y) && std::isfinite(f.moment.z))
            << c.fixture;
    }
}

TEST_F(FuselageConfigTest, OnlyARegularFileUpToTheSizeCapIsRead) {
    const Fuselage builtIn;

    // A directory named like the file.
    const std::filesystem::path dirCase = Scratch("directory");
    std::filesystem::create_directories(dirCase / "FM" / "fuselage_config.json");
    Fuselage f;
    f.LoadConfig(dirCase.string() + "\\Cockpit");
    EXPECT_EQ(f.loadStatus, Status::Unreadable);
    ExpectSameSchedule(f, builtIn, "directory");

    // A valid file padded with a comment past the cap.
    const std::filesystem::path bigCase = Scratch("oversized");
    {
        std::ifstream in(std::string(TARVOK_TEST_DATA_DIR) +
                         "/fuselage/valid_comments/FM/fuselage_config.json");
        std::ofstream out(bigCase / "FM" / "fuselage_config.json");
        out << in.rdbuf() << "/*" << std::string(Fuselage::kMaxConfigBytes, ' ') << "*/\n";
    }
    Fuselage big;
    big.LoadConfig(bigCase.string() + "\\Cockpit");
    EXPECT_EQ(big.loadStatus, Status::Unreadable);
    ExpectSameSchedule(big, builtIn, "oversized");

    // The same file just under the cap loads.
    const std::filesystem::path fitCase = Scratch("fits");
    {
        std::ifstream in(std::string(TARVOK_TEST_DATA_DIR) +
                         "/fuselage/valid_comments/FM/fuselage_config.json");
        std::ofstream out(fitCase / "FM" / "fuselage_config.json");
        out << in.rdbuf() << "/*" << std::string(Fuselage::kMaxConfigBytes - 16384, ' ') << "*/\n";
    }
    Fuselage fits;
    fits.LoadConfig(fitCase.string() + "\\Cockpit");
    EXPECT_EQ(fits.loadStatus, Status::Loaded);

    std::filesystem::remove_all(dirCase);
    std::filesystem::remove_all(bigCase);
    std::filesystem::remove_all(fitCase);
}

TEST_F(FuselageConfigTest, TheCockpitFolderNeedNotExistAndTrailingSeparatorsAreHarmless) {
    // "<P>\Cockpit\..\FM" resolves lexically; a separator at the end of the
    // install path doubles up and collapses.
    Fuselage f;
    f.LoadConfig(std::string(TARVOK_TEST_DATA_DIR) + "/fuselage/valid_comments/\\Cockpit");
    EXPECT_EQ(f.loadStatus, Status::Loaded);
    Fuselage g;
    g.LoadConfig(std::string(TARVOK_TEST_DATA_DIR) + "\\fuselage\\valid_comments\\Cockpit");
    EXPECT_EQ(g.loadStatus, Status::Loaded);
}
