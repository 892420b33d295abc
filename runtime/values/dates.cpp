/*
 * Converts between calendar dates and serials, doubles that carry the day in the whole part and
 * the time of day in the fraction. Reading goes through splitDate, which checks the range, rounds
 * to the second and takes the day from civilFromSerial; the accessors reach it through
 * partsOrThrow, which turns a refusal into overflow. Building goes through daySerial and
 * daysFromCivil. The QDateTime conversions and the clock functions use Qt's Julian days instead,
 * so both calendars must agree on day 0. Below day 0 the fraction runs against the sign, which is
 * why splitSerial and joinSerial do the separating and joining.
 */
#include "dates.h"

#include "clock.h"
#include "error.h"

#include <cmath>

namespace rt {
namespace {

// Days from 1 January 1970 in the proleptic Gregorian calendar.
constexpr qint64 daysFromCivil(qint64 y, int m, int d)
{
    // January and February count with the year before, so a leap day is the last day of its year
    // and shifts no month.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    // Days from 1 March to the first of the month: April is month 1 of that count and gives (153 +
    // 2) / 5 = 31.
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr qint64 kEpochOffset = 25569; // 1970-01-01 as a serial

// The valid range fits 32-bit arithmetic, which keeps the divisions cheap.
void civilFromSerial(qint64 serial, int& year, int& month, int& day, int& dayOfYear)
{
    const int z = int(serial - kEpochOffset) + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends the
    // fourth year: 1459 / 365 = 3, where 1460 / 365 would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // from 1 March
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe) + era * 400 + (month <= 2);
    // The day of year needs the leap day from March on: 1 March has doy 0 and becomes 60, or 61 in
    // a leap year.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 306 days from 1 March to 1 January.
    dayOfYear = month <= 2 ? int(doy) - 306 + 1 : int(doy) + 59 + leap + 1;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Whole part and fraction of a serial, the fraction counting forward from midnight.
inline void splitSerial(double serial, double& whole, double& fraction)
{
    // Truncation goes toward zero, so -1.25 gives day -1 and fraction 0.25; a floor would give day
    // -2.
    whole = std::trunc(serial);
    fraction = std::fabs(serial - whole);
}

inline double joinSerial(qint64 day, double fraction)
{
    // Mirrors splitSerial: day -1 with 0.25 must become -1.25, not -0.75.
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

DateParts partsOrThrow(double serial)
{
    DateParts p;
    if (!splitDate(serial, p))
        throw RuntimeError::overflow();
    return p;
}

} // namespace

qint64 daySerial(qint64 year, int month, int day) { return daysFromCivil(year, month, day) + kEpochOffset; }

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero lets a caller detect a month that does not exist and keeps the index inside the table.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool splitDate(double serial, DateParts& p)
{
    // Also rejects NaN.
    if (!(serial > double(kFirstDay) - 1.0 && serial < double(kLastDay) + 1.0))
        return false;
    double whole, fraction;
    splitSerial(serial, whole, fraction);
    qint64 dayNumber = qint64(whole);
    // Rounding absorbs the error of fractions such as 1/3, which no double holds exactly. It can
    // also reach 86400, a full day.
    qint64 seconds = std::llround(fraction * 86400.0);
    if (seconds >= 86400) {
        // A time that rounds up to midnight belongs to the next day. The last valid day has no
        // next one, so it stays at 23:59:59.
        if (dayNumber < kLastDay) {
            ++dayNumber;
            seconds = 0;
        } else {
            seconds = 86399;
        }
    }
    if (dayNumber < kFirstDay || dayNumber > kLastDay)
        return false;
    p.serialDay = dayNumber;
    civilFromSerial(dayNumber, p.year, p.month, p.day, p.dayOfYear);
    p.hour = int(seconds / 3600);
    p.minute = int(seconds / 60 % 60);
    p.second = int(seconds % 60);
    // Serial 1 (31 December 1899) was a Sunday.
    p.weekday = (int(dayNumber) % 7 + 6) % 7 + 1;
    return true;
}

double dateSerial(int year, int month, int day)
{
    // Months beyond 1..12 move the year; days beyond the month move on from its first day.
    qint64 y = year;
    qint64 m = month - 1;
    // Rounds down for negative months: month 0 gives m = -1, (-1 - 11) / 12 = -1, so December of
    // the year before.
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12;
    if (y < 100 || y > 9999)
        throw RuntimeError::overflow();
    // Day 0 is the last day of the month before: 2024, 1, 0 gives 31 December 2023. The year is
    // checked before the days are added, the serial after.
    const qint64 serial = daySerial(y, int(m + 1), 1) + qint64(day) - 1;
    if (serial < kFirstDay || serial > kLastDay)
        throw RuntimeError::overflow();
    return double(serial);
}

double timeSerial(int hour, int minute, int second)
{
    // Widened to 64 bits before multiplying, so large arguments do not overflow. Nothing wraps at
    // a day: hour 24 gives 1.0.
    const qint64 seconds = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    return double(seconds) / 86400.0;
}

int weekday(double date) { return partsOrThrow(date).weekday; }
int year(double date) { return partsOrThrow(date).year; }
int month(double date) { return partsOrThrow(date).month; }
int day(double date) { return partsOrThrow(date).day; }
int hour(double date) { return partsOrThrow(date).hour; }
int minute(double date) { return partsOrThrow(date).minute; }
int second(double date) { return partsOrThrow(date).second; }

QDateTime toDateTime(double serial)
{
    if (!(serial > double(kFirstDay) - 1.0 && serial < double(kLastDay) + 1.0))
        throw RuntimeError::overflow();
    double whole, fraction;
    splitSerial(serial, whole, fraction);
    qint64 dayNumber = qint64(whole);
    qint64 ms = std::llround(fraction * 86400000.0);
    if (ms >= 86400000) {
        ++dayNumber;
        ms -= 86400000;
    }
    const QDate d = QDate::fromJulianDay(dayNumber + 2415019);
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        throw RuntimeError::invalidArgument();
    // 2415019 is the Julian day of 30 December 1899, serial 0.
    const qint64 dayNumber = dateTime.date().toJulianDay() - 2415019;
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return joinSerial(dayNumber, fraction);
}

namespace {
void currentParts(qint64& dayNumber, int& seconds)
{
    const QDateTime at = Clock::current();
    dayNumber = at.date().toJulianDay() - 2415019;
    // Integer division drops the milliseconds, so the current time is cut to the second, not
    // rounded.
    seconds = at.time().msecsSinceStartOfDay() / 1000;
}
} // namespace

double now()
{
    qint64 d;
    int s;
    // Day and time come from one reading of the clock; calling date() and time() separately could
    // straddle midnight.
    currentParts(d, s);
    return joinSerial(d, s / 86400.0);
}

double date()
{
    qint64 d;
    int s;
    currentParts(d, s);
    return double(d);
}

double time()
{
    qint64 d;
    int s;
    currentParts(d, s);
    return s / 86400.0;
}

} // namespace rt
