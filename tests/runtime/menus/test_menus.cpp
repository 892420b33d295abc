#include "app/application.h"
#include "app/message_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/menu.h"
#include "controls/textbox.h"
#include "forms/units.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

using rt::testing::Harness;

// What the pop-up's handlers did, kept beyond the form (an item may end the program).
QStringList popupTrail;

// Menus, control arrays made at run time and the mouse; the handlers log what they saw.
class FrmMenus : public rt::Form
{
public:
    FrmMenus() : rt::Form(u"frm_menus"_qs)
    {
        on(*this, rt::event::MouseDown, &FrmMenus::Form_MouseDown);
        on(*this, rt::event::MouseMove, &FrmMenus::Form_MouseMove);
        on(*this, rt::event::MouseUp, &FrmMenus::Form_MouseUp);
        on(cmd_botao, rt::event::Click, &FrmMenus::cmd_botao_Click);
        on(cmd_botao, rt::event::MouseDown, &FrmMenus::cmd_botao_MouseDown);
        on(cmd_botao, rt::event::MouseMove, &FrmMenus::cmd_botao_MouseMove);
        on(cmd_botao, rt::event::MouseUp, &FrmMenus::cmd_botao_MouseUp);
        on(lbl_rotulo, rt::event::MouseMove, &FrmMenus::lbl_rotulo_MouseMove);
        on(lbl_rotulo, rt::event::MouseUp, &FrmMenus::lbl_rotulo_MouseUp);
        on(fra_moldura, rt::event::MouseMove, &FrmMenus::fra_moldura_MouseMove);
        on(fra_desligada, rt::event::MouseMove, &FrmMenus::fra_desligada_MouseMove);
        on(txt_elemento, rt::event::Change, &FrmMenus::txt_elemento_Change);
        on(txt_elemento, rt::event::KeyDown, &FrmMenus::txt_elemento_KeyDown);
        on(txt_elemento, rt::event::KeyPress, &FrmMenus::txt_elemento_KeyPress);
        on(mnu_item, rt::event::Click, &FrmMenus::mnu_item_Click);
        on(mnu_atalho, rt::event::Click, &FrmMenus::mnu_atalho_Click);
        on(mnu_desligado, rt::event::Click, &FrmMenus::mnu_desligado_Click);
        on(mnu_carregar, rt::event::Click, &FrmMenus::mnu_carregar_Click);
        on(mnu_ir, rt::event::Click, &FrmMenus::mnu_ir_Click);
        on(mnu_um, rt::event::Click, &FrmMenus::mnu_um_Click);
        on(mnu_dois, rt::event::Click, &FrmMenus::mnu_dois_Click);
        on(mnu_ajuda, rt::event::Click, &FrmMenus::mnu_ajuda_Click);
        on(mnu_fim, rt::event::Click, &FrmMenus::mnu_fim_Click);
    }

    rt::TextBox& txt_linha = control<rt::TextBox>(u"txt_linha"_qs);
    rt::ControlArray<rt::TextBox>& txt_elemento = controlArray<rt::TextBox>(u"txt_elemento"_qs);
    rt::CommandButton& cmd_botao = control<rt::CommandButton>(u"cmd_botao"_qs);
    rt::CommandButton& cmd_desligado = control<rt::CommandButton>(u"cmd_desligado"_qs);
    rt::Label& lbl_rotulo = control<rt::Label>(u"lbl_rotulo"_qs);
    rt::ControlArray<rt::Label>& lbl_nota = controlArray<rt::Label>(u"lbl_nota"_qs);
    rt::Frame& fra_moldura = control<rt::Frame>(u"fra_moldura"_qs);
    rt::Frame& fra_desligada = control<rt::Frame>(u"fra_desligada"_qs);
    rt::Menu& mnu_arquivo = control<rt::Menu>(u"mnu_arquivo"_qs);
    rt::ControlArray<rt::Menu>& mnu_item = controlArray<rt::Menu>(u"mnu_item"_qs);
    rt::Menu& mnu_atalho = control<rt::Menu>(u"mnu_atalho"_qs);
    rt::Menu& mnu_desligado = control<rt::Menu>(u"mnu_desligado"_qs);
    rt::Menu& mnu_carregar = control<rt::Menu>(u"mnu_carregar"_qs);
    rt::Menu& mnu_navegar = control<rt::Menu>(u"mnu_navegar"_qs);
    rt::Menu& mnu_ir = control<rt::Menu>(u"mnu_ir"_qs);
    rt::Menu& mnu_contexto = control<rt::Menu>(u"mnu_contexto"_qs);
    rt::Menu& mnu_um = control<rt::Menu>(u"mnu_um"_qs);
    rt::Menu& mnu_dois = control<rt::Menu>(u"mnu_dois"_qs);
    rt::Menu& mnu_ajuda = control<rt::Menu>(u"mnu_ajuda"_qs);
    rt::Menu& mnu_fim = control<rt::Menu>(u"mnu_fim"_qs);

    QStringList log;

