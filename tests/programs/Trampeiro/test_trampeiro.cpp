/*
 * Drives the Trampeiro form through a Harness that plays the user, and checks what its menus,
 * shortcuts, mouse buttons and hover texts do. Each test starts from a newly built Harness and
 * fetches the form from it. An answer to a box or pop-up is queued before the input that opens it;
 * the recorded boxes and pop-ups and the ended state are compared afterwards. Table tests come in
 * pairs: the slot ending in _data fills rows, and the slot it is named after runs once per row.
 */
#include "forms/units.h"
#include "frm_trampeiro.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

// The program under test. Each Harness is built from its own call to this function.
rt::Project programProject();

using rt::testing::Harness;

namespace {
// These texts are compared whole with box prompts and label captions, so accents, colons and
// capitals count.
const QString entrada = u"Menu Lançamento de Entrada de Mercadoria Acionado"_qs;
const QString saida = u"Menu Lançamento de Saída de Mercadoria Acionado"_qs;
const QString esquerdo = u"Botão Esquerdo: Sai do programa"_qs;
const QString direito = u"Botão Direito: Exibe um menu popup"_qs;

// Mouse input and accessibility queries need the QWidget behind the control, not the control
// itself.
QWidget* button(FrmTrampeiro& f) { return f.cmd_entradaesaida.widget(); }
QWidget* bareForm(FrmTrampeiro& f) { return f.window()->client(); }
// A point of the bare form: below the button, right of the labels.
const QPoint bare(200, 70);

// Moves the pointer onto a point, from one beside it, as a hand does.
void moveTo(Harness& h, QWidget* w, QPoint at)
{
    // The first move lands one pixel to the right: for the point (200, 70) the pointer goes to
    // (201, 70), then (200, 70). A point in a widget's last column would therefore start outside
    // it.
    h.moveMouse(w, at + QPoint(1, 0));
    h.moveMouse(w, at);
}

// Both labels must carry their own text; one right label is not enough.
bool describing(FrmTrampeiro& f)
{
    return f.lbl_descricao1.Caption() == esquerdo && f.lbl_descricao2.Caption() == direito;
}
// Not the opposite of describing(): with one label filled and the other empty, both functions
// return false.
bool blank(FrmTrampeiro& f) { return f.lbl_descricao1.Caption().isEmpty() && f.lbl_descricao2.Caption().isEmpty(); }

// Asks for exactly one box since the Harness was built or the boxes were last cleared. A failed
// comparison returns from this helper only, so the calling test still runs on to its next line.
void expectBox(Harness& h, const QString& prompt)
{
    // The count comes first: if it fails, the function returns before element 0 of an empty list
    // is read.
    QCOMPARE(h.boxes().size(), std::size_t(1));
    QCOMPARE(h.boxes()[0].prompt, prompt);
    QCOMPARE(h.boxes()[0].title, u"Trampeiro"_qs);
    QCOMPARE(h.boxes()[0].buttons, QStringList{u"OK"_qs});
    QCOMPARE(h.boxes()[0].icon, 0);
    QCOMPARE(h.unexpectedBoxes(), 0);
}

// Turns a menu into a list that one comparison can check for order, access keys and separators.
// Texts keep their ampersands and a separator becomes "-", so "Cadastro" gives &Mercadoria,
// &Fornecedor, -, Sair.
QStringList shown(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? u"-"_qs : a->text());
    return out;
}
} // namespace

