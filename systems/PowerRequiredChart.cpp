#include "systems/PowerRequiredChart.h"

PowerRequiredChart::PowerRequiredChart() : api(GetCockpitApi()) {}
