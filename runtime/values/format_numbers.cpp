// Numbers in the formats: the digits a value shows, rounded as the user sees them, written in a
// custom number section or in a named number format.
#include "exact_decimals.h"
#include "format_writers.h"
#include "regional_settings.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>

namespace rt {
namespace {

// A non-negative value as 0.d1d2...dn x 10^point, at most 15 significant digits, no trailing
// zeros; n == 0 is zero. Working on the digits the user sees makes 2,675 round to 2,68.
struct Decimal
{
    // ASCII digits with no terminator; only the first n are valid. 1234.5 is held as "12345" with
    // n = 5 and point = 4.
    char d[24];
    int n = 0;
    // May be negative or larger than n: 0.05 is "5" with point -1, and 1000 is "1" with point 4.
    int point = 0;
};

// Expects x without a sign, so callers pass std::fabs; a minus would land among the digits.
// Infinity and NaN leave n at 0 and are shown as zero.
void toDecimal(double x, Decimal& dec)
{
    dec.n = 0;
    dec.point = 0;
    if (x == 0 || !std::isfinite(x))
        return;
    std::uint64_t digits = 0;
    int places = 0;
    if (exact::fewDigits(x, digits, places)) {
        dec.n = exact::writeDigits(digits, dec.d);
        // Taken before the trailing zeros go, because dropping them changes n but not the value.
        // Digits 2675 with 3 places give point 4 - 3 = 1, which is 0.2675 x 10^1.
        dec.point = dec.n - places;
        while (dec.n > 0 && dec.d[dec.n - 1] == '0')
            --dec.n;
        return;
    }
    char buf[40];
    // The shortest form is fast and, when it has at most 15 digits, equals the 15-digit rounding
    // (any 15-digit decimal survives the trip through a double).
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    int mantissaDigits = 0;
    for (const char* q = buf; q < r.ptr && *q != 'e'; ++q)
        mantissaDigits += *q != '.';
    // One digit before the point and 14 after it make 15. The sum 0.1 + 0.2 has 17 digits in its
    // shortest form; here it becomes 3.00000000000000e-01 and is then stripped to "3".
    if (mantissaDigits > 15)
        r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    // "d.dddde+XX"
    const char* p = buf;
    dec.d[dec.n++] = *p++;
    if (*p == '.')
        ++p;
    while (p < r.ptr && *p != 'e')
        dec.d[dec.n++] = *p++;
    int e = 0;
    // from_chars reads a minus but rejects a plus, so the plus is skipped. The 1 is added because
    // the scientific form has one digit before its point and Decimal has none: 2.5e+03 is "25"
    // with point 4.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e);
    dec.point = e + 1;
    while (dec.n > 0 && dec.d[dec.n - 1] == '0')
        --dec.n;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundAt(Decimal& dec, int keep)
{
    // Nothing to cut, and no zeros are added: digitAt supplies them when the digits are written.
    if (keep >= dec.n)
        return;
    // The value is below a tenth of the last place kept, so it cannot round up. With two decimals,
    // 0.0004 has point -3 and keep -1, while 0.005 has keep 0 and goes on to the test of its first
    // digit.
    if (keep < 0) {
        dec.n = 0;
        return;
    }
    const bool up = dec.d[keep] >= '5';
    dec.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && dec.d[i] == '9')
            --i;
        // No kept digit can take the carry, so the number grows by one place: 9.996 kept to 3
        // digits becomes "1" with point 2, which is 10. With keep 0 this turns 0.005 into 0.01.
        if (i < 0) {
            dec.d[0] = '1';
            dec.n = 1;
            ++dec.point;
        } else {
            ++dec.d[i];
            // The nines after d[i] turned into zeros and are dropped: "1299" kept to 3 digits
            // becomes "13".
            dec.n = i + 1;
        }
    }
    while (dec.n > 0 && dec.d[dec.n - 1] == '0')
        --dec.n;
}

// Positions outside the stored digits read as zero, which gives both the zeros after the point in
// 0.05 and the final ones in 1000.
inline char digitAt(const Decimal& dec, int index) { return index >= 0 && index < dec.n ? dec.d[index] : '0'; }

enum class NumberTokenKind : quint8 { Literal, Zero, Hash, Point, Percent, Exponent };

// A piece of the section as a range of the caller's text, not a copy; the quotes or backslash
// around a literal are left out of the range.
struct NumberToken
{
    NumberTokenKind type;
    qsizetype pos, len;
};

// What the first pass counts. All of it must be known before a digit is written, since the
// placeholders line up from the right.
struct NumberLayout
{
    int intPlaceholders = 0;
    int fracZeros = 0, fracTotal = 0;
    bool grouping = false;
    int scale = 0;   // thousands dividers
    int percent = 0; // each % multiplies by 100
    bool exponent = false, exponentPlus = false;
    int expZeros = 0;
};

// Writes the digits of an integer part, grouping from the right.
void writeWithGroups(Output& out, const Decimal& dec, int intLen, bool group, QChar sep)
{
    for (int k = 0; k < intLen; ++k) {
        out.put(char16_t(digitAt(dec, k)));
        // The number of digits still to come. For 1234567 separators follow the 1 (6 to come) and
        // the 4 (3 to come), and none follows the last digit.
        const int pos = intLen - 1 - k;
        if (group && pos > 0 && pos % 3 == 0)
            out.put(sep);
    }
}

} // namespace

