#pragma once

// Numbers of a few decimal digits, the ones users type and programs show, read and written with
// one exact floating-point operation instead of the general algorithms, which are slower and
// whose code and tables (192 KiB of the C++ library) a program otherwise pages in at its first
// number. Anything else falls through to them.

#include <cstdint>

namespace rt::exact {

// Every power of ten up to 10^22 is a double exactly.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// digits × 10^scale, when digits is at most 2^53 and scale at most 22 either way: the two are then
// doubles exactly, and one multiplication or division rounds the result correctly.
inline bool value(std::uint64_t digits, long long scale, double& result)
{
    if (digits == 0) {
        result = 0;
        return true;
    }
    if (digits > (std::uint64_t(1) << 53) || scale < -22 || scale > 22)
        return false;
    const double d = double(digits);
    result = scale < 0 ? d / kPowersOfTen[-scale] : d * kPowersOfTen[scale];
    return true;
}

// A positive x between 10^-4 and 10^15 that a decimal of at most 15 significant digits reads as:
// x is digits / 10^places, with the fewest places. That decimal is then x rounded to 15 digits
// (two such decimals are farther apart than two doubles), and the shortest text that reads back
// as x: what the general algorithms give, found with a few multiplications.
inline bool fewDigits(double x, std::uint64_t& digits, int& places)
{
    if (!(x >= 1e-4 && x < 1e15))
        return false;
    for (int k = 0; k <= 19; ++k) {
        const double scaled = x * kPowersOfTen[k];
        if (scaled >= 1e15)
            return false;
        // Rounded to an integer; a wrong rounding only fails the check below.
        const double whole = double(std::int64_t(scaled + 0.5));
        if (whole / kPowersOfTen[k] == x) {
            digits = std::uint64_t(whole);
            places = k;
            return true;
        }
    }
    return false;
}

// The decimal digits of v, most significant first; returns how many (v > 0).
inline int writeDigits(std::uint64_t v, char* out)
{
    char rev[20];
    int n = 0;
    while (v) {
        rev[n++] = char('0' + v % 10);
        v /= 10;
    }
    for (int i = 0; i < n; ++i)
        out[i] = rev[n - 1 - i];
    return n;
}

} // namespace rt::exact
