#pragma once

#include "control.h"

#include <QMouseEvent>

namespace rt {

// A widget whose control raises Click when the left button is released over it, and DblClick
// on a double click.
template <class Base> class Clickable : public Base
{
public:
    Clickable(Control* owner, QWidget* parent) : Base(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        Base::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            owner_->raise(QStringLiteral("Click"));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        Base::mouseDoubleClickEvent(e);
        owner_->raise(QStringLiteral("DblClick"));
    }

private:
    Control* owner_;
};

} // namespace rt
