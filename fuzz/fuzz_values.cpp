// Every text-reading operation and Format, fed with arbitrary texts, formats and numbers.
// Errors 5, 6 and 13 are expected answers; anything else (a crash, a sanitizer report, a hang)
// is a fault.
#include "values/conversions.h"
#include "values/dates.h"
#include "values/error.h"
#include "values/format.h"
#include "values/math_functions.h"
#include "values/regional_settings.h"

#include <cstdint>
#include <cstring>

namespace {

void checkError(const rt::RuntimeError& e)
{
    const int n = e.Number();
    if (n != 5 && n != 6 && n != 13)
        __builtin_trap();
}

template <typename F> void guarded(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        checkError(e);
    }
}

void setLocale(uint8_t which)
{
    static int current = -1;
    const int wanted = which % 3;
    if (wanted == current)
        return;
    current = wanted;
    static const char* names[] = {"pt_BR", "en_US", "C"};
    rt::RegionalSettings::set(QString::fromLatin1(names[wanted]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    setLocale(data[0]);
    const uint8_t mode = data[1];
    data += 2;
    size -= 2;

    // The text before the first NUL is the input, the rest the format.
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textLen = nul ? size_t(nul - data) : size;
    QString text;
    if (mode & 1) {
        // Raw UTF-16, unpaired surrogates included; copied because the bytes may be misaligned.
        text.resize(qsizetype(textLen / 2));
        std::memcpy(text.data(), data, textLen / 2 * 2);
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(textLen));
    }
    const QString formatText =
        nul ? QString::fromUtf8(reinterpret_cast<const char*>(nul + 1), qsizetype(size - textLen - 1)) : QString();

    double number = 0;
    if (textLen >= 8)
        std::memcpy(&number, data, 8);

    guarded([&] { (void)rt::toText(rt::toDouble(text)); });
    guarded([&] { (void)rt::toSingle(text); });
    guarded([&] { (void)rt::toInteger(text); });
    guarded([&] { (void)rt::toLong(text); });
    guarded([&] { (void)rt::toText(rt::Value::date(rt::toDate(text))); });
    guarded([&] { (void)rt::Sqr(rt::Value(text).toNumber()); });
    double d = 0;
    if (rt::tryToDate(text, d))
        guarded([&] { (void)rt::dateToText(d); });
    guarded([&] { (void)rt::format(rt::Value(text), formatText); });
    guarded([&] { (void)rt::format(rt::Value(number), formatText); });
    guarded([&] { (void)rt::format(rt::Value::date(number), formatText); });
    guarded([&] { (void)rt::toText(rt::Value::date(number)); });
    guarded([&] { (void)rt::toSignedText(number); });
    guarded([&] { (void)rt::toInteger(number); });
    guarded([&] { (void)rt::toLong(number); });
    guarded([&] { (void)rt::toSingle(number); });
    guarded([&] { (void)rt::weekday(number); });
    guarded([&] { (void)rt::toDateTime(number); });
    return 0;
}
