// The 3-element design at 14.2 MHz the tests type, load and analyse.
#pragma once

namespace tvx::testing {

// A design file of the 3-element design, as the designer writes it.
inline const char* kThreeElementFile =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.5634 \r\n 9.99296 \r\n 9.29577 \r\n"
    " 3.16901 \r\n 3.16901 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

}  // namespace tvx::testing
