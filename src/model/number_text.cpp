/*
 * Turns numbers into screen and file text and reads text back as numbers. The standard form goes
 * through snprintf's exponent notation: the point and trailing zeros are stripped from the
 * mantissa, then a plain or exponent layout is chosen. formatNumber walks its template once per
 * value and renders each # field with fixedDigits and renderField. The float and double entry
 * points differ only in their digit count, 7 or 16.
 */
#include "model/number_text.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tvx {
namespace {

// The number text of a value with at most `digits` significant digits.
std::string numberTextWithDigits(double value, int digits) {
    // Non-finite values and zero skip the digit logic; positive values lead with a blank in the
    // sign place.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    if (value == 0) return " 0";
    std::string sign = value < 0 ? "-" : " ";
    char buffer[64];
    // %.*e with digits - 1 decimals rounds to exactly `digits` significant digits: 14.15 with 7
    // digits gives 1.415000e+01.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
    // buffer: d.ddddde[+-]xx
    std::string mantissa;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    int exponent = std::atoi(p + 1);
    // For 14.15 the mantissa 1415000 trims to 1415, giving significant 4 and exponent 1.
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    const int significant = static_cast<int>(mantissa.size());

    // 1/30 gives mantissa 3333333 with exponent -2, which needs 1 + 7 = 8 positions, more than 7,
    // so it takes the exponent form 3.333333E-02.
    const bool plain = exponent >= 0 ? exponent < digits : (-exponent - 1) + significant <= digits;
    if (!plain) {
        std::string out = sign + mantissa.substr(0, 1);
        if (significant > 1) out += "." + mantissa.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    // 0.05 has mantissa 5 and exponent -2, giving " .05" with no zero before the point.
    if (exponent < 0) return sign + "." + std::string(-exponent - 1, '0') + mantissa;
    const int whole = exponent + 1;
    // 1200 has mantissa 12 and whole 4, so two zeros are appended.
    if (significant <= whole) return sign + mantissa + std::string(whole - significant, '0');
    // 14.15 with whole 2 splits into "14" and ".15".
    return sign + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
}

// Digits of |value| rounded to `decimals` places, halves away from zero.
std::string fixedDigits(double value, int decimals) {
    double magnitude = std::fabs(value);
    char buffer[512];
    // An exact tie at the rounding digit goes away from zero, as on paper.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, magnitude);
    std::string exact = buffer;
    std::size_t point = exact.find('.');
    std::string tail = exact.substr(point + 1 + decimals);
    // Only an exact tie is nudged up by one step, so the second snprintf rounds it away from zero:
    // 2.5 at 0 decimals gives 3, and 0.125 at 2 gives 0.13.
    if (!tail.empty() && tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos)
        magnitude = std::nextafter(magnitude, INFINITY);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    return buffer;
}

// One field of the template: the # positions before the point, the # positions after it, and
// whether a point was written.
struct Field {
    int integerPositions = 0;
    int decimals = 0;
    bool hasPoint = false;
};

std::string renderField(const Field& field, double value) {
    if (!std::isfinite(value)) return numberTextWithDigits(value, 7);
    std::string digits = fixedDigits(value, field.decimals);
    // A value that rounds to all zeros, such as -0.001 at two decimals, loses its minus sign.
    bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point);
    // A field with no digit position before the point prints no leading zero.
    if (field.integerPositions == 0 && whole == "0") whole.clear();
    if (negative) whole = "-" + whole;
    if (field.integerPositions == 0 && whole.empty() && !field.hasPoint) whole = "0";
    // ## with 7 gives " 7"; a value wider than its positions gets no padding and prints in full.
    int padding = field.integerPositions - static_cast<int>(whole.size());
    std::string out = padding > 0 ? std::string(padding, ' ') : std::string();
    out += whole;
    if (field.hasPoint) out += fraction.empty() ? "." : fraction;
    return out;
}

}  // namespace

std::string numberText(float value) {
    return numberTextWithDigits(value, 7);
}
std::string numberTextDouble(double value) {
    return numberTextWithDigits(value, 16);
}
std::string standardForm(float value) {
    return numberText(value) + " ";
}
std::string standardFormDouble(double value) {
    return numberTextDouble(value) + " ";
}

std::string formatNumber(std::string_view templ, std::span<const double> values) {
    std::string out;
    std::size_t next = 0;
    // Each pass over the template takes one value per field, so with two values a one-field
    // template is printed twice.
    do {
        bool used = false;
        for (std::size_t i = 0; i < templ.size();) {
            char c = templ[i];
            if (c == '_') {
                if (i + 1 < templ.size()) out += templ[i + 1];
                i += 2;
                continue;
            }
            bool startsField =
                c == '#' || (c == '.' && i + 1 < templ.size() && templ[i + 1] == '#');
            // Once a pass has used a value, a further field with no value left ends the pass, and
            // the template text after it is dropped.
            if (!startsField || (used && next >= values.size())) {
                if (startsField) break;  // no value left for a second field
                out += c;
                ++i;
                continue;
            }
            Field field;
            while (i < templ.size() && templ[i] == '#')
                ++field.integerPositions, ++i;
            if (i < templ.size() && templ[i] == '.') {
                field.hasPoint = true;
                ++i;
                while (i < templ.size() && templ[i] == '#')
                    ++field.decimals, ++i;
            }
            // With no values at all, the first field renders 0.
            out += renderField(field, next < values.size() ? values[next] : 0.0);
            ++next;
            used = true;
        }
        // A template without any field is copied once, however many values there are.
        if (!used) break;
    } while (next < values.size());
    return out;
}

double readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    auto isDigit = [&](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false;
    while (isDigit(i))
        number += text[i++], digits = true;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (isDigit(i))
            number += text[i++], digits = true;
    }
    // Text without a digit before or after the point, such as "-." or "abc", reads as 0, even if
    // an exponent follows.
    if (!digits) return 0.0;
    // D is rewritten as e for strtod, and an exponent letter without digits after it is ignored,
    // so "2E" reads as 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < text.size() && (text[k] == '-' || text[k] == '+')) exponent += text[k++];
        if (isDigit(k)) {
            while (isDigit(k))
                exponent += text[k++];
            number += exponent;
        }
    }
    // The collected text is a complete number, so strtod converts all of it; a value too large
    // becomes an infinity.
    return std::strtod(number.c_str(), nullptr);
}

double nearest(double value) {
    // nearbyint honours the rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

std::string fitField(std::string text, std::size_t width) {
    // A width of 3 turns "1234" into "***".
    if (text.size() > width) text.assign(width, '*');
    return text;
}

}  // namespace tvx
