// Which engine gives a design's figures: the designer's analysis (one sinusoidal current
// per element), or the precise model (the moment method on the design's wires).
#pragma once

namespace tvx {

enum class AnalysisModel { designer, precise };

}  // namespace tvx
