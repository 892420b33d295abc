/*
 * Turns text into numbers and dates and back, following the current regional settings. A number is
 * checked and rewritten by scanNumber into a NumberBuffer, and its value then comes from one exact
 * operation or, where that is not possible, from std::from_chars. A date text is tried as a time,
 * then as a date, and only then as a plain number of days. The throwing functions tell a type
 * mismatch from an overflow, while the try forms return false for both and leave the result
 * untouched. Numbers are written with up to 15 significant digits.
 */
#include "conversions.h"

#include "dates.h"
#include "error.h"
#include "exact_decimals.h"
#include "format_writers.h"
#include "regional_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace rt {
namespace {

inline bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u202f'; }
inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Narrows the view without copying, so the result lives only as long as the text behind it. Text
// of blanks alone gives an empty view.
QStringView trimBlanks(QStringView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && isBlank(t[b].unicode()))
        ++b;
    while (e > b && isBlank(t[e - 1].unicode()))
        --e;
    return t.sliced(b, e - b);
}

// The number rewritten in the plain form that from_chars reads. Short texts stay on the stack.
class NumberBuffer
{
public:
    void push(char c)
    {
        // heap_ stays empty until the 97th character; the 96 stored so far then move there, and
        // data() reads from it alone.
        if (heap_.empty()) {
            if (size_ < sizeof(local_)) {
                local_[size_++] = c;
                return;
            }
            heap_.assign(local_, size_);
        }
        heap_.push_back(c);
        ++size_;
    }
    // A digit of the mantissa; the digits are also kept as an integer for the short way.
    void pushDigit(char c, bool fraction)
    {
        push(c);
        // Leading zeros are not counted, so 0.00125 leaves digits_ 125, count_ 3 and fraction_ 5,
        // meaning 125 with exponent -5. After 19 digits digits_ stops growing, since a 20th could
        // overflow 64 bits, and exactValue then refuses.
        if (digits_ != 0 || c != '0') {
            if (++count_ <= 19)
                digits_ = digits_ * 10 + std::uint64_t(c - '0');
        }
        fraction_ += fraction;
    }
    void setExponent(long long e) { exponent_ = e; }
    const char* data() const { return heap_.empty() ? local_ : heap_.data(); }
    size_t size() const { return size_; }
    // The value in one exact operation, when the digits allow it.
    bool exactValue(double& value) const { return count_ <= 19 && exact::value(digits_, exponent_ - fraction_, value); }

private:
    char local_[96];
    size_t size_ = 0;
    std::uint64_t digits_ = 0;
    int count_ = 0;
    long long fraction_ = 0, exponent_ = 0;
    std::string heap_;
};

