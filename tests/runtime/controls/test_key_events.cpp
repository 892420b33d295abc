// What a key raises, in what order, and what a handler's code does with it.
#include "controls/mdi_form.h"
#include "controls_fixture.h"

// A parent window, whose area watches the whole application's keys too, and its child with a
// text box whose key and mouse handlers log what they saw.
class FrmPaiTeclas : public rt::MDIForm
{
public:
    FrmPaiTeclas() : rt::MDIForm(u"frm_pai_teclas"_qs) {}
};

class FrmFilhoTeclas : public rt::Form
{
public:
    FrmFilhoTeclas() : rt::Form(u"frm_filho_teclas"_qs)
    {
        on(txt_texto, rt::event::KeyDown, &FrmFilhoTeclas::txt_texto_KeyDown);
        on(txt_texto, rt::event::KeyPress, &FrmFilhoTeclas::txt_texto_KeyPress);
        on(txt_texto, rt::event::KeyUp, &FrmFilhoTeclas::txt_texto_KeyUp);
        on(txt_texto, rt::event::Change, &FrmFilhoTeclas::txt_texto_Change);
        on(txt_texto, rt::event::MouseDown, &FrmFilhoTeclas::txt_texto_MouseDown);
        on(txt_texto, rt::event::MouseUp, &FrmFilhoTeclas::txt_texto_MouseUp);
    }
    rt::TextBox& txt_texto = control<rt::TextBox>(u"txt_texto"_qs);
    QStringList log;

    void txt_texto_KeyDown(short& KeyCode, short) { log << u"KeyDown %1"_qs.arg(KeyCode); }
    void txt_texto_KeyPress(short& KeyAscii) { log << u"KeyPress %1"_qs.arg(KeyAscii); }
    void txt_texto_KeyUp(short& KeyCode, short) { log << u"KeyUp %1"_qs.arg(KeyCode); }
    void txt_texto_Change() { log << u"Change "_qs + txt_texto.Text(); }
    void txt_texto_MouseDown(short Button, short, float, float) { log << u"MouseDown %1"_qs.arg(Button); }
    void txt_texto_MouseUp(short Button, short, float, float) { log << u"MouseUp %1"_qs.arg(Button); }
};