// Works in two passes: the section is split into tokens and counted, the value is scaled and
// rounded to suit, then the tokens are written in order. The sign comes from addSign alone, as the
// digits are taken from the absolute value.
void formatNumberSection(double value, bool addSign, QStringView f, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    QVarLengthArray<NumberToken, 32> tokens;
    NumberLayout L;
    bool inFraction = false, inExponent = false;
    int pendingCommas = 0, fractionCommas = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const char16_t c = f[i].unicode();
        if (c == u'"') {
            // A quote that is never closed makes the rest of the section literal.
            qsizetype end = f.indexOf(u'"', i + 1);
            if (end < 0)
                end = f.size();
            tokens.append({NumberTokenKind::Literal, i + 1, end - i - 1});
            i = end;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < f.size())
                tokens.append({NumberTokenKind::Literal, i + 1, 1});
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#') {
            // Zeros here only set the least width of the exponent and make no token, because the
            // Exponent token writes the whole number.
            if (inExponent) {
                if (c == u'0')
                    ++L.expZeros;
                continue;
            }
            if (inFraction) {
                // A placeholder after the comma means the comma was not a trailing one, so the
                // count starts again.
                fractionCommas = 0;
                ++L.fracTotal;
                if (c == u'0')
                    ++L.fracZeros;
            } else {
                // What follows a comma decides its meaning: in "#,##0" it groups, in "0,," the two
                // divide by a million, and before the first placeholder it has no effect.
                if (pendingCommas > 0 && L.intPlaceholders > 0)
                    L.grouping = true;
                pendingCommas = 0;
                ++L.intPlaceholders;
            }
            tokens.append({c == u'0' ? NumberTokenKind::Zero : NumberTokenKind::Hash, i, 1});
            continue;
        }
        if (c == u'.' && !inFraction && !inExponent) {
            inFraction = true;
            // Commas right before the point divide too: "0,.0" shows 1500 as 1.5.
            L.scale += pendingCommas;
            pendingCommas = 0;
            tokens.append({NumberTokenKind::Point, i, 1});
            continue;
        }
        if (c == u',' && !inFraction && !inExponent) {
            ++pendingCommas;
            continue;
        }
        if (c == u',') {
            ++fractionCommas; // after the last placeholder they divide by 1000
            continue;
        }
        if (c == u'%') {
            ++L.percent;
            tokens.append({NumberTokenKind::Percent, i, 1});
            continue;
        }
        // Without a sign after it, the letter is plain text. The sign is consumed here and decides
        // whether positive exponents show a plus.
        if ((c == u'E' || c == u'e') && !inExponent && i + 1 < f.size() && (f[i + 1] == u'+' || f[i + 1] == u'-')) {
            L.exponent = true;
            L.exponentPlus = f[i + 1] == u'+';
            if (!inFraction) {
                L.scale += pendingCommas;
                pendingCommas = 0;
            }
            inExponent = true;
            tokens.append({NumberTokenKind::Exponent, i, 1});
            ++i;
            continue;
        }
        tokens.append({NumberTokenKind::Literal, i, 1});
    }
    if (!inFraction && !inExponent)
        L.scale += pendingCommas;
    if (inFraction && !inExponent)
        L.scale += fractionCommas;

    Decimal dec;
    toDecimal(std::fabs(value), dec);
    // Scaling only moves the point, so no digit is lost, and it comes before rounding so that the
    // number shown is the one rounded: 0.125 with one % goes from point 0 to 2 and reads 12.5.
    if (dec.n > 0)
        dec.point += 2 * L.percent - 3 * L.scale;
    int exponent = 0;
    if (L.exponent) {
        const int intCount = L.intPlaceholders;
        if (dec.n > 0) {
            // Rounding comes before the exponent is worked out, because a carry can raise it. With
            // "0.00E+00", 12345 gives 1.23E+04, and 9996 rounds to "1" with point 5, giving
            // 1.00E+04.
            roundAt(dec, intCount + L.fracTotal > 0 ? intCount + L.fracTotal : 1);
            exponent = dec.point - intCount;
            dec.point = intCount;
        }
    } else {
        roundAt(dec, dec.point + L.fracTotal);
    }
    const int intLen = dec.n > 0 && dec.point > 0 ? dec.point : 0;
    int keepFrac = L.fracTotal;
    // Drops the zeros that only # places would show: "0.0##" writes 2 as 2.0 and 2.25 in full.
    while (keepFrac > L.fracZeros && digitAt(dec, dec.point + keepFrac - 1) == '0')
        --keepFrac;

    // Tested after rounding, so -0.004 in "0.00" shows no minus.
    if (addSign && dec.n > 0)
        out.put(u'-');

    int placeholder = 0;
    int fraction = 0;
    bool padding = false;
    bool intWritten = false;
    const QChar group = rs.thousandsSeparator;
    for (const NumberToken& t : tokens) {
        switch (t.type) {
        case NumberTokenKind::Literal: out.put(f.sliced(t.pos, t.len)); break;
        case NumberTokenKind::Zero:
        case NumberTokenKind::Hash:
            // Once the integer placeholders are used up, the rest belong to the fraction. The
            // count moves on even when nothing is written, which keeps later places aligned.
            if (fraction < L.fracTotal && placeholder >= L.intPlaceholders) {
                if (fraction < keepFrac)
                    out.put(char16_t(digitAt(dec, dec.point + fraction)));
                ++fraction;
                break;
            }
            {
                // Digits line up from the right; the first placeholder also takes the excess.
                const int k = L.intPlaceholders - 1 - placeholder; // position from the right
                // With 1234 in "0", this loop writes 123 and the placeholder itself then writes
                // the 4.
                if (placeholder == 0 && intLen > L.intPlaceholders) {
                    for (int idx = 0; idx < intLen - L.intPlaceholders; ++idx) {
                        out.put(char16_t(digitAt(dec, idx)));
                        const int pos = intLen - 1 - idx;
                        if (L.grouping && pos > 0 && pos % 3 == 0)
                            out.put(group);
                    }
                }
                if (k < intLen) {
                    out.put(char16_t(digitAt(dec, intLen - 1 - k)));
                    if (L.grouping && k > 0 && k % 3 == 0)
                        out.put(group);
                } else if (t.type == NumberTokenKind::Zero || padding) {
                    // From the first padded 0 onwards a # pads as well: "0##" writes 5 as 005,
                    // while "##0" writes just 5.
                    padding = true;
                    out.put(u'0');
                    if (L.grouping && k > 0 && k % 3 == 0)
                        out.put(group);
                }
                ++placeholder;
                intWritten = true;
            }
            break;
        case NumberTokenKind::Point:
            // With no integer placeholder the point writes the whole part: ".00" shows 12.5 as
            // 12.50, and 0.5 without a leading zero.
            if (!intWritten && L.intPlaceholders == 0)
                writeWithGroups(out, dec, intLen, L.grouping, group);
            intWritten = true;
            // No decimals kept, no separator: "0.##" writes 3 without a trailing point.
            if (keepFrac > 0)
                out.put(rs.decimalSeparator);
            break;
        case NumberTokenKind::Percent: out.put(u'%'); break;
        case NumberTokenKind::Exponent:
            out.put(f[t.pos]);
            if (exponent < 0)
                out.put(u'-');
            else if (L.exponentPlus)
                out.put(u'+');
            out.putNumber(exponent < 0 ? -exponent : exponent, L.expZeros);
            break;
        }
    }
}

