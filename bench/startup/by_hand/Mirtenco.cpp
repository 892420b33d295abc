// Mirtenco's window written by hand: a sorted list, three buttons and a label.
#include "app/first_show_exit.h"
#include "common.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Lays out a list, a row of three buttons and an empty label at fixed positions in a window that
// cannot be resized, then runs the event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Caixa de Lista"));
    window.setFixedSize(282, 170);
    by_hand::paint(&window, QColor(0, 0, 0x80), Qt::white);
    const QString captions[] = {QStringLiteral("Quantidade"), QStringLiteral("Índice"), QStringLiteral("Text")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], &window);
        // Left edges fall at 24, 104 and 184, which leaves 7 pixels between buttons 73 wide.
        b->setGeometry(24 + 80 * i, 120, 73, 25);
        b->setFlat(true);
        by_hand::paint(b, QColor(0x80, 0x80, 0xff));
        b->setEnabled(i == 0);
    }
    auto* list = new QListWidget(&window);
    list->setGeometry(64, 24, 137, 71);
    list->addItems({QStringLiteral("Bramo"), QStringLiteral("Dolvim"), QStringLiteral("Ferzo"), QStringLiteral("Murel"),
                    QStringLiteral("Tovan")});
    // The names above are already in ascending order, so sorting matters only for items added
    // later.
    list->setSortingEnabled(true);
    auto* label = new QLabel(&window);
    label->setGeometry(24, 104, 3, 13);
    window.show();
    return QApplication::exec();
}
