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

    QStringList events() const override;
    QString Caption() const;
    void setCaption(const QString& caption);
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 colour);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    QGroupBox* box_;
    quint32 backColor_ = 0x8000000F;
    quint32 foreColor_ = 0x80000012;
};

} // namespace rt
