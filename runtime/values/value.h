#pragma once

#include <QString>

namespace rt {

// A variant as the programs use it: empty, a number, a date, a text, or a truth value.
class Value
{
public:
    enum class Kind { Empty, Number, Date, Text, Boolean };

    Value() = default;
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(int number) : kind_(Kind::Number), number_(number) {}
    Value(const QString& text) : kind_(Kind::Text), text_(text) {}
    Value(const char16_t* text) : kind_(Kind::Text), text_(QString::fromUtf16(text)) {}

    static Value date(double serial);
    static Value boolean(bool b);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }

    // Number as stored; a date gives its serial, a truth value -1 or 0, empty 0,
    // a text is read as a number (type mismatch when it is not one).
    double toNumber() const;
    QString toText() const;

    // The stored parts without conversion.
    double rawNumber() const { return number_; }
    const QString& rawText() const { return text_; }

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    QString text_;
};

} // namespace rt