// Qt Test finds the private slots through the meta-object, hence Q_OBJECT here and the moc file
// included at the end of this source.
class TestTrampeiro : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheButtonFocusedAndNoDescriptions()
    {
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        QCOMPARE(f.Caption(), u"Trampeiro"_qs);
        // The expected size is given in twips. At 96 dpi a pixel is 15 twips, which makes 237 by
        // 91 pixels, so the point (200, 70) used for the bare form lies inside.
        QCOMPARE(bareForm(f)->size(), QSize(rt::twipsToPixels(3555), rt::twipsToPixels(1365)));
        // Compared by address, so it must be this very control. The Space and Enter tests rest on
        // this starting focus.
        QCOMPARE(h.focusControl(), &f.cmd_entradaesaida);
        QVERIFY(blank(f));
        QCOMPARE(f.cmd_entradaesaida.Caption(), u"Entrada e Saída"_qs);
        QCOMPARE(shown(f.mnu_cadastro.subMenu()),
                 (QStringList{u"&Mercadoria"_qs, u"&Fornecedor"_qs, u"-"_qs, u"Sair"_qs}));
        QCOMPARE(shown(f.mnu_lancamento.subMenu()), (QStringList{u"&Entrada"_qs, u"&Saída"_qs}));
        QCOMPARE(shown(f.mnu_relatorios.subMenu()), (QStringList{u"Ler Re&latório"_qs, u"Li&mpar Relatório"_qs}));
        // "Ajuda" is an item of the bar itself with no menu below it, so choosing it leaves
        // nothing open.
        QVERIFY(!f.mnu_ajuda.subMenu());
    }

    // What a screen reader finds: the bar's menus and items by name, the shortcuts, the separator.
    void theMenusAsAScreenReaderGetsThem()
    {
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        // Accessible names come without the ampersands that the captions carry: "&Entrada" is read
        // as "Entrada".
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.menuBar());
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i)
            names << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{u"Cadastro"_qs, u"Lançamento"_qs, u"Relatórios"_qs, u"Ajuda"_qs}));
        // The menu is queried while closed; its items must be known to a screen reader before
        // anyone opens it.
        QAccessibleInterface* lancamento = QAccessible::queryAccessibleInterface(f.mnu_lancamento.subMenu());
        QCOMPARE(lancamento->role(), QAccessible::PopupMenu);
        QCOMPARE(lancamento->childCount(), 2);
        QCOMPARE(lancamento->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(lancamento->child(0)->text(QAccessible::Name), u"Entrada"_qs);
        QCOMPARE(lancamento->child(1)->text(QAccessible::Name), u"Saída"_qs);
        // The accelerator is text in the platform's own spelling. Parsing both sides into key
        // sequences compares the keys and not the way they are written.
        QCOMPARE(QKeySequence(lancamento->child(0)->text(QAccessible::Accelerator), QKeySequence::NativeText),
                 QKeySequence(u"Ctrl+E"_qs));
        QCOMPARE(QKeySequence(lancamento->child(1)->text(QAccessible::Accelerator), QKeySequence::NativeText),
                 QKeySequence(u"Ctrl+S"_qs));
        QAccessibleInterface* cadastro = QAccessible::queryAccessibleInterface(f.mnu_cadastro.subMenu());
        // A separator counts as a child, so "Sair" is child 3 and not child 2.
        QCOMPARE(cadastro->child(2)->role(), QAccessible::Separator);
        QCOMPARE(cadastro->child(3)->text(QAccessible::Name), u"Sair"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(button(f))->text(QAccessible::Name), u"Entrada e Saída"_qs);
        QVERIFY(QAccessible::queryAccessibleInterface(button(f))->state().focused);
    }

    // Ctrl+E and Ctrl+S show their boxes wherever the pointer rests.
    void shortcutsShowTheirBoxes_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("prompt");
        // Four resting places with two shortcuts each make eight rows. The place is passed as a
        // word that the test turns into pointer moves; "nowhere" matches no branch and leaves the
        // pointer alone.
        for (const QString& where : {u"nowhere"_qs, u"button"_qs, u"form"_qs, u"label"_qs}) {
            QTest::addRow("Ctrl+E, pointer on %s", qPrintable(where)) << Qt::Key_E << where << entrada;
            QTest::addRow("Ctrl+S, pointer on %s", qPrintable(where)) << Qt::Key_S << where << saida;
        }
    }

    void shortcutsShowTheirBoxes()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, pointer);
        QFETCH(QString, prompt);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        if (pointer == u"button"_qs)
            moveTo(h, button(f), QPoint(5, 5));
        else if (pointer == u"form"_qs)
            moveTo(h, bareForm(f), bare);
        else if (pointer == u"label"_qs) {
            // Hovering the button fills the labels, so the pointer then rests on a label that
            // shows its text.
            moveTo(h, button(f), QPoint(5, 5));
            moveTo(h, f.lbl_descricao1.widget(), QPoint(5, 5));
        }
        // Queued before the key, because the box opens while the key press is still being handled.
        h.answerNextBox(u"OK"_qs);
        h.key(key, Qt::ControlModifier);
        expectBox(h, prompt);
        QVERIFY(!h.ended());
        // Answered, the window is as it was.
        QCOMPARE(h.focusControl(), &f.cmd_entradaesaida);
    }

    // Until the box is answered the window takes no click (a left click would end the
    // program) and no shortcut.
    void theBoxHoldsBackClicksAndShortcuts()
    {
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        QWindow* window = f.window()->windowHandle();
        bool tried = false;
        QObject watcher;
        // Watches for the message box and runs onBox once while it is open. It needs no Q_OBJECT,
        // which a local class could not have anyway: eventFilter is a plain virtual function.
        struct Filter : QObject
        {
            std::function<void()> onBox;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                // An empty onBox switches the filter off, so only the first box shown sets it
                // going.
                if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o) && onBox) {
                    // Moved out and then set to null, because a moved-from std::function may still
                    // hold something. The null is what keeps a second Show event from sending the
                    // input again.
                    auto run = std::move(onBox);
                    onBox = nullptr;
                    // The zero timer puts the work off until the event loop next turns, after this
                    // Show event has been dealt with. With the filter as context, the call is
                    // dropped if the filter is destroyed first.
                    QTimer::singleShot(0, this, run);
                }
                // Nothing is swallowed: the box still gets its Show event.
                return false;
            }
        } filter;
        // The lambda refers to locals of this test, so it has to run before the test returns;
        // "tried" records that it did.
        filter.onBox = [&] {
            // Delivered to the window at once, before the box is answered.
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
            qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier);
            // The events go to the window and not to the button, so the button's point is
            // converted to window coordinates, and from there to the screen.
            const QPoint at = button(f)->mapTo(f.window(), QPoint(10, 10));
            const QPoint global = f.window()->mapToGlobal(at);
            // The press reports the left button as held and the release reports none held;
            // together they are a full click on the button.
            qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                                70000);
            qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                                70010);
            tried = true;
        };
        // Installed on the application because the box does not exist yet and so cannot be given a
        // filter of its own.
        qApp->installEventFilter(&filter);
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_E, Qt::ControlModifier);
        qApp->removeEventFilter(&filter);
        // Without this check the test would also pass if no box had been seen and no input sent.
        QVERIFY(tried);
        // A Ctrl+S that got through would show up as a second box, and a click that got through as
        // an ended program.
        expectBox(h, entrada);
        QVERIFY(!h.ended());
    }

    // Alt with C, L or R opens that menu; Alt+A chooses "Ajuda", which does nothing.
    void accessKeysOfTheMenuBar_data()
    {
        // The second column names the menu control that must open; it is empty for the letter that
        // opens none.
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+C") << QChar(u'c') << u"mnu_cadastro"_qs;
        QTest::newRow("Alt+L") << QChar(u'l') << u"mnu_lancamento"_qs;
        QTest::newRow("Alt+R") << QChar(u'r') << u"mnu_relatorios"_qs;
        QTest::newRow("Alt+A") << QChar(u'a') << QString();
    }

    void accessKeysOfTheMenuBar()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, menu);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        h.accessKey(letter);
        // Null when no menu is open, which is what the row with the empty name expects.
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu.isEmpty()) {
            QVERIFY(!open);
        } else {
            // The control is looked up by the row's name, and its menu must be the very one now
            // open.
            QCOMPARE(open, f.control<rt::Menu>(menu).subMenu());
            // The first Escape goes straight to the open menu and closes it. The second goes
            // through the harness to release the bar, so that the focus check below finds the
            // button.
            QTest::keyClick(open, Qt::Key_Escape);
            h.processEvents();
            h.key(Qt::Key_Escape);
        }
        QVERIFY(!h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
        QCOMPARE(h.focusControl(), &f.cmd_entradaesaida);
    }

    // In the open menu, the item's own letter chooses it.
    void anItemIsChosenByItsLetter_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("E") << Qt::Key_E << entrada;
        QTest::newRow("S") << Qt::Key_S << saida;
    }

    void anItemIsChosenByItsLetter()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, prompt);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        h.accessKey(u'l');
        QWidget* open = QApplication::activePopupWidget();
        // Checked before a key is sent, since keyClick needs a widget; with no menu open the test
        // stops here.
        QCOMPARE(open, f.mnu_lancamento.subMenu());
        h.answerNextBox(u"OK"_qs);
        // An open menu has the keyboard.
        QTest::keyClick(open, key);
        h.processEvents();
        expectBox(h, prompt);
        QVERIFY(!f.mnu_lancamento.subMenu()->isVisible());
    }

    // Left ends at once without a word; right opens the pop-up and goes on; middle does nothing.
    void theButtonsOfTheMouse_data()
    {
        // "popups" is the number expected and also decides whether the test queues an answer for
        // one.
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("popups");
        QTest::newRow("left") << Qt::LeftButton << true << 0;
        QTest::newRow("right") << Qt::RightButton << false << 1;
        QTest::newRow("middle") << Qt::MiddleButton << false << 0;
    }

    void theButtonsOfTheMouse()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(bool, ends);
        QFETCH(int, popups);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        // A null answer dismisses the pop-up without a choice. The other rows queue nothing
        // because they expect none.
        if (popups)
            h.answerNextPopup(QString());
        moveTo(h, button(f), QPoint(30, 12));
        h.pointerClick(button(f), mouseButton, {}, QPoint(30, 12));
        QCOMPARE(h.ended(), ends);
        // Cast because the column is an int, and QCOMPARE wants one type on both sides.
        QCOMPARE(int(h.popups().size()), popups);
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    // The pop-up opens where the pointer is, lists "Lançamento", and its items work as on the bar.
    void thePopupAtThePointer_data()
    {
        // Each row clicks at a different point, so a pop-up that opened at a fixed place would
        // fail.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("Entrada") << u"&Entrada"_qs << entrada << QPoint(30, 12);
        QTest::newRow("Saída") << u"&Saída"_qs << saida << QPoint(100, 20);
        QTest::newRow("dismissed") << QString() << QString() << QPoint(3, 3);
    }

    void thePopupAtThePointer()
    {
        QFETCH(QString, choice);
        QFETCH(QString, prompt);
        QFETCH(QPoint, at);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        // The answer names the item with its ampersand, while the recorded items compared below
        // come without it.
        h.answerNextPopup(choice);
        // An empty prompt marks the dismissed row, where no box may open and no answer is left
        // waiting.
        if (!prompt.isEmpty())
            h.answerNextBox(u"OK"_qs);
        moveTo(h, button(f), at);
        h.pointerClick(button(f), Qt::RightButton, {}, at);
        QCOMPARE(h.popups().size(), std::size_t(1));
        // The recorded position is on the screen, so the click's point on the button is mapped
        // there first.
        QCOMPARE(h.popups()[0].at, button(f)->mapToGlobal(at));
        QCOMPARE(h.popups()[0].items, (QStringList{u"Entrada"_qs, u"Saída"_qs}));
        if (prompt.isEmpty())
            QCOMPARE(h.boxes().size(), std::size_t(0));
        else
            expectBox(h, prompt);
        QVERIFY(!h.ended());
        // Chosen from or dismissed, the menu must be closed before the same one is opened from the
        // bar.
        QVERIFY(!f.mnu_lancamento.subMenu()->isVisible());
        // The bar's menu is still the same one afterwards.
        h.clearBoxes();
        // expectBox() wants exactly one box, so the pop-up's own box has to be cleared first.
        // Every row then picks "Saída" from the bar, whatever it chose in the pop-up.
        h.answerNextBox(u"OK"_qs);
        h.chooseMenu(f, {u"&Lançamento"_qs, u"&Saída"_qs});
        expectBox(h, saida);
    }

    void aRightClickOnTheBareFormOpensNothing()
    {
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        // An answer is queued although none should be used: if a pop-up did open it would be
        // dismissed, and the count below would report it.
        h.answerNextPopup(QString());
        moveTo(h, bareForm(f), bare);
        h.pointerClick(bareForm(f), Qt::RightButton, {}, bare);
        QCOMPARE(h.popups().size(), std::size_t(0));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!h.ended());
    }

    // The descriptions come with the pointer on the button and go on the bare form; onto a
    // label or straight out of the window they stay.
    void theHoverDescriptions_data()
    {
        // "path" lists pointer steps by name, done in order; "described" is the state after the
        // last one.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("described");
        QTest::newRow("onto the button") << QStringList{u"button"_qs} << true;
        // The labels start blank, so this row checks that the form does not fill them.
        QTest::newRow("onto the bare form") << QStringList{u"form"_qs} << false;
        QTest::newRow("button, then bare form") << QStringList{u"button"_qs, u"form"_qs} << false;
        QTest::newRow("button, then a label") << QStringList{u"button"_qs, u"label"_qs} << true;
        QTest::newRow("button, then out of the window") << QStringList{u"button"_qs, u"outside"_qs} << true;
        QTest::newRow("button, form, button") << QStringList{u"button"_qs, u"form"_qs, u"button"_qs} << true;
        QTest::newRow("over the menu bar") << QStringList{u"button"_qs, u"menu bar"_qs} << true;
        QTest::newRow("pressed on the button, dragged out") << QStringList{u"press"_qs, u"drag to form"_qs} << true;
    }

    void theHoverDescriptions()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, described);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        // A new step name in the rows needs a branch here, since an unmatched one moves nothing.
        for (const QString& step : path) {
            if (step == u"button"_qs)
                moveTo(h, button(f), QPoint(20, 10));
            else if (step == u"form"_qs)
                moveTo(h, bareForm(f), bare);
            else if (step == u"label"_qs)
                moveTo(h, f.lbl_descricao1.widget(), QPoint(4, 4));
            else if (step == u"outside"_qs)
                moveTo(h, bareForm(f), QPoint(-10, 10));
            else if (step == u"menu bar"_qs)
                moveTo(h, f.menuBar(), QPoint(f.menuBar()->width() - 5, 5));
            else if (step == u"press"_qs) {
                moveTo(h, button(f), QPoint(20, 10));
                // Hovering has just filled both labels. Emptying them before the press means that
                // texts found after the drag were written again by moves the button received.
                f.lbl_descricao1.setCaption(QString());
                f.lbl_descricao2.setCaption(QString());
                h.pointerPress(button(f), Qt::LeftButton, {}, QPoint(20, 10));
            } else if (step == u"drag to form"_qs)
                // A pressed button keeps the pointer: the moves are still the button's.
                h.moveMouse(bareForm(f), bare);
        }
        // This fails too when a single label is wrong; for false rows the next check also demands
        // that both be empty.
        QCOMPARE(describing(f), described);
        if (!described)
            QVERIFY(blank(f));
        else {
            // The labels grew to their texts, from where they stand.
            QCOMPARE(f.lbl_descricao1.Left(), 120);
            QVERIFY(f.lbl_descricao1.Width() > 45);
            // A caption set at run time must reach the screen reader as well as the screen.
            QCOMPARE(rt::testing::accessibleName(f.lbl_descricao1.widget()), esquerdo);
            QCOMPARE(rt::testing::accessibleName(f.lbl_descricao2.widget()), direito);
        }
        // Holds for the dragged row too: the left button was pressed but not released, so no click
        // was completed.
        QVERIFY(!h.ended());
    }

    // The button has the focus at start: Space or Enter ends the program.
    void spaceOrEnterOnTheButtonEnds_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        // Key_Return is the main Enter key; Qt has a separate code for the one on the keypad.
        QTest::newRow("Enter") << Qt::Key_Return;
    }

    void spaceOrEnterOnTheButtonEnds()
    {
        QFETCH(Qt::Key, key);
        Harness h(programProject());
        // No pointer is involved: the key goes to whatever has the focus, which is the button.
        h.key(key);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    void itemsWithoutAHandlerDoNothing_data()
    {
        // The path from the bar down to the item. "Ajuda" has one step because it has no menu of
        // its own.
        QTest::addColumn<QStringList>("choice");
        QTest::newRow("Mercadoria") << QStringList{u"&Cadastro"_qs, u"&Mercadoria"_qs};
        QTest::newRow("Fornecedor") << QStringList{u"&Cadastro"_qs, u"&Fornecedor"_qs};
        QTest::newRow("Ler Relatório") << QStringList{u"&Relatórios"_qs, u"Ler Re&latório"_qs};
        QTest::newRow("Limpar Relatório") << QStringList{u"&Relatórios"_qs, u"Li&mpar Relatório"_qs};
        QTest::newRow("Ajuda") << QStringList{u"&Ajuda"_qs};
    }

    void itemsWithoutAHandlerDoNothing()
    {
        QFETCH(QStringList, choice);
        Harness h(programProject());
        FrmTrampeiro& f = h.form<FrmTrampeiro>();
        h.chooseMenu(f, choice);
        QVERIFY(!h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
        QVERIFY(!QApplication::activePopupWidget());
        // Choosing from a menu must not bring up the button's descriptions either.
        QVERIFY(blank(f));
    }

    void theMenuItemsByMouse_data()
    {
        // The empty prompt of "Sair" says that the program ends without showing a box.
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Entrada") << QStringList{u"&Lançamento"_qs, u"&Entrada"_qs} << entrada << false;
        QTest::newRow("Saída") << QStringList{u"&Lançamento"_qs, u"&Saída"_qs} << saida << false;
        QTest::newRow("Sair") << QStringList{u"&Cadastro"_qs, u"Sair"_qs} << QString() << true;
    }

    void theMenuItemsByMouse()
    {
        QFETCH(QStringList, choice);
        QFETCH(QString, prompt);
        QFETCH(bool, ends);
        Harness h(programProject());
        if (!prompt.isEmpty())
            h.answerNextBox(u"OK"_qs);
        // The form is fetched only for this call; from here on the harness alone is asked, as one
        // row ends the program.
        h.chooseMenu(h.form<FrmTrampeiro>(), choice);
        QCOMPARE(h.ended(), ends);
        if (prompt.isEmpty())
            QCOMPARE(h.boxes().size(), std::size_t(0));
        else
            expectBox(h, prompt);
    }

    void theCloseBoxEnds()
    {
        Harness h(programProject());
        // Ends the program through the window itself, with no control clicked and no answer
        // queued.
        h.closeWindow(h.form<FrmTrampeiro>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestTrampeiro)
#include "test_trampeiro.moc"
