#include "corrections/taper_compensation.h"

namespace tvx {

void compensateTaper(Tvx& tvx) {
    tvx.state.pi = kTaperPi;
    compensateTaper(tvx.design, tvx.state.unitsFeet != 0);
}

void fitTaperTips(Tvx& tvx) {
    tvx.state.pi = kTaperPi;
    fitTaperTips(tvx.design, tvx.state.unitsFeet != 0);
}

}  // namespace tvx
