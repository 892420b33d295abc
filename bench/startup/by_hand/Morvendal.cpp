// Morvendal's window written by hand: a parent window with menus and one child window holding a
// button and a picture box, with the toolkit's texts in Portuguese (the child's system menu).
#include "app/first_show_exit.h"
#include "common.h"

#include <QFrame>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

// Builds a main window whose central area holds one framed child window, with menu entries wired
// straight to the area's own slots for arranging its children.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    // installTranslator() does not take ownership, so the translator lives in main() beside the
    // event loop; it is installed before the widgets that ask for its texts are made. If loading
    // fails, the toolkit's texts stay untranslated.
    QTranslator texts;
    if (texts.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&texts);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Formulário Pai"));
    auto* area = new QMdiArea;
    area->setBackground(QColor(0xab, 0xab, 0xab));
    window.setCentralWidget(area);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    file->addAction(QStringLiteral("Novo Arquivo"));
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("&Janela"));
    QObject::connect(windows->addAction(QStringLiteral("Lado a Lado na Horizontal")), &QAction::triggered, area,
                     &QMdiArea::tileSubWindows);
    // QMdiArea has a single tiling slot, so both tiling entries lead to it.
    QObject::connect(windows->addAction(QStringLiteral("Lado a Lado na Vertical")), &QAction::triggered, area,
                     &QMdiArea::tileSubWindows);
    QObject::connect(windows->addAction(QStringLiteral("Em Cascata")), &QAction::triggered, area,
                     &QMdiArea::cascadeSubWindows);
    auto* child = new QWidget;
    child->setFixedSize(258, 171);
    auto* open = new QPushButton(QStringLiteral("Abrir Figura"), child);
    open->setGeometry(88, 32, 81, 33);
    auto* picture = new QFrame(child);
    picture->setFrameShape(QFrame::Box);
    picture->setGeometry(80, 72, 97, 65);
    // Added before window.show(), the child window appears with its parent; added later it would
    // need its own show().
    QMdiSubWindow* sub = area->addSubWindow(child);
    sub->setWindowTitle(QStringLiteral("Formulário Filho"));
    sub->move(0, 0);
    // A main window's height includes its menu bar, hence the addition.
    window.resize(420, 379 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
