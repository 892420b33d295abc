// The focus on a form: tab order and Tab's stops, LostFocus and GotFocus, the default and cancel
// buttons, and the access keys that Alt with a caption's marked letter reaches.
#include "form.h"

#include "controls/captions.h"
#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/input_router.h"
#include "controls/menu.h"
#include "controls/option_button.h"

#include <QAbstractButton>
#include <algorithm>

namespace rt {

// Controls with equal tab positions stay in the order of controls_, since the sort is stable.
// Disabled and hidden ones are listed too, so callers ask canTakeFocusNow() themselves.
std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> out;
    for (const auto& c : controls_)
        if (c->takesFocus() && c->widget())
            out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

std::vector<Control*> Form::tabStops() const
{
    std::vector<Control*> out;
    for (Control* c : tabOrder()) {
        if (!c->TabStop() || !c->canTakeFocusNow())
            continue;
        // An option group is one stop. With options at 3, 4 and 5 of which 4 is chosen, only 4
        // passes; with none chosen, the first in group() that can take the focus does.
        if (auto* o = dynamic_cast<OptionButton*>(c)) {
            OptionButton* first = nullptr;
            OptionButton* chosen = nullptr;
            for (OptionButton* g : o->group())
                if (g->canTakeFocusNow()) {
                    if (!first)
                        first = g;
                    if (!chosen && g->Value())
                        chosen = g;
                }
            if (c != (chosen ? chosen : first))
                continue;
        }
        out.push_back(c);
    }
    return out;
}

void Form::focusFirstControl()
{
    const auto stops = tabStops();
    if (!stops.empty())
        stops.front()->widget()->setFocus(Qt::TabFocusReason);
    else
        window_->setFocus(Qt::OtherFocusReason);
}

void Form::focusNext(bool backwards)
{
    const auto stops = tabStops();
    if (stops.empty())
        return;
    Control* current = intendedFocus();
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t at = -1;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        Control* s = stops[static_cast<std::size_t>(i)];
        // The focus may be on an option that is not its group's stop; the shared container then
        // still finds the group's place. A null current fails the cast before container() is read.
        const bool sameGroup = dynamic_cast<OptionButton*>(s) && dynamic_cast<OptionButton*>(current) &&
                               s->container() == current->container();
        if (s == current || sameGroup)
            at = i;
    }
    std::ptrdiff_t next;
    if (at >= 0) {
        // Going back adds n - 1 rather than subtracting 1, so the remainder is never negative:
        // with four stops, back from 0 gives 3 % 4 = 3, and forward from 3 gives 4 % 4 = 0.
        next = (at + (backwards ? n - 1 : 1)) % n;
    } else {
        // Not a stop itself (the form, or a control that cannot be reached by Tab): go on
        // from its tab position.
        const int position = current && current != this ? current->TabIndex() : -1;
        // The wrap-round answer, kept when no stop lies beyond the position. With stops at 1, 4
        // and 7 and position 5, forward breaks at 7, while backwards runs on past 1 to the last
        // lower one, 4.
        next = backwards ? n - 1 : 0;
        for (std::ptrdiff_t i = 0; i < n; ++i) {
            const int p = stops[static_cast<std::size_t>(i)]->TabIndex();
            if (!backwards && p > position) {
                next = i;
                break;
            }
            if (backwards && p < position)
                next = i;
        }
    }
    stops[static_cast<std::size_t>(next)]->widget()->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// Qt remembers a window's focus widget while the window is inactive, so this answers then too.
// Focus on the form itself counts as no control.
Control* Form::intendedFocus() const
{
    Control* c = Control::fromWidget(window_->focusWidget());
    return c == this ? nullptr : c;
}

void Form::focusArrived(Control* control)
{
    // A focus move made inside a LostFocus handler starts no second round; intendedFocus() picks
    // it up once the handler returns.
    if (inTransition_ || control == settled_)
        return;
    // The handler may destroy the form or the control, so both are watched; once the form is gone
    // no member may be touched.
    QPointer<Form> self(this);
    QPointer<Control> previous = settled_;
    if (previous) {
        inTransition_ = true;
        previous->raise(QStringLiteral("LostFocus"));
        if (!self)
            return;
        inTransition_ = false;
        Control* now = intendedFocus();
        if (now != control) {
            // The handler sent the focus elsewhere; the input that moved it is abandoned.
            InputRouter::abandonPendingInput();
            // settled_ still holds the previous control, so no GotFocus is raised for it. If the
            // handler went from A to C instead of B, C gets GotFocus and B gets neither event.
            if (now == previous)
                return;
            control = now;
        }
    }
    // Set before the event, so that ActiveControl() already names this control in its GotFocus
    // handler.
    settled_ = control;
    if (control)
        control->raise(QStringLiteral("GotFocus"));
}

CommandButton* Form::defaultButton() const
{
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Default() && b->canTakeFocusNow())
            return b;
    return nullptr;
}

CommandButton* Form::cancelButton() const
{
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Cancel() && b->canTakeFocusNow())
            return b;
    return nullptr;
}

Control* Form::accessKeyTarget(QChar letter) const
{
    if (letter.isNull() || !letter.isLetterOrNumber())
        return nullptr;
    std::vector<Control*> all;
    for (const auto& c : controls_)
        if (c->widget() && !dynamic_cast<Menu*>(c.get()))
            all.push_back(c.get());
    // When several captions mark the same letter, the lowest tab position is tried first.
    std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : all) {
        const QChar mark = accessLetter(captionOf(c));
        if (mark.isNull() || mark.toCaseFolded() != letter.toCaseFolded())
            continue;
        // A disabled or hidden match leaves the letter to the next control marking it, whereas a
        // match that passes here ends the search, even with no target.
        if (!c->widget()->isEnabled() || !c->widget()->isVisibleTo(window_))
            continue;
        if (c->takesFocus())
            return c->canTakeFocusNow() ? c : nullptr;
        // For a label at 4 with fields at 5, disabled, and 6, the target is 6.
        for (Control* after : tabOrder())
            if (after->TabIndex() > c->TabIndex() && after->canTakeFocusNow())
                return after;
        return nullptr;
    }
    return nullptr;
}

void Form::useAccessKey(Control* target)
{
    // The focus moves before the click, so the LostFocus handler of the control being left can
    // still prevent it.
    target->widget()->setFocus(Qt::ShortcutFocusReason);
    if (intendedFocus() != target)
        return; // a LostFocus handler kept the focus where it was
    if (auto* b = dynamic_cast<CommandButton*>(target))
        b->click();
    else if (auto* o = dynamic_cast<OptionButton*>(target))
        o->choose();
    else if (auto* k = dynamic_cast<CheckBox*>(target); k && k->button()->isEnabled())
        k->button()->click();
}

} // namespace rt
