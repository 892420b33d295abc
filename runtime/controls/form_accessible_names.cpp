// Accessible names: a control without a caption of its own is named by the label a reader of
// the form sees beside it or above it.
#include "form.h"

#include "controls/captions.h"
#include "controls/label.h"

#include <QWidget>

namespace rt {

namespace {
enum class Standing { apart, beside, above };

// Where a label stands to a field, as a reader of the form sees it: on the field's row ending
// at its left, or at most a row above it over its columns. Twips within the container; a label
// ends at most this far past the field's edge.
Standing standing(const Label* l, const Control* field)
{
    constexpr int slack = 60;
    constexpr int rowGap = 480;
    if (l == field || l->container() != field->container() || !l->widget() || l->widget()->isHidden())
        return Standing::apart;
    const int left = field->Left(), top = field->Top();
    const int right = left + field->Width(), bottom = top + field->Height();
    const int lRight = l->Left() + l->Width(), lBottom = l->Top() + l->Height();
    Standing s = Standing::apart;
    if (l->Top() < bottom && lBottom > top && lRight <= left + slack)
        s = Standing::beside;
    else if (l->Left() < right && lRight > left && lBottom <= top + slack && top - lBottom <= rowGap)
        s = Standing::above;
    // The caption last: reading it costs more than the place, and most labels stand apart.
    if (s != Standing::apart && captionText(l->Caption()).trimmed().isEmpty())
        return Standing::apart;
    return s;
}
} // namespace

Label* Form::labelOf(const Control* control) const
{
    Label* beside = nullptr;
    Label* above = nullptr;
    // Only the labels: a field placed among a long array of other controls does not look at each.
    for (Label* l : labels_) {
        switch (standing(l, control)) {
        case Standing::beside:
            if (!beside || l->Left() + l->Width() > beside->Left() + beside->Width())
                beside = l;
            break;
        case Standing::above:
            if (!above || l->Top() + l->Height() > above->Top() + above->Height())
                above = l;
            break;
        case Standing::apart: break;
        }
    }
    return beside ? beside : above;
}

void Form::updateAccessibleNames()
{
    if (!built_)
        return;
    for (Control* c : fields_)
        updateAccessibleName(*c);
}

void Form::updateAccessibleName(Control& c)
{
    c.namingLabel_ = nullptr;
    if (!c.takesFocus() || !c.widget() || !captionOf(&c).isEmpty())
        return;
    const Label* l = labelOf(&c);
    c.namingLabel_ = l;
    c.setAccessibleName(l ? captionText(l->Caption()) : QString());
}

void Form::placeChanged(Control* control)
{
    if (!built_)
        return;
    // Which label names a field hangs on the field's place and on the labels alone: a field
    // that moves among unchanged labels changes no other name.
    // Told by the kind's name: a cast would cost every move of every control.
    if (control->kind() == QLatin1String("Label"))
        labelChanged(static_cast<const Label*>(control));
    else
        updateAccessibleName(*control);
}

void Form::labelChanged(const Label* label)
{
    if (!built_)
        return;
    // A label can change only the name of a field it named or of one it stands by now; every
    // name again, each looking at every label, would grow as the square of a label array at
    // each new element.
    for (Control* f : fields_)
        if (f->namingLabel_ == label || standing(label, f) != Standing::apart)
            updateAccessibleName(*f);
}

} // namespace rt