// Reads the regional number grammar into buf; magnitude is a rough decimal exponent used to tell
// overflow from underflow when from_chars reports a result out of range.
bool scanNumber(QStringView text, NumberBuffer& buf, long long& magnitude, bool& negative)
{
    const RegionalSettings& rs = RegionalSettings::current();
    const char16_t dec = rs.decimalSeparator.unicode();
    const char16_t group = rs.thousandsSeparator.unicode();
    const QStringView t = trimBlanks(text);
    const qsizetype n = t.size();
    qsizetype i = 0;
    // The sign is kept out of buf and handed back separately, because from_chars accepts no
    // leading plus.
    negative = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Integer part, with optional thousands separators in groups of three.
    long long intDigits = 0, leadingZeros = 0;
    // Zeros before the first other digit are not written to buf, but they still count towards the
    // length of a group.
    bool significant = false;
    qsizetype runStart = i;
    bool grouped = false;
    while (i < n) {
        const char16_t c = t[i].unicode();
        if (isDigit(c)) {
            if (c != u'0' || significant) {
                significant = true;
                buf.pushDigit(char(c), false);
                ++intDigits;
            }
            ++i;
        } else if (c == group && c != dec) {
            // The first group may have one to three digits, later ones exactly three: with a comma
            // as separator 12,345,678 passes, 1234,567 and 12,34,567 do not. A character set as
            // both separators is taken as the decimal one and never gets here.
            const qsizetype run = i - runStart;
            if (run == 0 || (grouped ? run != 3 : run > 3))
                return false;
            grouped = true;
            ++i;
            runStart = i;
        } else {
            break;
        }
    }
    const qsizetype lastRun = i - runStart;
    // Tests how far i moved rather than intDigits, so that a plain 0 counts as an integer part and
    // a sign alone does not.
    const bool hadInt = i > (negative || (n > 0 && t[0] == u'+') ? 1 : 0);
    if (grouped && lastRun != 3)
        return false;
    // No digit has been written yet for 0, 000 or .5. This one goes through push, not pushDigit,
    // so the digit counts stay as they are.
    if (!significant)
        buf.push('0');
    bool hadFraction = false;
    if (i < n && t[i] == QChar(dec)) {
        ++i;
        buf.push('.');
        while (i < n && isDigit(t[i].unicode())) {
            const char c = char(t[i].unicode());
            // Zeros right after the decimal separator lower the magnitude: 0.0005 has three of
            // them and gets -3.
            if (!significant) {
                if (c == '0')
                    ++leadingZeros;
                else
                    significant = true;
            }
            buf.pushDigit(c, true);
            hadFraction = true;
            ++i;
        }
    }
    if (!hadInt && !hadFraction)
        return false;
    long long exponent = 0;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        buf.push('e');
        bool expNegative = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) {
            expNegative = t[i] == u'-';
            if (expNegative)
                buf.push('-');
            ++i;
        }
        const qsizetype expStart = i;
        while (i < n && isDigit(t[i].unicode())) {
            // The integer copy stops growing once it reaches 1000000000, so no length of exponent
            // can overflow it; buf still receives every digit.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (t[i].unicode() - u'0');
            buf.push(char(t[i].unicode()));
            ++i;
        }
        // An E with no digits after it, as in 1E or 1E+, makes the whole text no number.
        if (i == expStart)
            return false;
        if (expNegative)
            exponent = -exponent;
    }
    // The text must be used up: a second decimal separator or a trailing letter is refused here.
    if (i != n)
        return false;
    buf.setExponent(exponent);
    magnitude = (intDigits > 0 ? intDigits : -leadingZeros) + exponent;
    return true;
}

// Returns false only for an overflow and throws a type mismatch for text that is no number; the
// callers turn false into the overflow error.
template <typename T> bool readNumber(QStringView text, T& result)
{
    NumberBuffer buf;
    long long magnitude = 0;
    bool negative = false;
    if (!scanNumber(text, buf, magnitude, negative))
        throw RuntimeError::typeMismatch();
    T value = 0;
    // exactValue yields a double, so a float always takes the from_chars way.
    if constexpr (std::is_same_v<T, double>) {
        if (buf.exactValue(value)) {
            result = negative ? -value : value;
            return true;
        }
    }
    const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    // from_chars reports both ends of the range alike. 1E400 has magnitude 1 + 400 = 401 and is an
    // overflow; 1E-400 has 1 - 400 = -399 and becomes 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return false; // overflow
        value = 0;
    } else if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) {
        throw RuntimeError::typeMismatch();
    }
    if (std::isinf(value))
        return false;
    result = negative ? -value : value;
    return true;
}

