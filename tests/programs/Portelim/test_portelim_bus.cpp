// Portelim on a desktop where a screen reader listens on the accessibility bus: the password
// box's characters never reach it, neither as they are typed nor when the box is emptied.
#include "assistive_listener.h"
#include "frm_login.h"
#include "testing/harness.h"

#include <QApplication>
#include <QTest>
#include <memory>

rt::Project programProject();

using desktop::AssistiveListener;
using rt::testing::Harness;

class TestPortelimBus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AssistiveListener> ear;

private slots:
    void initTestCase()
    {
        ear = std::make_unique<AssistiveListener>();
        QVERIFY2(ear->failure().isEmpty(), qPrintable(ear->failure()));
        QVERIFY2(ear->hearThisProgram(), "the program sends no events to a registered listener");
    }

    // A wrong password typed, Enter, "Sim" to the refusal: both boxes are emptied.
    void thePasswordNeverReachesTheBus()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        const QString senha = ear->objectOf(f.txt_senha.widget()).path;
        QCOMPARE(h.focusControl(), &f.txt_usuario);
        h.type(u"Ferzo"_qs);
        std::size_t from = ear->events().size();
        h.key(Qt::Key_Tab);
        QVERIFY(ear->waitForFocus(senha, from));
        from = ear->events().size();
        h.type(u"94q7"_qs);
        QVERIFY(ear->waitForCaret(senha, 4, from));
        QCOMPARE(f.txt_senha.Text(), u"94q7"_qs);

        h.answerNextBox(u"Sim"_qs);
        h.key(Qt::Key_Return);
        QTRY_COMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes().front().prompt, u"Os dados não estão corretos! Deseja digitá-los novamente?"_qs);
        QTRY_VERIFY(f.txt_senha.Text().isEmpty() && f.txt_senha.widget()->hasFocus());
        // A key typed after the emptying shows once every event before it has come.
        from = ear->events().size();
        h.type(u"z"_qs);
        QVERIFY(ear->waitForCaret(senha, 1, from));
        const QStringList leaks = ear->leaks(senha, u'*', {u"94q7"_qs});
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u"; ")));
    }
};

// On the X server the environment names, with the runtime's look and in testing mode.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    TestPortelimBus test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_portelim_bus.moc"
