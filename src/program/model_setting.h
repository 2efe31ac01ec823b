// The designer's choice of model and site for the whole run: which engine analyses every
// design (the results box, the optimisers, F3 and F6), and the ground and boom height F7
// and F3 show the beam over. Kept across a restart; never saved with a design.
#pragma once

#include "model/analysis_model.h"

namespace tvx {

// Free space, perfect ground, the usual soils and waters, or a ground given by its
// conductivity and relative permittivity.
enum class GroundChoice { freeSpace, perfect, veryGood, average, poor, sea, fresh, custom };

struct ModelSetting {
    AnalysisModel model = AnalysisModel::designer;
    GroundChoice ground = GroundChoice::freeSpace;
    double conductivity = 0.005;  // S/m, a custom ground's
    double permittivity = 13;     // relative, a custom ground's
    double heightMetres = 0;      // the boom over the ground; 0 none (shown in the design's units)
};

}  // namespace tvx
