/*
 * Checks the Brunival form, whose two buttons each ask a question in a message box and write a
 * text for the answer into one shared label. A case first queues its answer, then clicks the
 * button or presses a key; the box opens and is answered within that call, and the label is read
 * afterwards. Prompts and result texts are compared letter for letter with the constants ahead of
 * the class, so a change of wording in the form has to be made there as well. Each row has its own
 * Harness and so starts with an empty label.
 */
#include "frm_brunival.h"
#include "testing/harness.h"
#include "values/regional_settings.h"

rt::Project programProject();

using rt::testing::Harness;

namespace {
const QString formatPrompt = u"Você está prestes a formatar o disco C. Você perdera tudo que você tem!"_qs;
const QString launchPrompt = u"Deseja lançar o míssil? O alvo já está focalizado!"_qs;

const QString formatted = u"Após a inicialização o disco C estará limpo!"_qs;
const QString formatCancelled = u"Formatação Cancelada"_qs;
const QString launchCancelled = u"Lançamento de míssil cancelado!"_qs;
const QString launched = u"O alvo já era, este míssil é supersônico"_qs;
const QString notLaunched = u"Não desperdiço meus mísseis com alvos fracos"_qs;

// Queues an answer: "Esc", "Enter", "close" (the close box) or a button's text.
void answer(Harness& h, const QString& how)
{
    // Anything but the three special words is taken as a button's text, so it has to be in the
    // language of the box: "Cancelar" under pt_BR, "Cancel" under en_US. The call must come before
    // the click that opens the box.
    if (how == u"Esc")
        h.answerNextBoxWithKey(Qt::Key_Escape);
    else if (how == u"Enter")
        h.answerNextBoxWithKey(Qt::Key_Return);
    else if (how == u"close")
        h.closeNextBox();
    else
        h.answerNextBox(how);
}
} // namespace

class TestBrunival : public QObject
{
    Q_OBJECT

private slots:
    // The English rows below leave en_US set, so the locale is put back before each row and case.
    // Without this, the cases that answer "Sim" or "Não" could meet a box with "Yes" and "No".
    void init() { rt::RegionalSettings::set(QStringLiteral("pt_BR")); }

    void opensWithTheFocusOnFormatar()
    {
        Harness h(programProject());
        FrmBrunival& f = h.form<FrmBrunival>();
        QCOMPARE(f.Caption(), u"Brunival"_qs);
        QCOMPARE(f.lbl_escolha.Caption(), QString());
        QCOMPARE(h.focusControl(), &f.cmd_formatarc);
        QCOMPARE(rt::testing::accessibleName(f.cmd_formatarc.widget()), u"Formatar C:"_qs);
        QCOMPARE(rt::testing::accessibleName(f.cmd_lancamissil.widget()), u"Lançar Míssil"_qs);
        // The form has two Tab stops: the first Tab reaches the other button and the second is
        // back at the start.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_lancamissil);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_formatarc);
        QCOMPARE(h.boxes().size(), size_t(0));
    }

