#pragma once

#include "controls/control.h"

class QPushButton;

namespace rt {

// A push button. In the graphical style (Style 1) it is drawn in its BackColor.
class CommandButton : public Control
{
public:
    CommandButton(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click, event::GotFocus,  event::LostFocus, event::KeyPress, event::KeyDown,
                                     event::KeyUp, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    QString Caption() const;
    void setCaption(const QString& caption);
    using Control::BackColor;
    using Control::setBackColor;
    int Style() const { return style_; }
    bool Default() const { return default_; }
    void setDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool isCancel) { cancel_ = isCancel; }
    // What a click does: raises Click (the runtime calls it for Enter and Esc too).
    void click();
    QPushButton* button() const { return button_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    QPushButton* button_;
    int style_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace rt
