// The main-rotor blade: constant chord, no twist, whatever the rotor hands it.

#include "helicopter/Tarvok_Blade.h"

#include <gtest/gtest.h>

using Helicopter::Tarvok_Blade;

TEST(TarvokBlade, ConstantChordOfOnePointSevenThreeFeetAndNoTwist) {
    Tarvok_Blade blade;
    // The rotor's taper settings do not reach this blade's chord.
    blade.rootChord = 0.2;
    blade.tipChord = 0.1;
    blade.SetLength(8.177784);
    Velmar::RotorBlade& base = blade;
    for (double r : {0.0, 0.4, 4.088892, 8.177784}) {
        EXPECT_NEAR(base.GetChord(r), 0.527304, 1e-12) << r;
        EXPECT_EQ(base.GetChord(r), blade.chord);
        EXPECT_EQ(base.GetTwist(r), 0.0) << r;
    }
    // Everything else is the plain blade's.
    EXPECT_EQ(blade.segmentCount, 10);
    EXPECT_EQ(blade.mass, 160.0);
    EXPECT_EQ(blade.name, "blade");
}
