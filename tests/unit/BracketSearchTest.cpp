// The bisecting bracket search against the scan: on every axis, ordered or
// not, it must find exactly the scan's bracket, and the tables that use it
// must give the scan's values.

#include "core/Breakpoints.h"
#include "core/Interpolation.h"
#include "core/LookupTable.h"
#include "rotor/AirfoilTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// Selects how RandomAxis orders the axis. Ascending and Descending get a stable sort; Unordered
// gets either a sorted axis with one disorder or a full shuffle.
enum class Shape { Ascending, Descending, Unordered };

// A random axis: values drawn from few levels so that repeats are common,
// zeros of both signs, and now and then an infinite end.
std::vector<double> RandomAxis(std::mt19937& rng, Shape shape) {
    // There are at least one and at most 40 entries. The axis is never empty, which front(),
    // back() and the `rng() % axis.size()` draws further down depend on.
    const int n = std::uniform_int_distribution<int>(1, 40)(rng);
    // The values are l × 0.75 with l in [-levels, levels], so with levels = 1 only -0.75, 0 and
    // 0.75 occur, and a 40-entry axis is then almost all repeats.
    const int levels = std::uniform_int_distribution<int>(1, 12)(rng);
    std::uniform_int_distribution<int> level(-levels, levels);
    std::vector<double> axis;
    for (int i = 0; i < n; ++i) {
        const int l = level(rng);
        // A zero level gives 0.0 or -0.0 at random. The two compare equal but differ in bits, so
        // brackets near zero are tested with both signs.
        axis.push_back(l == 0 ? (rng() % 2 ? 0.0 : -0.0) : l * 0.75);
    }
    // The infinities are placed before any sorting. The sort then moves each one to whichever end
    // the shape puts it.
    if (rng() % 8 == 0) {
        axis.front() = -kInf;
    }
    if (rng() % 8 == 0) {
        axis.back() = kInf;
    }
    switch (shape) {
    case Shape::Ascending:
        // The stable sort keeps equal entries, such as 0.0 and -0.0, in the order they were drawn,
        // so their sign order differs from axis to axis.
        std::stable_sort(axis.begin(), axis.end());
        break;
    case Shape::Descending:
        std::stable_sort(axis.begin(), axis.end(), [](double a, double b) { return a > b; });
        break;
    case Shape::Unordered:
        // Sorted either way with one disorder (a swap or a NaN), or shuffled.
        if (rng() % 2 == 0) {
            std::sort(axis.begin(), axis.end());
            if (rng() % 2 == 0) {
                std::reverse(axis.begin(), axis.end());
            }
            // This index is valid because n is at least 1.
            const std::size_t at = rng() % axis.size();
            if (rng() % 2 == 0) {
                // A NaN compares false with everything, so the sorted run breaks at this entry.
                axis[at] = kNaN;
            } else {
                // The second index may equal the first or hold an equal value, in which case the
                // axis stays ordered; such axes are checked too.
                std::swap(axis[at], axis[rng() % axis.size()]);
            }
        } else {
            // The shuffle leaves the values of the unsorted axis but usually no order at all.
            std::shuffle(axis.begin(), axis.end(), rng);
        }
        break;
    }
    return axis;
}

// Every breakpoint, the midpoints between neighbours, values beyond both
// ends, zeros of both signs, the infinities, NaN and a few at random.
std::vector<double> Queries(std::mt19937& rng, const std::vector<double>& axis) {
    std::vector<double> q = {kNaN, kInf, -kInf, 0.0, -0.0, 1e9, -1e9};
    for (std::size_t i = 0; i < axis.size(); ++i) {
        q.push_back(axis[i]);
        // These are the neighbours one ulp above and below each breakpoint, where the bracket
        // changes. A search that is off by one entry shows up here.
        q.push_back(std::nextafter(axis[i], kInf));
        q.push_back(std::nextafter(axis[i], -kInf));
        if (i + 1 < axis.size()) {
            // A midpoint next to an infinite entry is itself infinite, and it is NaN between -inf
            // and inf.
            q.push_back((axis[i] + axis[i + 1]) / 2.0);
        }
    }
    // The levels reach at most 12 × 0.75 = 9, so these draws fall inside and just beyond any
    // axis's finite span.
    std::uniform_real_distribution<double> any(-12.0, 12.0);
    for (int k = 0; k < 8; ++k) {
        q.push_back(any(rng));
    }
    return q;
}

