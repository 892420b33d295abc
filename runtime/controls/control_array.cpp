/*
 * Keeps the elements of a control array sorted by index and turns lookups, loads and unloads into
 * sorted-vector operations or numbered runtime errors. Lookups go through placeOf, and add inserts
 * at the position it gives, which keeps the order. The form hands over its described elements
 * through addDescribed, which also chooses the pattern; Load needs that pattern, so it works only
 * afterwards. Handlers given to bindAll are kept here as well, so that add can pass them to
 * elements that arrive later.
 */
#include "control_array.h"

#include "controls/form.h"
#include "values/error.h"

#include <algorithm>

namespace rt {

namespace {
RuntimeError noSuchElement(short index, const QString& name)
{
    return RuntimeError(340, QStringLiteral("O elemento %1 da matriz de controles %2 não existe").arg(index).arg(name));
}
} // namespace

ControlArrayBase::Elements::const_iterator ControlArrayBase::placeOf(short index) const
{
    // Past the last one first: a program mostly adds there.
    if (elements_.empty() || elements_.back().first < index)
        return elements_.end();
    // The first element whose index is not below the one asked for: with 0, 2 and 5, both 3 and 5
    // give the place of 5. A caller must compare the index before taking it as found.
    return std::lower_bound(elements_.begin(), elements_.end(), index,
                            [](const Element& e, short i) { return e.first < i; });
}

ControlArrayBase::Elements::const_iterator ControlArrayBase::find(short index) const
{
    // The last one first: a program mostly removes there.
    if (!elements_.empty() && elements_.back().first == index)
        return std::prev(elements_.end());
    const auto it = placeOf(index);
    return it != elements_.end() && it->first == index ? it : elements_.end();
}

Control* ControlArrayBase::element(short index) const
{
    const auto it = find(index);
    return it == elements_.end() ? nullptr : it->second;
}

Control& ControlArrayBase::at(short index) const
{
    if (Control* c = element(index))
        return *c;
    throw noSuchElement(index, name_);
}

// A copy, so a caller can load or unload elements while going through it.
std::vector<short> ControlArrayBase::indexes() const
{
    std::vector<short> out;
    for (const auto& [i, c] : elements_)
        out.push_back(i);
    return out;
}

// With elements 2 and 5, index 3 gives element 2 and *below true; index 1 gives element 2 and
// *below false. An empty array gives null.
Control* ControlArrayBase::neighbourOf(short index, bool* below) const
{
    const auto at = placeOf(index);
    *below = at != elements_.begin();
    if (*below)
        return std::prev(at)->second;
    return at != elements_.end() ? at->second : nullptr;
}

short ControlArrayBase::LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }

// With the 0 of LBound, -1 makes a loop over an empty array run no times.
short ControlArrayBase::UBound() const { return elements_.empty() ? -1 : elements_.back().first; }

Control* ControlArrayBase::pattern() const { return patternElement_; }

Control& ControlArrayBase::Load(short index)
{
    if (index < 0)
        throw noSuchElement(index, name_);
    if (element(index))
        throw RuntimeError(360, QStringLiteral("Objeto já carregado: %1(%2)").arg(name_).arg(index));
    // Both are set by addDescribed, so an array without described elements has nothing to copy;
    // the error names element 0, not the index asked for.
    if (!form_ || !pattern())
        throw noSuchElement(0, name_);
    return form_->loadElement(*this, index);
}

void ControlArrayBase::Unload(short index)
{
    // Found once, then taken out where it stands.
    const auto it = find(index);
    if (it == elements_.end())
        throw noSuchElement(index, name_);
    // Refusing these also keeps patternElement_ pointing at an element that is still in the array.
    if (isDescribed(index))
        throw RuntimeError(362, QStringLiteral("Não é possível descarregar controles criados na descrição do "
                                               "formulário: %1(%2)")
                                    .arg(name_)
                                    .arg(index));
    // Read before the erase, which invalidates the iterator. By the time the form unloads the
    // control, lookups here no longer find it.
    Control* element = it->second;
    elements_.erase(it);
    form_->unloadElement(element);
}

void ControlArrayBase::addDescribed(Control* element, const ObjectDescription& description, Form* form)
{
    form_ = form;
    // Entered before the pattern is chosen, so the set is never empty there. Described in the
    // order 3, 1, 2, the pattern moves from 3 to 1 and stays.
    described_.insert(element->Index());
    add(element);
    // Element 0, else the lowest described one; described elements stay as long as the array.
    const short first = described_.count(0) ? 0 : *described_.begin();
    if (first == element->Index()) {
        patternElement_ = element;
        pattern_ = description;
    }
}

void ControlArrayBase::add(Control* element)
{
    const short index = element->Index();
    // An index already held gets its pointer replaced, so no index stands twice; the former
    // control is not deleted here.
    if (const auto at = placeOf(index); at != elements_.end() && at->first == index)
        elements_[std::size_t(at - elements_.begin())].second = element;
    else
        elements_.insert(at, {index, element});
    for (const auto& [event, handler] : handlers_)
        element->bind(event, handler);
}

void ControlArrayBase::bindAll(const QString& event, const Handler& handler)
{
    const std::optional<EventId> id = eventIdOf(event);
    if (!id)
        throw std::logic_error(QStringLiteral("%1 raises no event %2").arg(name_, event).toStdString());
    // One handler for all the elements, those loaded later too.
    auto shared = std::make_shared<const Handler>(handler);
    for (const auto& [i, c] : elements_)
        c->bind(*id, shared);
    // Binding the same event again replaces the handler that later elements receive.
    handlers_[*id] = std::move(shared);
}

} // namespace rt
