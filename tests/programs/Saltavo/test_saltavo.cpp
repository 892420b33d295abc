/*
 * Checks an entry form on which Enter moves the focus on as Tab does, through the text boxes, the
 * option pair and the "Fechar" button and round again. The tests send keys and clicks through a
 * Harness and compare the focused control with the expected stop. They also check that Enter
 * leaves texts, options and the form itself as they were, and that the move happens after the key
 * handler has returned. An event filter on the box widgets counts the Enter presses that get
 * through to them.
 */
#include "app/app_object.h"
#include "frm_saltavo.h"
#include "testing/harness.h"

#include <QKeyEvent>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Lets a comparison that finds no focused control fail with a readable text instead of going
// through a null pointer.
QString nameOf(rt::Control* c) { return c ? c->Name() : u"(nothing)"_qs; }

// Counts the Enter keys that reach a widget itself, past the runtime's handling.
class EnterCounter : public QObject
{
public:
    int count = 0;
    // Returning false lets the event go on to the widget, so the counter watches without changing
    // what it measures. Only presses count; the release of the same key would otherwise count it
    // twice.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            // The cast is valid because the type was checked first: a KeyPress event is a
            // QKeyEvent.
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                ++count;
        }
        return false;
    }
};

// The four boxes in tab order. The round trip test matches them by index with the texts it types,
// so the two orders must stay the same.
std::vector<rt::TextBox*> boxes(FrmSaltavo& f)
{
    return {&f.txt_nomecliente, &f.txt_endereco, &f.txt_valorcompra, &f.txt_datacomppra};
}

// The stop expected after each Enter, counted from txt_nomecliente, where the focus opens: the
// first name is therefore the second box, and the last one closes the circle. The option pair has
// one entry, opt_aprazo, which is where the focus lands while neither option is chosen.
const QStringList cycle{u"txt_endereco"_qs, u"txt_valorcompra"_qs, u"txt_datacomppra"_qs,
                        u"opt_aprazo"_qs,   u"cmd_fechar"_qs,      u"txt_nomecliente"_qs};
} // namespace

