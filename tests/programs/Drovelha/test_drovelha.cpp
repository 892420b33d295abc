/*
 * Drives the Drovelha form with simulated mouse and keyboard input and compares its list, text
 * box, label and three buttons with the expected state. Each test builds its own Harness from
 * programProject() and reads the results back from the form's controls, so no test relies on what
 * another left in the form. The helpers in the unnamed namespace turn a list row into a click
 * position, add entries by typing them, and compare the three buttons in one call. Slots ending in
 * _data supply the rows that Qt Test feeds one by one to the slot of the same name.
 */
#include "frm_drovelha.h"
#include "testing/harness.h"

#include <QAbstractItemView>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The control's widget may be the item view itself or only contain it, so the cast is tried first
// and the child search second. Callers dereference the result directly, so the list box must have
// a view in one of these two places.
QAbstractItemView* viewOf(rt::ListBox& l)
{
    if (auto* v = qobject_cast<QAbstractItemView*>(l.widget()))
        return v;
    return l.widget()->findChild<QAbstractItemView*>();
}

// Where a user clicks an entry, after scrolling it into view as they would.
QPoint entryPoint(rt::ListBox& l, int row)
{
    QAbstractItemView* v = viewOf(l);
    const QModelIndex index = v->model()->index(row, 0);
    // visualRect gives a position in the viewport that changes with scrolling, so the scroll has
    // to come first. In the other order the centre could belong to another row or lie outside the
    // visible part.
    v->scrollTo(index);
    return v->visualRect(index).center();
}

// The click goes to the viewport and not to the view, because entryPoint returns viewport
// coordinates and a frame around the view would shift them.
void clickEntry(Harness& h, rt::ListBox& l, int row) { h.click(viewOf(l)->viewport(), entryPoint(l, row)); }

void doubleClickEntry(Harness& h, rt::ListBox& l, int row)
{
    // The single click comes first, so the row is already selected when the double click arrives.
    clickEntry(h, l, row);
    h.doubleClick(viewOf(l)->viewport(), entryPoint(l, row));
}

// Types a name into the text box and presses Enter, which clicks the default button.
void addByEnter(Harness& h, FrmDrovelha& f, const QString& name)
{
    // type and key name no target and act on the control that has the focus, so the click must put
    // it in the text box before anything is typed.
    h.click(f.txt_mercadoria);
    h.type(name);
    h.key(Qt::Key_Return);
}

// Entries end up in the order given, and the focus stays in the text box, which
// tabbingIntoTheListSelectsNothing relies on when it presses Tab.
void addAll(Harness& h, FrmDrovelha& f, const QStringList& names)
{
    for (const QString& n : names)
        addByEnter(h, f, n);
}

// Rows run from 0 to ListCount() - 1, so an empty list gives an empty result.
QStringList entries(rt::ListBox& l)
{
    QStringList out;
    for (int i = 0; i < l.ListCount(); ++i)
        out << l.List(i);
    return out;
}

// Expected enabled states. The calls fill it by position with braces, so {false, true, true} means
// that only Adicionar is greyed; reordering the fields would change what those calls check.
struct Buttons
{
    bool adicionar, remover, limpar;
};

// By default a failing QCOMPARE returns from this helper only: the test is marked as failed, but
// its caller carries on with the next line.
void checkButtons(FrmDrovelha& f, Buttons b)
{
    QCOMPARE(f.cmd_adicionar.Enabled(), b.adicionar);
    QCOMPARE(f.cmd_remover.Enabled(), b.remover);
    QCOMPARE(f.cmd_limpartudo.Enabled(), b.limpar);
    // The Qt widget is compared as well as the property, so a button that reports itself greyed
    // but is still drawn enabled is caught.
    QCOMPARE(f.cmd_remover.widget()->isEnabled(), b.remover);
}

// Tests pick entries by position, so the order matters: row 0 is Arroz, row 2 Farinha, row 3
// Açúcar and row 4 Sal.
const QStringList five{u"Arroz"_qs, u"Feijão"_qs, u"Farinha"_qs, u"Açúcar"_qs, u"Sal"_qs};
} // namespace

