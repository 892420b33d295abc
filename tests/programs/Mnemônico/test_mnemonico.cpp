#include "app/app_object.h"
#include "frm_mnemonico.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

rt::Project programProject();

using rt::testing::Harness;

namespace {
QString nameOf(rt::Control* c) { return c ? c->Name() : u"(nothing)"_qs; }

// Puts the focus where a user would, by Tab from the name field.
void tabTo(Harness& h, const QString& name)
{
    for (int i = 0; i < 8 && nameOf(h.focusControl()) != name; ++i)
        h.key(Qt::Key_Tab);
    QCOMPARE(nameOf(h.focusControl()), name);
}
} // namespace

class TestMnemonico : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyWithTheFocusOnTheName()
    {
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        QCOMPARE(rt::App::Title(), u"Mnemônico"_qs);
        QCOMPARE(QList<int>({rt::App::Major(), rt::App::Minor(), rt::App::Revision()}), QList<int>({1, 0, 0}));
        QCOMPARE(f.Caption(), u"Mnemônico"_qs);
        QCOMPARE(f.window()->windowTitle(), u"Mnemônico"_qs);
        QVERIFY(f.KeyPreview());
        QCOMPARE(f.lbl_nomecliente.Caption(), u"Nom&e do Cliente"_qs);
        QCOMPARE(f.lbl_endereco.Caption(), u"En&dereço"_qs);
        QCOMPARE(f.lbl_valorcompra.Caption(), u"Valor da Co&mpra"_qs);
        QCOMPARE(f.lbl_datacompra.Caption(), u"Data da Com&pra"_qs);
        QCOMPARE(f.opt_avista.Caption(), u"A Vis&ta"_qs);
        QCOMPARE(f.opt_aprazo.Caption(), u"A Pra&zo"_qs);
        QCOMPARE(f.cmd_fechar.Caption(), u"Fechar"_qs);
        for (rt::TextBox* t : {&f.txt_nomecliente, &f.txt_endereco, &f.txt_valorcompra, &f.txt_datacomppra})
            QCOMPARE(t->Text(), QString());
        QVERIFY(!f.opt_avista.Value());
        QVERIFY(!f.opt_aprazo.Value());
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
    }

    // Tab visits the boxes top to bottom, the option pair once ("A Prazo" while neither is
    // chosen), the button, and comes round.
    void tabGoesThroughTheFormInItsOrder()
    {
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        const QStringList order{u"txt_endereco"_qs, u"txt_valorcompra"_qs, u"txt_datacomppra"_qs,
                                u"opt_aprazo"_qs,   u"cmd_fechar"_qs,      u"txt_nomecliente"_qs};
        for (const QString& name : order) {
            h.key(Qt::Key_Tab);
            QCOMPARE(nameOf(h.focusControl()), name);
        }
        QVERIFY(!f.opt_aprazo.Value());
    }

    // The access-key table, from every place the focus can be.
    void accessKeys_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("chosen");
        const QStringList places{u"txt_nomecliente"_qs, u"txt_endereco"_qs, u"txt_valorcompra"_qs,
                                 u"txt_datacomppra"_qs, u"opt_aprazo"_qs,   u"cmd_fechar"_qs};
        struct Row
        {
            char letter;
            const char* caption;
            const char* focused;
            const char* chosen;
        };
        const Row table[] = {
            {'e', "Nom&e do Cliente", "txt_nomecliente", ""}, {'d', "En&dereço", "txt_nomecliente", ""},
            {'m', "Valor da Co&mpra", "txt_nomecliente", ""}, {'p', "Data da Com&pra", "txt_nomecliente", ""},
            {'t', "A Vis&ta", "opt_avista", "opt_avista"},    {'z', "A Pra&zo", "opt_aprazo", "opt_aprazo"},
        };
        for (const Row& r : table)
            for (const QString& from : places)
                QTest::addRow("Alt+%c (%s) from %s", QChar(r.letter).toUpper().toLatin1(), r.caption, qPrintable(from))
                    << QChar(r.letter) << from << QString::fromLatin1(r.focused) << QString::fromLatin1(r.chosen);
    }
    void accessKeys()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, from);
        QFETCH(QString, focused);
        QFETCH(QString, chosen);
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        tabTo(h, from);
        h.accessKey(letter);
        QCOMPARE(nameOf(h.focusControl()), focused);
        QCOMPARE(f.opt_avista.Value(), chosen == u"opt_avista");
        QCOMPARE(f.opt_aprazo.Value(), chosen == u"opt_aprazo");
        // The letter is not typed anywhere.
        for (rt::TextBox* t : {&f.txt_nomecliente, &f.txt_endereco, &f.txt_valorcompra, &f.txt_datacomppra})
            QCOMPARE(t->Text(), QString());
        QVERIFY(!h.ended());
    }

    // The option keys switch the choice back and forth, and Tab then stops at the chosen one.
    void theOptionKeysSwitchTheChoice()
    {
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        h.accessKey(u't');
        h.accessKey(u'z');
        QVERIFY(f.opt_aprazo.Value());
        QVERIFY(!f.opt_avista.Value());
        h.accessKey(u't');
        QVERIFY(f.opt_avista.Value());
        QVERIFY(!f.opt_aprazo.Value());
        // Alt+Z as a keyboard may send it, with no text of its own, is the same key.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Z, QString(), Qt::AltModifier);
        h.processEvents();
        QVERIFY(f.opt_aprazo.Value());
        h.accessKey(u't');
        h.accessKey(u'e');
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        QVERIFY(f.opt_avista.Value()); // the name's key leaves the choice alone
        for (int i = 0; i < 4; ++i)
            h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.opt_avista);
        // A screen reader hears the choice.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.opt_avista.widget());
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), u"A Vista"_qs);
        QVERIFY(iface->state().checked);
        QVERIFY(iface->state().focused);
    }

    // What the user types stays across the access keys; Alt with a letter that marks nothing
    // types nothing.
    void typingGoesOnAroundTheAccessKeys()
    {
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        h.type(u"Ana"_qs);
        h.key(Qt::Key_Tab);
        h.type(u"Rua 1"_qs);
        h.accessKey(u'd');
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        h.accessKey(u'x');
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        // As after Tab, the caret is at the start and nothing is selected: the name stays.
        h.type(u"!"_qs);
        QCOMPARE(f.txt_nomecliente.Text(), u"!Ana"_qs);
        QCOMPARE(f.txt_endereco.Text(), u"Rua 1"_qs);
    }

    // The label marks the "e" of "Nome" as its access key, and its whole caption fits: its last
    // letter is drawn inside the label.
    void theLabelMarksItsAccessKeyAndFits()
    {
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        QCOMPARE(f.lbl_nomecliente.Caption(), u"Nom&e do Cliente"_qs);
        QWidget* label = f.lbl_nomecliente.widget();
        QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(u"Nome do Cliente"_qs));
    }

    void fecharEndsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Enter on the button") << "enter";
        QTest::newRow("space bar on the button") << "space";
        QTest::newRow("close box") << "close";
    }
    void fecharEndsTheProgram()
    {
        QFETCH(QString, how);
        Harness h(programProject());
        FrmMnemonico& f = h.form<FrmMnemonico>();
        h.type(u"Ana"_qs);
        if (how == u"click") {
            h.click(f.cmd_fechar);
        } else if (how == u"close") {
            h.closeWindow(f);
        } else {
            tabTo(h, u"cmd_fechar"_qs);
            h.key(how == u"enter" ? Qt::Key_Return : Qt::Key_Space);
        }
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestMnemonico)
#include "test_mnemonico.moc"
