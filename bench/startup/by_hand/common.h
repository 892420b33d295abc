// What every window written by hand shares with the forms: the same face, style and colours, so
// that beside a program it shows what the runtime itself costs, not what its widgets cost.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace by_hand {

inline QFont designFont(bool bold = false)
{
    QFont f(QStringLiteral("FreeSans"));
    f.setPointSizeF(8.25);
    f.setStretch(96);
    f.setBold(bold);
    return f;
}

inline void setUp()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(designFont());
}

inline void paint(QWidget* w, QColor back, QColor fore = Qt::black)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace by_hand
