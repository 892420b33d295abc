// The yardstick: a bare Qt window of the clock's size, built in the same tree with the same flags;
// with --label, the same window with one line of text.
#include "app/first_show_exit.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Janela"));
    window.resize(273, 81);
    // With --label the window also draws one line of text, which every form does.
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("Janela com texto"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
