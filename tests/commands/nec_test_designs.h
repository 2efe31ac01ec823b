// Design files of the NEC-2 deck and cross-check tests: the 3-element design at
// 14.2 MHz (0.5, 0.473 and 0.44 wavelength, 25 mm, at 0, 0.15 and 0.30 wavelength)
// as it stands, with a folded fed element, with a boom compensation, and tapered; and the
// same design at 432 MHz of 6.9 mm elements (a hundredth of a wavelength), whose
// segments are short against their radius.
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

// The tapered design with a boom compensation of 0.01 m (5 mm off each tip) and a
// folded fed element of 100 mm conductor separation.
inline constexpr const char* kTaperedFoldedBoomFile =
    " 14.2 \r\n 1 \r\n 32 \r\n 32 \r\n 32 \r\n 10.56 \r\n 9.996 \r\n 9.296 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 1 \r\n 100 \r\n .01 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
    " 50 \r\n 3 \r\n 32 \r\n 25 \r\n 19 \r\n"
    "150\r\n150\r\n150\r\n200\r\n200\r\n200\r\n178\r\n150\r\n115\r\n";

// 0.5, 0.473 and 0.44 wavelength at 432 MHz, 6.9 mm thick: 21 segments of the director
// are 4.2 radii long, 43 segments 2.06 radii.
inline constexpr const char* kThickFile =
    " 432 \r\n 1 \r\n 6.9 \r\n 6.9 \r\n 6.9 \r\n .3472222 \r\n .3284722 \r\n .3055556 \r\n"
    " .1041667 \r\n .1041667 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Elements of 50 mm at 432 MHz: segments of a twentieth of a wavelength are 1.4 radii.
inline constexpr const char* kTooThickFile =
    " 432 \r\n 1 \r\n 50 \r\n 50 \r\n 50 \r\n .3472222 \r\n .3284722 \r\n .3055556 \r\n"
    " .1041667 \r\n .1041667 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

}  // namespace tvx::test
