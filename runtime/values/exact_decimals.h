#pragma once

// Numbers of a few decimal digits, the ones users type and programs show, read and written with
// one exact floating-point operation instead of the general algorithms. Those live in a part of
// the C++ library that nothing else in a program touches: a conversion that stays here neither
// runs them nor pages them in. Anything else falls through to them.

#include <cstddef>
#include <cstdint>

namespace rt::exact {

// Every power of ten up to 10^22 is a double exactly.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Reads digits[.digits][e[-]digits] (no sign) when the digits, taken as an integer, are below
// 2^53 and the power of ten they are scaled by is at most 22 either way: the integer and the
// power are then exact, and one multiplication or division rounds the quotient correctly.
inline bool readPlain(const char* s, std::size_t n, double& result)
{
    std::uint64_t digits = 0;
    int count = 0;        // digits taken into `digits`, leading zeros aside
    int fraction = 0;     // of them, after the point
    std::size_t i = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (digits == 0 && c == '0') {
            if (point)
                ++fraction;
            continue;
        }
        if (++count > 16)
            return false;
        digits = digits * 10 + std::uint64_t(c - '0');
        if (point)
            ++fraction;
    }
    int exponent = 0;
    if (i < n) {
        if (s[i] != 'e')
            return false;
        ++i;
        const bool negative = i < n && s[i] == '-';
        if (negative)
            ++i;
        if (i == n || n - i > 3)
            return false;
        for (; i < n; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    if (digits == 0) {
        result = 0;
        return true;
    }
    if (digits > (std::uint64_t(1) << 53))
        return false;
    const int scale = exponent - fraction;
    if (scale < -22 || scale > 22)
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
