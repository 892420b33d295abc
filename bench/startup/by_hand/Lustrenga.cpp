// Lustrenga's window written by hand: a name box that refuses digits, its label and a button.
#include "app/first_show_exit.h"
#include "common.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Drops a key press whose text is one digit before QLineEdit can insert it and passes the others
// on, while main() places this box, a label and a button at fixed positions and lets the button
// quit the application.
class NameBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString typed = e->text();
        // Keys such as the arrows carry no text, so the size must be tested before typed[0]: "7"
        // stops here, "a" goes on.
        if (typed.size() == 1 && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'))
            return;
        QLineEdit::keyPressEvent(e);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::exitOnFirstShowIfAsked(&app);
    by_hand::setUp();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Desabilitar Número"));
    window.setFixedSize(259, 124);
    by_hand::paint(&window, QColor(0, 0, 0x80), Qt::white);
    auto* label = new QLabel(QStringLiteral("Nome do paciente"), &window);
    label->move(24, 24);
    label->adjustSize();
    by_hand::paint(label, QColor(0, 0, 0x80), QColor(0x80, 0x80, 0xff));
    auto* name = new NameBox(&window);
    name->setGeometry(24, 40, 209, 25);
    name->setMaxLength(30);
    // by_hand::paint() leaves Base and Text alone, the two roles a line edit draws with, so they
    // are set here.
    QPalette p = name->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    name->setPalette(p);
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(80, 72, 97, 25);
    ok->setFlat(true);
    by_hand::paint(ok, QColor(0x80, 0x80, 0xff));
    QObject::connect(ok, &QPushButton::clicked, &app, &QApplication::quit);
    window.show();
    name->setFocus();
    return QApplication::exec();
}
