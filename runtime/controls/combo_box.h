#pragma once

#include "controls/control.h"

class QComboBox;

namespace rt {

// A text part with a drop-down list (Style 0), or a drop-down list alone (Style 2). Click is
// raised when an entry is chosen from the list (mouse, arrow keys, or ListIndex set by code);
// Change when the text part is edited by the user or set by code; DropDown as the list opens.
class ComboBox : public Control
{
public:
    ComboBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click,     event::Change,   event::DropDown, event::GotFocus,
                                     event::LostFocus, event::KeyPress, event::KeyDown,  event::KeyUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const;
    QString List(int index) const;
    QString Text() const;
    void setText(const QString& text);
    int NewIndex() const { return newIndex_; }
    int Style() const { return style_; }
    bool Sorted() const { return sorted_; }
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;
    QComboBox* combo() const { return combo_; }
    void setAccessibleName(const QString& name) override;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    void nameTextPart();
    QComboBox* combo_;
    int style_ = 0;
    bool sorted_ = false;
    int newIndex_ = -1;
};

} // namespace rt