namespace {

// Two decimals from already rounded digits.
void fixedTwo(const Decimal& dec, bool group, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    const int intLen = dec.n > 0 && dec.point > 0 ? dec.point : 0;
    // Values below 1 have no integer digits, but the named formats still show a zero there.
    if (intLen == 0)
        out.put(u'0');
    else
        writeWithGroups(out, dec, intLen, group, rs.thousandsSeparator);
    out.put(rs.decimalSeparator);
    // A negative point is handled by digitAt: 0.05 has point -1, so index -1 gives 0 and index 0
    // gives 5.
    out.put(char16_t(digitAt(dec, dec.point)));
    out.put(char16_t(digitAt(dec, dec.point + 1)));
}

} // namespace

void formatNamedNumber(Named kind, double value, Output& out)
{
    const RegionalSettings& rs = RegionalSettings::current();
    Decimal dec;
    toDecimal(std::fabs(value), dec);
    // Shifted before rounding, so the two decimals are those of the percentage: 0.12345 shows as
    // 12.35%.
    if (kind == Named::Percent && dec.n > 0)
        dec.point += 2;
    roundAt(dec, dec.point + 2);
    // A value that rounds to zero shows no sign.
    const bool negative = value < 0 && dec.n > 0;
    switch (kind) {
    case Named::Fixed:
    case Named::Standard:
        if (negative)
            out.put(u'-');
        fixedTwo(dec, kind == Named::Standard, out);
        break;
    case Named::Percent:
        if (negative)
            out.put(u'-');
        fixedTwo(dec, false, out);
        out.put(u'%');
        break;
    case Named::Currency:
        // The minus goes before everything, the symbol included, on whichever side the symbol
        // stands.
        if (negative)
            out.put(u'-');
        if (rs.currencyBefore) {
            out.put(rs.currencySymbol);
            if (rs.currencyBlank)
                out.put(u' ');
        }
        fixedTwo(dec, true, out);
        if (!rs.currencyBefore) {
            if (rs.currencyBlank)
                out.put(u' ');
            out.put(rs.currencySymbol);
        }
        break;
    // Starts again from value, because dec is already cut to two decimals: 0.00012345 would be
    // zero there but must show as 1.23E-04.
    case Named::Scientific: formatNumberSection(value, value < 0, u"0.00E+00", out); break;
    // Other kinds write nothing and leave out as it was.
    default: break;
    }
}

} // namespace rt
