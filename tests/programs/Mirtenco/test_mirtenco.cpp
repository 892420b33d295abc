/*
 * Drives the form FrmCaixalista, a sorted list of five names with three buttons that write the
 * entry count, the selected index or the selected text into one label. Tests select entries
 * through clickEntry, which finds the item view behind the list box and clicks inside its
 * viewport, then read the answer back through shown. The index and text buttons stay disabled
 * until a first selection, so tests that use them select an entry beforehand. A fresh Harness in
 * each test brings back the unselected state.
 */
#include "app/app_object.h"
#include "frm_caixalista.h"
#include "testing/harness.h"

#include <QAbstractItemView>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The expected list contents in sorted order. Tests use positions here as row numbers, so row 2 is
// Ferzo and row 3 is Murel; adding or moving a name shifts those numbers and the expected count of
// 5.
const QStringList names{u"Bramo"_qs, u"Dolvim"_qs, u"Ferzo"_qs, u"Murel"_qs, u"Tovan"_qs};

// Returns the item view that draws the list, whether it is the control's own widget or a
// descendant of it, and null if there is neither.
QAbstractItemView* viewOf(rt::ListBox& l)
{
    if (auto* v = qobject_cast<QAbstractItemView*>(l.widget()))
        return v;
    return l.widget()->findChild<QAbstractItemView*>();
}

// Selects an entry with a real mouse click, which also puts the focus in the list. A failed
// QVERIFY returns from this helper only; the calling test is marked as failed but runs on.
void clickEntry(Harness& h, rt::ListBox& l, int row)
{
    QAbstractItemView* v = viewOf(l);
    QVERIFY(v);
    // The box shows fewer lines than it has; scroll to the entry as a user would.
    const QModelIndex index = v->model()->index(row, 0);
    // Scrolling must come before visualRect, whose result is in viewport coordinates and changes
    // with the scroll position.
    v->scrollTo(index);
    const QRect r = v->visualRect(index);
    // A centre outside the viewport would send the click past the entry.
    QVERIFY(v->viewport()->rect().contains(r.center()));
    h.click(v->viewport(), r.center());
}

// The three buttons share this label, so it holds only the latest answer.
QString shown(FrmCaixalista& f) { return f.lbl_quantidade.Caption(); }
} // namespace

