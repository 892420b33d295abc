#pragma once

#include <QChar>
#include <QString>
#include <array>

namespace rt {

// Number, currency and date conventions of the system, read once from the environment
// (LC_ALL, then LC_NUMERIC / LC_MONETARY / LC_TIME, then LANG). Tests choose them with set().
class RegionalSettings
{
public:
    enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    static const RegionalSettings& current();
    static void set(const QString& localeName); // "pt_BR", "en_US", "C", or any locale name
    static void set(const RegionalSettings& settings);

    static RegionalSettings forLocale(const QString& localeName);
    // Built from the environment variables as they are now.
    static RegionalSettings fromEnvironment();

    QString numericLocale, timeLocale; // normalised names, "C" when unset

    // Numbers
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
    QString trueText = QStringLiteral("True"), falseText = QStringLiteral("False");

    // Currency: "R$ 1.234,00" is symbol before, with a blank.
    QString currencySymbol = QStringLiteral("\u00a4");
    bool currencyBefore = true;
    bool currencyBlank = false;

    // Dates and times. The forms are written in the runtime's own format language (format.h).
    DateOrder dateOrder = DateOrder::YearMonthDay;
    QChar dateSeparator = u'-';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("yyyy-mm-dd");
    QString mediumDateFormat = QStringLiteral("dd-mmm-yyyy");
    QString longDateFormat = QStringLiteral("dddd, d mmmm yyyy");
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString mediumTimeFormat = QStringLiteral("hh:nn AM/PM");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QString amDesignator = QStringLiteral("AM"), pmDesignator = QStringLiteral("PM");

    std::array<QString, 7> dayNames, shortDayNames;      // [0] = Sunday
    std::array<QString, 12> monthNames, shortMonthNames; // [0] = January
};

} // namespace rt
