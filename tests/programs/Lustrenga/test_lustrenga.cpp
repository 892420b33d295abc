/*
 * Drives the form FrmDesabnum through its controls and checks that the name field refuses typed
 * digits, accepts pasted ones and holds at most 30 characters, and that OK or closing the window
 * ends the program. Each test builds its own Harness from programProject(), so no form state
 * passes from one test to the next. Keys go to whichever control has the focus, and the tests type
 * without clicking first because the form opens with the focus in txt_nome.
 */
#include "frm_desabnum.h"
#include "testing/harness.h"

#include <QApplication>
#include <QClipboard>

rt::Project programProject();

using rt::testing::Harness;

// Qt Test runs the private slots in order of declaration. A slot with a _data partner runs once
// per row, and its QFETCH names and types must match the columns added there.
class TestLustrenga : public QObject
{
    Q_OBJECT

private slots:
    void opensWithAnEmptyNameInFocus()
    {
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        QCOMPARE(f.Caption(), u"Desabilitar Número"_qs);
        QCOMPARE(f.lbl_nome.Caption(), u"Nome do paciente"_qs);
        QCOMPARE(f.cmd_ok.Caption(), u"OK"_qs);
        QCOMPARE(f.txt_nome.Text(), QString());
        QCOMPARE(f.txt_nome.MaxLength(), 30);
        QCOMPARE(h.focusControl(), &f.txt_nome);
        // The form has two Tab stops, so the second Tab wraps round to the name.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.cmd_ok);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_nome);
    }

    // Only the ten digits are refused, at both edges of their range.
    void onlyDigitsAreRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("inserted");
        for (int code : {'0', '1', '5', '9'})
            QTest::addRow("%d refused", code) << code << false;
        // The type is spelled out because a list mixing char and int cannot be deduced. '/' (0x2F)
        // and ':' (0x3A) sit just outside '0' to '9' (0x30 to 0x39). A Unicode digit test would
        // wrongly refuse 0x0660, and 0xAC00 is -21504 when read as a signed 16-bit number.
        for (int code : std::initializer_list<int>{'/', ':', ' ', 'A', 'z', '-', '.', '\'', 0xE3 /* ã */, 0xC9 /* É */,
                                                   0xB2 /* ² */, 0x0660 /* Arabic-Indic zero */, 0xAC00 /* negative */})
            QTest::addRow("%d inserted", code) << code << true;
    }

    void onlyDigitsAreRefused()
    {
        QFETCH(int, code);
        QFETCH(bool, inserted);
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        // Each code fits one UTF-16 unit, so the string holds exactly one character.
        const QString typed{QChar(char16_t(code))};
        h.type(typed);
        QCOMPARE(f.txt_nome.Text(), inserted ? typed : QString());
    }

    void aNameTypedWithDigitsLosesThem()
    {
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        h.type(u"João 2 da Conceição 1950"_qs);
        // Both blanks around the refused 2 stay, hence the double space, and the one before 1950
        // is left at the end.
        QCOMPARE(f.txt_nome.Text(), u"João  da Conceição "_qs);
        // Refused digits leave nothing to delete: the first Backspace takes the trailing blank,
        // the second the final o.
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Backspace);
        QCOMPARE(f.txt_nome.Text(), u"João  da Conceiçã"_qs);
    }

    // Paste and the clipboard shortcuts pass the filter; the length limit still holds.
    // clang-format off
    void pasteKeepsItsDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a name with digits") << u"Ana 2ª"_qs << u"Ana 2ª"_qs;
        QTest::newRow("digits only") << u"0123456789"_qs << u"0123456789"_qs;
        // Forty characters are cut to the first 30, not rejected as a whole.
        QTest::newRow("beyond the limit") << QString(40, u'7') << QString(30, u'7');
    }
    // clang-format on

    void pasteKeepsItsDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        QApplication::clipboard()->setText(pasted);
        h.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.txt_nome.Text(), kept);
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.txt_nome.Text(), QString());
        // In the row beyond the limit the clipboard held 40 characters before the cut and must
        // hold 30 after it, which proves that Ctrl+X wrote to it.
        QCOMPARE(QApplication::clipboard()->text(), kept);
    }

    void theThirtyFirstCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("last");
        QTest::newRow("letter") << u"b"_qs;
        QTest::newRow("accented letter") << u"é"_qs;
        QTest::newRow("blank") << u" "_qs;
        // A digit is refused here on two grounds, the filter and the full field.
        QTest::newRow("digit") << u"4"_qs;
    }

    void theThirtyFirstCharacterIsRefused()
    {
        QFETCH(QString, last);
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        const QString full(30, u'a');
        // Exactly MaxLength characters, so the field is full but nothing has been refused yet.
        h.type(full);
        QCOMPARE(f.txt_nome.Text(), full);
        h.type(last);
        QCOMPARE(f.txt_nome.Text(), full);
        // Room made by Backspace is taken again.
        h.key(Qt::Key_Backspace);
        h.type(u"x"_qs);
        QCOMPARE(f.txt_nome.Text(), QString(29, u'a') + u"x"_qs);
    }

    // OK is not the default button: Enter in the name leaves the program running.
    void enterInTheNameDoesNotPressOk()
    {
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        h.type(u"Ana"_qs);
        h.key(Qt::Key_Return);
        QVERIFY(!h.ended());
        QCOMPARE(f.txt_nome.Text(), u"Ana"_qs);
    }

    void okEndsTheProgramSilently_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("empty, mouse") << QString() << false;
        QTest::newRow("a name, mouse") << u"Ana Luísa"_qs << false;
        QTest::newRow("a name, space bar") << u"Ana Luísa"_qs << true;
    }

    void okEndsTheProgramSilently()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byKeyboard);
        Harness h(programProject());
        FrmDesabnum& f = h.form<FrmDesabnum>();
        h.type(typed);
        if (byKeyboard) {
            // One Tab leads from the name to OK, where the space bar presses the focused button.
            h.key(Qt::Key_Tab);
            h.key(Qt::Key_Space);
        } else {
            h.click(f.cmd_ok);
        }
        QVERIFY(h.ended());
        // Silently means that no message box was shown, whether or not a name was typed.
        QVERIFY(h.boxes().empty());
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmDesabnum>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

// The moc file included below holds the meta-object code for the Q_OBJECT class defined in this
// source file; without it the test does not link.
RT_TEST_MAIN(TestLustrenga)
#include "test_lustrenga.moc"
