/*
 * Runs the form as a loop of phases: the first pass while the design is not ready, else edit mode,
 * with each phase's end choosing the next until restart or quit ends the form.
 */
#include "frame/main_form.h"

#include "frame/form_phases.h"

namespace tvx {

FormExit runMainForm(Tvx& tvx, const FormServices& services) {
    PhaseEnd phase = tvx.state.designReady ? PhaseEnd::editMode : PhaseEnd::firstPass;
    for (;;) {
        switch (phase) {
            case PhaseEnd::restart:
                return FormExit::restart;
            case PhaseEnd::quit:
                return FormExit::quit;
            case PhaseEnd::firstPass:
                phase = runFirstPass(tvx, services);
                break;
            case PhaseEnd::editMode:
                phase = runEditMode(tvx, services);
                break;
        }
    }
}

}  // namespace tvx
