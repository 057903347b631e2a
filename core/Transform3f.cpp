/*
 * Axes come from record floats 0–11, the origin from floats 12–14.
 */
#include "core/Transform3f.h"

Transform3f::Transform3f(const float* record) : axes(record), origin(), w(1.0f) {
    origin.CopyFrom(record + 12);
}
