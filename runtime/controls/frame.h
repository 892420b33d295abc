#pragma once

#include "controls/control.h"

class QGroupBox;

namespace rt {

// A captioned border that holds controls placed relative to it. Its option buttons form one
// group. A frame that holds nothing only frames controls of the form and lies beneath them.
class Frame : public Control
{
public:
    Frame(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    QString Caption() const;
    void setCaption(const QString& caption);
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    QGroupBox* box_;
};

} // namespace rt