    static QString mouse(const QString& what, short button, short shift, float x, float y)
    {
        return u"%1 %2 %3 %4 %5"_qs.arg(what).arg(button).arg(shift).arg(x).arg(y);
    }
    void Form_MouseDown(short b, short s, float x, float y) { log << mouse(u"Form.MouseDown"_qs, b, s, x, y); }
    void Form_MouseMove(short b, short s, float x, float y) { log << mouse(u"Form.MouseMove"_qs, b, s, x, y); }
    void Form_MouseUp(short b, short s, float x, float y) { log << mouse(u"Form.MouseUp"_qs, b, s, x, y); }
    void cmd_botao_Click() { log << u"cmd_botao.Click"_qs; }
    void fra_moldura_MouseMove(short b, short s, float x, float y)
    {
        log << mouse(u"fra_moldura.MouseMove"_qs, b, s, x, y);
    }
    void fra_desligada_MouseMove(short b, short s, float x, float y)
    {
        log << mouse(u"fra_desligada.MouseMove"_qs, b, s, x, y);
    }
    void cmd_botao_MouseDown(short b, short s, float x, float y)
    {
        log << mouse(u"cmd_botao.MouseDown"_qs, b, s, x, y);
    }
    void cmd_botao_MouseMove(short b, short s, float x, float y)
    {
        log << mouse(u"cmd_botao.MouseMove"_qs, b, s, x, y);
    }
    void cmd_botao_MouseUp(short b, short s, float x, float y) { log << mouse(u"cmd_botao.MouseUp"_qs, b, s, x, y); }
    void lbl_rotulo_MouseMove(short, short, float, float) { log << u"lbl_rotulo.MouseMove"_qs; }
    void lbl_rotulo_MouseUp(short button, short, float, float)
    {
        if (button == 2) {
            PopupMenu(mnu_contexto);
            log << u"PopupMenu returned"_qs;
            popupTrail << u"PopupMenu returned"_qs;
        }
    }
    // An element made at run time unloads itself on Q.
    void txt_elemento_KeyDown(short index, short& KeyCode, short)
    {
        // R on element 0 unloads the label made at run time, then says so in a box.
        if (index == 0 && KeyCode == 82 && lbl_nota.count() > 1) {
            log << u"lbl_nota(1) removida"_qs;
            lbl_nota.Unload(1);
            rt::MsgBox(u"Removida"_qs);
        }
        if (index > 0 && KeyCode == 81) {
            log << u"txt_elemento(%1).KeyDown %2"_qs.arg(index).arg(KeyCode);
            txt_elemento.Unload(index);
        }
    }
    void txt_elemento_KeyPress(short index, short& KeyAscii)
    {
        if (index > 0)
            log << u"txt_elemento(%1).KeyPress %2"_qs.arg(index).arg(KeyAscii);
    }
    void txt_elemento_Change(short index)
    {
        log << u"txt_elemento(%1).Change %2"_qs.arg(index).arg(txt_elemento(index).Text());
    }
    // The element that unloads itself when chosen, then opens a box.
    short unloadsItself = -1;
    void mnu_item_Click(short index)
    {
        log << u"mnu_item(%1).Click"_qs.arg(index);
        if (index != unloadsItself)
            return;
        mnu_item.Unload(index);
        rt::MsgBox(u"Descarregado"_qs);
        log << u"depois"_qs;
    }
    void mnu_atalho_Click()
    {
        log << u"mnu_atalho.Click"_qs;
        rt::MsgBox(u"Atalho"_qs);
    }
    void mnu_desligado_Click() { log << u"mnu_desligado.Click"_qs; }
    void mnu_carregar_Click()
    {
        txt_elemento.Load(1);
        log << u"carregado"_qs;
    }
    void mnu_ir_Click() { log << u"mnu_ir.Click"_qs; }
    void mnu_um_Click() { log << u"mnu_um.Click"_qs; }
    void mnu_dois_Click() { log << u"mnu_dois.Click"_qs; }
    void mnu_ajuda_Click() { log << u"mnu_ajuda.Click"_qs; }
    void mnu_fim_Click()
    {
        popupTrail << u"mnu_fim.Click"_qs;
        rt::End();
    }
};

namespace {
rt::Project project() { return {u"Menus"_qs, 1, 0, 0, {rt::formType<FrmMenus>()}}; }

QStringList captions(QWidget* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            out << (a->isSeparator() ? u"-"_qs : a->text());
    return out;
}

// The items of a menu as a screen reader gets them: name, role, disabled.
struct Item
{
    QString name;
    QAccessible::Role role;
    bool disabled;
    QString shortcut;
    bool invisible;
};
std::vector<Item> accessibleItems(QWidget* menu)
{
    std::vector<Item> out;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        out.push_back({c->text(QAccessible::Name), c->role(), bool(c->state().disabled),
                       c->text(QAccessible::Accelerator), bool(c->state().invisible)});
    }
    return out;
}

// A point of the form's client area, in pixels, from one in twips.
QPoint pixels(int x, int y) { return QPoint(rt::twipsToPixels(x), rt::twipsToPixels(y)); }

// Brings the pointer to a point of a widget (a move to where it already is raises nothing),
// then forgets what the handlers logged on the way.
void pointTo(Harness& h, FrmMenus& f, QWidget* w, QPoint at)
{
    h.moveMouse(w, at + QPoint(1, 1));
    h.moveMouse(w, at);
    f.log.clear();
}

// A click delivered at once, as the window system hands it to the window, with no event loop run.
void clickAtOnce(QWindow* window, QWidget* widget, int timestamp)
{
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    const QPoint global = widget->window()->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        timestamp + 10);
}

// Does something while the next modal box is open, before the user answers it.
void whileTheNextBoxIsOpen(std::function<void()> action)
{
    auto* watcher = new QObject(qApp);
    struct Filter : QObject
    {
        std::function<void()> action;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o) && action) {
                auto run = std::move(action);
                action = nullptr;
                QTimer::singleShot(0, this, [run] { run(); });
            }
            return false;
        }
    };
    auto* filter = new Filter;
    filter->action = std::move(action);
    filter->setParent(watcher);
    qApp->installEventFilter(filter);
}

