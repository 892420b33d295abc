// Gravinco on a desktop where a screen reader listens on the accessibility bus: what is typed
// at the password prompt never reaches it.
#include "assistive_listener.h"
#include "frm_teste.h"
#include "testing/harness.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <memory>

rt::Project programProject();

using desktop::AssistiveListener;
using rt::testing::Harness;

class TestGravincoBus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AssistiveListener> ear;
    QStringList fields; // each prompt's entry, as the bus names it

    // Types into the prompt's entry as a user does and waits until the keys have landed.
    void typeAtPrompt(Harness& h, QDialog& prompt, const QString& text)
    {
        auto* entry = prompt.findChild<QLineEdit*>();
        QVERIFY(entry);
        QTRY_VERIFY(entry->hasFocus());
        const QString path = ear->objectOf(entry).path;
        fields << path;
        const std::size_t from = ear->events().size();
        h.type(text);
        QVERIFY(ear->waitForCaret(path, text.size(), from));
        QCOMPARE(entry->text(), text);
    }

private slots:
    void initTestCase()
    {
        ear = std::make_unique<AssistiveListener>();
        QVERIFY2(ear->failure().isEmpty(), qPrintable(ear->failure()));
        QVERIFY2(ear->hearThisProgram(), "the program sends no events to a registered listener");
    }

    // A refused entry, "Sim", the right one, the greeting: then the window.
    void thePromptNeverSendsWhatIsTyped()
    {
        Harness h(programProject(), [&](Harness& h) {
            h.answerNextBox(u"OK"_qs, [&](QDialog& d) { typeAtPrompt(h, d, u"5q86"_qs); });
            h.answerNextBox(u"Sim"_qs);
            h.answerNextBox(u"OK"_qs, [&](QDialog& d) { typeAtPrompt(h, d, u"586"_qs); });
            h.answerNextBox(u"OK"_qs);
        });
        QCOMPARE(h.boxes().size(), std::size_t(4));
        QCOMPARE(h.boxes().back().title, u"Acesso Garantido"_qs);
        QCOMPARE(fields.size(), 2);
        // The window's button takes the focus after the last box: every event before has come.
        QVERIFY(ear->waitForFocus(ear->objectOf(h.form<FrmTeste>().cmd_Sair.widget()).path, 0));
        for (const QString& field : fields) {
            const QStringList leaks = ear->leaks(field, u'*', {u"5q86"_qs, u"586"_qs});
            QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u"; ")));
        }
    }
};

// On the X server the environment names, with the runtime's look and in testing mode.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    TestGravincoBus test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gravinco_bus.moc"
