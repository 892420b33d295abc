/*
 * Turns a locale name into the separators, names, currency layout and date patterns that
 * formatting needs, and holds one current set for the whole process. The name is cut to language
 * and territory, then three fill steps each write their own group of fields, from QLocale or from
 * fixed values for a few locales. If nothing was set before the first read, the environment
 * supplies the names, one per group, so numbers and dates may follow different locales. A later
 * set overwrites the stored object in place, so references already handed out show the new values.
 */
#include "regional_settings.h"

#include <QLocale>
#include <optional>

namespace rt {
namespace {

// "pt_BR.UTF-8@euro" -> "pt_BR"; "" and "POSIX" -> "C".
QString normalise(QString name)
{
    // Cutting at the dot also removes a modifier behind it; the cut at @ is for names without an
    // encoding, such as "de_DE@euro".
    const qsizetype cut = name.indexOf(u'.');
    if (cut >= 0)
        name.truncate(cut);
    const qsizetype at = name.indexOf(u'@');
    if (at >= 0)
        name.truncate(at);
    name.replace(u'-', u'_');
    // Tested after the cuts, so ".UTF-8" also becomes "C" and "C.UTF-8" is already "C". The fill
    // functions compare with exactly that text.
    if (name.isEmpty() || name == u"POSIX")
        return QStringLiteral("C");
    return name;
}

QString stripDot(QString s)
{
    // Some locales abbreviate with a final dot, as in "seg."; one dot at most is removed.
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// Translates a Qt date or time pattern into the runtime's format language.
QString fromQtPattern(const QString& pattern)
{
    // Goes through the pattern in runs of one repeated character, since the length of a run
    // chooses the form: "MMMM" becomes "mmmm". Month and minute differ only by case in Qt; here
    // minutes become n, which leaves m to the month.
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case 'd': out += QString(qMin<qsizetype>(run, 4), u'd'); break;
        case 'M': out += QString(qMin<qsizetype>(run, 4), u'm'); break;
        // Qt's single y is a full year, so it becomes four letters like yyyy; just a run of two
        // stays short.
        case 'y': out += run >= 3 || run == 1 ? QStringLiteral("yyyy") : QStringLiteral("yy"); break;
        case 'H':
        case 'h': out += QString(qMin<qsizetype>(run, 2), u'h'); break;
        case 'm': out += QString(qMin<qsizetype>(run, 2), u'n'); break;
        case 's': out += QString(qMin<qsizetype>(run, 2), u's'); break;
        case 'a':
        case 'A': out += QStringLiteral("AM/PM"); break;
        case 't': break; // time zone: not shown
        case '\'': {
            // Quoted text changes from single to double quotes, and run is reset to cover both
            // marks: 'de' advances by 4. Without a closing quote the rest is taken, and run passes
            // the end, which stops the loop.
            const qsizetype end = pattern.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += u'"' + pattern.mid(i + 1, stop - i - 1) + u'"';
            run = stop - i + 1;
            break;
        }
        default:
            for (qsizetype k = 0; k < run; ++k) {
                // Escaped to stand for themselves; a bare quote, for one, would open a literal and
                // swallow what follows.
                if (c == u'/' || c == u':' || c == u'"' || c == u'\\')
                    out += u'\\';
                out += c;
            }
        }
        i += run;
    }
    // A dropped time zone can leave a blank at the end, as in "HH:mm:ss t".
    return out.trimmed();
}

void fillNumbers(RegionalSettings& s, const QString& name)
{
    s.numericLocale = name;
    // "C" has fixed values and does not ask QLocale.
    if (name == u"C") {
        s.decimalSeparator = u'.';
        s.thousandsSeparator = u',';
        s.trueText = QStringLiteral("True");
        s.falseText = QStringLiteral("False");
        return;
    }
    const QLocale l(name);
    const QString dec = l.decimalPoint();
    const QString group = l.groupSeparator();
    // Qt returns strings but the fields hold one character, so an empty or longer text falls back
    // to a point here and a no-break space for groups.
    s.decimalSeparator = dec.size() == 1 ? dec[0] : QChar(u'.');
    s.thousandsSeparator = group.size() == 1 ? group[0] : QChar(u'\u00a0');
    // Equal separators would make 1.234 ambiguous, so the thousands separator gives way: a comma
    // if decimals use the point, otherwise a point.
    if (s.thousandsSeparator == s.decimalSeparator)
        s.thousandsSeparator = s.decimalSeparator == u'.' ? QChar(u',') : QChar(u'.');
    // Goes by language alone, so every Portuguese territory gets these words.
    if (l.language() == QLocale::Portuguese) {
        s.trueText = QStringLiteral("Verdadeiro");
        s.falseText = QStringLiteral("Falso");
    } else {
        s.trueText = QStringLiteral("True");
        s.falseText = QStringLiteral("False");
    }
}

void fillCurrency(RegionalSettings& s, const QString& name)
{
    if (name == u"C") {
        s.currencySymbol = QStringLiteral("\u00a4");
        s.currencyBefore = true;
        s.currencyBlank = false;
        return;
    }
    const QLocale l(name);
    s.currencySymbol = l.currencySymbol(QLocale::CurrencySymbol);
    if (s.currencySymbol.isEmpty())
        s.currencySymbol = QStringLiteral("\u00a4");
    // Where the locale puts the symbol and whether a blank follows it.
    const QString sample = l.toCurrencyString(1.0);
    // The layout is read off a formatted 1: in "1,00 €" the symbol comes after the digit, so it
    // goes last and the character before it is tested for a blank. isSpace also accepts the
    // no-break spaces that locales use.
    const qsizetype at = sample.indexOf(s.currencySymbol);
    const qsizetype digit = sample.indexOf(u'1');
    s.currencyBefore = at < 0 || at < digit;
    if (s.currencyBefore) {
        const qsizetype after = at + s.currencySymbol.size();
        s.currencyBlank = after < sample.size() && sample[after].isSpace();
    } else {
        s.currencyBlank = at > 0 && sample[at - 1].isSpace();
    }
    // Overrides what the sample gave, so Brazil gets the same layout whatever the locale data
    // says.
    if (l.language() == QLocale::Portuguese && l.territory() == QLocale::Brazil) {
        s.currencySymbol = QStringLiteral("R$");
        s.currencyBefore = true;
        s.currencyBlank = true;
    }
}

void fillDates(RegionalSettings& s, const QString& name)
{
    s.timeLocale = name;
    const QLocale l = name == u"C" ? QLocale::c() : QLocale(name);
    // Under "C" the day and month names are taken from US English.
    const QLocale names = name == u"C" ? QLocale(QLocale::English, QLocale::UnitedStates) : l;
    for (int d = 0; d < 7; ++d) {
        // The arrays start with Sunday at 0, which is 7 in Qt; Monday to Saturday keep their
        // numbers.
        const int qtDay = d == 0 ? 7 : d; // Qt counts Monday = 1
        s.dayNames[d] = names.dayName(qtDay, QLocale::LongFormat);
        s.shortDayNames[d] = stripDot(names.dayName(qtDay, QLocale::ShortFormat));
    }
    for (int m = 0; m < 12; ++m) {
        // The standalone form is stored, so languages that inflect a month inside a date show the
        // uninflected name.
        s.monthNames[m] = names.standaloneMonthName(m + 1, QLocale::LongFormat);
        s.shortMonthNames[m] = stripDot(names.standaloneMonthName(m + 1, QLocale::ShortFormat));
    }
    // Shared by every locale, so these are set before the branches below that return early.
    s.timeSeparator = u':';
    s.mediumDateFormat = QStringLiteral("dd-mmm-yyyy");

    if (name == u"C") {
        s.dateOrder = RegionalSettings::DateOrder::YearMonthDay;
        s.dateSeparator = u'-';
        s.shortDateFormat = QStringLiteral("yyyy-mm-dd");
        s.longDateFormat = QStringLiteral("dddd, d mmmm yyyy");
        s.shortTimeFormat = QStringLiteral("hh:nn");
        s.mediumTimeFormat = QStringLiteral("hh:nn AM/PM");
        s.longTimeFormat = QStringLiteral("hh:nn:ss");
        s.amDesignator = QStringLiteral("AM");
        s.pmDesignator = QStringLiteral("PM");
        return;
    }
    // Locales without such texts still need something to write for AM/PM.
    s.amDesignator = l.amText().isEmpty() ? QStringLiteral("AM") : l.amText();
    s.pmDesignator = l.pmText().isEmpty() ? QStringLiteral("PM") : l.pmText();

    if (l.language() == QLocale::Portuguese && l.territory() == QLocale::Brazil) {
        s.dateOrder = RegionalSettings::DateOrder::DayMonthYear;
        s.dateSeparator = u'/';
        s.shortDateFormat = QStringLiteral("dd/mm/yyyy");
        // The quotes keep "de" as text; a bare d would be read as the day.
        s.longDateFormat = QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy");
        s.shortTimeFormat = QStringLiteral("hh:nn");
        s.mediumTimeFormat = QStringLiteral("hh:nn AM/PM");
        s.longTimeFormat = QStringLiteral("hh:nn:ss");
        s.amDesignator = QStringLiteral("AM");
        s.pmDesignator = QStringLiteral("PM");
        return;
    }
    if (l.language() == QLocale::English && l.territory() == QLocale::UnitedStates) {
        s.dateOrder = RegionalSettings::DateOrder::MonthDayYear;
        s.dateSeparator = u'/';
        s.shortDateFormat = QStringLiteral("m/d/yyyy");
        s.longDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
        s.shortTimeFormat = QStringLiteral("h:nn AM/PM");
        s.mediumTimeFormat = QStringLiteral("h:nn AM/PM");
        s.longTimeFormat = QStringLiteral("h:nn:ss AM/PM");
        s.amDesignator = QStringLiteral("AM");
        s.pmDesignator = QStringLiteral("PM");
        return;
    }

    // Any other locale: take the order and separator from its short date pattern.
    const QString pattern = l.dateFormat(QLocale::ShortFormat);
    // First positions give the order. The year is tested first because "yyyy-MM-dd" also has its
    // month before its day; a pattern lacking one of the parts ends as day, month, year.
    const qsizetype dPos = pattern.indexOf(u'd'), mPos = pattern.indexOf(u'M'), yPos = pattern.indexOf(u'y');
    if (yPos >= 0 && dPos >= 0 && mPos >= 0 && yPos < mPos)
        s.dateOrder = RegionalSettings::DateOrder::YearMonthDay;
    else if (mPos >= 0 && dPos >= 0 && mPos < dPos)
        s.dateOrder = RegionalSettings::DateOrder::MonthDayYear;
    else
        s.dateOrder = RegionalSettings::DateOrder::DayMonthYear;
    // Stays a slash if the pattern has none of the three marks; otherwise the first one found
    // wins, a dot for "dd.MM.yy".
    s.dateSeparator = u'/';
    for (const QChar c : pattern)
        if (c == u'/' || c == u'-' || c == u'.') {
            s.dateSeparator = c;
            break;
        }
    const QString sep = s.dateSeparator == u'/' ? QStringLiteral("/") : QString(s.dateSeparator);
    // Rebuilt from order and separator instead of translated, so the year always has four digits:
    // "dd.MM.yy" gives "dd.mm.yyyy".
    switch (s.dateOrder) {
    case RegionalSettings::DateOrder::DayMonthYear:
        s.shortDateFormat = QStringLiteral("dd") + sep + QStringLiteral("mm") + sep + QStringLiteral("yyyy");
        break;
    case RegionalSettings::DateOrder::MonthDayYear:
        s.shortDateFormat = QStringLiteral("m") + sep + QStringLiteral("d") + sep + QStringLiteral("yyyy");
        break;
    case RegionalSettings::DateOrder::YearMonthDay:
        s.shortDateFormat = QStringLiteral("yyyy") + sep + QStringLiteral("mm") + sep + QStringLiteral("dd");
        break;
    }
    s.longDateFormat = fromQtPattern(l.dateFormat(QLocale::LongFormat));
    const QString shortTime = l.timeFormat(QLocale::ShortFormat);
    // An a or A in Qt's time pattern is its AM/PM mark. It decides the short and long forms; the
    // medium form uses twelve hours in either case.
    const bool twelve = shortTime.contains(u'a', Qt::CaseInsensitive);
    s.shortTimeFormat = twelve ? QStringLiteral("h:nn AM/PM") : QStringLiteral("hh:nn");
    s.mediumTimeFormat = QStringLiteral("h:nn AM/PM");
    s.longTimeFormat = twelve ? QStringLiteral("h:nn:ss AM/PM") : QStringLiteral("hh:nn:ss");
}

QString envLocale(const char* category)
{
    // The usual precedence: LC_ALL beats the category's own variable, and LANG is the last resort.
    // A variable set to an empty text counts as unset.
    for (const char* var : {"LC_ALL", category, "LANG"}) {
        const QByteArray v = qgetenv(var);
        if (!v.isEmpty())
            return normalise(QString::fromLocal8Bit(v));
    }
    return QStringLiteral("C");
}

// Empty until the first set or the first read; as a local static it exists before any caller can
// use it.
std::optional<RegionalSettings>& slot()
{
    static std::optional<RegionalSettings> s;
    return s;
}

} // namespace

// One name serves all three groups, unlike the environment, where each group looks up its own.
RegionalSettings RegionalSettings::forLocale(const QString& localeName)
{
    const QString name = normalise(localeName);
    RegionalSettings s;
    fillNumbers(s, name);
    fillCurrency(s, name);
    fillDates(s, name);
    return s;
}

RegionalSettings RegionalSettings::fromEnvironment()
{
    RegionalSettings s;
    fillNumbers(s, envLocale("LC_NUMERIC"));
    fillCurrency(s, envLocale("LC_MONETARY"));
    fillDates(s, envLocale("LC_TIME"));
    return s;
}

const RegionalSettings& RegionalSettings::current()
{
    auto& s = slot();
    // The environment is read at most once, and not at all if settings were set first; later
    // changes to its variables have no effect.
    if (!s)
        s = fromEnvironment();
    return *s;
}

void RegionalSettings::set(const QString& localeName) { slot() = forLocale(localeName); }

// Stores the given settings as they are, with no normalising or filling in of fields.
void RegionalSettings::set(const RegionalSettings& settings) { slot() = settings; }

} // namespace rt
