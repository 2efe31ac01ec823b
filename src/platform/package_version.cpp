#include "platform/package_version.h"

// The build defines TVX_VERSION for this file alone, from the project's version.
#ifndef TVX_VERSION
#error "TVX_VERSION must be defined by the build"
#endif

namespace tvx {

const char* packageVersion() {
    return TVX_VERSION;
}

}  // namespace tvx
