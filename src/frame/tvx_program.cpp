#include "frame/tvx_program.h"

#include "frame/designer_session.h"

namespace tvx {

std::string commandTail(const std::vector<std::string>& arguments) {
    std::string tail;
    for (const auto& a : arguments)
        tail += (tail.empty() ? "" : " ") + a;
    return tail;
}

int runDesigner(Tvx& tvx, std::string& afterExit) {
    return runDesignerSession(tvx, afterExit);
}

}  // namespace tvx
