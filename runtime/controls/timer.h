#pragma once

#include "controls/control.h"

class QTimer;

namespace rt {

// Raises Timer every Interval milliseconds while enabled. Under a manual clock (tests) it
// fires from the clock's advances instead of real time.
class Timer : public Control
{
public:
    Timer(Form* form, const ObjectDescription& description, QWidget* parent);
    ~Timer() override;

    static constexpr EventSet Events{event::Timer};
    EventSet raisedEvents() const override { return Events; }
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    bool Visible() const override { return false; }
    void setVisible(bool) override {}

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override {}

private:
    void restart();
    void tick();
    QTimer* timer_ = nullptr;
    int listener_ = 0;
    qint64 dueAt_ = 0;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace rt