// Round half to even without depending on the floating-point rounding mode.
double roundHalfEven(double x)
{
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    // Exactly halfway, the even neighbour wins: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is
    // -3, which is odd, so the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <typename I> I toWhole(double number)
{
    // NaN compares false with both limits below and would otherwise reach the cast, which is
    // undefined for it.
    if (std::isnan(number))
        throw RuntimeError::overflow();
    const double r = roundHalfEven(number);
    // The range is checked after rounding: for qint16, 32767.4 gives 32767, but 32767.5 rounds to
    // 32768 and overflows. Infinities stay infinite through the rounding and fail here too.
    if (r < double(std::numeric_limits<I>::min()) || r > double(std::numeric_limits<I>::max()))
        throw RuntimeError::overflow();
    return I(r);
}

// ---- dates ----

struct Cursor
{
    QStringView t;
    qsizetype i = 0;
    bool atEnd() const { return i >= t.size(); }
    // The 0 given at the end is neither a digit nor a separator, so callers can test the next
    // character without checking the bounds.
    char16_t peek() const { return i < t.size() ? t[i].unicode() : 0; }
    void skipBlanks()
    {
        while (i < t.size() && isBlank(t[i].unicode()))
            ++i;
    }
    // Up to maxDigits digits; returns the count read.
    int digits(int maxDigits, int& value)
    {
        // Digits beyond maxDigits stay unread; the callers look at the next character to refuse a
        // longer run.
        int count = 0;
        value = 0;
        while (i < t.size() && isDigit(t[i].unicode()) && count < maxDigits) {
            value = value * 10 + (t[i].unicode() - u'0');
            ++i;
            ++count;
        }
        return count;
    }
};

// A month written as a word, full or short, in any case.
int monthWord(Cursor& c)
{
    // The whole run of letters is taken before comparing, so a longer word that only begins with a
    // month's name does not match. Returns 1 to 12, or 0 with the cursor unmoved.
    qsizetype end = c.i;
    while (end < c.t.size() && c.t[end].isLetter())
        ++end;
    if (end == c.i)
        return 0;
    const QStringView word = c.t.sliced(c.i, end - c.i);
    const RegionalSettings& rs = RegionalSettings::current();
    for (int m = 0; m < 12; ++m) {
        if (word.compare(rs.monthNames[m], Qt::CaseInsensitive) == 0 ||
            word.compare(rs.shortMonthNames[m], Qt::CaseInsensitive) == 0) {
            c.i = end;
            // A short name may carry its abbreviation dot.
            if (c.peek() == u'.' && word.size() == rs.shortMonthNames[m].size() &&
                word.size() != rs.monthNames[m].size()) {
                // The dot is passed over only when another separator follows it. With Jan as the
                // short name, 5-Jan.-2024 loses the dot here, while in 5.Jan.2024 a digit follows,
                // so the cursor goes back and readDate takes the dot as the separator.
                const qsizetype save = c.i;
                ++c.i;
                if (!(c.peek() == u'.' || c.peek() == u'/' || c.peek() == u'-' || isDigit(c.peek())))
                    c.i = save;
                else if (isDigit(c.peek()))
                    c.i = save; // the dot is the separator
            }
            return m + 1;
        }
    }
    return 0;
}

bool matchWord(Cursor& c, QStringView word)
{
    // An empty regional designator must not match: it would fit at any place and turn a plain time
    // into an AM one.
    if (word.isEmpty() || c.t.size() - c.i < word.size())
        return false;
    if (c.t.sliced(c.i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    c.i += word.size();
    return true;
}

// 0 none, 1 AM, 2 PM
int designator(Cursor& c)
{
    // AM and PM are understood in every region, beside the regional words.
    const RegionalSettings& rs = RegionalSettings::current();
    // Whole designators only: "12a" is not midnight.
    auto word = [&](QStringView w) {
        const qsizetype save = c.i;
        if (!matchWord(c, w))
            return false;
        if (!c.atEnd() && c.t[c.i].isLetter()) {
            c.i = save;
            return false;
        }
        return true;
    };
    if (word(rs.amDesignator) || word(u"AM"))
        return 1;
    if (word(rs.pmDesignator) || word(u"PM"))
        return 2;
    return 0;
}

// NotDate lets the callers go on to try the text as a number; OutOfRange is a date whose year lies
// outside 100 to 9999, and ends the attempt.
enum class DateRead { NotDate, Ok, OutOfRange };

// A time of day "h:mm[:ss] [AM|PM]" or "h AM|PM"; seconds in the day.
bool readTime(Cursor& c, int& seconds)
{
    int h = 0, m = 0, s = 0;
    if (c.digits(2, h) == 0)
        return false;
    bool colon = false;
    if (c.peek() == u':') {
        colon = true;
        ++c.i;
        if (c.digits(2, m) == 0)
            return false;
        if (c.peek() == u':') {
            ++c.i;
            if (c.digits(2, s) == 0)
                return false;
        }
    }
    if (isDigit(c.peek()))
        return false;
    // Blanks before the designator are optional. When none follows, the cursor returns to the end
    // of the digits.
    const qsizetype save = c.i;
    c.skipBlanks();
    const int d = designator(c);
    if (d == 0)
        c.i = save;
    // A bare 12 is no time; a colon or a designator is needed, which leaves such text to be read
    // as a date or a number.
    if (!colon && d == 0)
        return false;
    if (m > 59 || s > 59)
        return false;
    if (d != 0) {
        if (h < 1 || h > 12)
            return false;
        // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is hour 12 and 3 PM is hour 15.
        h = h % 12 + (d == 2 ? 12 : 0);
    } else if (h > 23) {
        return false;
    }
    seconds = h * 3600 + m * 60 + s;
    return true;
}

// 29 becomes 2029 and 30 becomes 1930. The count of digits typed decides, so 0030 stays year 30,
// which readDate then reports as out of range.
int expandYear(int value, int digitCount)
{
    if (digitCount <= 2)
        return value < 30 ? 2000 + value : 1900 + value;
    return value;
}

DateRead readDate(QStringView text, double& result)
{
    Cursor c{trimBlanks(text)};
    if (c.t.isEmpty())
        return DateRead::NotDate;
    const RegionalSettings& rs = RegionalSettings::current();

    // A time alone.
    {
        // The time is tried on a copy, so that c still stands at the start if the text turns out
        // to be a date.
        Cursor tc = c;
        int seconds = 0;
        if (readTime(tc, seconds)) {
            tc.skipBlanks();
            if (tc.atEnd()) {
                // A time alone is a fraction of day 0: 6:00 is 21600 seconds and gives 0.25.
                result = seconds / 86400.0;
                return DateRead::Ok;
            }
        }
    }

    int parts[3] = {0, 0, 0};
    int digitCounts[3] = {0, 0, 0};
    bool word[3] = {false, false, false};
    char16_t sep = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            const char16_t s = c.peek();
            if (s != u'/' && s != u'-' && s != u'.')
                return DateRead::NotDate;
            // The first separator fixes the second, so 5/3-2024 is refused.
            if (k == 1)
                sep = s;
            else if (s != sep)
                return DateRead::NotDate;
            ++c.i;
        }
        // Each part is up to four digits or, with no digit at all, a month's name; a fifth digit
        // makes the text no date.
        digitCounts[k] = c.digits(4, parts[k]);
        if (digitCounts[k] == 0) {
            parts[k] = monthWord(c);
            if (parts[k] == 0)
                return DateRead::NotDate;
            word[k] = true;
        } else if (isDigit(c.peek())) {
            return DateRead::NotDate;
        }
    }
    // Positions of year, month and day; a year written first (three or four digits) is read
    // year, month, day whatever the regional order.
    int yi = 0, mi = 1, di = 2;
    // 03/04/2024 is 3 April where the day comes first and 4 March where the month does. A first
    // part written as a word has no digits and also follows the regional order.
    if (digitCounts[0] < 3) {
        if (rs.dateOrder == RegionalSettings::DateOrder::DayMonthYear)
            yi = 2, mi = 1, di = 0;
        else if (rs.dateOrder == RegionalSettings::DateOrder::MonthDayYear)
            yi = 2, mi = 0, di = 1;
    }
    // A word may stand only in the month's place: Jan-5-2024 is a date where the month comes
    // first, but not where the day does.
    if (word[yi] || word[di] || digitCounts[di] > 2 || (!word[mi] && digitCounts[mi] > 2))
        return DateRead::NotDate;
    const int y = expandYear(parts[yi], digitCounts[yi]);
    const int m = parts[mi];
    const int d = parts[di];

    int seconds = 0;
    if (!c.atEnd()) {
        const qsizetype before = c.i;
        c.skipBlanks();
        // At least one blank must part the date from the time, and nothing but a time may follow.
        if (c.i == before || !readTime(c, seconds))
            return DateRead::NotDate;
        c.skipBlanks();
        if (!c.atEnd())
            return DateRead::NotDate;
    }
    // The month is checked first, so daysInMonth only gets 1 to 12. An impossible day such as 30
    // February is NotDate, whatever its year.
    if (m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return DateRead::NotDate;
    if (y < 100 || y > 9999)
        return DateRead::OutOfRange;
    const qint64 serial = daySerial(y, m, d);
    // Before day 0 the time of day is subtracted, so that the fraction keeps its size: day -2 at
    // 6:00 is -2.25, not -1.75.
    result = serial >= 0 ? double(serial) + seconds / 86400.0 : double(serial) - seconds / 86400.0;
    return DateRead::Ok;
}

// Both bounds are a whole day wider and excluded, which leaves room for a time on the first and
// last day. NaN fails both comparisons and is out of range.
inline bool inDateRange(double serial) { return serial > double(kFirstDay) - 1.0 && serial < double(kLastDay) + 1.0; }

// Shortest text with 15 significant digits, in %G style; buf needs 32 chars.
int writeNumber(double number, char16_t* out)
{
    // Negative zero equals 0 as well, so it is written without a minus.
    if (number == 0) {
        out[0] = u'0';
        return 1;
    }
    // Arithmetic on numbers that were read in range can still leave it (a product of two large
    // ones): that is an overflow, never a text such as "Inf".
    if (!std::isfinite(number))
        throw RuntimeError::overflow();
    // Rounded to 15 digits, the largest numbers would be written past the largest there is, as a
    // text that reads back as an overflow: those are written rounded toward zero instead.
    constexpr double largest15 = 1.79769313486231e308;
    if (std::fabs(number) > largest15)
        number = std::copysign(largest15, number);
    const char16_t dec = RegionalSettings::current().decimalSeparator.unicode();
    std::uint64_t digits = 0;
    int places = 0;
    // Here the number is digits with its last places digits behind the separator. For -0.05,
    // digits 5 and places 2 give whole = 1 - 2 = -1, so the text gets a minus, a 0, the separator,
    // one filling zero and the 5.
    if (exact::fewDigits(std::fabs(number), digits, places)) {
        char d[20];
        const int n = exact::writeDigits(digits, d);
        int last = n; // trailing zeros of the fraction are not written
        // Stops at the end of the whole part, so 100 keeps its zeros while digits 250 with places
        // 2 becomes 2.5.
        while (last > n - places && d[last - 1] == '0')
            --last;
        int k = 0;
        if (number < 0)
            out[k++] = u'-';
        const int whole = n - places;
        for (int i = 0; i < whole; ++i)
            out[k++] = char16_t(d[i]);
        if (whole <= 0)
            out[k++] = u'0';
        if (last > whole && last > 0) {
            out[k++] = dec;
            for (int i = whole; i < 0; ++i)
                out[k++] = u'0';
            for (int i = whole < 0 ? 0 : whole; i < last; ++i)
                out[k++] = char16_t(d[i]);
        }
        return k;
    }
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 15);
    // %g keeps trailing zeros out except in the exponent form's mantissa; drop those too.
    int n = int(r.ptr - buf);
    int k = 0;
    // Without an exponent e is the end of the text, so the mantissa is everything and the last
    // loop writes nothing. Zeros are cut only behind a point, or a mantissa of 100 would become 1.
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(r.ptr), 'e');
    const char* mantissaEnd = e;
    if (std::find(static_cast<const char*>(buf), mantissaEnd, '.') != mantissaEnd) {
        while (mantissaEnd > buf && mantissaEnd[-1] == '0')
            --mantissaEnd;
        if (mantissaEnd > buf && mantissaEnd[-1] == '.')
            --mantissaEnd;
    }
    for (const char* p = buf; p < mantissaEnd; ++p)
        out[k++] = *p == '.' ? dec : char16_t(*p);
    for (const char* p = e; p < buf + n; ++p)
        out[k++] = *p == 'e' ? u'E' : char16_t(*p);
    return k;
}

} // namespace

