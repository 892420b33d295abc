// Keystrokes sent from code, delivered as the user's would be.
#include "controls_fixture.h"

// Sends key strings with rt::SendKeys and checks what reaches the focused text box or the form.
// The call only reads the string and queues the keys: nothing is typed until events are processed,
// so the tests call processEvents before looking at text or log. A string that cannot be read
// fails in the call itself with error 5.
class TestSendKeys : public QObject
{
    Q_OBJECT

private slots:
    // Keystroke sending: the Tab is delivered after the handler returns, as the user's would be.
    void enterSentOnAsTab()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.cmd_ok.setEnabled(false);
        f.setKeyPreview(true);
        f.enterAsTab = true;
        h.type(u"a"_qs);
        h.key(Qt::Key_Return);
        // The focus moved on as for a Tab, while the text stayed "a" and txt_nome saw no KeyPress
        // 13.
        QCOMPARE(h.focusControl(), &f.txt_curto);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("a"));
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 13"_qs));
    }

    // clang-format off
    void sentKeysTypeAsTheUsersDo_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("characters") << "Zé 1" << "Zé 1";
        // "ab" loses its b to {BS}, then {+} and {{} type the signs themselves, giving "a+{".
        QTest::newRow("braces name keys and signs") << "ab{BS}{+}{{}" << "a+{";
        QTest::newRow("a count") << "x{LEFT 1}y" << "yx";
        QTest::newRow("a count of 0 sends nothing") << "x{LEFT 0}y" << "xy";
        // With x and y this makes 4096 keys, which are accepted; {LEFT 4095} makes 4097 and is
        // refused in the test below.
        QTest::newRow("as many keys as a string may stand for") << "x{LEFT 4094}y" << "yx";
    }
    // clang-format on
    void sentKeysTypeAsTheUsersDo()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        rt::SendKeys(keys);
        QCOMPARE(f.txt_nome.Text(), QString());
        h.processEvents();
        QCOMPARE(f.txt_nome.Text(), text);
        // Takes the first character as a typed one, 90 for "Zé 1", so a row must not begin with a
        // brace or a sign such as + or ^.
        QVERIFY(f.log.contains(u"txt_nome.KeyPress %1"_qs.arg(int(keys.at(0).unicode()))));
    }

    void unreadableKeyStringsAreInvalidArguments()
    {
        for (const QString& keys : {u"{TAB"_qs, u"{NADA}"_qs, u"a)"_qs, u"(a"_qs, u"a}"_qs, u"{TAB x}"_qs,
                                    u"{LEFT -1}"_qs, u"{F0}"_qs, u"{F13}"_qs, u"{FX}"_qs,
                                    // more keys than a string may stand for
                                    u"x{LEFT 4095}y"_qs, u"{TAB 30000000}"_qs, u"{TAB 99999999999}"_qs})
            QCOMPARE(errorOf([&] { rt::SendKeys(keys); }), 5);
    }

    // Sent keys arrive as the keys themselves, with Shift (+) and Ctrl (^) held for the next one.
    // clang-format off
    void sentKeysAsKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("seen");
        // KeyDown and KeyUp give the key code and then the shift state, 1 for Shift and 2 for
        // Ctrl; function keys have no KeyPress between them.
        QTest::newRow("function keys") << "{F1}{F12}" << "KeyDown 112 0 | KeyUp 112 0 | KeyDown 123 0 | KeyUp 123 0";
        QTest::newRow("Enter") << "~" << "KeyDown 13 0 | KeyPress 13 | KeyUp 13 0";
        QTest::newRow("a space") << " " << "KeyDown 32 0 | KeyPress 32 | KeyUp 32 0";
        QTest::newRow("Shift") << "+x" << "KeyDown 88 1 | KeyPress 88 | KeyUp 88 1";
        // Ctrl turns the character into its control code, 88 - 64 = 24, while KeyDown still
        // reports 88.
        QTest::newRow("Ctrl") << "^x" << "KeyDown 88 2 | KeyPress 24 | KeyUp 88 2";
    }
    // clang-format on
    void sentKeysAsKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, seen);
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        rt::SendKeys(keys);
        h.processEvents();
        QCOMPARE(f.log.join(u" | "), seen);
    }
};

RT_TEST_MAIN(TestSendKeys)
#include "test_send_keys.moc"
