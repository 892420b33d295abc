/*
 * Exercises a form with one source text box and up to three buffer boxes, between which the
 * "Editar" menu copies, cuts and pastes selected text. Buffers are created and deleted through the
 * "Arquivo" menu, and the menu items are expected to grow and shrink with them. The helpers act
 * only through the menus, mouse and keyboard, while the tests read the results from the form's
 * properties and from the accessibility tree. Each test starts a new Harness, so buffers have to
 * be created before anything is typed into them. Menu captions count buffers from 1, but the
 * control arrays count from 0.
 */
#include "forms/units.h"
#include "frm_zumbrela.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// Adds the next buffer at the end of the row. With three buffers present the choice has no effect.
void create(Harness& h) { h.chooseMenu(h.form<FrmZumbrela>(), {u"Arquivo"_qs, u"Criar Buffer"_qs}); }
// Takes away the last buffer, not a chosen one. With no buffer left the choice has no effect.
void remove(Harness& h) { h.chooseMenu(h.form<FrmZumbrela>(), {u"Arquivo"_qs, u"Apagar Buffer"_qs}); }
// The item is the full caption, number included: "Copiar # 1" works on txt_buffer(0).
void edit(Harness& h, const QString& item) { h.chooseMenu(h.form<FrmZumbrela>(), {u"Editar"_qs, item}); }

// The "Editar" items a user sees, in order.
QStringList editItems(FrmZumbrela& f)
{
    QStringList out;
    // The menu's action list also holds hidden actions, so these are filtered out to leave what is
    // on screen.
    for (QAction* a : f.mnu_editar.subMenu()->actions())
        if (a->isVisible())
            out << a->text();
    return out;
}

// The same items as a screen reader reads them.
QStringList editItemsRead(FrmZumbrela& f)
{
    QStringList out;
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.mnu_editar.subMenu());
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        // Entries with another role, such as separators, are passed over, so the list can be
        // compared directly with the one from editItems().
        if (item->role() == QAccessible::MenuItem)
            out << item->text(QAccessible::Name);
    }
    return out;
}

// Clicks into a box, goes to the end of its text and selects the last characters with Shift+Left.
void selectLast(Harness& h, rt::TextBox& box, int characters)
{
    h.click(box.widget());
    // Ctrl+End goes to the end of the whole text, whereas End alone would stop at the end of the
    // line in a multi-line box. With zero characters this leaves the caret at the end and nothing
    // selected.
    h.key(Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < characters; ++i)
        h.key(Qt::Key_Left, Qt::ShiftModifier);
}

// Appends to what the box already holds; it does not replace it. The box must be visible to be
// clicked.
void typeInto(Harness& h, rt::TextBox& box, const QString& text)
{
    h.click(box.widget());
    h.key(Qt::Key_End, Qt::ControlModifier);
    h.type(text);
}

// Builds the expected captions grouped by command, not by buffer: "Copiar,Cortar" with 2 buffers
// gives "Copiar # 1", "Copiar # 2", "Cortar # 1", "Cortar # 2".
QStringList items(const QString& prefixes, int buffers)
{
    QStringList out;
    for (const QString& p : prefixes.split(u','))
        for (int i = 1; i <= buffers; ++i)
            out << u"%1 # %2"_qs.arg(p).arg(i);
    return out;
}
} // namespace