// Element 1 of the text boxes, loaded, shown and focused.
rt::TextBox& focusNewElement(Harness& h, FrmMenus& f)
{
    rt::TextBox& novo = f.txt_elemento.Load(1);
    novo.setVisible(true);
    novo.SetFocus();
    h.processEvents();
    return novo;
}
} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    // A new element is element 0 as it stands now, hidden, with the array's handlers.
    void aLoadedElementCopiesElementZero()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.txt_elemento(0).setTop(720);
        f.txt_elemento(0).setWidth(2600);
        f.txt_elemento(0).setHeight(900);
        f.txt_elemento(0).setText(u"mudado"_qs);
        rt::TextBox& novo = f.txt_elemento.Load(1);
        QCOMPARE(&f.txt_elemento(1), &novo);
        QCOMPARE(novo.Index(), short(1));
        QCOMPARE(novo.Left(), 1440);
        QCOMPARE(novo.Top(), 720);
        QCOMPARE(novo.Width(), 2600);
        QCOMPARE(novo.Height(), 900);
        QVERIFY(novo.MultiLine());
        QCOMPARE(novo.ScrollBars(), 2);
        QVERIFY(!novo.Visible());
        QVERIFY(!novo.widget()->isVisible());
        // It starts from the described text, not from what element 0 holds now.
        QCOMPARE(novo.Text(), u"modelo"_qs);
        QCOMPARE(f.txt_elemento.UBound(), short(1));
        novo.setTop(2000);
        novo.setVisible(true);
        QVERIFY(novo.widget()->isVisible());
        QCOMPARE(novo.widget()->geometry(),
                 QRect(pixels(1440, 2000), QSize(rt::twipsToPixels(2600), rt::twipsToPixels(900))));
        // Typed text raises the array's Change with the new index; a screen reader finds an edit.
        h.click(novo.widget());
        h.type(u"x"_qs);
        QCOMPARE(f.log.last(), u"txt_elemento(1).Change xmodelo"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(novo.widget())->role(), QAccessible::EditableText);
    }

    void loadAndUnloadRefuseWhatCannotBe_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("error");
        QTest::newRow("load an element that exists") << u"load 0"_qs << 360;
        QTest::newRow("load a loaded element again") << u"load 1, load 1"_qs << 360;
        QTest::newRow("load a negative index") << u"load -1"_qs << 340;
        QTest::newRow("unload one never loaded") << u"unload 2"_qs << 340;
        QTest::newRow("unload one already unloaded") << u"load 1, unload 1, unload 1"_qs << 340;
        QTest::newRow("unload a described element") << u"unload 0"_qs << 362;
        QTest::newRow("use one never loaded") << u"use 3"_qs << 340;
        QTest::newRow("use one unloaded") << u"load 1, unload 1, use 1"_qs << 340;
    }

    void loadAndUnloadRefuseWhatCannotBe()
    {
        QFETCH(QString, operation);
        QFETCH(int, error);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        const QStringList steps = operation.split(u", "_qs);
        int raised = 0;
        QString description;
        short last = 0;
        for (const QString& step : steps) {
            const short index = static_cast<short>(step.section(u' ', 1).toInt());
            last = index;
            try {
                if (step.startsWith(u"load"_qs))
                    f.mnu_item.Load(index);
                else if (step.startsWith(u"use"_qs))
                    f.mnu_item(index).setCaption(u"Outro"_qs);
                else
                    f.mnu_item.Unload(index);
            } catch (const rt::RuntimeError& e) {
                raised = e.Number();
                description = e.Description();
            }
        }
        QCOMPARE(raised, error);
        // The element is named, with its array.
        if (error == 340)
            QCOMPARE(description, QStringLiteral("O elemento %1 da matriz de controles mnu_item não existe").arg(last));
        else if (error == 360)
            QCOMPARE(description, QStringLiteral("Objeto já carregado: mnu_item(%1)").arg(last));
        else if (error == 362)
            QCOMPARE(description, QStringLiteral("Não é possível descarregar controles criados na descrição do "
                                                 "formulário: mnu_item(%1)")
                                      .arg(last));
        // Element 0 is always there.
        QCOMPARE(f.mnu_item(0).Caption(), u"Item"_qs);
    }

    // From a handler, the error is the runtime's box, and the program goes on.
    void loadingTwiceFromAHandlerShowsTheErrorBox()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        h.chooseMenu(f, {u"&Arquivo"_qs, u"Carregar"_qs});
        QCOMPARE(f.log, QStringList{u"carregado"_qs});
        h.answerNextBox(u"OK"_qs);
        h.chooseMenu(f, {u"&Arquivo"_qs, u"Carregar"_qs});
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes()[0].prompt.contains(u"360"_qs));
        QVERIFY(h.boxes()[0].prompt.contains(u"txt_elemento(1)"_qs));
        QCOMPARE(h.boxes()[0].icon, 16);
        QCOMPARE(f.log, QStringList{u"carregado"_qs});
        QVERIFY(!h.ended());
        QCOMPARE(f.txt_elemento.count(), 2);
    }

    void newMenuElementsStandBelowThePreviousOne_data()
    {
        QTest::addColumn<QString>("operations");
        QTest::addColumn<QStringList>("menu");
        const QString rest = u"-,A&talho,Desligado,Carregar"_qs;
        QTest::newRow("one") << u"load 1"_qs << (u"Item,Item 1,"_qs + rest).split(u',');
        QTest::newRow("two") << u"load 1, load 2"_qs << (u"Item,Item 1,Item 2,"_qs + rest).split(u',');
        QTest::newRow("a gap") << u"load 5, load 3"_qs << (u"Item,Item 3,Item 5,"_qs + rest).split(u',');
        QTest::newRow("the middle one again")
            << u"load 1, load 2, unload 1, load 1"_qs << (u"Item,Item 1,Item 2,"_qs + rest).split(u',');
        QTest::newRow("the last one gone") << u"load 1, load 2, unload 2"_qs << (u"Item,Item 1,"_qs + rest).split(u',');
    }

    void newMenuElementsStandBelowThePreviousOne()
    {
        QFETCH(QString, operations);
        QFETCH(QStringList, menu);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        for (const QString& step : operations.split(u", "_qs)) {
            const short index = static_cast<short>(step.section(u' ', 1).toInt());
            if (step.startsWith(u"load"_qs)) {
                rt::Menu& m = f.mnu_item.Load(index);
                QVERIFY(!m.Visible()); // hidden until the program shows it
                m.setCaption(u"Item %1"_qs.arg(index));
                m.setVisible(true);
            } else {
                f.mnu_item.Unload(index);
            }
        }
        h.processEvents();
        QCOMPARE(captions(f.mnu_arquivo.subMenu()), menu);
        // A screen reader reads the same items in the same order, without the "&".
        QStringList read;
        for (const Item& i : accessibleItems(f.mnu_arquivo.subMenu()))
            if (i.role != QAccessible::Separator)
                read << i.name;
        QStringList shown = menu;
        shown.removeAll(u"-"_qs);
        shown.replaceInStrings(u"&"_qs, QString());
        QCOMPARE(read, shown);
    }

    // A hidden item leaves what its menu shows and comes back at its place when shown, among
    // whatever else was hidden, shown or loaded meanwhile; a screen reader reads what shows.
    void hiddenItemsComeBackInTheirPlace_data()
    {
        QTest::addColumn<QString>("operations");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        const QString file = u"mnu_arquivo"_qs;
        const QString bar = u"the bar"_qs;
        const auto split = [](const QString& items) { return items.split(u','); };
        QTest::newRow("hidden") << u"hide mnu_atalho"_qs << file << split(u"Item,-,Desligado,Carregar"_qs);
        QTest::newRow("shown again") << u"hide mnu_atalho, show mnu_atalho"_qs << file
                                     << split(u"Item,-,A&talho,Desligado,Carregar"_qs);
        QTest::newRow("the last one, its neighbour still hidden")
            << u"hide mnu_carregar, hide mnu_desligado, show mnu_carregar"_qs << file
            << split(u"Item,-,A&talho,Carregar"_qs);
        QTest::newRow("all hidden, one shown")
            << u"hide mnu_item(0), hide mnu_traco, hide mnu_atalho, hide mnu_desligado, hide mnu_carregar, "
               u"show mnu_desligado"_qs
            << file << split(u"Desligado"_qs);
        QTest::newRow("an element shown below a hidden element 0")
            << u"hide mnu_item(0), load 1, show mnu_item(1)"_qs << file
            << split(u"Item 1,-,A&talho,Desligado,Carregar"_qs);
        QTest::newRow("element 0 shown again above it")
            << u"hide mnu_item(0), load 1, show mnu_item(1), show mnu_item(0)"_qs << file
            << split(u"Item,Item 1,-,A&talho,Desligado,Carregar"_qs);
        QTest::newRow("elements shown in reverse order")
            << u"load 1, load 2, show mnu_item(2), show mnu_item(1)"_qs << file
            << split(u"Item,Item 1,Item 2,-,A&talho,Desligado,Carregar"_qs);
        QTest::newRow("an element hidden, another unloaded, the first shown")
            << u"load 1, load 2, show mnu_item(1), show mnu_item(2), hide mnu_item(1), unload 2, show mnu_item(1)"_qs
            << file << split(u"Item,Item 1,-,A&talho,Desligado,Carregar"_qs);
        QTest::newRow("on the menu bar") << u"hide mnu_ajuda, show mnu_ajuda"_qs << bar
                                         << split(u"&Arquivo,&Navegar,&Contexto,A&juda"_qs);
        QTest::newRow("on the menu bar, a menu before it hidden")
            << u"hide mnu_ajuda, hide mnu_contexto, show mnu_ajuda"_qs << bar << split(u"&Arquivo,&Navegar,A&juda"_qs);
    }

    void hiddenItemsComeBackInTheirPlace()
    {
        QFETCH(QString, operations);
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        for (const QString& step : operations.split(u", "_qs)) {
            const QString what = step.section(u' ', 1);
            if (step.startsWith(u"load"_qs))
                f.mnu_item.Load(static_cast<short>(what.toInt())).setCaption(u"Item "_qs + what);
            else if (step.startsWith(u"unload"_qs))
                f.mnu_item.Unload(static_cast<short>(what.toInt()));
            else {
                const short index =
                    what.contains(u'(') ? static_cast<short>(what.section(u'(', 1).chopped(1).toInt()) : -1;
                f.controlNamed(what.section(u'(', 0, 0), index).setVisible(step.startsWith(u"show"_qs));
            }
        }
        h.processEvents();
        const bool onBar = menu == u"the bar"_qs;
        QWidget* shown = onBar ? static_cast<QWidget*>(f.menuBar()) : f.mnu_arquivo.subMenu();
        QCOMPARE(captions(shown), items);
        // On the bar, which is on screen, a menu hidden with its items stays there, marked
        // invisible; a hidden item without items is not there at all.
        QStringList read;
        for (const Item& i : accessibleItems(shown))
            if (i.role != QAccessible::Separator && !(onBar && i.invisible))
                read << i.name;
        items.removeAll(u"-"_qs);
        items.replaceInStrings(u"&"_qs, QString());
        QCOMPARE(read, items);
    }

    // A hidden item's shortcut, and the access key of one on the menu bar, do nothing; shown
    // again, they choose the item.
    void aHiddenItemsKeysDoNothing()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.cmd_botao.SetFocus();
        h.processEvents();
        f.mnu_atalho.setVisible(false);
        f.mnu_ajuda.setVisible(false);
        h.key(Qt::Key_E, Qt::ControlModifier);
        h.accessKey(u'j');
        QCOMPARE(f.log, QStringList());
        QVERIFY(!QApplication::activePopupWidget());
        f.mnu_atalho.setVisible(true);
        f.mnu_ajuda.setVisible(true);
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_E, Qt::ControlModifier);
        h.accessKey(u'j');
        QCOMPARE(f.log, (QStringList{u"mnu_atalho.Click"_qs, u"mnu_ajuda.Click"_qs}));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // An element that unloads itself when chosen, by a click or its shortcut, and opens a box
    // is gone from its menu; the handler goes on, and its index can be loaded again.
    void anElementUnloadedByItsOwnClickIsGone_data()
    {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("click") << false;
        QTest::newRow("shortcut") << true;
    }
    void anElementUnloadedByItsOwnClickIsGone()
    {
        QFETCH(bool, byShortcut);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.cmd_botao.SetFocus();
        h.processEvents();
        for (short i : {2, 3}) {
            rt::Menu& m = f.mnu_item.Load(i);
            m.setCaption(u"Elemento %1"_qs.arg(i));
            m.setShortcut(u"Ctrl+%1"_qs.arg(i));
            m.setVisible(true);
        }
        f.unloadsItself = 3;
        f.log.clear();
        h.answerNextBox(u"OK"_qs);
        if (byShortcut)
            h.key(Qt::Key_3, Qt::ControlModifier);
        else
            h.chooseMenu(f, {u"&Arquivo"_qs, u"Elemento 3"_qs});
        h.processEvents();
        QCOMPARE(f.log, (QStringList{u"mnu_item(3).Click"_qs, u"depois"_qs}));
        QCOMPARE(f.mnu_item.count(), 2);
        QVERIFY(!captions(f.mnu_arquivo.subMenu()).contains(u"Elemento 3"_qs));
        f.log.clear();
        h.key(Qt::Key_3, Qt::ControlModifier);
        h.key(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(f.log, QStringList{u"mnu_item(2).Click"_qs});
        rt::Menu& again = f.mnu_item.Load(3);
        again.setCaption(u"De novo"_qs);
        again.setVisible(true);
        f.unloadsItself = -1;
        h.chooseMenu(f, {u"&Arquivo"_qs, u"De novo"_qs});
        QCOMPARE(f.log.last(), u"mnu_item(3).Click"_qs);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // A shortcut given to a loaded element while it is still hidden waits for it to be shown.
    void aShortcutGivenToAHiddenElementWorksOnceItIsShown()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.cmd_botao.SetFocus();
        h.processEvents();
        rt::Menu& six = f.mnu_item.Load(6);
        six.setShortcut(u"Ctrl+K"_qs);
        QCOMPARE(six.Shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_K));
        h.key(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(f.log, QStringList());
        six.setCaption(u"Seis"_qs);
        six.setVisible(true);
        h.key(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(f.log, QStringList{u"mnu_item(6).Click"_qs});
        QCOMPARE(captions(f.mnu_arquivo.subMenu()).mid(0, 2), (QStringList{u"Item"_qs, u"Seis"_qs}));
    }

    // Hiding an item leaves its Enabled as it was: an element loaded from a hidden element 0 is
    // as enabled as element 0, and is chosen once shown; a disabled item stays disabled.
    void aHiddenItemKeepsItsEnabled()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.mnu_item(0).setVisible(false);
        QVERIFY(f.mnu_item(0).Enabled());
        rt::Menu& um = f.mnu_item.Load(1);
        QVERIFY(um.Enabled());
        um.setCaption(u"Um"_qs);
        um.setVisible(true);
        h.chooseMenu(f, {u"&Arquivo"_qs, u"Um"_qs});
        QCOMPARE(f.log, QStringList{u"mnu_item(1).Click"_qs});
        f.mnu_desligado.setVisible(false);
        QVERIFY(!f.mnu_desligado.Enabled());
        f.mnu_desligado.setVisible(true);
        QVERIFY(!f.mnu_desligado.Enabled());
        QVERIFY(!f.mnu_desligado.action()->isEnabled());
    }

    // A label element made at run time names the field it is placed beside, the nearest of two
    // on the row; shown, hidden, given a caption or unloaded, the field's name follows at once.
    void aLoadedLabelNamesTheFieldBesideIt()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        QWidget* field = f.txt_elemento(0).widget();
        auto name = [](QWidget* w) { return rt::testing::accessibleName(w); };
        QCOMPARE(name(field), QString());
        rt::Label& um = f.lbl_nota.Load(1);
        um.Move(120, 600, 1200, 255);
        QCOMPARE(name(field), QString());
        um.setVisible(true);
        QCOMPARE(name(field), u"Nota"_qs);
        um.setCaption(u"&Outra"_qs);
        QCOMPARE(name(field), u"Outra"_qs);
        rt::Label& dois = f.lbl_nota.Load(2);
        dois.setCaption(u"Dois"_qs);
        dois.Move(240, 600, 1200, 255);
        dois.setVisible(true);
        QCOMPARE(name(field), u"Dois"_qs);
        dois.setVisible(false);
        QCOMPARE(name(field), u"Outra"_qs);
        dois.setVisible(true);
        f.lbl_nota.Unload(2);
        QCOMPARE(name(field), u"Outra"_qs);
        // Moved off the row, it names the field no more; the field above keeps its own label.
        um.setTop(1500);
        QCOMPARE(name(field), QString());
        QCOMPARE(name(f.txt_linha.widget()), u"Nome"_qs);
        um.setTop(600);
        QCOMPARE(name(field), u"Outra"_qs);
        f.lbl_nota.Unload(1);
        QCOMPARE(name(field), QString());
    }

    // An element unloaded by a handler that then opens a box is gone from the window, and for a
    // screen reader, while the box is open. The key is typed inside the event loop, where every
    // handler of a running program runs.
    void anElementUnloadedBeforeABoxIsGoneWhileTheBoxIsOpen()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        rt::Label& nota = f.lbl_nota.Load(1);
        nota.Move(120, 600, 1200, 255);
        nota.setVisible(true);
        f.txt_elemento(0).setVisible(true);
        f.txt_elemento(0).SetFocus();
        h.processEvents();
        f.log.clear();
        QPointer<QWidget> w = nota.widget();
        bool shown = true;
        bool readAsShown = true;
        whileTheNextBoxIsOpen([&] {
            shown = w && w->isVisible();
            readAsShown = w && !QAccessible::queryAccessibleInterface(w)->state().invisible;
        });
        h.answerNextBox(u"OK"_qs);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            h.type(u"r"_qs);
            loop.quit();
        });
        loop.exec();
        QCOMPARE(f.log.front(), u"lbl_nota(1) removida"_qs);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(!shown);
        QVERIFY(!readAsShown);
        h.processEvents();
        QVERIFY(!w);
        QCOMPARE(f.lbl_nota.count(), 1);
    }

    // A click that reaches the window after an element is unloaded, before the event loop has
    // deleted it, goes to what lies below it (here the form), as it would if it were gone.
    void aClickOnAnElementJustUnloadedReachesWhatLiesBelow()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        rt::Label& nota = f.lbl_nota.Load(1);
        nota.Move(120, 600, 1200, 255);
        nota.setVisible(true);
        h.processEvents();
        QWidget* w = nota.widget();
        f.log.clear();
        f.lbl_nota.Unload(1);
        clickAtOnce(f.window()->windowHandle(), w, 70000);
        const QString logged = f.log.join(u'|');
        QVERIFY2(logged.contains(u"Form.MouseDown 1 0"_qs) && logged.contains(u"Form.MouseUp 1 0"_qs),
                 qPrintable(logged));
        QVERIFY2(!logged.contains(u"lbl_nota"_qs), qPrintable(logged));
    }

    // Many elements, some unloaded in one order or another: each one left is still the control
    // its widget belongs to and one of the form's controls, and the unloaded ones are gone.
    void elementsUnloadedInAnyOrderLeaveTheOthersAsTheyWere_data()
    {
        QTest::addColumn<QString>("order");
        // clang-format off
        QTest::newRow("the last ones down") << u"down"_qs;
        QTest::newRow("the first ones up") << u"up"_qs;
        QTest::newRow("every other one") << u"alternate"_qs;
        QTest::newRow("from the middle out") << u"middle"_qs;
        // clang-format on
    }
    void elementsUnloadedInAnyOrderLeaveTheOthersAsTheyWere()
    {
        QFETCH(QString, order);
        constexpr short n = 200;
        std::vector<short> unloading;
        for (short i = 1; i <= n / 2; ++i) {
            if (order == u"down"_qs)
                unloading.push_back(short(n + 1 - i));
            else if (order == u"up"_qs)
                unloading.push_back(i);
            else if (order == u"alternate"_qs)
                unloading.push_back(short(2 * i));
            else
                unloading.push_back(short(i % 2 ? n / 2 + i / 2 : n / 2 - i / 2));
        }
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        for (short i = 1; i <= n; ++i)
            f.lbl_nota.Load(i).setVisible(true);
        std::vector<QPointer<QWidget>> gone;
        for (short i : unloading) {
            gone.emplace_back(f.lbl_nota(i).widget());
            f.lbl_nota.Unload(i);
            for (short k : f.lbl_nota.indexes())
                QCOMPARE(rt::Control::fromWidget(f.lbl_nota(k).widget()), &f.lbl_nota(k));
        }
        h.processEvents();
        for (const QPointer<QWidget>& w : gone)
            QVERIFY(!w);
        std::vector<short> left = f.lbl_nota.indexes();
        QCOMPARE(left.size(), std::size_t(n / 2 + 1));
        for (short k : left) {
            QCOMPARE(rt::Control::fromWidget(f.lbl_nota(k).widget()), &f.lbl_nota(k));
            const std::vector<rt::Control*> all = f.controls();
            QCOMPARE(std::count(all.begin(), all.end(), &f.lbl_nota(k)), 1);
        }
        for (short i : unloading)
            QVERIFY(std::find(left.begin(), left.end(), i) == left.end());
    }

    // A new element is last in tab order: one past the highest tab position on the form as it
    // stands then, after code moved controls and elements were unloaded.
    void aNewElementTakesTheTabPositionAfterTheLast()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        int last = -1;
        for (rt::Control* c : f.controls())
            last = std::max(last, c->TabIndex());
        QCOMPARE(f.lbl_nota.Load(1).TabIndex(), last + 1);
        QCOMPARE(f.lbl_nota.Load(2).TabIndex(), last + 2);
        f.lbl_nota.Unload(2);
        QCOMPARE(f.lbl_nota.Load(2).TabIndex(), last + 2);
        f.lbl_nota(2).setTabIndex(0);
        QCOMPARE(f.lbl_nota.Load(3).TabIndex(), last + 2);
        f.txt_linha.setTabIndex(last + 10);
        QCOMPARE(f.lbl_nota.Load(4).TabIndex(), last + 11);
    }

    // Choosing a new element raises the array's Click with its index.
    // The check mark is the program's to set: a click on a checked item, or on an unchecked one,
    // leaves the mark as the program last set it.
    void aClickLeavesTheCheckMarkAsTheProgramSetIt()
    {
        Harness h(project());
        auto& f = h.form<FrmMenus>();
        for (bool checked : {true, false}) {
            f.mnu_ir.setChecked(checked);
            f.log.clear();
            h.chooseMenu(f, {u"&Navegar"_qs, u"Ir"_qs});
            QCOMPARE(f.log, QStringList{u"mnu_ir.Click"_qs});
            QCOMPARE(f.mnu_ir.Checked(), checked);
            QCOMPARE(f.mnu_ir.action()->isChecked(), checked);
        }
    }

    void aNewMenuElementIsChosenWithItsIndex()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        rt::Menu& m = f.mnu_item.Load(7);
        m.setCaption(u"Sete"_qs);
        m.setVisible(true);
        h.chooseMenu(f, {u"&Arquivo"_qs, u"Sete"_qs});
        h.chooseMenu(f, {u"&Arquivo"_qs, u"Item"_qs});
        QCOMPARE(f.log, (QStringList{u"mnu_item(7).Click"_qs, u"mnu_item(0).Click"_qs}));
    }

    // However an item is chosen, its Click is raised once, and for that item alone: a click or a
    // key in the open menu, its shortcut with the menus closed, a screen reader's press.
    void everyWayOfChoosingAnItemRaisesItsClickOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("logged");
        QTest::newRow("click on a loaded element") << u"click"_qs << u"mnu_item(3).Click"_qs;
        QTest::newRow("its letter in the open menu") << u"letter"_qs << u"mnu_um.Click"_qs;
        QTest::newRow("Down and Enter in the open menu") << u"enter"_qs << u"mnu_item(3).Click"_qs;
        QTest::newRow("shortcut, menus closed") << u"shortcut"_qs << u"mnu_dois.Click"_qs;
        QTest::newRow("screen reader's press on a loaded element") << u"press"_qs << u"mnu_item(3).Click"_qs;
    }
    void everyWayOfChoosingAnItemRaisesItsClickOnce()
    {
        QFETCH(QString, way);
        QFETCH(QString, logged);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        rt::Menu& three = f.mnu_item.Load(3);
        three.setCaption(u"Três"_qs);
        three.setVisible(true);
        f.cmd_botao.SetFocus();
        h.processEvents();
        f.log.clear();
        if (way == u"click"_qs) {
            h.chooseMenu(f, {u"&Arquivo"_qs, u"Três"_qs});
        } else if (way == u"letter"_qs || way == u"enter"_qs) {
            h.accessKey(way == u"letter"_qs ? QChar(u'c') : QChar(u'a'));
            QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(open);
            if (way == u"enter"_qs)
                QTest::keyClick(open, Qt::Key_Down);
            QTest::keyClick(open, way == u"letter"_qs ? Qt::Key_U : Qt::Key_Return);
            h.processEvents();
        } else if (way == u"shortcut"_qs) {
            h.key(Qt::Key_A, Qt::ControlModifier);
        } else {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.mnu_arquivo.subMenu());
            QAccessibleInterface* item = nullptr;
            for (int i = 0; i < menu->childCount(); ++i)
                if (menu->child(i)->text(QAccessible::Name) == u"Três"_qs)
                    item = menu->child(i);
            QVERIFY(item && item->actionInterface());
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            h.processEvents();
        }
        QCOMPARE(f.log, QStringList{logged});
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The focus goes on by tab order: to the element loaded after it, or round to the first
    // control when it was the last.
    void unloadingTheFocusedElementMovesTheFocusOn_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("the last in tab order") << false;
        QTest::newRow("another element after it") << true;
    }
    void unloadingTheFocusedElementMovesTheFocusOn()
    {
        QFETCH(bool, another);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        rt::TextBox& novo = focusNewElement(h, f);
        QCOMPARE(h.focusControl(), &novo);
        if (another)
            f.txt_elemento.Load(2).setVisible(true);
        f.txt_elemento.Unload(1);
        // At once, as the handler that unloaded it goes on, and after.
        rt::Control* const next = another ? static_cast<rt::Control*>(&f.txt_elemento(2)) : &f.txt_linha;
        QCOMPARE(f.ActiveControl(), next);
        h.processEvents();
        QCOMPARE(h.focusControl(), next);
        QCOMPARE(f.txt_elemento.count(), another ? 2 : 1);
        // Its index is free again.
        QCOMPARE(f.txt_elemento.Load(1).Text(), u"modelo"_qs);
    }

    // An element that unloads itself in its KeyDown handler gets no KeyPress and takes no
    // letter; the program goes on.
    void anElementUnloadedByItsOwnKeyGetsNoMore()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        focusNewElement(h, f);
        f.log.clear();
        h.type(u"q"_qs);
        QCOMPARE(f.log, QStringList{u"txt_elemento(1).KeyDown 81"_qs});
        QCOMPARE(f.txt_elemento.count(), 1);
        QCOMPARE(f.txt_elemento(0).Text(), u"modelo"_qs);
        h.type(u"y"_qs);
        QVERIFY(!h.ended());
    }

    // A shortcut works wherever the focus is, also where the focused control has an editing
    // key of its own on that combination.
    void shortcutsWorkWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("one-line box") << u"txt_linha"_qs;
        QTest::newRow("multi-line box") << u"txt_elemento"_qs;
        QTest::newRow("button") << u"cmd_botao"_qs;
    }

    void shortcutsWorkWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.txt_linha.setText(u"abc"_qs);
        f.txt_linha.setSelStart(1);
        f.controlNamed(focus, focus == u"txt_elemento"_qs ? 0 : -1).SetFocus();
        f.txt_elemento(0).setVisible(true);
        f.controlNamed(focus, focus == u"txt_elemento"_qs ? 0 : -1).SetFocus();
        h.processEvents();
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.log, QStringList{u"mnu_atalho.Click"_qs});
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].prompt, u"Atalho"_qs);
        h.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.log.last(), u"mnu_dois.Click"_qs);
        // The box's own keys (Ctrl+A selects all in a text box) did not move the caret, select
        // or change a text.
        QCOMPARE(f.txt_linha.Text(), u"abc"_qs);
        QCOMPARE(f.txt_linha.SelStart(), 1);
        QCOMPARE(f.txt_linha.SelLength(), 0);
        QCOMPARE(f.txt_elemento(0).Text(), u"modelo"_qs);
        // A disabled item's shortcut does nothing.
        h.key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!f.log.contains(u"mnu_desligado.Click"_qs));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // A pop-up of a menu without items is an invalid argument (5), and nothing opens.
    void aPopupOfAnItemWithoutItemsIsRefused()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        int number = 0;
        try {
            f.PopupMenu(f.mnu_ajuda);
        } catch (const rt::RuntimeError& e) {
            number = e.Number();
        }
        QCOMPARE(number, 5);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Until the box is answered, the window takes no shortcut and no click.
    void aModalBoxHoldsBackShortcutsAndClicks()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        QWindow* window = f.window()->windowHandle();
        whileTheNextBoxIsOpen([&] {
            // Delivered at once, as the window system would, before the box is answered.
            for (Qt::Key k : {Qt::Key_A, Qt::Key_E}) {
                qt_handleKeyEvent(window, QEvent::KeyPress, k, Qt::ControlModifier);
                qt_handleKeyEvent(window, QEvent::KeyRelease, k, Qt::ControlModifier);
            }
            clickAtOnce(window, f.cmd_botao.widget(), 90000);
            f.log << u"tried"_qs;
        });
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.log, (QStringList{u"mnu_atalho.Click"_qs, u"tried"_qs}));
        QCOMPARE(h.boxes().size(), std::size_t(1));
        // Answered, the window takes them again.
        h.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.log.last(), u"mnu_dois.Click"_qs);
        clickAtOnce(window, f.cmd_botao.widget(), 95000);
        QCOMPARE(f.log.last(), u"cmd_botao.Click"_qs);
    }

    // Alt with the letter opens a menu of the bar, or chooses an item without sub-items; a
    // control's access key comes first.
    // clang-format off
    void menuBarAccessKeys_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Arquivo") << QChar(u'a') << u"mnu_arquivo"_qs << QString() << u"cmd_botao"_qs;
        QTest::newRow("Contexto") << QChar(u'C') << u"mnu_contexto"_qs << QString() << u"cmd_botao"_qs;
        QTest::newRow("Ajuda chosen") << QChar(u'j') << QString() << u"mnu_ajuda.Click"_qs << u"cmd_botao"_qs;
        QTest::newRow("the label's N first") << QChar(u'n') << QString() << QString() << u"txt_linha"_qs;
    }
    // clang-format on

    void menuBarAccessKeys()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, opened);
        QFETCH(QString, logged);
        QFETCH(QString, focus);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        f.cmd_botao.SetFocus();
        h.processEvents();
        h.accessKey(letter);
        QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened.isEmpty()) {
            QVERIFY(!open);
        } else {
            QVERIFY(open);
            QCOMPARE(open, f.control<rt::Menu>(opened).subMenu());
            // Esc closes the menu, a second one leaves the menu bar for where the focus was.
            QTest::keyClick(open, Qt::Key_Escape);
            h.processEvents();
            h.key(Qt::Key_Escape);
        }
        QCOMPARE(f.log.join(u'|'), logged);
        QCOMPARE(h.focusControl(), &f.controlNamed(focus));
    }

    // Every item carries its role, its name without "&", its shortcut and its state.
    void menusAsAScreenReaderGetsThem()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        const std::vector<Item> items = accessibleItems(f.mnu_arquivo.subMenu());
        QCOMPARE(items.size(), std::size_t(5));
        QCOMPARE(items[0].name, u"Item"_qs);
        QCOMPARE(items[0].role, QAccessible::MenuItem);
        QCOMPARE(items[1].role, QAccessible::Separator);
        QCOMPARE(items[2].name, u"Atalho"_qs);
        QVERIFY(items[2].shortcut.contains(u'E'));
        QVERIFY(!items[2].disabled);
        QVERIFY(items[3].disabled);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.mnu_contexto.subMenu())->role(), QAccessible::PopupMenu);
        std::vector<Item> bar = accessibleItems(f.menuBar());
        QCOMPARE(bar.size(), std::size_t(4));
        QCOMPARE(bar[3].name, u"Ajuda"_qs);
        QCOMPARE(bar[3].role, QAccessible::MenuItem);
    }

    void mouseUpHandsButtonShiftAndPosition_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << u"1 0"_qs;
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << u"2 0"_qs;
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << u"4 0"_qs;
        QTest::newRow("shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"1 1"_qs;
        QTest::newRow("ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << u"2 2"_qs;
        QTest::newRow("alt") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::AltModifier) << u"4 4"_qs;
        QTest::newRow("shift ctrl") << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier) << u"1 3"_qs;
    }

    void mouseUpHandsButtonShiftAndPosition()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, expected);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        // 10 and 5 pixels into the button: 150 and 75 twips.
        pointTo(h, f, f.cmd_botao.widget(), QPoint(10, 5));
        h.pointerClick(f.cmd_botao.widget(), button, modifiers, QPoint(10, 5));
        QStringList want{u"cmd_botao.MouseDown %1 150 75"_qs.arg(expected),
                         u"cmd_botao.MouseUp %1 150 75"_qs.arg(expected)};
        if (button == Qt::LeftButton)
            want << u"cmd_botao.Click"_qs; // after MouseUp
        QCOMPARE(f.log, want);
        // The same on the bare form, at client coordinates.
        pointTo(h, f, f.window()->client(), QPoint(20, 300));
        h.pointerClick(f.window()->client(), button, modifiers, QPoint(20, 300));
        QCOMPARE(f.log, (QStringList{u"Form.MouseDown %1 300 4500"_qs.arg(expected),
                                     u"Form.MouseUp %1 300 4500"_qs.arg(expected)}));
    }

    void mouseMoveGoesToWhatLiesUnderThePointer_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("button") << u"cmd_botao"_qs << QStringList{u"cmd_botao.MouseMove 0 0 150 75"_qs};
        QTest::newRow("bare form") << u"form"_qs << QStringList{u"Form.MouseMove 0 0 300 4500"_qs};
        QTest::newRow("label") << u"lbl_rotulo"_qs << QStringList{u"lbl_rotulo.MouseMove"_qs};
        // A disabled control's pointer is the form's, where it lies on the form.
        QTest::newRow("disabled button") << u"cmd_desligado"_qs << QStringList{u"Form.MouseMove 0 0 3750 1515"_qs};
        // Inside a container, the container's; a disabled container passes it on to the form.
        QTest::newRow("disabled button in a frame")
            << u"cmd_interno"_qs << QStringList{u"fra_moldura.MouseMove 0 0 270 375"_qs};
        QTest::newRow("button in a disabled frame")
            << u"cmd_dentro"_qs << QStringList{u"Form.MouseMove 0 0 4470 3075"_qs};
        QTest::newRow("menu bar") << u"menu bar"_qs << QStringList{};
    }

    void mouseMoveGoesToWhatLiesUnderThePointer()
    {
        QFETCH(QString, over);
        QFETCH(QStringList, expected);
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        QWidget* w = over == u"form"_qs       ? f.window()->client()
                     : over == u"menu bar"_qs ? static_cast<QWidget*>(f.menuBar())
                                              : f.controlNamed(over).widget();
        const QPoint at = over == u"form"_qs ? QPoint(20, 300) : QPoint(10, 5);
        // From a point of the bare form.
        pointTo(h, f, f.window()->client(), QPoint(2, 2));
        h.moveMouse(w, at);
        QCOMPARE(f.log, expected);
    }

    // A button held down keeps the pointer on the control it was pressed on, also beyond its edge.
    void aPressedButtonHoldsThePointer()
    {
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        QWidget* button = f.cmd_botao.widget();
        pointTo(h, f, button, QPoint(10, 5));
        h.pointerPress(button, Qt::LeftButton, {}, QPoint(10, 5));
        h.moveMouse(button, QPoint(-20, 5));
        h.pointerRelease(button, Qt::LeftButton, {}, QPoint(-20, 5));
        QCOMPARE(f.log, (QStringList{u"cmd_botao.MouseDown 1 0 150 75"_qs, u"cmd_botao.MouseMove 1 0 -300 75"_qs,
                                     u"cmd_botao.MouseUp 1 0 -300 75"_qs}));
    }

    void popupMenuOpensAtThePointer_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("an item") << u"&Dois"_qs << QStringList{u"PopupMenu returned"_qs};
        QTest::newRow("dismissed") << QString() << QStringList{u"PopupMenu returned"_qs};
        // The end operation leaves the handler that opened the pop-up as well.
        QTest::newRow("an item that ends") << u"&Fim"_qs << QStringList{u"mnu_fim.Click"_qs};
    }

    void popupMenuOpensAtThePointer()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, expected);
        popupTrail.clear();
        Harness h(project());
        FrmMenus& f = h.form<FrmMenus>();
        h.answerNextPopup(choice);
        QWidget* label = f.lbl_rotulo.widget();
        pointTo(h, f, label, QPoint(7, 4));
        const QPoint pointer = label->mapToGlobal(QPoint(7, 4));
        h.pointerClick(label, Qt::RightButton, {}, QPoint(7, 4));
        QCOMPARE(h.popups().size(), std::size_t(1));
        QCOMPARE(h.popups()[0].at, pointer);
        QCOMPARE(h.popups()[0].items, (QStringList{u"Um"_qs, u"Dois"_qs, u"Fim"_qs}));
        QCOMPARE(popupTrail, expected);
        if (h.ended())
            return; // the form is gone
        // The chosen item's Click ran before PopupMenu returned.
        QCOMPARE(f.log, choice.isEmpty() ? QStringList{u"PopupMenu returned"_qs}
                                         : (QStringList{u"mnu_dois.Click"_qs, u"PopupMenu returned"_qs}));
        QVERIFY(!f.mnu_contexto.subMenu()->isVisible());
        // The same items still serve the menu bar.
        f.log.clear();
        h.chooseMenu(f, {u"&Contexto"_qs, u"&Um"_qs});
        QCOMPARE(f.log, QStringList{u"mnu_um.Click"_qs});
    }
};

RT_TEST_MAIN(TestMenus)
#include "test_menus.moc"
