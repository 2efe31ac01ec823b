// How numbers become text and text becomes numbers, in every screen, file and report.
//
// Standard form: a blank (or "-") in the sign place, the value rounded to 7 significant
// digits for singles or 16 for doubles, trailing zeros dropped, no "0" before the
// point (.5, 14.15, 2), then one trailing blank. Where the plain form would need more
// digit positions than that (counting zeros between the point and the first significant
// digit) the exponent form is used: 3.333333E-02, 1.234568E+07.
// Number text: the standard form without the trailing blank.
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tvx {

std::string standardForm(float value);
std::string standardFormDouble(double value);
std::string numberText(float value);
std::string numberTextDouble(double value);

// Formatted number field. In the template each "#" is a digit position and "." the
// decimal point; "_" makes the next character a literal; everything else is copied.
// The value is rounded to the field's decimals (halves away from zero) and
// right-aligned in its digit positions; a value too wide for them is printed in full.
// With several values the template is applied again from its start for each one.
std::string formatNumber(std::string_view templ, std::span<const double> values);
inline std::string formatNumber(std::string_view templ, double value) {
    return formatNumber(templ, std::span<const double>(&value, 1));
}
inline std::string formatNumber(std::string_view templ, std::initializer_list<double> values) {
    return formatNumber(templ, std::span<const double>(values.begin(), values.size()));
}

// Reads the number at the start of a text: leading blanks skipped, then a sign, digits,
// a point, digits and an exponent (E or D, sign, digits); stops at the first character
// that cannot continue the number. No number at all reads as 0. A number too large
// for a double reads as an infinity; callers that store it check with std::isfinite.
double readNumber(std::string_view text);

// A formatted number for a field of `width` characters on a fixed screen: the text as it
// is when it fits, else the field filled with stars, so a value far out of the usual
// range (millions of ohms off resonance) never runs over a box's frame.
std::string fitField(std::string text, std::size_t width);

// Rounds to the nearest whole number, halves to even.
double nearest(double value);
inline int nearestInt(double value) {
    return static_cast<int>(nearest(value));
}

}  // namespace tvx
