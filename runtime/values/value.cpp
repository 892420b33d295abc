/*
 * Tags each value by kind, while dates and truth values share one stored number; reading as a
 * number converts only a text.
 */
#include "value.h"

#include "conversions.h"

namespace rt {

Value Value::date(double serial)
{
    Value v;
    v.kind_ = Kind::Date;
    v.number_ = serial;
    return v;
}

Value Value::boolean(bool b)
{
    Value v;
    v.kind_ = Kind::Boolean;
    v.number_ = b ? -1 : 0;
    return v;
}

double Value::toNumber() const
{
    if (kind_ == Kind::Text)
        return toDouble(text_);
    return number_;
}

QString Value::toText() const { return rt::toText(*this); }

} // namespace rt
