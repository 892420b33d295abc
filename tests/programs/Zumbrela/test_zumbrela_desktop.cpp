#include "frm_zumbrela.h"
#include "testing/harness.h"
#include "testing/x_selections.h"

#include <QProcess>

rt::Project programProject();

using rt::testing::Harness;

// On a virtual X server: the source box's own copy, cut and paste keys against the X clipboard.
class TestZumbrelaDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        rt::testing::emptySelection(QClipboard::Clipboard);
        rt::testing::emptySelection(QClipboard::Selection);
    }

    // Typed text, then keys with nothing selected, as a user tries them before ever copying
    // anything: with nothing on the clipboard they change nothing and the program goes on.
    // clang-format off
    void theSourceTakesItsKeysWithNothingCopied_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("held"); // another program's clipboard, or none
        QTest::addColumn<QString>("text");
        const QKeyCombination copy(Qt::ControlModifier, Qt::Key_C);
        const QKeyCombination cut(Qt::ControlModifier, Qt::Key_X);
        const QKeyCombination paste(Qt::ControlModifier, Qt::Key_V);
        QTest::newRow("Ctrl+C, Ctrl+V") << QList{copy, paste} << QString() << "abc";
        QTest::newRow("Ctrl+X, Ctrl+V") << QList{cut, paste} << QString() << "abc";
        QTest::newRow("Ctrl+V") << QList{paste} << QString() << "abc";
        QTest::newRow("Shift+Insert") << QList{QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)} << QString() << "abc";
        QTest::newRow("Ctrl+V of another program's text") << QList{paste} << "de" << "abcde";
    }
    // clang-format on
    void theSourceTakesItsKeysWithNothingCopied()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, held);
        QFETCH(QString, text);
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        QVERIFY(held.isEmpty() ? rt::testing::emptySelection(QClipboard::Clipboard)
                               : rt::testing::holdSelection(QClipboard::Clipboard, held));
        h.click(f.txt_origem.widget());
        h.type(u"abc"_qs);
        for (const QKeyCombination k : keys)
            h.key(k.key(), k.keyboardModifiers());
        QVERIFY(!h.ended());
        QCOMPARE(f.txt_origem.Text(), text);
    }

    // What the user copies from the source is on the X clipboard for every other program, and
    // comes back with Ctrl+V.
    void aCopyGoesToTheDesktopsClipboard()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        h.click(f.txt_origem.widget());
        h.type(u"abc"_qs);
        h.key(Qt::Key_Left, Qt::ShiftModifier);
        h.key(Qt::Key_Left, Qt::ShiftModifier);
        h.key(Qt::Key_C, Qt::ControlModifier);
        QProcess xclip;
        xclip.start(u"xclip"_qs, {u"-o"_qs, u"-selection"_qs, u"clipboard"_qs});
        // Another client's request is answered by this process's event loop.
        QVERIFY(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }));
        QCOMPARE(QString::fromUtf8(xclip.readAllStandardOutput()), u"bc"_qs);
        h.key(Qt::Key_End, Qt::ControlModifier);
        h.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.txt_origem.Text(), u"abcbc"_qs);
    }
};

RT_DESKTOP_TEST_MAIN(TestZumbrelaDesktop)
#include "test_zumbrela_desktop.moc"
