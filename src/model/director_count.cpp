/*
 * Converts the single holding the director count into a whole number within 0..kMaxDirectors.
 */
#include "model/director_count.h"

#include <cmath>

#include "model/number_text.h"

namespace tvx {

int directorCount(const Design& design) {
    if (!std::isfinite(design.directorCount)) return 0;
    const double v = nearest(design.directorCount);
    // For example, 2.5 reads as 2, 3.5 as 4, -1 as 0 and 20 as 15.
    return v < 0 ? 0 : v > kMaxDirectors ? kMaxDirectors : static_cast<int>(v);
}

}  // namespace tvx