class TestDrovelha : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyWithEveryButtonGreyed()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        QCOMPARE(f.Caption(), u"Drovelha"_qs);
        QCOMPARE(f.cmd_adicionar.Caption(), u"Adicionar"_qs);
        QCOMPARE(f.cmd_remover.Caption(), u"Remover"_qs);
        QCOMPARE(f.cmd_limpartudo.Caption(), u"Limpar Tudo"_qs);
        QCOMPARE(f.txt_mercadoria.Text(), QString());
        QCOMPARE(f.lst_mercadoria.ListCount(), 0);
        // ListIndex is -1 while nothing is selected; later tests compare with it to show that a
        // selection is gone.
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        QCOMPARE(f.lbl_mercadoria.Caption(), QString());
        // Because the focus starts here, typingEnablesAdicionar and enterWithAnEmptyBoxAddsNothing
        // can type without a click first.
        QCOMPARE(h.focusControl(), &f.txt_mercadoria);
        checkButtons(f, {false, false, false});
    }

    // What counts is whether any character is left: "A" less one is empty and greys the button,
    // while "Arroz" less one is "Arro" and keeps it enabled. Three blanks are text too, so they
    // enable it.
    void typingEnablesAdicionar_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a name") << u"Arroz"_qs << 0 << true;
        QTest::newRow("last character deleted") << u"A"_qs << 1 << false;
        QTest::newRow("one of several deleted") << u"Arroz"_qs << 1 << true;
        QTest::newRow("blanks") << u"   "_qs << 0 << true;
    }

    void typingEnablesAdicionar()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(bool, enabled);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        h.type(typed);
        for (int i = 0; i < backspaces; ++i)
            h.key(Qt::Key_Backspace);
        checkButtons(f, {enabled, false, false});
    }

    // Enter in the text box is the default button's click; the mouse gives the same result.
    void addingAppendsAndEmptiesTheBox_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("click") << false;
    }

    void addingAppendsAndEmptiesTheBox()
    {
        QFETCH(bool, byEnter);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        // The repeated name and the entry made of two blanks are there to fail a form that drops
        // duplicates or trims what was typed.
        for (const QString& name : {u"Feijão"_qs, u"Arroz"_qs, u"Feijão"_qs, u"  "_qs}) {
            // In the click row the previous pass ended on the button, so the box needs the focus
            // back before the next name.
            h.click(f.txt_mercadoria);
            h.type(name);
            if (byEnter)
                h.key(Qt::Key_Return);
            else
                h.click(f.cmd_adicionar);
            QCOMPARE(f.txt_mercadoria.Text(), QString());
            // Checked after each entry: the emptied box greys Adicionar again, and Limpar Tudo
            // stays greyed although the list is no longer empty, since it depends on a selection.
            checkButtons(f, {false, false, false});
        }
        // In the order typed, repeats and blanks kept, nothing selected.
        QCOMPARE(entries(f.lst_mercadoria), QStringList({u"Feijão"_qs, u"Arroz"_qs, u"Feijão"_qs, u"  "_qs}));
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Enter is tried in two states, a box never typed in and a box emptied again by Backspace, and
    // neither may add an entry.
    void enterWithAnEmptyBoxAddsNothing()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        h.key(Qt::Key_Return);
        h.type(u"A"_qs);
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Return);
        QCOMPARE(f.lst_mercadoria.ListCount(), 0);
    }

    void selectingEnablesRemoverAndLimpar_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("mouse") << false;
        QTest::newRow("arrow keys") << true;
    }

    void selectingEnablesRemoverAndLimpar()
    {
        QFETCH(bool, byKeys);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        if (byKeys) {
            // Removing Arroz leaves four entries and a cleared selection, so the arrow keys are
            // tried on a list that has already had a selection.
            clickEntry(h, f.lst_mercadoria, 0);
            h.click(f.cmd_remover); // back to no selection, buttons greyed
            h.click(f.txt_mercadoria);
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), &f.lst_mercadoria);
            checkButtons(f, {false, false, false});
            h.key(Qt::Key_Down);
            h.key(Qt::Key_Down);
        } else {
            clickEntry(h, f.lst_mercadoria, 1);
        }
        // Any row is accepted, so the test does not depend on where the first Down lands when
        // nothing is selected. The check comes before the next line because List is called with
        // this index.
        QVERIFY(f.lst_mercadoria.ListIndex() >= 0);
        QCOMPARE(f.lst_mercadoria.Text(), f.lst_mercadoria.List(f.lst_mercadoria.ListIndex()));
        checkButtons(f, {false, true, true});
    }

    // Tabbing into the list only gives it the focus; only a selection enables the two buttons.
    void tabbingIntoTheListSelectsNothing()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        QCOMPARE(h.focusControl(), &f.txt_mercadoria);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.lst_mercadoria);
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        checkButtons(f, {false, false, false});
    }

    // Each expected list is five without the entry at that row, the rest in their old order: row 2
    // drops Farinha and moves Açúcar and Sal up by one. The rows cover both ends and the middle.
    void removerTakesOutTheSelectedEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << 0 << QStringList{u"Feijão"_qs, u"Farinha"_qs, u"Açúcar"_qs, u"Sal"_qs};
        QTest::newRow("third") << 2 << QStringList{u"Arroz"_qs, u"Feijão"_qs, u"Açúcar"_qs, u"Sal"_qs};
        QTest::newRow("last") << 4 << QStringList{u"Arroz"_qs, u"Feijão"_qs, u"Farinha"_qs, u"Açúcar"_qs};
    }

    void removerTakesOutTheSelectedEntry()
    {
        QFETCH(int, row);
        QFETCH(QStringList, left);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        doubleClickEntry(h, f.lst_mercadoria, row);
        // Shows that the double click filled the label. Without this, the later comparison with an
        // empty caption would pass even if Remover cleared nothing.
        QVERIFY(!f.lbl_mercadoria.Caption().isEmpty());
        h.click(f.cmd_remover);
        QCOMPARE(entries(f.lst_mercadoria), left);
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        QCOMPARE(f.lbl_mercadoria.Caption(), QString());
        checkButtons(f, {false, false, false});
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void limparTudoEmptiesTheList()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        // One gesture prepares both things the test watches: it selects an entry, without which
        // Limpar Tudo is greyed, and it fills the label that must be emptied with the list.
        doubleClickEntry(h, f.lst_mercadoria, 3);
        h.click(f.cmd_limpartudo);
        QCOMPARE(f.lst_mercadoria.ListCount(), 0);
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        QCOMPARE(f.lbl_mercadoria.Caption(), QString());
        checkButtons(f, {false, false, false});
        // A new list works as the first did.
        addByEnter(h, f, u"Óleo"_qs);
        checkButtons(f, {false, false, false});
        clickEntry(h, f.lst_mercadoria, 0);
        checkButtons(f, {false, true, true});
    }

    void doubleClickReportsTheEntry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Arroz") << 0 << u"Arroz é uma mercadoria cadastrada"_qs;
        QTest::newRow("Feijão") << 1 << u"Feijão é uma mercadoria cadastrada"_qs;
        QTest::newRow("Sal") << 4 << u"Sal é uma mercadoria cadastrada"_qs;
    }

    void doubleClickReportsTheEntry()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        doubleClickEntry(h, f.lst_mercadoria, row);
        QCOMPARE(f.lbl_mercadoria.Caption(), shown);
        // The accessible name is what a screen reader announces, so it has to follow the caption
        // when that changes.
        QCOMPARE(rt::testing::accessibleName(f.lbl_mercadoria.widget()), shown);
        // The label grows from its left edge to show the whole text.
        QCOMPARE(f.lbl_mercadoria.Left(), 360);
        QVERIFY(f.lbl_mercadoria.Width() > 45);
        // The list is unchanged by a double click.
        QCOMPARE(entries(f.lst_mercadoria), five);
    }

    // Feijão at row 1 stays selected while Café is appended at row 3, so Remover leaves Arroz,
    // Sal, Café. If the selection moved to the new entry, Café would go instead.
    void addingKeepsTheSelection()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, {u"Arroz"_qs, u"Feijão"_qs, u"Sal"_qs});
        clickEntry(h, f.lst_mercadoria, 1);
        addByEnter(h, f, u"Café"_qs);
        QCOMPARE(f.lst_mercadoria.ListIndex(), 1);
        checkButtons(f, {false, true, true});
        h.click(f.cmd_remover);
        QCOMPARE(entries(f.lst_mercadoria), QStringList({u"Arroz"_qs, u"Sal"_qs, u"Café"_qs}));
    }

    // A click in the blank part of the list selects nothing: Remover stays greyed, or keeps
    // the entry it had, so it never removes at index -1.
    void aClickBelowTheEntriesSelectsNothing()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addByEnter(h, f, u"Arroz"_qs);
        QWidget* viewport = viewOf(f.lst_mercadoria)->viewport();
        // With a single entry in the list, a point 3 pixels above the bottom of the viewport lies
        // in the blank part.
        const QPoint below(viewport->width() / 2, viewport->height() - 3);
        h.click(viewport, below);
        QCOMPARE(f.lst_mercadoria.ListIndex(), -1);
        checkButtons(f, {false, false, false});
        clickEntry(h, f.lst_mercadoria, 0);
        h.click(viewport, below);
        QCOMPARE(f.lst_mercadoria.ListIndex(), 0);
        h.click(f.cmd_remover);
        QCOMPARE(f.lst_mercadoria.ListCount(), 0);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Ctrl+Space and Ctrl+click leave the entry selected as it is shown: Remover, still
    // enabled, removes the entry the user sees selected.
    void theSelectionStaysWhatTheListShows_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+Space") << true;
        QTest::newRow("Ctrl+click") << false;
    }

    void theSelectionStaysWhatTheListShows()
    {
        QFETCH(bool, byKey);
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, five);
        // In a plain Qt item view, Ctrl+Space or Ctrl+click on a selected row can deselect it, so
        // row 2 is selected first and the same row is then hit with Ctrl held.
        clickEntry(h, f.lst_mercadoria, 2);
        if (byKey)
            h.key(Qt::Key_Space, Qt::ControlModifier);
        else
            h.click(viewOf(f.lst_mercadoria)->viewport(), entryPoint(f.lst_mercadoria, 2), Qt::LeftButton,
                    Qt::ControlModifier);
        QAbstractItemView* v = viewOf(f.lst_mercadoria);
        // The selection model holds what the user sees and ListIndex what the form reads. Both
        // must name row 2, or Remover would act on something other than the highlighted entry.
        QCOMPARE(v->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(v->selectionModel()->selectedRows().front().row(), 2);
        QCOMPARE(f.lst_mercadoria.ListIndex(), 2);
        checkButtons(f, {false, true, true});
        h.click(f.cmd_remover);
        QCOMPARE(entries(f.lst_mercadoria), QStringList({u"Arroz"_qs, u"Feijão"_qs, u"Açúcar"_qs, u"Sal"_qs}));
        QVERIFY(v->selectionModel()->selectedRows().isEmpty());
        checkButtons(f, {false, false, false});
    }

    // A focused button takes Enter itself, even while the default button is enabled.
    void enterOnAFocusedButtonClicksThatButton()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        addAll(h, f, {u"Arroz"_qs, u"Sal"_qs});
        clickEntry(h, f.lst_mercadoria, 0);
        h.click(f.txt_mercadoria);
        // The text enables Adicionar, which gives Enter two possible targets. Clicking the default
        // button would add Café and empty the box; clicking the focused Remover takes out Arroz,
        // leaving Sal in the list and Café still in the box.
        h.type(u"Café"_qs);
        h.key(Qt::Key_Tab); // list
        h.key(Qt::Key_Tab); // Adicionar
        h.key(Qt::Key_Tab); // Remover
        QCOMPARE(h.focusControl(), &f.cmd_remover);
        h.key(Qt::Key_Return);
        QCOMPARE(entries(f.lst_mercadoria), QStringList({u"Sal"_qs}));
        QCOMPARE(f.txt_mercadoria.Text(), u"Café"_qs);
    }

    void closingTheWindowEnds()
    {
        Harness h(programProject());
        FrmDrovelha& f = h.form<FrmDrovelha>();
        // The list is filled first to show that entries in it do not hold up the end of the
        // program.
        addAll(h, f, five);
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output is included after it; without that
// the class's meta-object code would be missing at link time.
RT_TEST_MAIN(TestDrovelha)
#include "test_drovelha.moc"
