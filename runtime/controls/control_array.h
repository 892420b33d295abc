#pragma once

#include "controls/control.h"

#include <map>

namespace rt {

// Several controls of one kind under one name, told apart by a 16-bit index.
class ControlArrayBase
{
public:
    explicit ControlArrayBase(QString name) : name_(std::move(name)) {}
    virtual ~ControlArrayBase() = default;

    const QString& name() const { return name_; }
    Control* element(short index) const;
    Control& at(short index) const; // error 340 if there is no such element
    std::vector<short> indexes() const;
    int count() const { return static_cast<int>(elements_.size()); }
    short LBound() const;
    short UBound() const;

    void add(Control* element);
    void remove(short index);
    // Binds every element, and every element added later.
    void bindAll(const QString& event, const Handler& handler);
    const std::map<QString, Handler>& handlers() const { return handlers_; }

private:
    QString name_;
    std::map<short, Control*> elements_;
    std::map<QString, Handler> handlers_;
};

template <class T> class ControlArray : public ControlArrayBase
{
public:
    using ControlArrayBase::ControlArrayBase;
    T& operator()(short index) const { return static_cast<T&>(at(index)); }
};

} // namespace rt
