// List boxes: entries, order, the choice and its Click; the edges a list takes.
#include "controls_fixture.h"

#include <QListWidget>
#include <QRegularExpression>
#include <functional>

class TestListBox : public QObject
{
    Q_OBJECT

private slots:
    // Values a control cannot take raise their error and leave it as it was.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("ListIndex below -1") << u"ListIndex -2"_qs << 380;
        QTest::newRow("ListIndex beyond the entries") << u"ListIndex 3"_qs << 380;
        QTest::newRow("a negative MaxLength") << u"MaxLength -1"_qs << 5;
        QTest::newRow("an entry added below -1") << u"AddItem -2"_qs << 5;
        QTest::newRow("an entry added beyond the end") << u"AddItem 4"_qs << 5;
    }
    void refusedValues()
    {
        QFETCH(QString, what);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.lst_nomes.setListIndex(1);
        const int value = what.section(u' ', 1).toInt();
        int raised = 0;
        try {
            if (what.startsWith(u"ListIndex"))
                f.lst_nomes.setListIndex(value);
            else if (what.startsWith(u"AddItem"))
                f.lst_nomes.AddItem(u"Outro"_qs, value);
            else
                f.txt_nome.setMaxLength(value);
        } catch (const rt::RuntimeError& e) {
            raised = e.Number();
        }
        QCOMPARE(raised, error);
        QCOMPARE(f.lst_nomes.ListCount(), 3);
        QCOMPARE(f.lst_nomes.ListIndex(), 1);
        QCOMPARE(f.txt_nome.MaxLength(), 0);
    }

    // A list box and a combo box of three entries each, the second chosen: each operation at
    // both edges of what it takes, and one step beyond. A refusal raises its own error and
    // leaves entries, choice and text, with no event.
    void listEdges_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error"); // 0: taken
        for (const QString& list : {u"lst_nomes"_qs, u"cbo_cidade"_qs}) {
            auto row = [&](const char* name, const char* operation, int value, int error) {
                QTest::addRow("%s: %s", qPrintable(list), name)
                    << list << QString::fromUtf8(operation) << value << error;
            };
            row("ListIndex -1 chooses nothing", "ListIndex", -1, 0);
            row("ListIndex of the last entry", "ListIndex", 2, 0);
            row("ListIndex below -1", "ListIndex", -2, 380);
            row("ListIndex beyond the entries", "ListIndex", 3, 380);
            row("AddItem at the end", "AddItem", 3, 0);
            row("AddItem -1 appends", "AddItem", -1, 0);
            row("AddItem below -1", "AddItem", -2, 5);
            row("AddItem beyond the end", "AddItem", 4, 5);
            row("RemoveItem of the first", "RemoveItem", 0, 0);
            row("RemoveItem of the last", "RemoveItem", 2, 0);
            row("RemoveItem below 0", "RemoveItem", -1, 5);
            row("RemoveItem beyond the entries", "RemoveItem", 3, 5);
            row("List -1", "List", -1, 0);
            row("List 32767", "List", 32767, 0);
            row("List below -1", "List", -2, 381);
            row("List beyond 32767", "List", 32768, 381);
        }
    }
    void listEdges()
    {
        QFETCH(QString, list);
        QFETCH(QString, operation);
        QFETCH(int, value);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        struct Entries
        {
            std::function<void(int)> setListIndex;
            std::function<int()> listIndex, listCount;
            std::function<void(const QString&, int)> addItem;
            std::function<void(int)> removeItem;
            std::function<QString(int)> at;
            std::function<QString()> text;
        };
        auto of = [](auto& c) {
            return Entries{[&c](int i) { c.setListIndex(i); }, [&c] { return c.ListIndex(); },
                           [&c] { return c.ListCount(); },     [&c](const QString& t, int i) { c.AddItem(t, i); },
                           [&c](int i) { c.RemoveItem(i); },   [&c](int i) { return c.List(i); },
                           [&c] { return c.Text(); }};
        };
        const Entries c = list == u"lst_nomes" ? of(f.lst_nomes) : of(f.cbo_cidade);
        c.setListIndex(1);
        const QString chosen = c.text();
        f.log.clear();
        const int raised = errorOf([&] {
            if (operation == u"ListIndex")
                c.setListIndex(value);
            else if (operation == u"AddItem")
                c.addItem(u"Caruaru"_qs, value);
            else if (operation == u"RemoveItem")
                c.removeItem(value);
            else
                c.at(value);
        });
        QCOMPARE(raised, error);
        if (error == 0)
            return;
        QCOMPARE(c.listCount(), 3);
        QCOMPARE(c.listIndex(), 1);
        QCOMPARE(c.text(), chosen);
        QCOMPARE(f.log, QStringList());
    }

    void listBoxEntries()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& l = f.lst_nomes;
        // Sorted without regard to case.
        QCOMPARE(l.ListCount(), 3);
        QCOMPARE(l.List(0), QStringLiteral("bramo"));
        QCOMPARE(l.List(2), QStringLiteral("Tovan"));
        QCOMPARE(l.ListIndex(), -1);
        QCOMPARE(l.Text(), QString());
        l.AddItem(u"Dolvim"_qs);
        QCOMPARE(l.NewIndex(), 1);
        QCOMPARE(l.List(1), QStringLiteral("Dolvim"));
        QCOMPARE(l.List(7), QString());
        taken(f);
        l.setListIndex(2);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 2 Ferzo"_qs});
        // Adding an entry above the selection keeps the same entry selected, with no Click.
        l.AddItem(u"Alva"_qs);
        QCOMPARE(l.ListIndex(), 3);
        QCOMPARE(l.Text(), QStringLiteral("Ferzo"));
        QCOMPARE(taken(f), QStringList());
        l.RemoveItem(0);
        QCOMPARE(l.ListIndex(), 2);
        taken(f);
        // Removing an entry above the selection keeps the same entry selected.
        l.RemoveItem(0);
        QCOMPARE(l.ListIndex(), 1);
        QCOMPARE(l.Text(), QStringLiteral("Ferzo"));
        l.RemoveItem(1);
        QCOMPARE(l.ListIndex(), -1);
        QCOMPARE(l.ListCount(), 2);
        l.Clear();
        QCOMPARE(l.ListCount(), 0);
        QCOMPARE(l.ListIndex(), -1);
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, l.RemoveItem(0));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, l.setListIndex(0));
    }

    // A sorted list puts each entry right after the last one that does not sort after it
    // (case-insensitive, then exact), however long it grows; once code has renamed an entry out
    // of its place, a new entry goes before the first entry from the top that sorts after it.
    void sortedListPlacesEntriesAsItGrows()
    {
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lst_nomes;
        l.Clear();
        const QString stems[] = {u"ana"_qs,   u"Ana"_qs,   u"ANA"_qs,   u"ana "_qs,
                                 u"Bento"_qs, u"bento"_qs, u"ávila"_qs, u"Z"_qs};
        for (unsigned i = 0; i < 600; ++i) {
            const unsigned k = i * 2654435761u;
            const QString entry = stems[k % 8] + QString::number(k / 8 % 40);
            l.AddItem(entry);
            const int at = l.NewIndex();
            QCOMPARE(l.List(at), entry);
            if (at > 0)
                QVERIFY2(!rt::ListBox::sortsBefore(entry, l.List(at - 1)), qPrintable(entry));
            if (at + 1 < l.ListCount())
                QVERIFY2(rt::ListBox::sortsBefore(entry, l.List(at + 1)), qPrintable(entry));
        }
        QCOMPARE(l.ListCount(), 600);

        struct Case
        {
            QStringList entries;
            int renamed;
            QString renamedTo;
            QString added;
            int expected;
        };
        const Case cases[] = {
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 0, u"z"_qs, u"e"_qs, 0}, // out of place: before "z" at the top
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 0, u"e"_qs, u"d"_qs, 0}, // out of place: before "e", not after "d"
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 1, u"c"_qs, u"e"_qs, 2}, // still in order
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 1, u"D"_qs, u"d"_qs, 2}, // "D" before "d", both before "f"
        };
        for (const Case& c : cases) {
            l.Clear();
            for (const QString& e : c.entries)
                l.AddItem(e);
            l.setList(c.renamed, c.renamedTo);
            l.AddItem(c.added);
            QCOMPARE(l.NewIndex(), c.expected);
            QCOMPARE(l.List(c.expected), c.added);
        }
        // Clear leaves an empty list, in order again.
        l.Clear();
        for (const QString& e : {u"m"_qs, u"c"_qs, u"x"_qs, u"a"_qs})
            l.AddItem(e);
        QCOMPARE(QStringList({l.List(0), l.List(1), l.List(2), l.List(3)}),
                 QStringList({u"a"_qs, u"c"_qs, u"m"_qs, u"x"_qs}));
    }

    // List(i) from code rewrites an entry where it stands; TopIndex follows the scrolling.
    void listBoxEntriesRewrittenAndScrolled()
    {
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lst_nomes;
        l.setList(1, u"Ferzinho"_qs);
        QCOMPARE(l.List(1), u"Ferzinho"_qs);
        QCOMPARE(l.list()->item(1)->text(), u"Ferzinho"_qs);
        for (int outside : {3, -1}) {
            QCOMPARE(errorOf([&] { l.setList(outside, u"x"_qs); }), 381);
        }
        QCOMPARE(l.TopIndex(), 0);
        for (int i = 0; i < 40; ++i)
            l.AddItem(u"nome %1"_qs.arg(i, 2, 10, QLatin1Char('0')));
        // End, with nothing chosen yet, chooses the last entry and scrolls down to it.
        focus(h, l);
        h.key(Qt::Key_End);
        QCOMPARE(l.ListIndex(), l.ListCount() - 1);
        QVERIFY2(l.TopIndex() > 20, qPrintable(QString::number(l.TopIndex())));
        h.key(Qt::Key_Home);
        QCOMPARE(l.TopIndex(), 0);
    }

    void listBoxSelectionByMouseAndArrows()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QListWidget* w = f.lst_nomes.list();
        // Taking the focus selects nothing.
        focus(h, f.chk_negrito);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.lst_nomes);
        QCOMPARE(f.lst_nomes.ListIndex(), -1);
        QVERIFY(taken(f).filter(QRegularExpression(u"^lst_nomes"_qs)).isEmpty());
        h.click(w->viewport(), w->visualItemRect(w->item(1)).center());
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Up);
        QCOMPARE(taken(f).filter(QRegularExpression(u"^lst_nomes"_qs)).join(u" | "),
                 QStringLiteral("lst_nomes.Click 1 Ferzo | lst_nomes.Click 2 Tovan | lst_nomes.Click 1 Ferzo"));
        // A double click begins with a press, as the user's does.
        h.click(w->viewport(), w->visualItemRect(w->item(0)).center());
        h.doubleClick(w->viewport(), w->visualItemRect(w->item(0)).center());
        QVERIFY(f.log.contains(u"lst_nomes.DblClick bramo"_qs));
    }

    // Removing a list's entries from code keeps the choice on the same entry, or ends it when the
    // chosen entry goes, and raises no Click.
    void removingListEntriesKeepsTheChoice()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& l = f.lst_nomes;
        l.setListIndex(2);
        QCOMPARE(l.Text(), u"Tovan"_qs);
        taken(f);
        l.RemoveItem(0);
        QCOMPARE((QStringList{QString::number(l.ListIndex()), l.Text()}), (QStringList{u"1"_qs, u"Tovan"_qs}));
        QCOMPARE(l.list()->currentRow(), 1);
        l.RemoveItem(1);
        QCOMPARE(l.ListIndex(), -1);
        QVERIFY(l.list()->selectedItems().isEmpty());
        QCOMPARE(taken(f).filter(u"lst_nomes"_qs), QStringList());
    }

    // The user moves the selection of a list but never removes it: what the list shows
    // selected is always its ListIndex, and no Click comes from these gestures.
    void theUserNeverUnselectsAList_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<bool>("chosenByCode");
        QTest::newRow("Ctrl+Space") << u"ctrl-space"_qs << false;
        QTest::newRow("Ctrl+click on the selected entry") << u"ctrl-click"_qs << false;
        QTest::newRow("Ctrl+click twice") << u"ctrl-click-twice"_qs << false;
        QTest::newRow("a click below the entries") << u"click-below"_qs << false;
        QTest::newRow("Space") << u"space"_qs << false;
        QTest::newRow("Ctrl+Space on the entry code chose") << u"ctrl-space"_qs << true;
        QTest::newRow("Ctrl+click on the entry code chose") << u"ctrl-click"_qs << true;
    }
    void theUserNeverUnselectsAList()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, chosenByCode);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QListWidget* w = f.lst_nomes.list();
        if (chosenByCode) {
            f.lst_nomes.setListIndex(1);
            focus(h, f.lst_nomes);
        } else {
            h.click(w->viewport(), w->visualItemRect(w->item(1)).center());
        }
        QCOMPARE(f.lst_nomes.ListIndex(), 1);
        taken(f);
        const QPoint onSelected = w->visualItemRect(w->item(1)).center();
        if (gesture == u"ctrl-space")
            h.key(Qt::Key_Space, Qt::ControlModifier);
        else if (gesture == u"space")
            h.key(Qt::Key_Space);
        else if (gesture == u"ctrl-click")
            h.click(w->viewport(), onSelected, Qt::LeftButton, Qt::ControlModifier);
        else if (gesture == u"ctrl-click-twice") {
            h.click(w->viewport(), onSelected, Qt::LeftButton, Qt::ControlModifier);
            h.click(w->viewport(), onSelected, Qt::LeftButton, Qt::ControlModifier);
        } else
            h.click(w->viewport(), QPoint(w->viewport()->width() / 2, w->viewport()->height() - 3));
        QCOMPARE(f.lst_nomes.ListIndex(), 1);
        QCOMPARE(f.lst_nomes.Text(), u"Ferzo"_qs);
        QCOMPARE(w->selectedItems().size(), 1);
        QCOMPARE(w->selectedItems().front(), w->item(1));
        QVERIFY(taken(f).filter(QRegularExpression(u"^lst_nomes"_qs)).isEmpty());
        // Moving it on still works, and the shown selection moves with it.
        h.key(Qt::Key_Down);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 2 Tovan"_qs});
        QCOMPARE(w->selectedItems(), QList<QListWidgetItem*>{w->item(2)});
        h.click(w->viewport(), w->visualItemRect(w->item(0)).center(), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 0 bramo"_qs});
        QCOMPARE(w->selectedItems(), QList<QListWidgetItem*>{w->item(0)});
    }

    // A list box shows whole rows only: it is cut to the last row that fits in its designed height.
    void aListBoxShowsWholeRows()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto* list = h.form<FrmLugares>().control<rt::ListBox>(u"lst_inteira"_qs).list();
        const int designed = rt::twipsToPixels(700);
        const int row = list->visualItemRect(list->item(0)).height();
        const int inside = list->height() - 2 * list->frameWidth();
        QVERIFY2(list->height() <= designed && inside % row == 0,
                 qPrintable(u"%1 high for rows of %2, designed %3"_qs.arg(list->height()).arg(row).arg(designed)));
        QVERIFY(designed - list->height() < row);
    }
};

RT_TEST_MAIN(TestListBox)
#include "test_list_box.moc"
