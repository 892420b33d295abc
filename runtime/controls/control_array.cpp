#include "control_array.h"

#include "values/error.h"

namespace rt {

Control* ControlArrayBase::element(short index) const
{
    const auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second;
}

Control& ControlArrayBase::at(short index) const
{
    if (Control* c = element(index))
        return *c;
    throw RuntimeError(340, QStringLiteral("O elemento %1 da matriz de controles %2 não existe").arg(index).arg(name_));
}

std::vector<short> ControlArrayBase::indexes() const
{
    std::vector<short> out;
    for (const auto& [i, c] : elements_)
        out.push_back(i);
    return out;
}

short ControlArrayBase::LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }

short ControlArrayBase::UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

void ControlArrayBase::add(Control* element)
{
    elements_[element->Index()] = element;
    for (const auto& [event, handler] : handlers_)
        element->bind(event, handler);
}

void ControlArrayBase::remove(short index) { elements_.erase(index); }

void ControlArrayBase::bindAll(const QString& event, const Handler& handler)
{
    handlers_[event] = handler;
    for (const auto& [i, c] : elements_)
        c->bind(event, handler);
}

} // namespace rt
