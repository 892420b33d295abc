#pragma once

#include "controls/both_ends_vector.h"
#include "controls/control.h"

#include <map>
#include <set>
#include <vector>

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
    // The element with the next lower index (*below true), else the one with the next higher.
    Control* neighbourOf(short index, bool* below) const;
    int count() const { return static_cast<int>(elements_.size()); }
    short LBound() const;
    short UBound() const;

    // Makes a new element from element 0, hidden (error 360 if it exists already); destroys
    // one made that way (error 340 if it does not exist, 362 for one of the description).
    Control& Load(short index);
    void Unload(short index);
    bool isDescribed(short index) const { return described_.count(index) != 0; }
    // The described element new ones are made from: element 0, else the lowest described one.
    Control* pattern() const;
    const ObjectDescription& patternDescription() const { return pattern_; }

    void add(Control* element);
    // Binds every element, and every element added later.
    void bindAll(const QString& event, const Handler& handler);
    const std::map<EventId, SharedHandler>& handlers() const { return handlers_; }

private:
    friend class Form;
    // A described element, as the form builds it.
    void addDescribed(Control* element, const ObjectDescription& description, Form* form);

    // In the order of their indexes. A sorted vector rather than a tree: an element costs it 16
    // bytes and no allocation of its own, and the elements made at run time mostly come and go
    // at its end, or at its front when a program unloads them from the first up.
    struct Element
    {
        short first;
        Control* second;
    };
    using Elements = BothEndsVector<Element>;
    // Where an element of this index stands or would go.
    Elements::const_iterator placeOf(short index) const;
    Elements::const_iterator find(short index) const;
    QString name_;
    Form* form_ = nullptr;
    Elements elements_;
    std::map<EventId, SharedHandler> handlers_;
    std::set<short> described_;
    Control* patternElement_ = nullptr;
    ObjectDescription pattern_;
};

template <class T> class ControlArray : public ControlArrayBase
{
public:
    using ControlArrayBase::ControlArrayBase;
    T& operator()(short index) const { return static_cast<T&>(at(index)); }
    T& Load(short index) { return static_cast<T&>(ControlArrayBase::Load(index)); }
};

} // namespace rt
