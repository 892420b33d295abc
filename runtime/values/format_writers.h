#pragma once

// What the format writers share: the buffer they write into, the reading of a format's letters,
// and the date and number writers that format() and the conversions call.

#include "dates.h"

#include <QString>
#include <charconv>

namespace rt {

// Collects the result on the stack; one QString allocation at the end.
class Output
{
public:
    void put(QChar c) { put(c.unicode()); }
    void put(char16_t c)
    {
        if (Q_LIKELY(!whole_ && n_ < kLocal)) {
            local_[n_++] = c;
            return;
        }
        putSlow(c);
    }
    void put(QStringView s)
    {
        for (QChar c : s)
            put(c);
    }
    // A result that is one regional name alone ("dddd", "mmmm") is handed back shared.
    void putWhole(const QString& s)
    {
        if (n_ == 0 && !whole_) {
            whole_ = &s;
            return;
        }
        put(QStringView(s));
    }
    void putAscii(const char* s, int len)
    {
        for (int i = 0; i < len; ++i)
            put(char16_t(s[i]));
    }
    void putNumber(int v, int minDigits)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        for (int k = int(r.ptr - buf); k < minDigits; ++k)
            put(u'0');
        putAscii(buf, int(r.ptr - buf));
    }
    QString take()
    {
        if (whole_)
            return *whole_;
        if (spilled_)
            return heap_;
        return QString(reinterpret_cast<const QChar*>(local_), n_);
    }

private:
    static constexpr int kLocal = 120;
    Q_NEVER_INLINE void putSlow(char16_t c)
    {
        if (whole_) {
            const QString* w = whole_;
            whole_ = nullptr;
            for (QChar ch : *w)
                put(ch.unicode());
        }
        if (n_ == kLocal)
            spill();
        if (n_ < kLocal)
            local_[n_++] = c;
        else
            heap_.append(QChar(c));
    }
    void spill()
    {
        if (spilled_)
            return;
        heap_.reserve(2 * kLocal);
        heap_.append(reinterpret_cast<const QChar*>(local_), n_);
        spilled_ = true;
        n_ = kLocal + 1;
    }
    char16_t local_[kLocal];
    int n_ = 0;
    bool spilled_ = false;
    const QString* whole_ = nullptr;
    QString heap_;
};

inline char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

inline bool startsWithIgnoringCase(QStringView s, qsizetype at, QStringView word)
{
    return s.size() - at >= word.size() && s.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// The named number formats, without parsing a pattern.
enum class Named {
    None,
    GeneralNumber,
    Currency,
    Fixed,
    Standard,
    Percent,
    Scientific,
    GeneralDate,
    LongDate,
    MediumDate,
    ShortDate,
    LongTime,
    MediumTime,
    ShortTime
};

// Writes a date in a date section's letters (or "c", the general date).
void formatDateWith(const DateParts& p, QStringView f, Output& out, int depth = 0);
// Writes a number in one section of a custom number format; addSign puts "-" before it.
void formatNumberSection(double value, bool addSign, QStringView f, Output& out);
// Writes a number in a named number format (all but "general number").
void formatNamedNumber(Named kind, double value, Output& out);

} // namespace rt