::testing::AssertionResult SameBracket(const Bracket& fast, const Bracket& scan) {
    // All three fields must match. A right lo with a wrong exact flag still fails, and the message
    // prints both brackets.
    if (fast.exact == scan.exact && fast.lo == scan.lo && fast.hi == scan.hi) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "bisection (" << fast.exact << ", " << fast.lo << ", " << fast.hi << ") scan (" << scan.exact
           << ", " << scan.lo << ", " << scan.hi << ")";
}

} // namespace

TEST(BracketSearch, FindsTheScansBracketOnRandomAxes) {
    // A fixed seed gives the same axes and queries on every run, so a failure under its trace can
    // be reproduced.
    std::mt19937 rng(20261217);
    for (Shape shape : {Shape::Ascending, Shape::Descending, Shape::Unordered}) {
        for (int trial = 0; trial < 400; ++trial) {
            const std::vector<double> axis = RandomAxis(rng, shape);
            const int n = static_cast<int>(axis.size());
            // The order is classified once per axis and handed to the fast search. The scan calls
            // below take no order.
            const AxisOrder order = ClassifyAxis(axis.data(), n);
            // Multiples of 0.75 up to 9, the zeros, the infinities and NaN are exact in float, so
            // axisF holds the same values and checks the float overload.
            const std::vector<float> axisF(axis.begin(), axis.end());
            const AxisOrder orderF = ClassifyAxis(axisF.data(), n);
            // A look-up may read fewer entries than the axis holds.
            const int prefix = std::uniform_int_distribution<int>(1, n)(rng);
            // A hint carried from query to query, or any hint at all.
            std::uniform_int_distribution<int> anyHint(-2, n + 1);
            // Drawn once per axis and passed to every query of it, while fresh is drawn anew for
            // each query. The range, -2 to n + 1, includes hints outside the axis on both sides.
            int carried = anyHint(rng);
            for (double v : Queries(rng, axis)) {
                SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(shape) << " trial " << trial
                                                  << " n " << n << " v " << v);
                // ASSERT stops the test at the first mismatch, so the trace names the one failing
                // axis and query.
                ASSERT_TRUE(
                    SameBracket(FindBracket(axis.data(), n, v, order), FindBracket(axis.data(), n, v)));
                ASSERT_TRUE(SameBracket(FindBracket(axis.data(), prefix, v, order),
                                        FindBracket(axis.data(), prefix, v)));
                ASSERT_TRUE(
                    SameBracket(FindBracket(axisF.data(), n, v, orderF), FindBracket(axisF.data(), n, v)));
                ASSERT_TRUE(SameBracket(FindBracket(axis.data(), n, v, order, carried),
                                        FindBracket(axis.data(), n, v)));
                int fresh = anyHint(rng);
                ASSERT_TRUE(SameBracket(FindBracket(axis.data(), prefix, v, order, fresh),
                                        FindBracket(axis.data(), prefix, v)));
            }
        }
    }
}

TEST(BracketSearch, ClassifiesTheOrderedRunsFromTheFirstEntry) {
    struct Case {
        std::vector<double> axis;
        std::size_t ascending, descending;
    };
    // Worked from these cases: ascending is the length of the non-decreasing run from the first
    // entry and descending that of the non-increasing run. {3, 3, 1, 2} gives 2 and 3, a NaN ends
    // both runs, and a leading NaN gives 0.
    const Case cases[] = {
        {{}, 0, 0},
        {{5.0}, 1, 1},
        {{1.0, 2.0, 2.0, 3.0}, 4, 1},
        {{3.0, 3.0, 1.0, 2.0}, 2, 3},
        {{-0.0, 0.0, -0.0}, 3, 3},
        {{1.0, kNaN, 2.0}, 1, 1},
        {{kNaN, 1.0}, 0, 0},
        {{-kInf, 0.0, kInf}, 3, 1},
    };
    for (const Case& c : cases) {
        const AxisOrder order = ClassifyAxis(c.axis.data(), static_cast<std::ptrdiff_t>(c.axis.size()));
        EXPECT_EQ(order.ascending, c.ascending) << ::testing::PrintToString(c.axis);
        EXPECT_EQ(order.descending, c.descending) << ::testing::PrintToString(c.axis);
    }
}

