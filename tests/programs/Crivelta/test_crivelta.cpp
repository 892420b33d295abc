/*
 * Drives the Crivelta window with simulated keys, clicks, composed text and pastes, and checks
 * which characters each of its three text boxes keeps. Each test builds a Harness of its own from
 * programProject(), takes the form from it and then compares text, focus or clipboard. The
 * data-driven tests carry a box as its name, which box() turns back into the control. Keys and
 * composed letters are expected to meet the box's filter; pasted text is expected to get past it.
 */
#include "forms/units.h"
#include "frm_crivelta.h"
#include "testing/harness.h"

#include <QApplication>
#include <QClipboard>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Names other than the first two give txt_simbolos, so a further box needs a branch here as well
// as an entry in the list below.
rt::TextBox& box(FrmCrivelta& f, const QString& name)
{
    if (name == u"txt_letras")
        return f.txt_letras;
    if (name == u"txt_numeros")
        return f.txt_numeros;
    return f.txt_simbolos;
}

// Each name has to begin with the four characters "txt_": the caption test cuts them off to find
// the label of the same row.
const QStringList boxes{u"txt_letras"_qs, u"txt_numeros"_qs, u"txt_simbolos"_qs};
} // namespace

// Qt Test runs each private slot as a test, and runs it once per row where a slot of the same name
// plus "_data" exists.
class TestCrivelta : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyWithTheFocusInTheFirstRow()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        QCOMPARE(f.Caption(), u"Crivelta"_qs);
        QCOMPARE(f.lbl_letras.Caption(), u"Restringir Letras:"_qs);
        QCOMPARE(f.lbl_numeros.Caption(), u"Restringir Números:"_qs);
        QCOMPARE(f.lbl_simbolos.Caption(), u"Restringir Símbolos:"_qs);
        for (const QString& name : boxes)
            QCOMPARE(box(f, name).Text(), QString());
        QCOMPARE(h.focusControl(), &f.txt_letras);
        // Three Tabs come back to the first box, which shows that the labels are no stops on the
        // way.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_numeros);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_simbolos);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_letras);
    }

    // A screen reader names each box by the label of its row, though the labels come first in
    // the tab order.
    // clang-format off
    void eachBoxIsNamedByItsRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("letters") << u"txt_letras"_qs << u"Restringir Letras:"_qs;
        QTest::newRow("digits") << u"txt_numeros"_qs << u"Restringir Números:"_qs;
        QTest::newRow("symbols") << u"txt_simbolos"_qs << u"Restringir Símbolos:"_qs;
    }
    // clang-format on

    void eachBoxIsNamedByItsRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        QCOMPARE(rt::testing::accessibleName(box(f, name).widget()), label);
    }

    // Each caption grows with its text but ends before its box begins.
    void theCaptionsDoNotRunIntoTheBoxes_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : boxes)
            QTest::newRow(qPrintable(name)) << name;
    }

    void theCaptionsDoNotRunIntoTheBoxes()
    {
        QFETCH(QString, name);
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        rt::TextBox& b = box(f, name);
        // mid(4) drops "txt_", so "txt_letras" leads to "lbl_letras".
        auto& label = f.control<rt::Label>(u"lbl_"_qs + name.mid(4));
        // The right edge of the label may touch the left edge of the box but not pass it; a
        // failure prints that right edge.
        QVERIFY2(label.Left() + label.Width() <= b.Left(), qPrintable(QString::number(label.Left() + label.Width())));
    }

    // Per box, the codes that a typed key is refused or let through, at the edges of each range.
    void eachBoxFiltersItsCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("inserted");
        // One entry per box; the loops below flatten both lists into one row per code, so that a
        // failure points at a single key.
        struct Codes
        {
            QString name;
            QList<int> refused;
            QList<int> passed;
        };
        // The codes sit on both sides of each edge. The letters box refuses 65 to 90 and 97 to
        // 122, so "@" (64), "[" (91), "`" (96) and "{" (123) must pass. The symbols box works the
        // other way round: blank, digits and plain letters pass, signs and accented letters do
        // not. Its upper edge is 0x7FFF, as codes from 0x8000 are negative when read as signed 16
        // bits: 0xFFFD is 65533 - 65536 = -3.
        const Codes table[] = {
            {u"txt_letras"_qs,
             {'A', 'M', 'Z', 'a', 'm', 'z'},
             {' ', '!', '0', '9', '@', '[', '`', '{', '~', 0xC1 /* Á */, 0xE7 /* ç */, 0xE9 /* é */, 0xAC00}},
            {u"txt_numeros"_qs,
             {'0', '5', '9'},
             {' ', '/', ':', 'A', 'z', 0xB2 /* ² */, 0xE9, 0x0660 /* Arabic-Indic zero */}},
            {u"txt_simbolos"_qs,
             {'!', '/', ':', '@', '[', '`', '{', '~', 0xB0 /* ° */, 0xC7 /* Ç */, 0xE9, 0x20AC /* € */,
              0x7FFF /* the last positive code */},
             {' ', '0', '9', 'A', 'Z', 'a', 'z', 0x8000 /* -32768 */, 0xAC00 /* negative */, 0xFFFD /* -3 */}},
        };
        for (const Codes& c : table) {
            // The code is written as a decimal number, so "A" gives the row "txt_letras 65
            // refused" and no row name depends on a printable character.
            for (int code : c.refused)
                QTest::addRow("%s %d refused", qPrintable(c.name), code) << c.name << code << false;
            for (int code : c.passed)
                QTest::addRow("%s %d inserted", qPrintable(c.name), code) << c.name << code << true;
        }
    }

    void eachBoxFiltersItsCodes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(bool, inserted);
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        rt::TextBox& b = box(f, name);
        // The focus starts in the letters box, so without this click the keys for the other two
        // would land there.
        h.click(b);
        QCOMPARE(h.focusControl(), &b);
        const QString typed{QChar(char16_t(code))};
        h.type(typed);
        // The box was empty before the key, so a refused code must leave it empty.
        QCOMPARE(b.Text(), inserted ? typed : QString());
    }

    // clang-format off
    void aSentenceThroughEachFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("left");
        // "Olá, 2006!" loses only "O" and "l" here: "á" lies outside A to Z and a to z and stays.
        QTest::newRow("letters") << u"txt_letras"_qs << u"á, 2006!"_qs;
        QTest::newRow("digits") << u"txt_numeros"_qs << u"Olá, !"_qs;
        // The comma, "á" and "!" go, while the blank passes, which keeps "Ol" and "2006" apart.
        QTest::newRow("symbols") << u"txt_simbolos"_qs << u"Ol 2006"_qs;
    }
    // clang-format on

    void aSentenceThroughEachFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, left);
        Harness h(programProject());
        rt::TextBox& b = box(h.form<FrmCrivelta>(), name);
        h.click(b);
        h.type(u"Olá, 2006!"_qs);
        QCOMPARE(b.Text(), left);
    }

    // Accented letters typed with a dead key come from the input method, not as keys; the
    // filters see them all the same.
    // clang-format off
    void composedLettersThroughEachFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("left");
        QTest::newRow("letters") << u"txt_letras"_qs << u"ãéô"_qs;
        QTest::newRow("digits") << u"txt_numeros"_qs << u"ãéô"_qs;
        QTest::newRow("symbols") << u"txt_simbolos"_qs << QString();
    }
    // clang-format on

    void composedLettersThroughEachFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, left);
        Harness h(programProject());
        rt::TextBox& b = box(h.form<FrmCrivelta>(), name);
        h.click(b);
        // One composition per letter, so that each reaches the filter by itself.
        for (const QChar c : u"ãéô"_qs)
            h.compose(QString(c));
        QCOMPARE(b.Text(), left);
    }

    // clang-format off
    void backspaceDeletesInEveryBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        // Each text is made of characters its box lets through, and is two long so that the first
        // Backspace must leave exactly one.
        QTest::newRow("letters") << u"txt_letras"_qs << u"12"_qs;
        QTest::newRow("digits") << u"txt_numeros"_qs << u"ab"_qs;
        QTest::newRow("symbols") << u"txt_simbolos"_qs << u"a1"_qs;
    }
    // clang-format on

    void backspaceDeletesInEveryBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        Harness h(programProject());
        rt::TextBox& b = box(h.form<FrmCrivelta>(), name);
        h.click(b);
        h.type(typed);
        QCOMPARE(b.Text(), typed);
        h.key(Qt::Key_Backspace);
        QCOMPARE(b.Text(), typed.left(1));
        h.key(Qt::Key_Backspace);
        QCOMPARE(b.Text(), QString());
    }

    // Pasted text is not typed, so no filter sees it.
    void pasteIsNotFiltered_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : boxes)
            QTest::newRow(qPrintable(name)) << name;
    }

    void pasteIsNotFiltered()
    {
        QFETCH(QString, name);
        Harness h(programProject());
        rt::TextBox& b = box(h.form<FrmCrivelta>(), name);
        // The text mixes characters from all three filters, so any filtering of the paste would
        // show as a gap.
        QApplication::clipboard()->setText(u"Olá, 2006!"_qs);
        h.click(b);
        h.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b.Text(), u"Olá, 2006!"_qs);
    }

    // The clipboard shortcuts are control codes, which pass every filter.
    void cutAndCopyWorkInTheFilteredBoxes()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        // The clipboard outlives a single test; cleared first, it can hold "abc" later only
        // through the cut.
        QApplication::clipboard()->clear();
        h.click(f.txt_numeros);
        h.type(u"abc"_qs);
        // Cut and copy act on a selection, hence Ctrl+A first.
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.txt_numeros.Text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), u"abc"_qs);

        h.click(f.txt_letras);
        h.type(u"123"_qs);
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(f.txt_letras.Text(), u"123"_qs);
        QCOMPARE(QApplication::clipboard()->text(), u"123"_qs);
        // Digits would pass this box's filter as keys too; what counts here is that Ctrl+V itself
        // gets through.
        h.click(f.txt_simbolos);
        h.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.txt_simbolos.Text(), u"123"_qs);
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        // The focus is in the letters box, so "x" is refused and "1" stays: the window closes with
        // text in it and must not ask anything.
        h.type(u"x1"_qs);
        h.closeWindow(h.form<FrmCrivelta>());
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestCrivelta)
#include "test_crivelta.moc"
