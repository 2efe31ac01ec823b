/*
 * Labels are indexed by element number, so director 1 is labels[3]; index 0 stays empty.
 */
#include "corrections/element_labels.h"

namespace tvx {

ElementLabels makeElementLabels() {
    ElementLabels labels;
    labels[1] = "Refl";
    labels[2] = "DrEl";
    for (int d = 1; d <= kMaxDirectors; ++d)
        labels[d + 2] = "Dir" + std::to_string(d);
    return labels;
}

}  // namespace tvx
