// Accessible names: a control without a caption of its own is named by the label a reader of
// the form sees beside it or above it.
#include "form.h"

#include "controls/captions.h"
#include "controls/label.h"

#include <QWidget>

namespace rt {

Label* Form::labelOf(const Control* control) const
{
    // Twips within the container; a label ends at most this far past the control's edge and
    // stands at most a row above it.
    constexpr int slack = 60;
    constexpr int rowGap = 480;
    const int left = control->Left(), top = control->Top();
    const int right = left + control->Width(), bottom = top + control->Height();
    Label* beside = nullptr;
    Label* above = nullptr;
    // Only the labels: a field placed among a long array of other controls does not look at each.
    for (Label* l : labels_) {
        if (l == control || l->container() != control->container() || !l->widget() ||
            l->widget()->isHidden() || captionText(l->Caption()).trimmed().isEmpty())
            continue;
        const int lRight = l->Left() + l->Width(), lBottom = l->Top() + l->Height();
        const bool sameRow = l->Top() < bottom && lBottom > top;
        const bool overColumn = l->Left() < right && lRight > left;
        if (sameRow && lRight <= left + slack && (!beside || lRight > beside->Left() + beside->Width()))
            beside = l;
        else if (overColumn && lBottom <= top + slack && top - lBottom <= rowGap &&
                 (!above || lBottom > above->Top() + above->Height()))
            above = l;
    }
    return beside ? beside : above;
}

void Form::updateAccessibleNames()
{
    if (!built_)
        return;
    for (const auto& c : controls_)
        updateAccessibleName(*c);
    labelsChanged_ = false;
}

void Form::updateAccessibleName(Control& c)
{
    if (!c.takesFocus() || !c.widget() || !captionOf(&c).isEmpty())
        return;
    const Label* l = labelOf(&c);
    c.setAccessibleName(l ? captionText(l->Caption()) : QString());
}

void Form::placeChanged(Control* control)
{
    if (!built_)
        return;
    // Which label names a field hangs on the field's place and on the labels alone: a field
    // that moves among unchanged labels changes no other name. Every name again on a form
    // growing an array would grow as the square of the array at each new element.
    if (labelsChanged_ || dynamic_cast<Label*>(control))
        updateAccessibleNames();
    else
        updateAccessibleName(*control);
}

} // namespace rt
