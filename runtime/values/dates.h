#pragma once

#include <QDateTime>

// Date values are doubles counting days since 30 December 1899; the fraction is the time of
// day. Before that day the whole part is negative and the fraction still counts forward from
// midnight, so -1.25 is 29 December 1899 at 06:00.
namespace rt {

double now();  // current date and time from rt::Clock, whole seconds
double date(); // current date, fraction 0
double time(); // current time of day, date part 0

double dateSerial(int year, int month, int day); // month and day roll over; overflow (6) outside years 100..9999
double timeSerial(int hour, int minute, int second);
enum Weekday : int { Sunday = 1, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
int weekday(double date); // Sunday = 1; overflow (6) outside the date range

int year(double date);
int month(double date);
int day(double date);
int hour(double date);
int minute(double date);
int second(double date);

QDateTime toDateTime(double serial); // local time; overflow (6) outside the date range
double fromDateTime(const QDateTime& dateTime);

// First and last valid day serials: 1 January 100 and 31 December 9999.
constexpr qint64 kFirstDay = -657434;
constexpr qint64 kLastDay = 2958465;

// A date value taken apart, the time rounded to the second.
struct DateParts
{
    qint64 serialDay = 0; // the calendar day as a serial (whole part)
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    int weekday = 0;   // Sunday = 1
    int dayOfYear = 0; // 1 January = 1
    bool hasTime() const { return hour != 0 || minute != 0 || second != 0; }
};

// False when the value is not a date between the years 100 and 9999 (NaN included).
bool splitDate(double serial, DateParts& parts);

// Serial of a calendar day, no range check; month 1..12 and day 1..31 expected.
qint64 daySerial(qint64 year, int month, int day);
int daysInMonth(int year, int month);

} // namespace rt