class TestSaltavo : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyWithTheFocusOnTheName()
    {
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        QCOMPARE(rt::App::Title(), u"Saltavo"_qs);
        QCOMPARE(QList<int>({rt::App::Major(), rt::App::Minor(), rt::App::Revision()}), QList<int>({1, 0, 0}));
        QCOMPARE(f.Caption(), u"Saltavo"_qs);
        QCOMPARE(f.window()->windowTitle(), u"Saltavo"_qs);
        QCOMPARE(f.lbl_nomecliente.Caption(), u"Nome do Cliente"_qs);
        QCOMPARE(f.lbl_endereco.Caption(), u"Endereço"_qs);
        QCOMPARE(f.lbl_valorcompra.Caption(), u"Valor da Compra"_qs);
        QCOMPARE(f.lbl_datacompra.Caption(), u"Data da Compra"_qs);
        QCOMPARE(f.fra_condicao.Caption(), u"Condição"_qs);
        QCOMPARE(f.opt_avista.Caption(), u"A Vista"_qs);
        QCOMPARE(f.opt_aprazo.Caption(), u"A Prazo"_qs);
        QCOMPARE(f.cmd_fechar.Caption(), u"Fechar"_qs);
        for (rt::TextBox* t : boxes(f))
            QCOMPARE(t->Text(), QString());
        // Neither option is chosen at the start; the cycle of stops above depends on this.
        QVERIFY(!f.opt_avista.Value());
        QVERIFY(!f.opt_aprazo.Value());
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
    }

    // Enter goes round the whole tab order, by the main Enter or the keypad's, and no Enter
    // reaches a box: what was typed stays as it was.
    void enterGoesRoundTheTabOrder_data()
    {
        // Key and modifiers travel through the table as ints and are cast back to the Qt types
        // when the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        // Shift does not turn the direction round: Shift+Enter goes forward through the same cycle
        // as Enter.
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    }
    void enterGoesRoundTheTabOrder()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        EnterCounter counter;
        const std::vector<rt::TextBox*> all = boxes(f);
        // The filter sits on the widget inside each control. The counter is destroyed before the
        // Harness, and Qt drops a filter whose object has gone.
        for (rt::TextBox* t : all)
            t->widget()->installEventFilter(&counter);
        const QStringList typed{u"Ana"_qs, u"Rua 1"_qs, u"10"_qs, u"01/02/2006"_qs};
        // The first round types into the boxes and the second passes through them filled, so an
        // Enter that changed a text already there would show up.
        for (int round = 0; round < 2; ++round) {
            for (const QString& name : cycle) {
                // Finds which box has the focus; on an option or the button the search gives end()
                // and nothing is typed. With the focus on txt_valorcompra the index is 2, so "10"
                // is typed.
                const auto at = std::find(all.begin(), all.end(), h.focusControl());
                if (at != all.end() && round == 0)
                    h.type(typed[int(at - all.begin())]);
                h.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                QCOMPARE(nameOf(h.focusControl()), name);
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            QCOMPARE(all[i]->Text(), typed[int(i)]);
        QCOMPARE(counter.count, 0);
        // The focus stopped on opt_aprazo in both rounds, yet Enter passed through without
        // choosing it.
        QVERIFY(!f.opt_aprazo.Value());
        QVERIFY(!h.ended());
    }

    // The Tab is sent, not done in the handler: until the handler has returned and the loop
    // runs again, the focus stays where the Enter was pressed.
    void theTabComesAfterTheHandler()
    {
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        // The key is pressed directly on the widget and the loop is run by hand further down, so
        // that the moment between the handler and the sent Tab can be seen.
        QTest::keyPress(h.focusWidget(), Qt::Key_Return);
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        h.processEvents();
        QCOMPARE(h.focusControl(), &f.txt_endereco);
        // The release goes to the box that now has the focus. It must not cause a second move.
        QTest::keyRelease(h.focusWidget(), Qt::Key_Return);
        h.processEvents();
        QCOMPARE(h.focusControl(), &f.txt_endereco);
    }

    // The option pair is one stop: the chosen option, and Enter there goes to "Fechar".
    void enterOnTheOptionPairGoesToFechar_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("neither chosen") << "";
        QTest::newRow("A Vista chosen") << "opt_avista";
        QTest::newRow("A Prazo chosen") << "opt_aprazo";
    }
    void enterOnTheOptionPairGoesToFechar()
    {
        QFETCH(QString, chosen);
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        // Clicking an option chooses it but also takes the focus, so a click on the last box
        // brings the focus back to just before the pair.
        if (!chosen.isEmpty()) {
            h.click(f.controlNamed(chosen));
            h.click(f.txt_datacomppra);
        } else {
            // With no option to click, three Enters lead to the same box: txt_endereco,
            // txt_valorcompra, txt_datacomppra.
            for (int i = 0; i < 3; ++i)
                h.key(Qt::Key_Return);
        }
        QCOMPARE(h.focusControl(), &f.txt_datacomppra);
        h.key(Qt::Key_Return);
        QCOMPARE(nameOf(h.focusControl()), chosen.isEmpty() ? u"opt_aprazo"_qs : chosen);
        h.key(Qt::Key_Return);
        QCOMPARE(h.focusControl(), &f.cmd_fechar);
        // Passing through the pair with Enter changes neither option; with nothing chosen both
        // stay false.
        QCOMPARE(f.opt_avista.Value(), chosen == u"opt_avista");
        QCOMPARE(f.opt_aprazo.Value(), chosen == u"opt_aprazo");
    }

    // Tab and Shift+Tab keep working, the other keys type as usual.
    void otherKeysAreLeftAlone()
    {
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        h.type(u"José da Silva"_qs);
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nomecliente.Text(), u"José da Silv"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_endereco);
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.txt_nomecliente);
        // From the first box Shift+Tab goes round backwards to the last stop, "Fechar", and once
        // more to the option pair.
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.cmd_fechar);
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.opt_aprazo);
        // The arrows choose within the pair, coming round at its end; Enter still moves on.
        h.key(Qt::Key_Down);
        QCOMPARE(h.focusControl(), &f.opt_avista);
        QVERIFY(f.opt_avista.Value());
        h.key(Qt::Key_Down);
        QCOMPARE(h.focusControl(), &f.opt_aprazo);
        QVERIFY(f.opt_aprazo.Value());
        h.key(Qt::Key_Up);
        QCOMPARE(h.focusControl(), &f.opt_avista);
        QVERIFY(!f.opt_aprazo.Value());
        h.key(Qt::Key_Return);
        QCOMPARE(h.focusControl(), &f.cmd_fechar);
        QVERIFY(!h.ended());
    }

    // Holding Enter down moves one stop for each repeat of the key.
    void aHeldEnterMovesOnWithEachRepeat()
    {
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        // One press and two repeats make three moves: txt_endereco, txt_valorcompra,
        // txt_datacomppra.
        h.keyDown(Qt::Key_Return, {}, 2);
        QCOMPARE(h.focusControl(), &f.txt_datacomppra);
        h.keyUp(Qt::Key_Return);
        QCOMPARE(h.focusControl(), &f.txt_datacomppra);
    }

    // Enter on "Fechar" is sent on as Tab like everywhere else and closes nothing; the button's
    // own ways of being pressed unload the form, which ends the program.
    void fechar_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ends");
        // The one row in which the form stays open: Enter on the button moves the focus instead of
        // pressing it.
        QTest::newRow("Enter") << "enter" << false;
        QTest::newRow("click") << "click" << true;
        QTest::newRow("space bar") << "space" << true;
        QTest::newRow("close box") << "close" << true;
    }
    void fechar()
    {
        QFETCH(QString, how);
        QFETCH(bool, ends);
        Harness h(programProject());
        FrmSaltavo& f = h.form<FrmSaltavo>();
        h.type(u"Ana"_qs);
        // "Fechar" is the last stop, so one step backwards from the first box reaches it without
        // passing the others.
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.cmd_fechar);
        if (how == u"click")
            h.click(f.cmd_fechar);
        else if (how == u"close")
            h.closeWindow(f);
        else
            h.key(how == u"enter" ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(h.ended(), ends);
        QCOMPARE(h.isLoaded<FrmSaltavo>(), !ends);
        if (!ends) {
            // The Tab sent from the last stop comes round to the first box. The text typed before
            // is still there, which shows that the form was not unloaded and loaded anew.
            QCOMPARE(h.focusControl(), &f.txt_nomecliente);
            QCOMPARE(f.txt_nomecliente.Text(), u"Ana"_qs);
        }
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestSaltavo)
#include "test_saltavo.moc"
