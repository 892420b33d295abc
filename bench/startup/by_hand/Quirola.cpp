// Quirola's window written by hand: two groups of five options, a multi-line editor, three
// graphical check boxes and two combo boxes.
#include "app/first_show_exit.h"
#include "common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

// Places a text editor, two groups of colour options, three style boxes and two editable combo
// boxes at fixed positions. The two groups come from one loop and the style boxes from another, so
// position, font and initial state all follow from the loop index. The window then goes to the
// event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quirola"));
    window.setFixedSize(505, 313);
    by_hand::paint(&window, QColor(0, 0, 0x80));
    const QColor light(0xc0, 0xc0, 0xff);
    const QString colours[] = {QStringLiteral("Preta"), QStringLiteral("Branca"), QStringLiteral("Amarela"),
                               QStringLiteral("Verde"), QStringLiteral("Azul")};
    const QString titles[] = {QStringLiteral("Cor da Letra:"), QStringLiteral("Cor do Fundo:")};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(titles[g], &window);
        box->setGeometry(392, 8 + 152 * g, 105, 145);
        box->setFont(by_hand::designFont(true));
        by_hand::paint(box, light);
        for (int i = 0; i < 5; ++i) {
            // Radio buttons exclude one another within the same parent, so making the group box
            // the parent lets each group keep its own choice.
            auto* o = new QRadioButton(colours[i], box);
            // The group box's bold font would otherwise pass down to its options.
            o->setFont(by_hand::designFont());
            o->setGeometry(8, 16 + 24 * i, 81, 25);
            by_hand::paint(o, light);
            // The group's index picks the option: "Preta" for the letters (0), "Branca" for the
            // background (1).
            o->setChecked(i == g);
        }
    }
    auto* editor = new QPlainTextEdit(&window);
    editor->setGeometry(8, 40, 377, 265);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const char* marks[] = {"N", "I", "S"};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(marks[i]), &window);
        QFont f = by_hand::designFont(i == 0);
        f.setItalic(i == 1);
        f.setUnderline(i == 2);
        c->setFont(f);
        c->setGeometry(296 + 32 * i, 8, 25, 25);
        by_hand::paint(c, light);
    }
    auto* face = new QComboBox(&window);
    face->setEditable(true);
    face->setGeometry(96, 8, 193, 21);
    face->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana"),
                    QStringLiteral("Impact")});
    face->setEditText(QStringLiteral("Arial"));
    auto* size = new QComboBox(&window);
    size->setEditable(true);
    size->setGeometry(8, 8, 81, 21);
    size->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("24"),
                    QStringLiteral("48"), QStringLiteral("72")});
    size->setEditText(QStringLiteral("8"));
    window.show();
    return QApplication::exec();
}
