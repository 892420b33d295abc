#include "units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStyle>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

double logicalDpi()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = app->primaryScreen())
            return screen->logicalDotsPerInch();
    return 96.0;
}

namespace {
// Half away from zero, as std::lround, in line: every start converts its layout, and the call
// would map a block of the maths library that nothing else there needs.
int roundHalfAway(double x)
{
    const auto whole = static_cast<long long>(x); // toward zero
    const double rest = x - static_cast<double>(whole);
    return static_cast<int>(rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole);
}
} // namespace

int twipsToPixels(int twips) { return roundHalfAway(twips * logicalDpi() / 1440.0); }

int pixelsToTwips(int pixels) { return roundHalfAway(pixels * 1440.0 / logicalDpi()); }

namespace {
// The classic values of the system colours, by index: what they are when the desktop gives no
// colours of its own.
QColor classicSystemColour(quint32 index)
{
    switch (index) {
    case 0x00: return QColor(0xC8, 0xC8, 0xC8); // scroll bar
    case 0x01: return QColor(0x3A, 0x6E, 0xA5); // desktop
    case 0x02: return QColor(0x00, 0x54, 0xE3); // active title bar
    case 0x03: return QColor(0x7A, 0x96, 0xDF); // inactive title bar
    case 0x04: return QColor(0xF0, 0xF0, 0xF0); // menu bar
    case 0x05: return QColor(0xFF, 0xFF, 0xFF); // window background
    case 0x06: return QColor(0x64, 0x64, 0x64); // window frame
    case 0x07: return QColor(0x00, 0x00, 0x00); // menu text
    case 0x08: return QColor(0x00, 0x00, 0x00); // window text
    case 0x09: return QColor(0xFF, 0xFF, 0xFF); // title bar text
    case 0x0A: return QColor(0xB4, 0xB4, 0xB4); // active border
    case 0x0B: return QColor(0xF4, 0xF7, 0xFC); // inactive border
    case 0x0C: return QColor(0xAB, 0xAB, 0xAB); // application workspace
    case 0x0D: return QColor(0x33, 0x99, 0xFF); // highlight
    case 0x0E: return QColor(0xFF, 0xFF, 0xFF); // highlight text
    case 0x0F: return QColor(0xF0, 0xF0, 0xF0); // button face
    case 0x10: return QColor(0xA0, 0xA0, 0xA0); // button shadow
    case 0x11: return QColor(0x6D, 0x6D, 0x6D); // grey text
    case 0x12: return QColor(0x00, 0x00, 0x00); // button text
    case 0x13: return QColor(0x00, 0x00, 0x00); // inactive title text
    case 0x14: return QColor(0xFF, 0xFF, 0xFF); // button highlight
    case 0x15: return QColor(0x69, 0x69, 0x69); // dark shadow
    case 0x16: return QColor(0xE3, 0xE3, 0xE3); // light
    case 0x17: return QColor(0x00, 0x00, 0x00); // tooltip text
    case 0x18: return QColor(0xFF, 0xFF, 0xE1); // tooltip background
    default: return QColor(0, 0, 0);
    }
}

// Where each system colour lies in a desktop's palette. The button face is the face of every
// form and dialog, so it is the palette's window colour, as the desktop's own boxes draw it;
// its text goes with it.
struct SystemRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr SystemRole systemRoles[] = {
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Dark},            // desktop
    {QPalette::Active, QPalette::Highlight},       // active title bar
    {QPalette::Inactive, QPalette::Highlight},     // inactive title bar
    {QPalette::Active, QPalette::Window},          // menu bar
    {QPalette::Active, QPalette::Base},            // window background
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // title bar text
    {QPalette::Active, QPalette::Mid},             // active border
    {QPalette::Active, QPalette::Midlight},        // inactive border
    {QPalette::Active, QPalette::Mid},             // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Window},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::WindowText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive title text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // dark shadow
    {QPalette::Active, QPalette::Midlight},        // light
    {QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // tooltip background
};
constexpr quint32 systemRoleCount = sizeof(systemRoles) / sizeof(systemRoles[0]);

// Whether two palettes agree in every colour the system indexes name.
bool sameSystemColours(const QPalette& a, const QPalette& b)
{
    for (const SystemRole& r : systemRoles)
        if (a.color(r.group, r.role) != b.color(r.group, r.role))
            return false;
    return true;
}
} // namespace

const QPalette* desktopPalette()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    // Read afresh only when the application's palette changes (the desktop switched schemes).
    static bool known = false;
    static qint64 key = 0;
    static bool given = false;
    static QPalette palette;
    const QPalette current = QApplication::palette();
    if (!known || current.cacheKey() != key) {
        known = true;
        key = current.cacheKey();
        palette = current;
        // With no colours of the desktop's the toolkit stands in with its style's own palette.
        given = !sameSystemColours(current, QApplication::style()->standardPalette());
    }
    return given ? &palette : nullptr;
}