class TestKeyEvents : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void keyPressDiscardsOrReplaces_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unchanged") << 0 << 0 << "ab" << "ab";
        QTest::newRow("a discarded") << int('a') << 0 << "abab" << "bb";
        QTest::newRow("a made capital") << int('a') << int('A') << "aba" << "AbA";
        QTest::newRow("a made c cedilla") << int('a') << 231 << "ab" << "çb";
        QTest::newRow("a made a negative code") << int('a') << -21504 << "a" << QString(QChar(0xAC00));
    }
    // clang-format on
    void keyPressDiscardsOrReplaces()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        if (from)
            f.nameKeys.insert(short(from), short(to));
        h.type(typed);
        QCOMPARE(f.txt_nome.Text(), shown);
    }

    // Text an input method commits (a dead key, then the letter) is typed: KeyPress sees each
    // character, may discard or replace it, and the length limit holds.
    // clang-format off
    void composedTextIsTyped_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("keyPresses");
        QTest::newRow("unchanged") << "txt_nome" << 0 << 0 << u"ã"_qs << u"ã"_qs << u"227"_qs;
        QTest::newRow("discarded") << "txt_nome" << 227 << 0 << u"ãé"_qs << u"é"_qs << u"227 233"_qs;
        QTest::newRow("replaced") << "txt_nome" << 227 << int('a') << u"ão"_qs << u"ao"_qs << u"227 111"_qs;
        QTest::newRow("replaced by a blank") << "txt_nome" << 227 << 32 << u"ão"_qs << u" o"_qs << u"227 111"_qs;
        QTest::newRow("beyond the basic plane") << "txt_nome" << 0 << 0 << u"a😀b"_qs << u"a😀b"_qs << u"97 -10179 98"_qs;
        QTest::newRow("length limit") << "txt_curto" << 0 << 0 << u"ãéîõ"_qs << u"ãéî"_qs << QString();
    }
    // clang-format on
    void composedTextIsTyped()
    {
        QFETCH(QString, box);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, composed);
        QFETCH(QString, shown);
        QFETCH(QString, keyPresses);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& t = f.control<rt::TextBox>(box);
        focus(h, t);
        if (from)
            f.nameKeys.insert(short(from), short(to));
        f.log.clear();
        h.compose(composed);
        QCOMPARE(t.Text(), shown);
        if (!keyPresses.isEmpty()) {
            QStringList codes;
            for (const QString& line : f.log)
                if (line.startsWith(u"txt_nome.KeyPress "_qs))
                    codes << line.mid(18);
            QCOMPARE(codes.join(u' '), keyPresses);
        }
    }

    void backspaceCanBeDiscarded()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.type(u"ab"_qs);
        f.nameKeys.insert(8, 0);
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("ab"));
        f.nameKeys.clear();
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("a"));
    }

    // KeyDown, KeyPress, Change, KeyUp in that order; the form first when it previews.
    void keyEventsAndPreview_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no preview") << false << QStringList{"txt_nome.KeyDown 65 2", "txt_nome.KeyPress 1",
                                                            "txt_nome.KeyDown 65 0", "txt_nome.KeyPress 97",
                                                            "txt_nome.Change a",     "txt_nome.KeyUp 65 0"};
        QTest::newRow("preview") << true
                                 << QStringList{"Form.KeyDown 65 2",   "txt_nome.KeyDown 65 2", "Form.KeyPress 1",
                                                "txt_nome.KeyPress 1", "Form.KeyDown 65 0",     "txt_nome.KeyDown 65 0",
                                                "Form.KeyPress 97",    "txt_nome.KeyPress 97",  "txt_nome.Change a",
                                                "Form.KeyUp 65 0",     "txt_nome.KeyUp 65 0"};
    }
    void keyEventsAndPreview()
    {
        QFETCH(bool, preview);
        QFETCH(QStringList, expected);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.setKeyPreview(preview);
        f.logFormKeyUp = true;
        taken(f);
        // Ctrl+A selects and types nothing, but its code reaches KeyPress; then a plain "a".
        QTest::keyPress(h.focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(h.focusWidget(), Qt::Key_A, Qt::ControlModifier);
        h.processEvents();
        f.log.removeAll(u"txt_nome.KeyUp 65 2"_qs);
        f.log.removeAll(u"txt_nome.KeyDown 17 2"_qs);
        f.log.removeAll(u"Form.KeyDown 17 2"_qs);
        f.log.removeAll(u"txt_nome.KeyUp 17 0"_qs);
        f.log.removeAll(u"Form.KeyUp 65 2"_qs);
        f.log.removeAll(u"Form.KeyUp 17 0"_qs);
        h.type(u"a"_qs);
        QCOMPARE(taken(f).join(u" | "), expected.join(u" | "));
    }

    // A key handler that ends the program: no later handler hears the key and the box types
    // nothing, the previewing form's handlers and the box's alike.
    // clang-format off
    void aKeyHandlerThatEndsTakesTheKey_data()
    {
        QTest::addColumn<QString>("endIn");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("the form's KeyDown") << "Form.KeyDown" << QStringList{"Form.KeyDown 65 0"};
        QTest::newRow("the box's KeyDown") << "txt_nome.KeyDown"
                                           << QStringList{"Form.KeyDown 65 0", "txt_nome.KeyDown 65 0"};
        QTest::newRow("the form's KeyPress") << "Form.KeyPress"
                                             << QStringList{"Form.KeyDown 65 0", "txt_nome.KeyDown 65 0",
                                                            "Form.KeyPress 97"};
        QTest::newRow("the box's KeyPress") << "txt_nome.KeyPress"
                                            << QStringList{"Form.KeyDown 65 0", "txt_nome.KeyDown 65 0",
                                                           "Form.KeyPress 97", "txt_nome.KeyPress 97"};
    }
    // clang-format on
    void aKeyHandlerThatEndsTakesTheKey()
    {
        QFETCH(QString, endIn);
        QFETCH(QStringList, heard);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.setKeyPreview(true);
        taken(f);
        f.endIn = endIn;
        // Sent at once, and looked at before the ended program's forms are deleted.
        QTest::keyPress(h.focusWidget(), Qt::Key_A);
        QVERIFY(h.ended());
        QCOMPARE(f.log.join(u" | "), heard.join(u" | "));
        QCOMPARE(f.txt_nome.Text(), QString());
    }

    // What a key handler may unload is watched from the stack while it runs: each watch learns
    // that its control went, whichever of several on it went first, and the others stay.
    void aWatchLearnsThatItsControlWent()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        rt::Control& element = f.opt_cor.Load(3);
        const rt::Control::Alive first(&element);
        const rt::Control::Alive form(&f);
        {
            auto middle = std::make_unique<rt::Control::Alive>(&element);
            const rt::Control::Alive last(&element);
            middle.reset();
            QVERIFY(last);
        }
        auto late = std::make_unique<rt::Control::Alive>(&element);
        f.opt_cor.Unload(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!*late);
        late.reset();
        QVERIFY(form);
    }

    // A key pressed in a message box is released on the form after the box has gone.
    void aKeyUpWithoutItsKeyDownIsNotRaised()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        QTest::keyRelease(h.focusWidget(), Qt::Key_Return);
        h.processEvents();
        QVERIFY2(!taken(f).join(u" ").contains(u"KeyUp"_qs), qPrintable(f.log.join(u" | ")));
        QTest::keyPress(h.focusWidget(), Qt::Key_B);
        QTest::keyRelease(h.focusWidget(), Qt::Key_B);
        h.processEvents();
        QVERIFY(taken(f).contains(u"txt_nome.KeyUp 66 0"_qs));
    }

    void thePreviewingFormCanDiscardAKey()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.setKeyPreview(true);
        f.formKeys.insert('x', 0);
        h.type(u"axb"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("ab"));
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 120"_qs));
    }

    void pasteIsNotFiltered()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.nameKeys.insert('a', 0);
        h.paste(u"banana"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("banana"));
        // The handler saw Ctrl+V itself (22), never the pasted letters.
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 97"_qs));
    }

    void aFormWithNothingFocusableReceivesTheKeys()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.type(u"x"_qs);
        h.key(Qt::Key_F2);
        QCOMPARE(f.log, (QStringList{u"KeyDown 88 0"_qs, u"KeyPress 120"_qs, u"KeyUp 88 0"_qs, u"KeyDown 113 0"_qs,
                                     u"KeyUp 113 0"_qs}));
    }

    // A held key repeats KeyDown (and KeyPress) until its single KeyUp.
    void aHeldKeyRepeatsKeyDown()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.keyDown(Qt::Key_A, {}, 2);
        h.keyUp(Qt::Key_A);
        QCOMPARE(f.log, (QStringList{u"KeyDown 65 0"_qs, u"KeyPress 97"_qs, u"KeyDown 65 0"_qs, u"KeyPress 97"_qs,
                                     u"KeyDown 65 0"_qs, u"KeyPress 97"_qs, u"KeyUp 65 0"_qs}));
    }

    // The runtime's rules of keys come before the parent window's area, which watches every key
    // of the application, and the mouse events after it: each reaches a child's handlers once,
    // in its order.
    void aChildWindowsKeysAndMouseReachItsHandlersOnce()
    {
        Harness h(rt::Project{u"Pai"_qs, 1, 0, 0, {rt::formType<FrmFilhoTeclas>(), rt::formType<FrmPaiTeclas>()}},
                  noon);
        auto& filho = h.form<FrmFilhoTeclas>();
        QVERIFY(!filho.window()->isWindow());
        h.click(filho.txt_texto);
        h.type(u"a"_qs);
        h.key(Qt::Key_Backspace);
        QCOMPARE(filho.log.join(u" | "),
                 u"MouseDown 1 | MouseUp 1 | KeyDown 65 | KeyPress 97 | Change a | KeyUp 65 | KeyDown 8 | KeyPress 8 | "
                 "Change  | KeyUp 8"_qs);
    }
};

RT_TEST_MAIN(TestKeyEvents)
#include "test_key_events.moc"
