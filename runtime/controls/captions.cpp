// Captions and the access keys they mark with "&".
#include "captions.h"

#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/option_button.h"

namespace rt {

// A null control fails every cast and so gives the empty string too.
QString captionOf(const Control* c)
{
    if (auto* l = dynamic_cast<const Label*>(c))
        return l->Caption();
    if (auto* b = dynamic_cast<const CommandButton*>(c))
        return b->Caption();
    if (auto* o = dynamic_cast<const OptionButton*>(c))
        return o->Caption();
    if (auto* k = dynamic_cast<const CheckBox*>(c))
        return k->Caption();
    if (auto* f = dynamic_cast<const Frame*>(c))
        return f->Caption();
    return QString();
}

// The loop stops one short of the end, so a final "&" marks nothing: the result is then the null
// QChar, as for an empty caption.
QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1];
            // Steps over the pair's second sign, which would otherwise count as a mark: "A&&B&C"
            // gives C, not B.
            ++i;
        }
    return QChar();
}

QString captionText(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += caption[++i];
            // A lone sign is dropped, also at the very end: "R&&D &X&" reads "R&D X".
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace rt
