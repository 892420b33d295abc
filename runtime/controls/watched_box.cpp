/*
 * Looks the owner up afresh on each call; null means none.
 */
#include "watched_box.h"

#include <QApplication>

namespace rt {

QWidget* boxOwner()
{
    QWidget* w = QApplication::activeWindow();
    return w && w->isVisible() ? w : nullptr;
}

} // namespace rt