// Takes the same steps as readNumber, with false in place of the type mismatch. A number too small
// for a double still succeeds and gives 0.
bool tryToDouble(QStringView text, double& result)
{
    NumberBuffer buf;
    long long magnitude = 0;
    bool negative = false;
    if (!scanNumber(text, buf, magnitude, negative))
        return false;
    double value = 0;
    if (buf.exactValue(value)) {
        result = negative ? -value : value;
        return true;
    }
    const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return false;
        value = 0;
    } else if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) {
        return false;
    }
    if (std::isinf(value))
        return false;
    result = negative ? -value : value;
    return true;
}

double toDouble(const QString& text)
{
    double v = 0;
    if (!readNumber(text, v))
        throw RuntimeError::overflow();
    return v;
}

// Reads the text straight into a float, so it is rounded once and judged by the float's own range:
// 1E39 overflows here though a double could hold it.
float toSingle(const QString& text)
{
    float v = 0;
    if (!readNumber(text, v))
        throw RuntimeError::overflow();
    return v;
}

float toSingle(double number)
{
    // NaN and the infinities pass through as they are, unlike in toWhole, so both are dealt with
    // before the limit is tested.
    if (std::isnan(number))
        return std::numeric_limits<float>::quiet_NaN();
    // Beyond the largest single plus half its last step nothing rounds back into range;
    // the check comes first because converting such a double to float is undefined.
    constexpr double limit = double(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::isinf(number))
        return float(number);
    // The limit itself is refused: it lies halfway between the largest float and 2^128, and
    // rounding to even would go up.
    if (std::fabs(number) >= limit)
        throw RuntimeError::overflow();
    return float(number);
}