    void eachAnswerHasItsText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("launch"); // "Lançar Míssil", else "Formatar C:"
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::newRow("format, OK") << "pt_BR" << false << "OK" << formatted;
        QTest::newRow("format, Cancelar") << "pt_BR" << false << "Cancelar" << formatCancelled;
        // Esc and the close box both count as "Cancelar", so these two rows expect the same text
        // as the one before.
        QTest::newRow("format, Esc") << "pt_BR" << false << "Esc" << formatCancelled;
        QTest::newRow("format, close box") << "pt_BR" << false << "close" << formatCancelled;
        // Enter takes the box's default button, which is the first one, so it ends like "OK" here
        // and like "Sim" for the launch.
        QTest::newRow("format, Enter") << "pt_BR" << false << "Enter" << formatted;
        QTest::newRow("launch, Sim") << "pt_BR" << true << "Sim" << launched;
        // The launch question has three outcomes: "Não" refuses with a text of its own, distinct
        // from the one for "Cancelar".
        QTest::newRow("launch, Não") << "pt_BR" << true << "Não" << notLaunched;
        QTest::newRow("launch, Cancelar") << "pt_BR" << true << "Cancelar" << launchCancelled;
        QTest::newRow("launch, Esc") << "pt_BR" << true << "Esc" << launchCancelled;
        QTest::newRow("launch, close box") << "pt_BR" << true << "close" << launchCancelled;
        QTest::newRow("launch, Enter") << "pt_BR" << true << "Enter" << launched;
        // Only the captions of the buttons in the box follow the locale. The form's own texts stay
        // in Portuguese, so the English rows expect the same constants.
        QTest::newRow("en format, OK") << "en_US" << false << "OK" << formatted;
        QTest::newRow("en format, Cancel") << "en_US" << false << "Cancel" << formatCancelled;
        QTest::newRow("en format, Esc") << "en_US" << false << "Esc" << formatCancelled;
        QTest::newRow("en launch, Yes") << "en_US" << true << "Yes" << launched;
        QTest::newRow("en launch, No") << "en_US" << true << "No" << notLaunched;
        QTest::newRow("en launch, Esc") << "en_US" << true << "Esc" << launchCancelled;
    }

    void eachAnswerHasItsText()
    {
        QFETCH(QString, locale);
        QFETCH(bool, launch);
        QFETCH(QString, how);
        QFETCH(QString, shown);
        // Set before the harness is built, so that the form already starts under the row's locale
        // and not under the one from init().
        rt::RegionalSettings::set(locale);
        const bool pt = locale == u"pt_BR";
        Harness h(programProject());
        FrmBrunival& f = h.form<FrmBrunival>();
        rt::CommandButton& button = launch ? f.cmd_lancamissil : f.cmd_formatarc;
        answer(h, how);
        h.click(button);
        // Exactly one box, which also makes the index 0 below valid.
        QCOMPARE(h.boxes().size(), size_t(1));
        const rt::testing::BoxSeen& box = h.boxes()[0];
        QCOMPARE(box.prompt, launch ? launchPrompt : formatPrompt);
        QCOMPARE(box.accessibleName, box.prompt);
        QCOMPARE(box.title, launch ? u"Lançar Míssil"_qs : u"Formatar C:"_qs);
        QCOMPARE(box.icon, launch ? 48 : 32);
        // A list comparison covers the order as well as the texts. An English row with launch
        // false, for example, gives OK, Cancel.
        const QStringList buttons =
            launch ? (pt ? QStringList{"Sim", "Não", "Cancelar"} : QStringList{"Yes", "No", "Cancel"})
                   : (pt ? QStringList{"OK", "Cancelar"} : QStringList{"OK", "Cancel"});
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(f.lbl_escolha.Caption(), shown);
        QCOMPARE(rt::testing::accessibleName(f.lbl_escolha.widget()), shown);
        // Left plus Width is the label's right edge, which has to lie beyond 480 + 45 = 525 once
        // the answer's text is in it.
        QVERIFY(f.lbl_escolha.Left() + f.lbl_escolha.Width() > 480 + 45);
        // The focus is back on the button that asked, and the window works on.
        QCOMPARE(h.focusControl(), &button);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
    }

    // Only the last answer shows, whichever question it answered.
    void theLastAnswerStays_data()
    {
        QTest::addColumn<QStringList>("steps"); // "F:answer" or "L:answer"
        QTest::addColumn<QString>("shown");
        QTest::newRow("format OK, then launch No") << QStringList{"F:OK", "L:Não"} << notLaunched;
        QTest::newRow("launch Yes, then format Esc") << QStringList{"L:Sim", "F:Esc"} << formatCancelled;
        QTest::newRow("launch twice, Yes then Cancelar") << QStringList{"L:Sim", "L:Cancelar"} << launchCancelled;
        QTest::newRow("format twice, Esc then OK") << QStringList{"F:Esc", "F:OK"} << formatted;
    }

    void theLastAnswerStays()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        Harness h(programProject());
        FrmBrunival& f = h.form<FrmBrunival>();
        for (const QString& s : steps) {
            // mid(2) cuts off the button letter and the colon, so "F:Esc" queues Esc and then
            // clicks cmd_formatarc. Any first letter other than L also leads to that button.
            answer(h, s.mid(2));
            h.click(s.startsWith(u'L') ? f.cmd_lancamissil : f.cmd_formatarc);
        }
        // Each step must have opened one box and no more, so two steps give two boxes.
        QCOMPARE(h.boxes().size(), size_t(steps.size()));
        QCOMPARE(f.lbl_escolha.Caption(), shown);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theKeyboardAsksAndAnswers()
    {
        Harness h(programProject());
        FrmBrunival& f = h.form<FrmBrunival>();
        h.answerNextBoxWithKey(Qt::Key_Escape);
        // Space goes to the button with the focus, which on opening is cmd_formatarc.
        h.key(Qt::Key_Space);
        QCOMPARE(f.lbl_escolha.Caption(), formatCancelled);
        h.key(Qt::Key_Tab);
        h.answerNextBox(u"Não"_qs);
        // Return presses the focused button just as Space does. The Tab before it reaches
        // cmd_lancamissil only because the first box gave the focus back to cmd_formatarc.
        h.key(Qt::Key_Return);
        QCOMPARE(f.lbl_escolha.Caption(), notLaunched);
        QCOMPARE(h.focusControl(), &f.cmd_lancamissil);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmBrunival>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestBrunival)
#include "test_brunival.moc"