QColor colourFromValue(quint32 value)
{
    if (value & 0x80000000u) {
        // A system colour by its index: the user's, when the desktop gives colours.
        const quint32 index = value & 0xFFu;
        if (index < systemRoleCount)
            if (const QPalette* desktop = desktopPalette())
                return desktop->color(systemRoles[index].group, systemRoles[index].role);
        return classicSystemColour(index);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor buttonFace()
{
    if (const QPalette* desktop = desktopPalette())
        return desktop->color(QPalette::Active, QPalette::Button);
    return classicSystemColour(SystemColour::ButtonFace & 0xFFu);
}

quint32 valueFromColour(const QColor& c)
{
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

QPalette captionPalette(QPalette p, quint32 fore, quint32 back)
{
    const QColor f = colourFromValue(fore);
    const QColor b = colourFromValue(back);
    const QColor grey = colourFromValue(SystemColour::GreyText);
    // The labels of a form, an array's elements above all, ask again and again for the same
    // colours over the same palette: the last answer is given again, and shared.
    struct Asked
    {
        QPalette from, answer;
        QColor f, b, grey;
    };
    static std::optional<Asked> last;
    if (last && last->f == f && last->b == b && last->grey == grey && p.resolveMask() == last->from.resolveMask() &&
        (p.isCopyOf(last->from) || p == last->from)) {
        QPalette answer = last->answer;
        answer.setCurrentColorGroup(p.currentColorGroup());
        return answer;
    }
    const QPalette from = p;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, f);
        p.setColor(group, QPalette::ButtonText, f);
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Window, b);
    last = Asked{from, p, f, b, grey};
    return p;
}

QPalette fieldPalette(QPalette p, quint32 fore, quint32 back)
{
    const QColor f = colourFromValue(fore);
    const QColor b = colourFromValue(back);
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, f);
    p.setColor(QPalette::Disabled, QPalette::Text, colourFromValue(SystemColour::GreyText));
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, b);
    return p;
}

QString substituteFace(const QString& face)
{
    // "Sans Serif" 8.25 is the face the forms were laid out in: of the sans faces Debian ships,
    // FreeSans at 96 % width comes closest to its widths at that size (captions measured against
    // their designed sizes), so what fitted its control still fits. Arial has a metric twin in
    // Liberation Sans.
    const QString f = face.trimmed().toLower();
    if (f == QLatin1String("sans serif") || f == QLatin1String("ms sans serif") || f == QLatin1String("tahoma") ||
        f == QLatin1String("verdana"))
        return QStringLiteral("FreeSans");
    if (f == QLatin1String("arial") || f == QLatin1String("helvetica"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("arial rounded mt bold"))
        return QStringLiteral("Comfortaa");
    if (f == QLatin1String("times new roman") || f == QLatin1String("times") || f == QLatin1String("serif"))
        return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier new") || f == QLatin1String("courier"))
        return QStringLiteral("Liberation Mono");
    return face;
}

namespace {
// What was learnt from the font database holds until the fonts change, or the application does.
template <typename Cache> Cache& untilFontsChange(Cache& cache, QCoreApplication*& watched)
{
    if (QCoreApplication::instance() != watched) {
        cache.clear();
        watched = QCoreApplication::instance();
        if (auto* app = qobject_cast<QGuiApplication*>(watched))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [&cache] { cache.clear(); });
    }
    return cache;
}

// Asking the font database resolves the name through the system's substitutions every time,
// which cost more than building the rest of a form: each face is asked once, until the fonts
// change.
bool faceInstalled(const QString& face)
{
    static QHash<QString, bool> cache;
    static QCoreApplication* watched = nullptr;
    auto& known = untilFontsChange(cache, watched);
    auto it = known.find(face);
    if (it == known.end())
        // The list of families is quick to read; only a name not in it (an alias) goes the long way.
        it = known.insert(face, QFontDatabase::families().contains(face, Qt::CaseInsensitive) ||
                                    QFontDatabase::hasFamily(face));
    return *it;
}

// The installed family a face name is drawn in.
QString installedFace(const QString& name)
{
    const QString face = substituteFace(name);
    if (faceInstalled(face))
        return face;
    return substituteFace(FontSpec{}.name);
}
} // namespace

double nearestFontSize(const FontSpec& spec)
{
    const QString face = installedFace(spec.name);
    if (QFontDatabase::isSmoothlyScalable(face))
        return spec.size;
    const QList<int> sizes = QFontDatabase::pointSizes(face);
    if (sizes.isEmpty())
        return spec.size;
    int best = sizes.front();
    for (int s : sizes)
        if (std::abs(s - spec.size) < std::abs(best - spec.size))
            best = s;
    return best;
}

namespace {
QFont resolvedFont(const FontSpec& spec)
{
    QFont font(installedFace(spec.name));
    font.setPointSizeF(spec.size);
    // "Arial Rounded MT Bold" is bold by its nature.
    font.setBold(spec.bold || spec.name.compare(QLatin1String("Arial Rounded MT Bold"), Qt::CaseInsensitive) == 0);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    font.setStyleHint(QFont::SansSerif);
    // Narrowed a little, so that every caption measured against its designed size fits it.
    if (font.family() == QLatin1String("FreeSans"))
        font.setStretch(96);
    return font;
}
} // namespace

QFont fontFromSpec(const FontSpec& spec)
{
    // Every control made from a description asks for its font, and a form uses a few: each is
    // resolved once, until the fonts change. Looked for in a short list; a program that goes
    // through many sizes starts it again.
    static std::vector<std::pair<FontSpec, QFont>> cache;
    static QCoreApplication* watched = nullptr;
    auto& known = untilFontsChange(cache, watched);
    for (const auto& [s, font] : known)
        if (s.size == spec.size && s.bold == spec.bold && s.italic == spec.italic && s.underline == spec.underline &&
            s.strikeout == spec.strikeout && s.name == spec.name)
            return font;
    if (known.size() >= 32)
        known.clear();
    known.emplace_back(spec, resolvedFont(spec));
    return known.back().second;
}

bool shortcutFromText(const QString& text, QKeySequence& shortcut)
{
    shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (text.isEmpty())
        return true;
    return shortcut.count() == 1 && shortcut[0].key() != Qt::Key_unknown;
}

} // namespace rt
