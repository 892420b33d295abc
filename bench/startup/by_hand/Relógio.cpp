// The clock's window written by hand: a menu bar, a timer and the time in large letters.
#include "app/first_show_exit.h"
#include "common.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

// Shows the current time in a label that fills a fixed-size main window and rewrites it from a
// timer that fires every second while the event loop runs.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Relógio"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    QAction* normal = file->addAction(QStringLiteral("Tempo &Normal"));
    normal->setCheckable(true);
    normal->setChecked(true);
    file->addAction(QStringLiteral("Tempo &Crescente"))->setCheckable(true);
    file->addAction(QStringLiteral("Zerar Tempo"))->setEnabled(false);
    file->addSeparator();
    file->addAction(QStringLiteral("&Sair"));
    window.menuBar()->addAction(QStringLiteral("&Sobre"));
    // The label starts with the time already in it, since the first tick comes only a second after
    // the timer starts.
    auto* time = new QLabel(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    QFont f(QStringLiteral("Comfortaa"));
    f.setPointSize(48);
    f.setBold(true);
    time->setFont(f);
    time->setAlignment(Qt::AlignCenter);
    by_hand::paint(time, QColor(0, 0, 0x80), Qt::white);
    window.setCentralWidget(time);
    // The menu bar takes its height from the window, so it is added to leave 81 pixels for the
    // label.
    window.setFixedSize(273, 81 + window.menuBar()->sizeHint().height());
    // Declared after the window, the timer is destroyed before it, so no tick can reach a deleted
    // label.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, time,
                     [time] { time->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    tick.start(1000);
    window.show();
    return QApplication::exec();
}