TEST(BracketSearch, BreakpointsKeepTheirOrderThroughEveryChange) {
    std::mt19937 rng(7);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<double> values = RandomAxis(rng, static_cast<Shape>(trial % 3));
        // Every fifth trial ends in a NaN, so a run can stop at the very last entry.
        if (trial % 5 == 0) {
            values.push_back(kNaN);
        }
        Breakpoints assigned;
        assigned = values;
        Breakpoints pushed;
        // Pushing and then clearing first means the kept order must start again from empty rather
        // than count the 99.
        pushed.push_back(99.0);
        pushed.clear();
        for (double v : values) {
            pushed.push_back(v);
        }
        const AxisOrder expected = ClassifyAxis(values.data(), static_cast<std::ptrdiff_t>(values.size()));
        // Assignment and entry-by-entry pushing must both give ClassifyAxis's order.
        for (const Breakpoints* b : {&assigned, &pushed}) {
            EXPECT_EQ(b->order().ascending, expected.ascending) << trial;
            EXPECT_EQ(b->order().descending, expected.descending) << trial;
        }
    }
}

TEST(BracketSearch, AirfoilLookUpsGiveTheScansValues) {
    Velmar::AirfoilTable builtIn;
    Velmar::AirfoilTable unordered;
    // The angles are out of order, so the tables' search must still reach the scan's values on an
    // unordered axis.
    unordered.alpha = {-10.0, 10.0, 0.0, 5.0, 20.0};
    unordered.cl = {-1.0, 1.0, 0.1, 0.5, 1.5};
    unordered.cd = {0.2, 0.2, 0.01, 0.05, 0.4};
    Velmar::AirfoilTable shortDrag = builtIn;
    // Drag is resized to 100 entries, so its look-ups read min(100, alpha size) entries, which can
    // differ from lift's count.
    shortDrag.cd.resize(100);
    for (const Velmar::AirfoilTable* table : {&builtIn, &unordered, &shortDrag}) {
        const std::vector<double> alpha = table->alpha.values();
        // The reference reads only as many entries as both the coefficient and alpha hold.
        const int nl = static_cast<int>(std::min(table->cl.size(), alpha.size()));
        const int nd = static_cast<int>(std::min(table->cd.size(), alpha.size()));
        // Each table is reseeded, so its random queries are drawn the same way.
        std::mt19937 rng(3);
        for (double v : Queries(rng, alpha)) {
            // This is the reference, called without an order.
            const double cl = Interpolate(table->cl.data(), alpha.data(), nl, v);
            const double cd = Interpolate(table->cd.data(), alpha.data(), nd, v);
            double bothCl = 0.0;
            double bothCd = 0.0;
            table->GetCoefficients(v, bothCl, bothCd);
            // Compared bit for bit: NaN and signed zeros included.
            EXPECT_EQ(std::memcmp(&bothCl, &cl, sizeof cl), 0) << v;
            EXPECT_EQ(std::memcmp(&bothCd, &cd, sizeof cd), 0) << v;
            // The single-coefficient getters must match bit for bit as well.
            const double lift = table->GetLiftCoefficient(v);
            const double drag = table->GetDragCoefficient(v);
            EXPECT_EQ(std::memcmp(&lift, &cl, sizeof cl), 0) << v;
            EXPECT_EQ(std::memcmp(&drag, &cd, sizeof cd), 0) << v;
        }
    }
}

TEST(BracketSearch, LookupTableGivesTheScansValuesWithAnOrder) {
    std::mt19937 rng(11);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<double> axis = RandomAxis(rng, trial % 2 == 0 ? Shape::Ascending : Shape::Unordered);
        std::vector<double> data(axis.size());
        for (std::size_t i = 0; i < data.size(); ++i) {
            // Each index holds a different value (-3, -2, 1, 6, ...), so a bracket one entry off
            // changes the result.
            data[i] = static_cast<double>(i * i) - 3.0;
        }
        LookupTable table;
        table.Init(1);
        table.sizes[0] = static_cast<uint32_t>(axis.size());
        // The table holds only pointers into axis and data, which must outlive every Evaluate
        // below.
        table.axes[0] = axis.data();
        table.data = data.data();
        const AxisOrder order = ClassifyAxis(axis.data(), static_cast<std::ptrdiff_t>(axis.size()));
        for (double v : Queries(rng, axis)) {
            const double scanned = table.Evaluate(&v);
            // Same table with the order given; the result must match the orderless call bit for
            // bit.
            const double searched = table.Evaluate(&v, &order);
            EXPECT_EQ(std::memcmp(&scanned, &searched, sizeof scanned), 0) << trial << " v " << v;
        }
    }
}