// Text is read as a double first and then rounded half to even, so a text of 2.5 gives 2, just as
// the number does.
qint16 toInteger(double number) { return toWhole<qint16>(number); }
qint16 toInteger(const QString& text) { return toInteger(toDouble(text)); }
qint32 toLong(double number) { return toWhole<qint32>(number); }
qint32 toLong(const QString& text) { return toLong(toDouble(text)); }

bool tryToDate(QStringView text, double& result)
{
    double v = 0;
    const DateRead r = readDate(text, v);
    if (r == DateRead::Ok) {
        result = v;
        return true;
    }
    if (r == DateRead::OutOfRange)
        return false;
    // A plain number is a date too when its serial is in range; v is looked at only after the
    // reading succeeded.
    if (!tryToDouble(text, v) || !inDateRange(v))
        return false;
    result = v;
    return true;
}

double toDate(const QString& text)
{
    double v = 0;
    switch (readDate(text, v)) {
    case DateRead::Ok: return v;
    case DateRead::OutOfRange: throw RuntimeError::overflow();
    case DateRead::NotDate: break;
    }
    return toDate(toDouble(text));
}

double toDate(double number)
{
    if (!inDateRange(number))
        throw RuntimeError::overflow();
    return number;
}

QString toText(double number)
{
    char16_t buf[40];
    const int n = writeNumber(number, buf);
    // writeNumber adds no terminator, so the length has to be passed along.
    return QString(reinterpret_cast<const QChar*>(buf), n);
}