class TestMirtenco : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheNamesAndTheFocusInTheList()
    {
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        QCOMPARE(f.Caption(), u"Caixa de Lista"_qs);
        QCOMPARE(rt::App::Title(), u"Mirtenco"_qs);
        QCOMPARE(f.cmd_quantidade.Caption(), u"Quantidade"_qs);
        QCOMPARE(f.cmd_indice.Caption(), u"Índice"_qs);
        QCOMPARE(f.cmd_text.Caption(), u"Text"_qs);
        QCOMPARE(h.focusControl(), &f.lst_nomes);
        QCOMPARE(f.lst_nomes.ListCount(), 5);
        // Comparing position by position checks the sorting as well as the contents.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f.lst_nomes.List(i), names.at(i));
        QCOMPARE(shown(f), QString());
        QVERIFY(f.cmd_quantidade.Enabled());
    }

    // The focus in the list is not a selection: Índice and Text wait for the user's first one.
    void startsWithNoSelection()
    {
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        // -1 is the index of a list with nothing selected.
        QCOMPARE(f.lst_nomes.ListIndex(), -1);
        QVERIFY(!f.cmd_indice.Enabled());
        QVERIFY(!f.cmd_text.Enabled());
        // Greyed buttons answer no click.
        h.click(f.cmd_indice);
        h.click(f.cmd_text);
        // Had either button answered, the label would no longer be empty.
        QCOMPARE(shown(f), QString());
    }

    // The count needs no selection and is the same before and after one.
    void quantidadeShowsFive()
    {
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        h.click(f.cmd_quantidade);
        QCOMPARE(shown(f), u"5"_qs);
        clickEntry(h, f.lst_nomes, 3);
        // Puts Murel in the label, so the 5 checked next must come from the second click on
        // Quantidade and not be left over from the first.
        h.click(f.cmd_text);
        h.click(f.cmd_quantidade);
        QCOMPARE(shown(f), u"5"_qs);
    }

    // The sorted list fixes each entry's index, the first being 0.
    void eachEntryShowsItsIndexAndText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("index");
        // Index and position agree: Bramo gives 0 and Tovan gives 4.
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(names.at(i))) << i << QString::number(i);
    }

    void eachEntryShowsItsIndexAndText()
    {
        QFETCH(int, row);
        QFETCH(QString, index);
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        clickEntry(h, f.lst_nomes, row);
        // The click on the entry is what enables both buttons; they start disabled.
        QVERIFY(f.cmd_indice.Enabled());
        QVERIFY(f.cmd_text.Enabled());
        h.click(f.cmd_indice);
        QCOMPARE(shown(f), index);
        h.click(f.cmd_text);
        QCOMPARE(shown(f), names.at(row));
        QCOMPARE(rt::testing::accessibleName(f.lbl_quantidade.widget()), names.at(row));
        // The label grows from its left edge.
        QCOMPARE(f.lbl_quantidade.Left(), 360);
        QVERIFY(f.lbl_quantidade.Width() > 45);
    }

    // Arrow keys move the selection, which raises Click; the ends stay put.
    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<int>("from");
        // The key travels as a plain int and is cast back to Qt::Key when it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Ferzo, down") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("Ferzo, up") << 2 << int(Qt::Key_Up) << 1;
        // At the first and last entries the selection does not wrap round.
        QTest::newRow("Bramo, up") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("Tovan, down") << 4 << int(Qt::Key_Down) << 4;
    }

    void arrowKeysMoveTheSelection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        clickEntry(h, f.lst_nomes, from);
        h.key(static_cast<Qt::Key>(key));
        QCOMPARE(f.lst_nomes.ListIndex(), to);
        QCOMPARE(f.lst_nomes.Text(), names.at(to));
    }

    // The selection can be moved but never removed: after Ctrl+Space or Ctrl+click on the
    // selected entry it is still shown selected, and the buttons tell what is shown.
    void theSelectionIsNeverRemoved_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+Space") << true;
        QTest::newRow("Ctrl+click") << false;
    }

    void theSelectionIsNeverRemoved()
    {
        QFETCH(bool, byKey);
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        clickEntry(h, f.lst_nomes, 3);
        // The view's own selection is examined as well as the answers of the buttons, since the
        // two could disagree. Row 3 has already been scrolled into view by clickEntry, so its
        // rectangle can be clicked directly.
        QAbstractItemView* v = viewOf(f.lst_nomes);
        if (byKey)
            h.key(Qt::Key_Space, Qt::ControlModifier);
        else
            h.click(v->viewport(), v->visualRect(v->model()->index(3, 0)).center(), Qt::LeftButton,
                    Qt::ControlModifier);
        // The size is checked first because front() needs a non-empty list.
        QCOMPARE(v->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(v->selectionModel()->selectedRows().front().row(), 3);
        h.click(f.cmd_indice);
        QCOMPARE(shown(f), u"3"_qs);
        h.click(f.cmd_text);
        QCOMPARE(shown(f), u"Murel"_qs);
    }

    // Once enabled, the buttons stay enabled; the label keeps its last answer as the selection moves.
    void theLabelKeepsItsLastAnswer()
    {
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        clickEntry(h, f.lst_nomes, 2);
        h.click(f.cmd_text);
        QCOMPARE(shown(f), u"Ferzo"_qs);
        clickEntry(h, f.lst_nomes, 0);
        // Selecting Bramo does not touch the label; only a button press rewrites it.
        QCOMPARE(shown(f), u"Ferzo"_qs);
        h.click(f.cmd_quantidade);
        QVERIFY(f.cmd_indice.Enabled());
        QVERIFY(f.cmd_text.Enabled());
        // The index is read at the time of the press, so the answer is 0 for Bramo and not 2 for
        // Ferzo.
        h.click(f.cmd_indice);
        QCOMPARE(shown(f), u"0"_qs);
        // This click aims at the box and not at a chosen entry, so the check asks only that some
        // entry is selected.
        h.click(f.lst_nomes);
        QVERIFY(f.lst_nomes.ListIndex() >= 0); // a selection cannot be taken away
        QVERIFY(!h.ended());
    }

    void tabVisitsTheListThenTheLiveButtons_data()
    {
        QTest::addColumn<bool>("selected");
        // Stops are control names in the order Tab reaches them. Disabled buttons are skipped, and
        // the last stop is the list where the round began.
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("nothing selected") << false << QStringList{"cmd_quantidade", "lst_nomes"};
        QTest::newRow("an entry selected")
            << true << QStringList{"cmd_quantidade", "cmd_indice", "cmd_text", "lst_nomes"};
    }

    void tabVisitsTheListThenTheLiveButtons()
    {
        QFETCH(bool, selected);
        QFETCH(QStringList, stops);
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        // Clicking an entry leaves the focus in the list, where it also is at the start, so both
        // rows begin from the same control.
        if (selected)
            clickEntry(h, f.lst_nomes, 1);
        QCOMPARE(f.cmd_indice.Enabled(), selected);
        for (const QString& stop : stops) {
            h.key(Qt::Key_Tab);
            // Guards the dereference below, as focusControl() returns a pointer.
            QVERIFY(h.focusControl());
            QCOMPARE(h.focusControl()->Name(), stop);
        }
    }

    void closingTheWindowEnds()
    {
        Harness h(programProject());
        FrmCaixalista& f = h.form<FrmCaixalista>();
        // Closing is tried with an entry selected and must end the program without any unexpected
        // box.
        clickEntry(h, f.lst_nomes, 1);
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

RT_TEST_MAIN(TestMirtenco)
#include "test_mirtenco.moc"
