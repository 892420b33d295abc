/*
 * Does plain arithmetic on doubles; Sqr throws below zero instead of yielding NaN, and Sgn gives 0
 * for NaN.
 */
#include "math_functions.h"

#include "error.h"

#include <cmath>

namespace rt {

double Abs(double x) { return std::fabs(x); }
double Fix(double x) { return std::trunc(x); }
double Int(double x) { return std::floor(x); }
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

double Sqr(double x)
{
    if (x < 0)
        throw RuntimeError::invalidArgument();
    return std::sqrt(x);
}

} // namespace rt
