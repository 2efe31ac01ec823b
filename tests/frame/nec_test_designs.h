// Design files of the NEC-2 deck and cross-check tests: the 3-element design at
// 14.2 MHz (0.5, 0.473 and 0.44 wavelength, 25 mm, at 0, 0.15 and 0.30 wavelength)
// as it stands, with a folded fed element, with a boom compensation, and tapered.
#pragma once

namespace tvx::test {

inline constexpr const char* kThreeElementFile =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n 9.992958 \r\n 9.295775 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Folded fed element, 100 mm conductor separation.
inline constexpr const char* kFoldedFile =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n 9.992958 \r\n 9.295775 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 1 \r\n 100 \r\n 0 \r\n 0 \r\n";

// Lengths 3 mm longer for a boom compensation of 0.003 m (round 50 mm boom, no plate).
inline constexpr const char* kBoomFile =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56638 \r\n 9.995958 \r\n 9.298775 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 0 \r\n 0 \r\n .003 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 50 \r\n"
    " 0 \r\n";

// Three sections per half element: 32, 25 and 19 mm tubes of 150, 200 cm and a tip of
// 178, 150 and 115 cm.
inline constexpr const char* kTaperedFile =
    " 14.2 \r\n 1 \r\n 32 \r\n 32 \r\n 32 \r\n 10.56 \r\n 9.996 \r\n 9.296 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 0 \r\n 0 \r\n 0 \r\n 3 \r\n 32 \r\n 25 \r\n 19 \r\n"
    "150\r\n150\r\n150\r\n200\r\n200\r\n200\r\n178\r\n150\r\n115\r\n";

}  // namespace tvx::test
