#include "core/Transform3f.h"

Transform3f::Transform3f(const float* record) : axes(), origin(), w(1.0f) {
    for (int i = 0; i < 3; ++i) {
        axes.rows[i].v.CopyFrom(record + 4 * i);
    }
    origin.CopyFrom(record + 12);
}
