// The version of the package: one number for all four programs, set where the build
// names the project.
#pragma once

namespace tvx {

// "0.1.0"
const char* packageVersion();

}  // namespace tvx
