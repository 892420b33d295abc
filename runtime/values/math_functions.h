#pragma once

namespace rt {

double Abs(double x);
double Fix(double x); // truncates toward zero
double Int(double x); // greatest whole number not above x
int Sgn(double x);
double Sqr(double x); // invalid argument (5) below 0

} // namespace rt