QString toSignedText(double number)
{
    char16_t buf[41];
    int k = 0;
    // The space stands where a minus would: 5 gives a space and 5, -5 gives -5. Zero gets the
    // space too, and the buffer is one longer for it.
    if (!(number < 0))
        buf[k++] = u' ';
    k += writeNumber(number, buf + k);
    return QString(reinterpret_cast<const QChar*>(buf), k);
}

QString dateToText(double serial)
{
    DateParts p;
    // A serial that splitDate refuses is reported as an overflow.
    if (!splitDate(serial, p))
        throw RuntimeError::overflow();
    Output out;
    formatDateWith(p, u"c", out);
    return out.take();
}

QString toText(const Value& v)
{
    // Numbers, dates and booleans all hold their value in rawNumber, so the kind alone decides the
    // form. A boolean is true for anything but 0 and is written in the regional words.
    switch (v.kind()) {
    case Value::Kind::Empty: return QString();
    case Value::Kind::Number: return toText(v.rawNumber());
    case Value::Kind::Date: return dateToText(v.rawNumber());
    case Value::Kind::Text: return v.rawText();
    case Value::Kind::Boolean:
        return v.rawNumber() != 0 ? RegionalSettings::current().trueText : RegionalSettings::current().falseText;
    }
    return QString();
}

} // namespace rt
