// Matrizes' window written by hand: four check boxes in a frame and a label that says which one
// was switched on or off.
#include "app/first_show_exit.h"
#include "common.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

// Builds a fixed window in which four check boxes share one label: each box's toggled signal runs
// a lambda that writes that box's text and new state into the label.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Presidentes"));
    window.setFixedSize(214, 193);
    const QColor navy(0, 0, 0x80), light(0x80, 0x80, 0xff);
    by_hand::paint(&window, navy, Qt::white);
    auto* frame = new QGroupBox(QStringLiteral("Presidentes"), &window);
    frame->setGeometry(32, 24, 145, 145);
    by_hand::paint(frame, navy, light);
    auto* label = new QLabel(&window);
    label->move(32, 176);
    by_hand::paint(label, navy, light);
    const QString names[] = {QStringLiteral("Brumetra"), QStringLiteral("Anselvo Durnei"), QStringLiteral("Vimbar"),
                             QStringLiteral("QVL")};
    for (int i = 0; i < 4; ++i) {
        // The boxes are children of the window, not of the frame, so their positions count from
        // the window's corner; made after the frame, they lie above it.
        auto* box = new QCheckBox(names[i], &window);
        box->setGeometry(48, 40 + 32 * i, 113, 25);
        by_hand::paint(box, navy, light);
        QObject::connect(box, &QCheckBox::toggled, label, [label, box](bool on) {
            label->setText(QStringLiteral("A opção ") + box->text() +
                           (on ? QStringLiteral(" foi ativada") : QStringLiteral(" foi desativada")));
            // No layout manages the label, so it must be resized whenever its text changes length.
            label->adjustSize();
        });
    }
    window.show();
    return QApplication::exec();
}