class TestZumbrela : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheSourceOnlyAndEditarDisabled()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        QCOMPARE(f.Caption(), u"Zumbrela"_qs);
        QCOMPARE(f.window()->client()->size(), QSize(rt::twipsToPixels(5445), rt::twipsToPixels(1590)));
        // Element 0 of the array exists from the start but is hidden, which is why the count below
        // is 1 with no buffer on screen.
        QVERIFY(!f.txt_buffer(0).Visible());
        QVERIFY(f.txt_origem.Visible());
        QCOMPARE(h.focusControl(), &f.txt_origem);
        QVERIFY(!f.mnu_editar.Enabled());
        QCOMPARE(f.txt_buffer.count(), 1);
        // A screen reader finds "Editar" on the bar, disabled, and the source as an edit.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.menuBar());
        QCOMPARE(bar->child(1)->text(QAccessible::Name), u"Editar"_qs);
        QVERIFY(bar->child(1)->state().disabled);
        QVERIFY(!bar->child(0)->state().disabled);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.txt_origem.widget())->role(), QAccessible::EditableText);
        // A disabled menu does not open.
        h.click(f.menuBar(), f.menuBar()->actionGeometry(f.mnu_editar.action()).center());
        QVERIFY(!f.mnu_editar.subMenu()->isVisible());
    }

    // "C" creates a buffer, "A" deletes one, through the "Arquivo" menu.
    void theBufferStateTable_data()
    {
        QTest::addColumn<QString>("choices");
        QTest::addColumn<int>("buffers");
        QTest::addColumn<bool>("editEnabled");
        QTest::addColumn<QStringList>("edit");
        // The captions carry no number until the first buffer is created. They are never compared
        // again after that, because deleting all buffers does not bring them back.
        const QStringList none{u"Copiar"_qs, u"Cortar"_qs, u"Colar"_qs};
        const QString all = u"Copiar,Cortar,Colar"_qs;
        QTest::newRow("start") << QString() << 0 << false << none;
        QTest::newRow("delete with none") << u"A"_qs << 0 << false << none;
        QTest::newRow("one") << u"C"_qs << 1 << true << items(all, 1);
        QTest::newRow("two") << u"CC"_qs << 2 << true << items(all, 2);
        QTest::newRow("three") << u"CCC"_qs << 3 << true << items(all, 3);
        // Three is the limit; the fourth choice leaves both the count and the menu as they were.
        QTest::newRow("a fourth changes nothing") << u"CCCC"_qs << 3 << true << items(all, 3);
        // Not the same state as at the start: there are no buffers, yet "Editar" stays enabled and
        // its items keep "# 1".
        QTest::newRow("the only one deleted") << u"CA"_qs << 0 << true << items(all, 1);
        QTest::newRow("delete again with none") << u"CAA"_qs << 0 << true << items(all, 1);
        QTest::newRow("two, back to one") << u"CCA"_qs << 1 << true << items(all, 1);
        QTest::newRow("three, back to two") << u"CCCA"_qs << 2 << true << items(all, 2);
        QTest::newRow("all deleted") << u"CCCAAA"_qs << 0 << true << items(all, 1);
        // The count goes 1, 2, 3, 2, 3, so the third box and its items are removed and then made a
        // second time.
        QTest::newRow("buffer 3 again") << u"CCCAC"_qs << 3 << true << items(all, 3);
        QTest::newRow("after none, one again") << u"CAC"_qs << 1 << true << items(all, 1);
    }

    void theBufferStateTable()
    {
        QFETCH(QString, choices);
        QFETCH(int, buffers);
        QFETCH(bool, editEnabled);
        QFETCH(QStringList, edit);
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        for (const QChar c : choices)
            c == u'C' ? create(h) : remove(h);
        QCOMPARE(f.NumBuffers, qint16(buffers));
        // Element 0 always exists, visible only with a buffer; the others exist only while shown.
        QCOMPARE(f.txt_buffer.count(), std::max(1, buffers));
        QCOMPARE(f.txt_buffer(0).Visible(), buffers >= 1);
        for (short i = 0; i < buffers; ++i) {
            rt::TextBox& b = f.txt_buffer(i);
            QVERIFY(b.Visible());
            QCOMPARE(b.Left(), 2760);
            // The boxes stand 1500 twips apart, at 480, 1980 and 3480.
            QCOMPARE(b.Top(), 480 + 1500 * i);
            QCOMPARE(b.Width(), 2175);
            QCOMPARE(b.Height(), 615);
            QVERIFY(b.MultiLine());
            QCOMPARE(b.ScrollBars(), 2);
        }
        // The three menu item arrays follow the same rule as the boxes: element 0 stays even when
        // there are no buffers.
        for (auto* array : {&f.mnu_copiar, &f.mnu_cortar, &f.mnu_colar})
            QCOMPARE(array->count(), std::max(1, buffers));
        QCOMPARE(f.mnu_editar.Enabled(), editEnabled);
        QCOMPARE(editItems(f), edit);
        QCOMPARE(editItemsRead(f), edit);
        // Only the first buffer lies inside the window; the others are below its edge.
        if (buffers >= 1)
            QVERIFY(f.window()->client()->rect().contains(f.txt_buffer(0).widget()->geometry()));
        // The client area is 1590 twips high. The first box ends at 480 + 615 = 1095 and fits,
        // while the second starts only at 1980.
        for (short i = 1; i < buffers; ++i)
            QVERIFY(!f.window()->client()->rect().intersects(f.txt_buffer(i).widget()->geometry()));
    }

    void copyCutAndPasteAgainstSelections_data()
    {
        QTest::addColumn<int>("buffers");
        QTest::addColumn<QString>("source");     // typed into the source
        QTest::addColumn<int>("sourceSelected"); // its last characters selected
        QTest::addColumn<QString>("buffer");     // typed into buffer 1
        QTest::addColumn<int>("bufferSelected");
        QTest::addColumn<QStringList>("choices"); // "Editar" items, in order
        QTest::addColumn<QString>("sourceAfter");
        QTest::addColumn<int>("sourceSelectionAfter");
        QTest::addColumn<QStringList>("buffersAfter");

        // Copying also drops the selection in the source, so the expected selection length
        // afterwards is 0 although the text is unchanged.
        QTest::newRow("copy") << 1 << u"abc def"_qs << 3 << QString() << 0 << QStringList{u"Copiar # 1"_qs}
                              << u"abc def"_qs << 0 << QStringList{u"def"_qs};
        QTest::newRow("cut") << 1 << u"abc def"_qs << 3 << QString() << 0 << QStringList{u"Cortar # 1"_qs} << u"abc "_qs
                             << 0 << QStringList{u"def"_qs};
        // The second cut puts an empty text at the buffer's caret. Nothing is selected there, so
        // the "def" from the first cut survives.
        QTest::newRow("cut twice: the second has nothing selected")
            << 1 << u"abc def"_qs << 3 << QString() << 0 << QStringList{u"Cortar # 1"_qs, u"Cortar # 1"_qs}
            << u"abc "_qs << 0 << QStringList{u"def"_qs};
        // The last two characters of "xyz" are selected, so "def" takes the place of "yz" and
        // gives "xdef".
        QTest::newRow("copy into a buffer at its caret, replacing its selection")
            << 1 << u"abc def"_qs << 3 << u"xyz"_qs << 2 << QStringList{u"Copiar # 1"_qs} << u"abc def"_qs << 0
            << QStringList{u"xdef"_qs};
        // An empty copy still replaces the buffer's selection, so "yz" disappears and "x" remains.
        QTest::newRow("copy with nothing selected removes the buffer's selection")
            << 1 << u"abc"_qs << 0 << u"xyz"_qs << 2 << QStringList{u"Copiar # 1"_qs} << u"abc"_qs << 0
            << QStringList{u"x"_qs};
        // Pasting moves the text: the whole buffer goes to the source's caret, without having to
        // be selected, and the buffer is left empty.
        QTest::newRow("paste at the source's caret")
            << 1 << u"abc"_qs << 0 << u"xyz"_qs << 0 << QStringList{u"Colar # 1"_qs} << u"abcxyz"_qs << 0
            << QStringList{QString()};
        QTest::newRow("paste replaces the source's selection")
            << 1 << u"abc def"_qs << 3 << u"xyz"_qs << 0 << QStringList{u"Colar # 1"_qs} << u"abc xyz"_qs << 0
            << QStringList{QString()};
        // The four selected characters are the space and "def", so "abc" is left without a
        // trailing space.
        QTest::newRow("paste from an empty buffer deletes the selection")
            << 1 << u"abc def"_qs << 4 << QString() << 0 << QStringList{u"Colar # 1"_qs} << u"abc"_qs << 0
            << QStringList{QString()};
        QTest::newRow("cut then paste back")
            << 1 << u"abc def"_qs << 3 << QString() << 0 << QStringList{u"Cortar # 1"_qs, u"Colar # 1"_qs}
            << u"abc def"_qs << 0 << QStringList{QString()};
        QTest::newRow("each buffer its own")
            << 3 << u"abc def"_qs << 3 << QString() << 0 << QStringList{u"Cortar # 3"_qs} << u"abc "_qs << 0
            << QStringList{QString(), QString(), u"def"_qs};
        // The first paste returns "def" and empties buffer 2. The second has nothing to insert and
        // no selection to replace, so the source stays the same.
        QTest::newRow("buffers below the edge give their text back")
            << 3 << u"abc def"_qs << 3 << QString() << 0
            << QStringList{u"Cortar # 2"_qs, u"Colar # 2"_qs, u"Colar # 2"_qs} << u"abc def"_qs << 0
            << QStringList{QString(), QString(), QString()};
    }

    void copyCutAndPasteAgainstSelections()
    {
        QFETCH(int, buffers);
        QFETCH(QString, source);
        QFETCH(int, sourceSelected);
        QFETCH(QString, buffer);
        QFETCH(int, bufferSelected);
        QFETCH(QStringList, choices);
        QFETCH(QString, sourceAfter);
        QFETCH(int, sourceSelectionAfter);
        QFETCH(QStringList, buffersAfter);
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        for (int i = 0; i < buffers; ++i)
            create(h);
        // The buffer is prepared before the source, so that the source has the focus when the menu
        // is used. The buffer's own selection has to outlast the loss of focus for the rows that
        // replace it.
        if (!buffer.isEmpty()) {
            typeInto(h, f.txt_buffer(0), buffer);
            selectLast(h, f.txt_buffer(0), bufferSelected);
        }
        typeInto(h, f.txt_origem, source);
        selectLast(h, f.txt_origem, sourceSelected);
        // Confirms the starting point; with a wrong selection the results below would say nothing
        // about the menu commands.
        QCOMPARE(f.txt_origem.SelLength(), sourceSelected);
        for (const QString& c : choices)
            edit(h, c);
        QCOMPARE(f.txt_origem.Text(), sourceAfter);
        QCOMPARE(f.txt_origem.SelLength(), sourceSelectionAfter);
        for (short i = 0; i < buffersAfter.size(); ++i)
            QCOMPARE(f.txt_buffer(i).Text(), buffersAfter.at(i));
        // The menu took nothing away from where the user was typing.
        QCOMPARE(h.focusControl(), &f.txt_origem);
    }

    // Two copies in a row leave both texts in the buffer, in the order copied.
    void copiesFollowOneAnotherInTheBuffer()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        create(h);
        typeInto(h, f.txt_origem, u"um dois"_qs);
        // The last four characters are "dois".
        selectLast(h, f.txt_origem, 4);
        edit(h, u"Copiar # 1"_qs);
        // The second selection is made from the start of the line, so the later copy takes text
        // that stands earlier in the source. This shows that the buffer keeps the order of
        // copying, not the order in the source.
        h.key(Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            h.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.txt_origem.SelText(), u"um "_qs);
        edit(h, u"Copiar # 1"_qs);
        QCOMPARE(f.txt_buffer(0).Text(), u"doisum "_qs);
        QCOMPARE(f.txt_origem.Text(), u"um dois"_qs);
        // The buffer's caret stands behind what was copied last.
        QCOMPARE(f.txt_buffer(0).SelStart(), 7);
        // Lines travel with their line breaks.
        h.click(f.txt_origem.widget());
        h.key(Qt::Key_End, Qt::ControlModifier);
        h.key(Qt::Key_Return);
        h.type(u"tres"_qs);
        // Four letters and the line break, which Shift+Left crosses in one step although Text()
        // shows it as two characters. Cutting it joins the source back into one line.
        selectLast(h, f.txt_origem, 5);
        edit(h, u"Cortar # 1"_qs);
        QCOMPARE(f.txt_buffer(0).Text(), u"doisum \r\ntres"_qs);
        QCOMPARE(f.txt_origem.Text(), u"um dois"_qs);
    }

    // With the only buffer deleted, its items act on the hidden, emptied element 0.
    void theDeletedFirstBufferStillTakesAndGives()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        create(h);
        typeInto(h, f.txt_buffer(0), u"perdido"_qs);
        // Element 0 is not unloaded like the others; it is emptied and hidden, so "perdido" must
        // be gone.
        remove(h);
        QVERIFY(!f.txt_buffer(0).Visible());
        QCOMPARE(f.txt_buffer(0).Text(), QString());
        typeInto(h, f.txt_origem, u"guardado"_qs);
        selectLast(h, f.txt_origem, 8);
        // "Editar" is still enabled with no buffer on screen, so the text goes into a box the user
        // cannot see.
        edit(h, u"Cortar # 1"_qs);
        QCOMPARE(f.txt_origem.Text(), QString());
        QCOMPARE(f.txt_buffer(0).Text(), u"guardado"_qs);
        QVERIFY(!f.txt_buffer(0).Visible());
        edit(h, u"Colar # 1"_qs);
        QCOMPARE(f.txt_origem.Text(), u"guardado"_qs);
        // Shown again, it starts empty.
        create(h);
        QVERIFY(f.txt_buffer(0).Visible());
        QCOMPARE(f.txt_buffer(0).Text(), QString());
    }

    // Buffer 3 deleted and made again: at Top 3480, empty, its items back in their places.
    void deletingAndRecreatingBuffer3()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        for (int i = 0; i < 3; ++i)
            create(h);
        typeInto(h, f.txt_origem, u"terceiro"_qs);
        selectLast(h, f.txt_origem, 8);
        edit(h, u"Copiar # 3"_qs);
        QCOMPARE(f.txt_buffer(2).Text(), u"terceiro"_qs);
        remove(h);
        QCOMPARE(f.txt_buffer.count(), 2);
        QCOMPARE(editItems(f), items(u"Copiar,Cortar,Colar"_qs, 2));
        create(h);
        QCOMPARE(f.txt_buffer(2).Top(), 3480);
        QCOMPARE(f.txt_buffer(2).Text(), QString());
        QCOMPARE(editItems(f), items(u"Copiar,Cortar,Colar"_qs, 3));
        // The new buffer is empty and the earlier copy left nothing selected in the source, so
        // this paste must change nothing. Had the old text survived, "terceiro" would appear in
        // the source twice.
        edit(h, u"Colar # 3"_qs);
        QCOMPARE(f.txt_origem.Text(), u"terceiro"_qs);
    }

    // The new buffers take their turn in the tab order after the first.
    void tabVisitsTheBuffersInOrder()
    {
        Harness h(programProject());
        FrmZumbrela& f = h.form<FrmZumbrela>();
        for (int i = 0; i < 3; ++i)
            create(h);
        QCOMPARE(h.focusControl(), &f.txt_origem);
        for (short i = 0; i < 3; ++i) {
            // Tab moves on even from a multi-line box; it does not insert a tab character.
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), &f.txt_buffer(i));
        }
        // After the last buffer the order wraps round to the source.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_origem);
    }

    void sairAndTheCloseBoxEnd_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Sair") << false;
        QTest::newRow("close box") << true;
    }

    void sairAndTheCloseBoxEnd()
    {
        QFETCH(bool, closeBox);
        Harness h(programProject());
        // One buffer is on screen when the program is told to end, so both ways out are tried on a
        // form that has been used.
        create(h);
        if (closeBox)
            h.closeWindow(h.form<FrmZumbrela>());
        else
            h.chooseMenu(h.form<FrmZumbrela>(), {u"Arquivo"_qs, u"Sair"_qs});
        QVERIFY(h.ended());
        // Neither way of ending asks for confirmation.
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }
};

// The moc include has to follow the class definition, as the generated code refers to the complete
// class.
RT_TEST_MAIN(TestZumbrela)
#include "test_zumbrela.moc"
