#pragma once

#include "controls/control.h"

#include <functional>

class QListWidget;

namespace rt {

// A list of texts with at most one selected entry (ListIndex, -1 for none). Click is raised
// whenever the selection changes: by mouse, by the arrow keys, or by code setting ListIndex.
class ListBox : public Control
{
public:
    ListBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click,     event::DblClick, event::GotFocus, event::LostFocus,
                                     event::KeyPress,  event::KeyDown,  event::KeyUp,    event::MouseDown,
                                     event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    // Sorted lists place the entry by its text and ignore index; -1 appends.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    QString Text() const;
    int NewIndex() const { return newIndex_; }
    int TopIndex() const;
    bool Sorted() const { return sorted_; }
    bool IntegralHeight() const { return integralHeight_; }
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;
    QListWidget* list() const { return list_; }

    // The order of every sorted list, of entries and of names on disk alike: without regard to
    // case, and names that differ only in case in one order (capitals first), whatever order
    // they came in.
    static bool sortsBefore(const QString& a, const QString& b);
    // Where AddItem puts an entry among count others (textAt reads them): by its text in a
    // sorted list (sortsBefore), right after the last entry not after it; else at index, -1
    // meaning the end. Another index raises 5. `ordered` tells that the entries are in that
    // order (code may have renamed one out of it).
    static int placeOf(const QString& item, int index, int count, bool sorted,
                       const std::function<QString(int)>& textAt, bool ordered = true);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override;

private:
    void applyPalette() override;
    QListWidget* list_;
    bool sorted_ = false;
    bool integralHeight_ = true;
    int newIndex_ = -1;
    bool ordered_ = true; // a sorted list's entries are in its order
};

} // namespace rt
