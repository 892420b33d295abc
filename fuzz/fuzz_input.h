#pragma once
// What every fuzz target shares: its input read piece by piece, and a broken invariant reported
// with what was found, then an abort that the fuzzer (or the corpus replay) reports as a fault.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class Input
{
public:
    Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

    bool empty() const { return p_ >= end_; }
    size_t left() const { return size_t(end_ - p_); }
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    double number()
    {
        double d = 0;
        const size_t n = std::min<size_t>(sizeof d, left());
        std::memcpy(&d, p_, n);
        p_ += n;
        return d;
    }
    // Text up to the next NUL (or the end), as UTF-8 or, with raw, as UTF-16 units as they come
    // (unpaired surrogates included).
    QString text(bool raw = false)
    {
        const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(p_, 0, left()));
        const uint8_t* stop = nul ? nul : end_;
        const QString t = decode(p_, size_t(stop - p_), raw);
        p_ = nul ? nul + 1 : end_;
        return t;
    }
    QString rest(bool raw = false)
    {
        const QString t = decode(p_, left(), raw);
        p_ = end_;
        return t;
    }

private:
    static QString decode(const uint8_t* p, size_t n, bool raw)
    {
        if (!raw)
            return QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(n));
        QString t(qsizetype(n / 2), Qt::Uninitialized);
        std::memcpy(t.data(), p, n / 2 * 2); // copied: the bytes may be misaligned
        return t;
    }
    const uint8_t* p_;
    const uint8_t* end_;
};

[[noreturn]] inline void fault(const char* invariant, const QString& detail)
{
    std::fprintf(stderr, "broken invariant: %s\n  %s\n", invariant, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::fault(#condition, (detail));                                                                       \
    } while (0)
