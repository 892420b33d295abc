/*
 * Drives forms made from described layouts with simulated keys, clicks, focus moves and property
 * calls, then compares what happened with what is expected. The form classes look their controls
 * up by name and bind handlers that append a line to the form's log; some handlers also change the
 * key code they receive by reference. A test builds its own Harness, acts, lets pending events run
 * and reads the log, the control's properties and often the toolkit widget beneath. The order
 * matters: taken() empties the log after set-up, so that opening the form or moving the focus does
 * not count as a result.
 */
#include "app/application.h"
#include "app/send_keys.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/dir_list_box.h"
#include "controls/file_list_box.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/image.h"
#include "controls/input_router.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/masked_edit.h"
#include "controls/menu.h"
#include "controls/option_button.h"
#include "controls/picture_box.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "forms/form_description.h"
#include "forms/units.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <functional>

using rt::testing::Harness;
using rt::testing::errorOf;

// A form with one or more of every kind; its handlers write what they saw into a log.
class FrmCampos : public rt::Form
{
public:
    // The control references below are default member initialisers, so they are bound before this
    // body runs and can be passed to on(). A handler bound here only records; the expected lists
    // in the tests depend on exactly which events are bound, so a new binding adds lines to them.
    FrmCampos() : rt::Form(u"frm_campos"_qs)
    {
        on(*this, rt::event::KeyPress, &FrmCampos::Form_KeyPress);
        on(*this, rt::event::KeyDown, &FrmCampos::Form_KeyDown);
        on(*this, rt::event::KeyUp, &FrmCampos::Form_KeyUp);
        on(txt_nome, rt::event::KeyPress, &FrmCampos::txt_nome_KeyPress);
        on(txt_nome, rt::event::KeyDown, &FrmCampos::txt_nome_KeyDown);
        on(txt_nome, rt::event::KeyUp, &FrmCampos::txt_nome_KeyUp);
        on(txt_nome, rt::event::Change, &FrmCampos::txt_nome_Change);
        on(txt_notas, rt::event::Change, &FrmCampos::txt_notas_Change);
        on(lbl_nome, rt::event::Change, &FrmCampos::lbl_nome_Change);
        on(txt_nome, rt::event::GotFocus, &FrmCampos::txt_nome_GotFocus);
        on(txt_nome, rt::event::LostFocus, &FrmCampos::txt_nome_LostFocus);
        on(txt_curto, rt::event::GotFocus, &FrmCampos::txt_curto_GotFocus);
        // One handler serves the whole control array; it is told the element through Index, which
        // is why its lines read "opt_cor.Click 1" and not an element's own name.
        on(opt_cor, rt::event::Click, &FrmCampos::opt_cor_Click);
        on(opt_sim, rt::event::Click, &FrmCampos::opt_sim_Click);
        on(chk_lembrar, rt::event::Click, &FrmCampos::chk_lembrar_Click);
        on(chk_negrito, rt::event::Click, &FrmCampos::chk_negrito_Click);
        on(lst_nomes, rt::event::Click, &FrmCampos::lst_nomes_Click);
        on(lst_nomes, rt::event::DblClick, &FrmCampos::lst_nomes_DblClick);
        on(cbo_cidade, rt::event::Click, &FrmCampos::cbo_cidade_Click);
        on(cbo_cidade, rt::event::Change, &FrmCampos::cbo_cidade_Change);
        on(cbo_cidade, rt::event::DropDown, &FrmCampos::cbo_cidade_DropDown);
        on(cmd_ok, rt::event::Click, &FrmCampos::cmd_ok_Click);
        on(cmd_sair, rt::event::Click, &FrmCampos::cmd_sair_Click);
    }

    // These lookups run after the base class has been built from the form's name. A name the form
    // lacks, or a control of another kind, throws std::logic_error during construction, not at
    // first use.
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::TextBox& txt_curto = control<rt::TextBox>(u"txt_curto"_qs);
    rt::TextBox& txt_notas = control<rt::TextBox>(u"txt_notas"_qs);
    rt::Frame& fra_cor = control<rt::Frame>(u"fra_cor"_qs);
    // An array is reached by element, as in opt_cor(2). Its options form one group, apart from
    // opt_sim and opt_nao, which sit in another container.
    rt::ControlArray<rt::OptionButton>& opt_cor = controlArray<rt::OptionButton>(u"opt_cor"_qs);
    rt::OptionButton& opt_sim = control<rt::OptionButton>(u"opt_sim"_qs);
    rt::OptionButton& opt_nao = control<rt::OptionButton>(u"opt_nao"_qs);
    rt::CheckBox& chk_lembrar = control<rt::CheckBox>(u"chk_lembrar"_qs);
    rt::CheckBox& chk_negrito = control<rt::CheckBox>(u"chk_negrito"_qs);
    rt::ListBox& lst_nomes = control<rt::ListBox>(u"lst_nomes"_qs);
    rt::ComboBox& cbo_cidade = control<rt::ComboBox>(u"cbo_cidade"_qs);
    rt::TextBox& txt_oculto = control<rt::TextBox>(u"txt_oculto"_qs);
    rt::TextBox& txt_desligado = control<rt::TextBox>(u"txt_desligado"_qs);
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::CommandButton& cmd_sair = control<rt::CommandButton>(u"cmd_sair"_qs);

    // Shared by the handlers of this form, in the order the events arrive. Tests compare the lines
    // as plain text, so changing a handler's wording means changing the expected strings too.
    QStringList log;
    // What the name box's KeyPress does with a code: 0 discards, another replaces.
    QHash<short, short> nameKeys;
    // The same mapping for the form's own KeyPress. It takes effect when KeyPreview is on, since
    // that is when the form sees a key before the focused control does; a code with no entry
    // passes unchanged.
    QHash<short, short> formKeys;
    // Makes the name box's LostFocus throw after it has logged, to show that the focus move
    // survives a failing handler.
    bool failInLostFocus = false;
    // Makes the form's KeyPress swallow Enter and send a Tab in its place.
    bool enterAsTab = false;
    // Off by default, so that previewing tests need not list the form's KeyUp; keyEventsAndPreview
    // turns it on.
    bool logFormKeyUp = false;

    // Logs the code as it arrived, then replaces it, then looks for Enter in the replaced value.
    // With formKeys {120: 0}, typing "x" logs "Form.KeyPress 120" and hands 0 on, which discards
    // the key before the control's KeyPress.
    void Form_KeyPress(short& KeyAscii)
    {
        log << u"Form.KeyPress %1"_qs.arg(KeyAscii);
        KeyAscii = formKeys.value(KeyAscii, KeyAscii);
        if (enterAsTab && KeyAscii == 13) {
            // The Tab is not delivered inside this call; it waits until the handler has returned.
            // Setting the code to 0 afterwards discards the Enter itself, so the Tab alone has an
            // effect.
            rt::SendKeys(u"{TAB}"_qs);
            KeyAscii = 0;
        }
    }
    void Form_KeyDown(short& KeyCode, short Shift) { log << u"Form.KeyDown %1 %2"_qs.arg(KeyCode).arg(Shift); }
    void Form_KeyUp(short& KeyCode, short Shift)
    {
        if (logFormKeyUp)
            log << u"Form.KeyUp %1 %2"_qs.arg(KeyCode).arg(Shift);
    }
    // The log keeps the original code even when nameKeys replaces it. With {97: 65}, typing "a"
    // logs 97 while the box receives "A".
    void txt_nome_KeyPress(short& KeyAscii)
    {
        log << u"txt_nome.KeyPress %1"_qs.arg(KeyAscii);
        KeyAscii = nameKeys.value(KeyAscii, KeyAscii);
    }
    void txt_nome_KeyDown(short& KeyCode, short Shift) { log << u"txt_nome.KeyDown %1 %2"_qs.arg(KeyCode).arg(Shift); }
    void txt_nome_KeyUp(short& KeyCode, short Shift) { log << u"txt_nome.KeyUp %1 %2"_qs.arg(KeyCode).arg(Shift); }
    // Text() is read while the event is being handled, so the line shows that the box already
    // holds the new text when Change comes.
    void txt_nome_Change() { log << u"txt_nome.Change "_qs + txt_nome.Text(); }
    void txt_notas_Change() { log << u"txt_notas.Change "_qs + txt_notas.Text(); }
    void lbl_nome_Change() { log << u"lbl_nome.Change "_qs + lbl_nome.Caption(); }
    void txt_nome_GotFocus() { log << u"txt_nome.GotFocus"_qs; }
    void txt_nome_LostFocus()
    {
        // After the focus has moved: the new owner is already known.
        log << u"txt_nome.LostFocus, focus on "_qs + (ActiveControl() ? ActiveControl()->Name() : QString());
        // The line is logged first, so the event can still be seen in the log when the handler
        // then fails.
        if (failInLostFocus)
            throw rt::RuntimeError::typeMismatch();
    }
    void txt_curto_GotFocus() { log << u"txt_curto.GotFocus"_qs; }
    // Index is the element's index in the array, the same number nameOf() shows in parentheses.
    void opt_cor_Click(short Index) { log << u"opt_cor.Click %1"_qs.arg(Index); }
    void opt_sim_Click() { log << u"opt_sim.Click"_qs; }
    // Reads Value inside Click, so the expected "Click 1" also proves that the new value is in
    // place before the handler runs.
    void chk_lembrar_Click() { log << u"chk_lembrar.Click %1"_qs.arg(chk_lembrar.Value()); }
    void chk_negrito_Click() { log << u"chk_negrito.Click %1"_qs.arg(chk_negrito.Value()); }
    // Logs both index and text, so a test can tell a wrong choice from a right index whose text
    // has not followed.
    void lst_nomes_Click() { log << u"lst_nomes.Click %1 %2"_qs.arg(lst_nomes.ListIndex()).arg(lst_nomes.Text()); }
    void lst_nomes_DblClick() { log << u"lst_nomes.DblClick "_qs + lst_nomes.Text(); }
    void cbo_cidade_Click() { log << u"cbo_cidade.Click "_qs + cbo_cidade.Text(); }
    void cbo_cidade_Change() { log << u"cbo_cidade.Change "_qs + cbo_cidade.Text(); }
    void cbo_cidade_DropDown() { log << u"cbo_cidade.DropDown"_qs; }
    void cmd_ok_Click() { log << u"cmd_ok.Click"_qs; }
    void cmd_sair_Click() { log << u"cmd_sair.Click"_qs; }
};

// A form with nothing that takes the focus: it receives the keys itself.
class FrmVazio : public rt::Form
{
public:
    // Its lines carry no "Form." prefix, unlike those of FrmCampos. Key tests use this form to see
    // KeyDown, KeyPress and KeyUp with no control in between.
    FrmVazio() : rt::Form(u"frm_vazio"_qs)
    {
        on(*this, rt::event::KeyPress, &FrmVazio::Form_KeyPress);
        on(*this, rt::event::KeyDown, &FrmVazio::Form_KeyDown);
        on(*this, rt::event::KeyUp, &FrmVazio::Form_KeyUp);
    }
    QStringList log;
    void Form_KeyPress(short& KeyAscii) { log << u"KeyPress %1"_qs.arg(KeyAscii); }
    void Form_KeyDown(short& KeyCode, short Shift) { log << u"KeyDown %1 %2"_qs.arg(KeyCode).arg(Shift); }
    void Form_KeyUp(short& KeyCode, short Shift) { log << u"KeyUp %1 %2"_qs.arg(KeyCode).arg(Shift); }
};

// A form opened at its described place.
class FrmManual : public rt::Form
{
public:
    // No handlers: the test looks at the window's position, which the description gives as 1500 by
    // 1200 twips from the top left.
    FrmManual() : rt::Form(u"frm_manual"_qs) {}
};

// One control of each kind that has a place on the form, each with its own place and settings.
class FrmLugares : public rt::Form
{
public:
    // Shares the description frm_lugares with FrmCliques, which differs just in binding Click
    // handlers. This plain form serves the tests of placing, painting and list contents.
    FrmLugares() : rt::Form(u"frm_lugares"_qs) {}
};

// A control of each kind with its own properties set away from their defaults.
class FrmPropriedades : public rt::Form
{
public:
    FrmPropriedades() : rt::Form(u"frm_propriedades"_qs) {}
};

// A navy form with a sizable border, for what the window does when it is resized.
class FrmJanela : public rt::Form
{
public:
    FrmJanela() : rt::Form(u"frm_janela"_qs) {}
};

// The same form, its pictures, label and frame logging their clicks.
class FrmCliques : public rt::Form
{
public:
    // The controls are looked up where they are bound and not kept as members; the test finds them
    // again by name. A logged line is the control's name alone, so it can be compared directly
    // with the row's name.
    FrmCliques() : rt::Form(u"frm_lugares"_qs)
    {
        on(control<rt::Label>(u"obj_label"_qs), rt::event::Click, &FrmCliques::obj_label_Click);
        on(control<rt::Frame>(u"obj_frame"_qs), rt::event::Click, &FrmCliques::obj_frame_Click);
        on(control<rt::Image>(u"obj_image"_qs), rt::event::Click, &FrmCliques::obj_image_Click);
        on(control<rt::PictureBox>(u"obj_picturebox"_qs), rt::event::Click,
           &FrmCliques::obj_picturebox_Click);
        on(control<rt::TextBox>(u"obj_textbox"_qs), rt::event::Click, &FrmCliques::obj_textbox_Click);
        on(control<rt::MaskedEdit>(u"obj_maskededit"_qs), rt::event::Click, &FrmCliques::obj_maskededit_Click);
    }
    QStringList log;
    void obj_label_Click() { log << u"obj_label"_qs; }
    void obj_frame_Click() { log << u"obj_frame"_qs; }
    void obj_image_Click() { log << u"obj_image"_qs; }
    void obj_picturebox_Click() { log << u"obj_picturebox"_qs; }
    void obj_textbox_Click() { log << u"obj_textbox"_qs; }
    void obj_maskededit_Click() { log << u"obj_maskededit"_qs; }
};

namespace {
// Returns a new project description on each call, so tests do not share one. FrmCampos is its
// single form.
rt::Project fixture() { return {u"Campos"_qs, 1, 0, 0, {rt::formType<FrmCampos>()}}; }
const QDateTime noon(QDate(2010, 3, 1), QTime(12, 0, 0));

// Copies the log before clearing it, so the returned list stays whole while the form starts again
// from nothing. Call it once before the action to drop set-up lines and once after it to read the
// result; a second call returns just what came since.
QStringList taken(FrmCampos& f)
{
    QStringList out = f.log;
    f.log.clear();
    return out;
}

// Events are processed before returning, so the GotFocus and LostFocus lines are already logged
// when a test calls taken(). SetFocus raises error 5 on a hidden or disabled control, so the
// target must be visible and enabled.
void focus(Harness& h, rt::Control& c)
{
    c.SetFocus();
    h.processEvents();
}

// A null control gives an empty string, so a missing focus shows up as a failed comparison and not
// as a crash. An array element is written with its index, for example "opt_cor(2)".
QString nameOf(rt::Control* c)
{
    if (!c)
        return QString();
    return c->isArrayElement() ? u"%1(%2)"_qs.arg(c->Name()).arg(c->Index()) : c->Name();
}
} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. The QFETCH names must match the column names and types added there.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    // The code rule: the first UTF-16 unit as a signed 16-bit number.
    void characterCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << 97;
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
        QTest::newRow("c cedilla") << 0xC7 << 0 << "ç" << 231;
        // 0xAC00 is 44032, beyond the largest signed 16-bit number, so it becomes 44032 - 65536 =
        // -21504.
        QTest::newRow("above 0x7FFF is negative") << int(Qt::Key_unknown) << 0 << QString(QChar(0xAC00)) << -21504;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("esc") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
        // The event's text is a plain "v", so 22 must be worked out from the key and Ctrl: V is
        // the 22nd letter.
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << 22;
        // This key carries a character in its text and must still give 0; the text alone cannot
        // decide whether something is typed. The same holds for Alt with a letter below.
        QTest::newRow("delete types nothing") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
        QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << 0 << "" << 0;
        QTest::newRow("alt+letter types nothing") << int(Qt::Key_N) << int(Qt::AltModifier) << "n" << 0;
    }
    void characterCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        // The event is built by hand and never sent, so this checks the conversion alone, without
        // a window or focus.
        const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(int(rt::characterCodeOf(e)), code);
    }

    // In these rows "from" 0 means that no mapping is set; "to" 0 means discard, and another
    // number replaces the character.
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
        // The way back from a code to a character: -21504 must become the unit 0xAC00 again, so
        // the sign must not be lost or treated as an error.
        QTest::newRow("a made a negative code") << int('a') << -21504 << "a" << QString(QChar(0xAC00));
    }
    void keyPressDiscardsOrReplaces()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // The handler maps codes it finds and passes the rest through, so leaving the map empty is
        // the unchanged case.
        if (from)
            f.nameKeys.insert(short(from), short(to));
        // No focus call is needed: the form opens with the focus on txt_nome.
        h.type(typed);
        QCOMPARE(f.txt_nome.Text(), shown);
    }

    // Text an input method commits (a dead key, then the letter) is typed: KeyPress sees each
    // character, may discard or replace it, and the length limit holds.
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
        // A blank is a replacement like another; code 32 must not be mistaken for a discarded key.
        QTest::newRow("replaced by a blank") << "txt_nome" << 227 << 32 << u"ão"_qs << u" o"_qs << u"227 111"_qs;
        // The emoji is two UTF-16 units but raises one KeyPress, with the code of its first unit:
        // 0xD83D is 55357, and 55357 - 65536 = -10179. Both units must still reach the box
        // together.
        QTest::newRow("beyond the basic plane") << "txt_nome" << 0 << 0 << u"a😀b"_qs << u"a😀b"_qs << u"97 -10179 98"_qs;
        // txt_curto has no KeyPress handler, so this row leaves the codes empty and the check on
        // them is skipped. Four characters are committed and the limit of three cuts the last.
        QTest::newRow("length limit") << "txt_curto" << 0 << 0 << u"ãéîõ"_qs << u"ãéî"_qs << QString();
    }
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
        // Affects txt_nome's handler alone, which is why the mapped rows use that box.
        if (from)
            f.nameKeys.insert(short(from), short(to));
        // Focusing logs its own lines; without clearing, they would stay mixed with those of the
        // composed text.
        f.log.clear();
        h.compose(composed);
        QCOMPARE(t.Text(), shown);
        if (!keyPresses.isEmpty()) {
            QStringList codes;
            // "txt_nome.KeyPress " is 18 characters long, so mid(18) leaves the code. The codes
            // are joined with blanks, giving for example "227 111" for "ão".
            for (const QString& line : f.log)
                if (line.startsWith(u"txt_nome.KeyPress "_qs))
                    codes << line.mid(18);
            QCOMPARE(codes.join(u' '), keyPresses);
        }
    }

    // The edit menu a right click opens on a text box speaks the programs' language.
    void theEditMenuOfATextBoxIsInPortuguese()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // A press is enough to bring the menu up; it must be open by the time this returns, since
        // the next line asks for the active popup.
        h.press(f.txt_nome, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList items;
        // The item texts carry an access mark and may carry a shortcut after a tab. Removing "&"
        // and keeping the part before the tab leaves the bare words to compare.
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                items << a->text().remove(u'&').section(u'\t', 0, 0);
        // Closed before the comparison: QCOMPARE leaves the function when it fails, and an open
        // popup would then remain in front of the following tests.
        menu->close();
        h.processEvents();
        QCOMPARE(items.join(u", "_qs), u"Desfazer, Refazer, Recortar, Copiar, Colar, Excluir, Selecionar tudo"_qs);
    }

    // Backspace passes through KeyPress as code 8, so a handler may discard it like a letter. The
    // second half, with the map emptied, shows that the same key does delete when nothing stops
    // it.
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
        // Read "65 2" as key code 65 (A) with state 2, which is Ctrl. Ctrl+A gives KeyPress 1 and
        // no Change; the plain "a" gives 97, and its Change falls between KeyPress and KeyUp.
        QTest::newRow("no preview") << false
                                    << QStringList{"txt_nome.KeyDown 65 2", "txt_nome.KeyPress 1",
                                                   "txt_nome.KeyDown 65 0", "txt_nome.KeyPress 97", "txt_nome.Change a",
                                                   "txt_nome.KeyUp 65 0"};
        QTest::newRow("preview") << true
                                 << QStringList{"Form.KeyDown 65 2", "txt_nome.KeyDown 65 2", "Form.KeyPress 1",
                                                "txt_nome.KeyPress 1", "Form.KeyDown 65 0", "txt_nome.KeyDown 65 0",
                                                "Form.KeyPress 97", "txt_nome.KeyPress 97", "txt_nome.Change a",
                                                "Form.KeyUp 65 0", "txt_nome.KeyUp 65 0"};
    }
    // The same keys are sent in both rows; with preview on, the form's line must come directly
    // before the control's for each of KeyDown, KeyPress and KeyUp.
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
        // Takes out the lines about the Ctrl key itself and the release of Ctrl+A, which are not
        // the subject here. This must happen before the plain "a" is typed; its own release reads
        // "65 0" and would not match anyway.
        f.log.removeAll(u"txt_nome.KeyUp 65 2"_qs);
        f.log.removeAll(u"txt_nome.KeyDown 17 2"_qs);
        f.log.removeAll(u"Form.KeyDown 17 2"_qs);
        f.log.removeAll(u"txt_nome.KeyUp 17 0"_qs);
        f.log.removeAll(u"Form.KeyUp 65 2"_qs);
        f.log.removeAll(u"Form.KeyUp 17 0"_qs);
        h.type(u"a"_qs);
        // Joined into one string so that a failure prints both whole sequences instead of the
        // first line that differs.
        QCOMPARE(taken(f).join(u" | "), expected.join(u" | "));
    }

    // A key pressed in a message box is released on the form after the box has gone.
    void aKeyUpWithoutItsKeyDownIsNotRaised()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        // Sends a release with no press before it, as the form would get it after a message box
        // closed on the key's way down.
        QTest::keyRelease(h.focusWidget(), Qt::Key_Return);
        h.processEvents();
        QVERIFY2(!taken(f).join(u" ").contains(u"KeyUp"_qs), qPrintable(f.log.join(u" | ")));
        // The counterpart: a press and release both on the form must give KeyUp 66, so the test
        // cannot pass merely because KeyUp is never raised.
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
        // The form maps 120 to 0, so the text box neither types the "x" nor raises its own
        // KeyPress for it; "axb" leaves "ab".
        f.formKeys.insert('x', 0);
        h.type(u"axb"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("ab"));
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 120"_qs));
    }

    // Keystroke sending: the Tab is delivered after the handler returns, as the user's would be.
    void enterSentOnAsTab()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // cmd_ok is the default button and would be clicked by Enter. Disabled, it leaves the key
        // to KeyPress, where the form can turn it into a Tab.
        f.cmd_ok.setEnabled(false);
        f.setKeyPreview(true);
        f.enterAsTab = true;
        h.type(u"a"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(h.focusControl(), &f.txt_curto);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("a"));
        // The form set the code to 0 before the text box's turn, so 13 must not appear in the
        // box's lines.
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 13"_qs));
    }

    void sentKeysTypeAsTheUsersDo_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("characters") << "Zé 1" << "Zé 1";
        // The string stands for five keys: a, b, backspace, a plus sign and an opening brace. The
        // backspace removes the "b", leaving "a+{". Outside braces a plus sign would mean Shift.
        QTest::newRow("braces name keys and signs") << "ab{BS}{+}{{}" << "a+{";
        // The caret goes left past the "x" before "y" is typed, so the text becomes "yx". With a
        // count of 0 it stays at the end and gives "xy".
        QTest::newRow("a count") << "x{LEFT 1}y" << "yx";
        QTest::newRow("a count of 0 sends nothing") << "x{LEFT 0}y" << "xy";
        // One x, 4094 moves and one y make 4096 keys, the most a string may stand for. A count of
        // 4095 makes 4097 and is among the refused strings below. Moving left at the start of the
        // text has no further effect.
        QTest::newRow("as many keys as a string may stand for") << "x{LEFT 4094}y" << "yx";
    }
    void sentKeysTypeAsTheUsersDo()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        rt::SendKeys(keys);
        // Still empty here: SendKeys returns before the keys are delivered, and processEvents()
        // then lets them through.
        QCOMPARE(f.txt_nome.Text(), QString());
        h.processEvents();
        QCOMPARE(f.txt_nome.Text(), text);
        // Takes the code from the first character of the string, so a new row must begin with an
        // ordinary character and not with a brace or a sign.
        QVERIFY(f.log.contains(u"txt_nome.KeyPress %1"_qs.arg(int(keys.at(0).unicode()))));
    }

    void unreadableKeyStringsAreInvalidArguments()
    {
        // No Harness exists here, so the error must come from reading the string, before a form is
        // needed to receive keys. The last count, 99999999999, does not fit a 32-bit int and must
        // still end in error 5, not in a wrapped, smaller number.
        for (const QString& keys : {u"{TAB"_qs, u"{NADA}"_qs, u"a)"_qs, u"(a"_qs, u"a}"_qs, u"{TAB x}"_qs, u"{LEFT -1}"_qs,
                                    u"{F0}"_qs, u"{F13}"_qs, u"{FX}"_qs,
                                    // more keys than a string may stand for
                                    u"x{LEFT 4095}y"_qs, u"{TAB 30000000}"_qs, u"{TAB 99999999999}"_qs})
            QCOMPARE(errorOf([&] { rt::SendKeys(keys); }), 5);
    }

    void pasteIsNotFiltered()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Typed letters would lose their a's and give "bnn". The whole word staying shows that
        // pasted text does not pass through KeyPress.
        f.nameKeys.insert('a', 0);
        h.paste(u"banana"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("banana"));
        // The handler saw Ctrl+V itself (22), never the pasted letters.
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 97"_qs));
    }

    // Change from code and from typing, in a single-line box as in a multi-line one; the same
    // text again is no change.
    void codeSetsTextWithChangeButNoKeyPress_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("single-line") << u"txt_nome"_qs;
        QTest::newRow("multi-line") << u"txt_notas"_qs;
    }
    void codeSetsTextWithChangeButNoKeyPress()
    {
        QFETCH(QString, box);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& t = f.control<rt::TextBox>(box);
        taken(f);
        // Three calls, two events: the second call sets the text already there. Clearing the text
        // is a change and logs the name with nothing after it.
        t.setText(u"Zé"_qs);
        t.setText(u"Zé"_qs);
        t.setText(QString());
        QCOMPARE(taken(f), (QStringList{box + u".Change Zé"_qs, box + u".Change "_qs}));
        focus(h, t);
        taken(f);
        h.type(u"ab"_qs);
        h.key(Qt::Key_Backspace);
        // The name box also logs key events, so the list is narrowed to Change lines. Two letters
        // and a backspace give three of them: "a", "ab" and "a" again.
        QCOMPARE(taken(f).filter(u".Change"_qs), (QStringList{box + u".Change a"_qs, box + u".Change ab"_qs, box + u".Change a"_qs}));
    }

    void maxLengthRefusesTypingBeyondIt_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("limit"); // set from code first; -1: as described
        QTest::newRow("one line, 3") << "txt_curto" << "abcdef" << "abc" << -1;
        QTest::newRow("one line, exactly 3") << "txt_curto" << "abc" << "abc" << -1;
        QTest::newRow("several lines, 5") << "txt_notas" << "abcdefg" << "abcde" << -1;
        QTest::newRow("one line, 0 lifts the limit") << "txt_curto" << "abcdef" << "abcdef" << 0;
        QTest::newRow("several lines, 0 lifts the limit") << "txt_notas" << "abcdefg" << "abcdefg" << 0;
    }
    void maxLengthRefusesTypingBeyondIt()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, limit);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& t = f.control<rt::TextBox>(box);
        // Rows with -1 keep the described limit; 0 is a real value meaning no limit and must be
        // passed on.
        if (limit >= 0)
            t.setMaxLength(limit);
        focus(h, t);
        h.type(typed);
        // The extra letters are dropped one at a time while typing, so the box keeps the
        // beginning: "abcdef" in a box of three leaves "abc".
        QCOMPARE(t.Text(), kept);
        // Backspace still works at the limit, and then there is room again.
        h.key(Qt::Key_Backspace);
        h.type(u"z"_qs);
        // The expected text drops the last kept character and adds "z": "abc" becomes "ab", then
        // "abz". Without a limit, "abcdef" becomes "abcdez".
        QCOMPARE(t.Text(), kept.left(kept.size() - 1) + u"z"_qs);
    }

    void selectionProperties()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setText(u"Recife"_qs);
        // Positions count from 0, so start 2 and length 3 in "Recife" select "cif". Replacing them
        // with "-" leaves "Re-e" with the caret after the new text, at 3, and nothing selected.
        f.txt_nome.setSelStart(2);
        f.txt_nome.setSelLength(3);
        QCOMPARE(f.txt_nome.SelText(), QStringLiteral("cif"));
        f.txt_nome.setSelText(u"-"_qs);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("Re-e"));
        QCOMPARE(f.txt_nome.SelStart(), 3);
        QCOMPARE(f.txt_nome.SelLength(), 0);
        // Beyond the end is the end.
        f.txt_nome.setSelStart(99);
        QCOMPARE(f.txt_nome.SelStart(), 4);
        // The whole text selected from its start, as a GotFocus handler does it.
        f.txt_nome.setSelStart(0);
        f.txt_nome.setSelLength(f.txt_nome.Text().size());
        QCOMPARE(f.txt_nome.SelText(), QStringLiteral("Re-e"));
    }

    void aMaskedBoxShowsItsCharacterButKeepsTheText()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setPasswordChar(u"*"_qs);
        h.type(u"abc"_qs);
        // displayText() is what the user sees, while Text() still gives the real characters.
        // Setting an empty password character shows them again without touching the text.
        QCOMPARE(f.txt_nome.lineEdit()->displayText(), QStringLiteral("***"));
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("abc"));
        f.txt_nome.setPasswordChar(QString());
        QCOMPARE(f.txt_nome.lineEdit()->displayText(), QStringLiteral("abc"));
    }

    void tabVisitsWhatCanTakeTheFocus()
    {
        Harness h(fixture(), noon);
        // Labels, frames, the hidden and the disabled box are skipped; each option group is one stop.
        const QStringList expected{"txt_curto", "opt_cor(0)", "opt_sim", "chk_lembrar", "chk_negrito", "lst_nomes",
                                   "cbo_cidade", "cmd_ok", "cmd_sair", "txt_notas", "txt_nome"};
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("txt_nome"));
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            h.key(Qt::Key_Tab);
            seen << nameOf(h.focusControl());
        }
        QCOMPARE(seen, expected);
        h.key(Qt::Key_Backtab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("txt_notas"));
    }

    // A control with TabStop false is passed over by Tab and Shift+Tab, and still takes the focus
    // by a click.
    void tabPassesOverAControlWithoutATabStop()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Confirms that the box is a stop by default; otherwise skipping it below would say
        // nothing about setTabStop(false).
        QVERIFY(f.chk_negrito.TabStop());
        f.chk_negrito.setTabStop(false);
        focus(h, f.chk_lembrar);
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("lst_nomes"));
        h.key(Qt::Key_Backtab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("chk_lembrar"));
        h.click(f.chk_negrito);
        QCOMPARE(h.focusControl(), &f.chk_negrito);
    }

    void theGroupStopIsItsChosenButton()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Chosen from code before tabbing, so the group's stop moves from its first option to
        // opt_cor(2). The next Tab leaves the group at once, without visiting its other options.
        f.opt_cor(2).setValue(true);
        focus(h, f.txt_curto);
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("opt_cor(2)"));
        h.key(Qt::Key_Tab);
        QCOMPARE(nameOf(h.focusControl()), QStringLiteral("opt_sim"));
        // Focus alone chooses nothing.
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    void focusEventsComeAfterTheMove()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Opening the form gives txt_nome the focus, and that is the single line logged by then.
        QCOMPARE(taken(f), QStringList{u"txt_nome.GotFocus"_qs});
        h.key(Qt::Key_Tab);
        QCOMPARE(taken(f), (QStringList{u"txt_nome.LostFocus, focus on txt_curto"_qs, u"txt_curto.GotFocus"_qs}));
        QCOMPARE(f.ActiveControl(), &f.txt_curto);
        h.click(f.txt_nome);
        // txt_curto loses the focus here too, but the form binds no LostFocus handler to it, so
        // one line is expected.
        QCOMPARE(taken(f), QStringList{u"txt_nome.GotFocus"_qs});
    }

    void anErrorInLostFocusAbandonsOnlyThatHandler()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.type(u"Ana"_qs);
        f.failInLostFocus = true;
        // The answer must be arranged before the Tab: the failing handler brings up a message box,
        // and nothing later in this function could answer it while it waits.
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        // 13 is the number of the type mismatch raised in the handler. The program goes on, the
        // focus has moved to txt_curto and the typed text is intact.
        QVERIFY(h.boxes()[0].prompt.contains(u"13"_qs));
        QVERIFY(!h.ended());
        QCOMPARE(h.focusControl(), &f.txt_curto);
        QCOMPARE(f.txt_nome.Text(), QStringLiteral("Ana"));
    }

    // A text box refuses a negative selection start or length: invalid argument, nothing moves;
    // 0 is taken, in a single-line box as in a multi-line one.
    void aNegativeSelectionIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        // The rows are made for both kinds of box, which sit on different toolkit widgets and so
        // could differ in how they treat a negative number.
        for (const QString& box : {u"txt_nome"_qs, u"txt_notas"_qs}) {
            QTest::addRow("%s SelStart -1", qPrintable(box)) << box << u"SelStart"_qs << -1 << 5;
            QTest::addRow("%s SelStart 0", qPrintable(box)) << box << u"SelStart"_qs << 0 << 0;
            QTest::addRow("%s SelLength -1", qPrintable(box)) << box << u"SelLength"_qs << -1 << 5;
            QTest::addRow("%s SelLength 0", qPrintable(box)) << box << u"SelLength"_qs << 0 << 0;
        }
    }
    void aNegativeSelectionIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& t = h.form<FrmCampos>().control<rt::TextBox>(box);
        // Selects the "n" of "Ana" first. Start 1 and length 1 differ from the 0 under test, so a
        // refused call that moved something would be seen.
        t.setText(u"Ana"_qs);
        t.setSelStart(1);
        t.setSelLength(1);
        QCOMPARE(errorOf([&] { property == u"SelStart" ? t.setSelStart(value) : t.setSelLength(value); }), error);
        // A refused value leaves 1 and 1. An accepted SelStart 0 moves the start to 0 and ends the
        // selection; an accepted SelLength 0 ends it and leaves the start at 1.
        QCOMPARE(t.SelStart(), error == 0 && property == u"SelStart" ? value : 1);
        QCOMPARE(t.SelLength(), error == 0 ? 0 : 1);
    }

    // A program that names a control its form does not have, or takes it for another kind,
    // learns so when the form is made, with both names.
    void aControlNamedWronglyFailsWithItsName()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Returns the exception's message, or an empty string when nothing was thrown, so a lookup
        // that wrongly succeeds fails the comparison. Exceptions of other types are not caught
        // here.
        const auto failure = [](const std::function<void()>& look) {
            try {
                look();
            } catch (const std::logic_error& e) {
                return QString::fromStdString(e.what());
            }
            return QString();
        };
        QCOMPARE(failure([&] { f.controlNamed(u"txt_nenhum"_qs); }), u"form frm_campos has no control txt_nenhum"_qs);
        // The array exists but has no element 7; the message names the array and leaves the index
        // out.
        QCOMPARE(failure([&] { f.controlNamed(u"opt_cor"_qs, 7); }), u"form frm_campos has no control opt_cor"_qs);
        QCOMPARE(failure([&] { f.control<rt::Label>(u"txt_nome"_qs); }), u"frm_campos.txt_nome is a TextBox"_qs);
    }

    void setFocusOnWhatCannotTakeItFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hidden") << "txt_oculto";
        QTest::newRow("disabled") << "txt_desligado";
    }
    void setFocusOnWhatCannotTakeItFails()
    {
        QFETCH(QString, name);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        try {
            // Reaching the next line means no error came, and QFAIL ends the row there. A hidden
            // and a disabled box must both give error 5.
            f.control<rt::TextBox>(name).SetFocus();
            QFAIL("SetFocus succeeded");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.Number(), 5);
        }
    }

    // An entry added at a place goes there, the place after the last one included.
    void anEntryAddedAtAPlaceGoesThere()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().cbo_cidade;
        // From Recife, Natal, Belém: 3 equals the count and appends Caruaru, 0 puts Olinda first,
        // and 2 then puts Sobral between Recife and Natal. NewIndex follows the last addition, so
        // it is 2.
        c.AddItem(u"Caruaru"_qs, 3);
        c.AddItem(u"Olinda"_qs, 0);
        c.AddItem(u"Sobral"_qs, 2);
        const QStringList want{u"Olinda"_qs, u"Recife"_qs, u"Sobral"_qs, u"Natal"_qs, u"Belém"_qs, u"Caruaru"_qs};
        QCOMPARE(c.ListCount(), int(want.size()));
        for (int i = 0; i < want.size(); ++i)
            QCOMPARE(c.List(i), want[i]);
        QCOMPARE(c.NewIndex(), 2);
    }

    // Values a control cannot take raise their error and leave it as it was.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("ListIndex below -1") << u"ListIndex -2"_qs << 380;
        // The list has three entries: 3 is one beyond the last index for a choice. For an addition
        // 3 would still be the place after the last, so 4 is the first refused.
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
        // Entry 1 is chosen so that "as it was" can be told apart from no choice (-1) and from a
        // fallback to the first entry (0).
        f.lst_nomes.setListIndex(1);
        // The row's text is an operation and a number parted by a blank; section() takes the
        // number, sign included.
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
        // Checked in every row whichever property was set, so a refusal may not disturb the list
        // or the text box's limit either.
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
            // Adds one row for the current list with the list's name in front, so a failure tells
            // which of the two controls broke the rule they share.
            auto row = [&](const char* name, const char* operation, int value, int error) {
                QTest::addRow("%s: %s", qPrintable(list), name) << list << QString::fromUtf8(operation) << value << error;
            };
            row("ListIndex -1 chooses nothing", "ListIndex", -1, 0);
            row("ListIndex of the last entry", "ListIndex", 2, 0);
            row("ListIndex below -1", "ListIndex", -2, 380);
            row("ListIndex beyond the entries", "ListIndex", 3, 380);
            row("AddItem at the end", "AddItem", 3, 0);
            // -1 is a value of its own for AddItem and ListIndex, appending and choosing nothing;
            // -2 is the first refused. RemoveItem has no such meaning for -1 and refuses it.
            row("AddItem -1 appends", "AddItem", -1, 0);
            row("AddItem below -1", "AddItem", -2, 5);
            row("AddItem beyond the end", "AddItem", 4, 5);
            row("RemoveItem of the first", "RemoveItem", 0, 0);
            row("RemoveItem of the last", "RemoveItem", 2, 0);
            row("RemoveItem below 0", "RemoveItem", -1, 5);
            row("RemoveItem beyond the entries", "RemoveItem", 3, 5);
            row("List -1", "List", -1, 0);
            // Reading far beyond the entries is allowed up to 32767, the largest signed 16-bit
            // number; 32768 is refused with error 381.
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
        // Puts the list box and the combo box behind one set of functions, so the body below is
        // written once and the two controls need no common type.
        struct Entries
        {
            std::function<void(int)> setListIndex;
            std::function<int()> listIndex, listCount;
            std::function<void(const QString&, int)> addItem;
            std::function<void(int)> removeItem;
            std::function<QString(int)> at;
            std::function<QString()> text;
        };
        // Each function keeps a reference to the control, not a copy, so the Entries must not
        // outlive the form. Here the Harness lives to the end of the test, after its last use.
        auto of = [](auto& c) {
            return Entries{[&c](int i) { c.setListIndex(i); }, [&c] { return c.ListIndex(); },
                           [&c] { return c.ListCount(); },    [&c](const QString& t, int i) { c.AddItem(t, i); },
                           [&c](int i) { c.RemoveItem(i); },  [&c](int i) { return c.List(i); },
                           [&c] { return c.Text(); }};
        };
        const Entries c = list == u"lst_nomes" ? of(f.lst_nomes) : of(f.cbo_cidade);
        c.setListIndex(1);
        const QString chosen = c.text();
        // Choosing entry 1 raises events of its own; they are cleared so that the log afterwards
        // shows just what the tested operation raised.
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
        // For accepted values the absence of an error is the whole check; their effects are
        // covered by the tests of each control. The checks below concern refusals.
        if (error == 0)
            return;
        QCOMPARE(c.listCount(), 3);
        QCOMPARE(c.listIndex(), 1);
        QCOMPARE(c.text(), chosen);
        QCOMPARE(f.log, QStringList());
    }

    // Where a window opens: at its described place (StartUpPosition 0), centred on the screen (2).
    void aWindowOpensWhereItsStartUpPositionSays()
    {
        {
            // This Harness lives in its own block, so it is gone before the second one is made for
            // the other project.
            Harness h(rt::Project{u"Manual"_qs, 1, 0, 0, {rt::formType<FrmManual>()}}, noon);
            QWidget* w = h.form<FrmManual>().window();
            QVERIFY(w->isVisible());
            QCOMPARE(w->pos(), QPoint(rt::twipsToPixels(1500), rt::twipsToPixels(1200)));
        }
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        QWidget* w = h.form<FrmVazio>().window();
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The two centres may differ by 2 pixels in all, since halving an odd width or height
        // rounds.
        QVERIFY2((w->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(u"%1,%2"_qs.arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));
    }

    // A label's Change comes with each new caption from code, not with the same caption again.
    void aLabelChangesWithItsCaption()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.log.clear();
        // Three calls give two events: the repeated caption is no change, while going on to
        // another one is.
        f.lbl_nome.setCaption(u"Apelido"_qs);
        f.lbl_nome.setCaption(u"Apelido"_qs);
        f.lbl_nome.setCaption(u"Nome"_qs);
        QCOMPARE(f.log, (QStringList{u"lbl_nome.Change Apelido"_qs, u"lbl_nome.Change Nome"_qs}));
    }

    // A form's Width and Height from code size its window, which stays where it opened.
    void aFormIsSizedFromCode()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        const QSize before = f.window()->size();
        const QPoint where = f.window()->pos();
        f.setWidth(4500);
        f.setHeight(2250);
        h.processEvents();
        // Compares growth instead of absolute size, so a constant part such as a border cancels
        // out. The form is described as 3000 by 1500 twips; it grows by 1500 and 750.
        QCOMPARE(f.window()->size() - before, QSize(rt::twipsToPixels(4500 - 3000), rt::twipsToPixels(2250 - 1500)));
        QCOMPARE(f.window()->pos(), where);
    }

    // Click of an option: by mouse, arrow keys within the group, access key, and code.
    void optionClicks_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("chosen");
        QTest::newRow("mouse") << "mouse 1" << QStringList{"opt_cor.Click 1"} << 1;
        // A click on the chosen option raises Click again although nothing changes, whereas
        // setting it again from code does not, as a later row shows.
        QTest::newRow("mouse on the chosen one again") << "mouse 1,mouse 1" << QStringList{"opt_cor.Click 1", "opt_cor.Click 1"} << 1;
        QTest::newRow("down arrow") << "mouse 0,down" << QStringList{"opt_cor.Click 0", "opt_cor.Click 1"} << 1;
        // From the first of three options, up goes round to the last one; the arrow both moves and
        // chooses, so a Click follows.
        QTest::newRow("up arrow wraps") << "mouse 0,up" << QStringList{"opt_cor.Click 0", "opt_cor.Click 2"} << 2;
        QTest::newRow("down arrow passes over a disabled option")
            << "off 1,mouse 0,down" << QStringList{"opt_cor.Click 0", "opt_cor.Click 2"} << 2;
        QTest::newRow("access key") << "alt V" << QStringList{"opt_cor.Click 1"} << 1;
        QTest::newRow("code sets true") << "code 2" << QStringList{"opt_cor.Click 2"} << 2;
        QTest::newRow("code sets the chosen one again") << "code 2,code 2" << QStringList{"opt_cor.Click 2"} << 2;
        // The user chose 1 and then 0, so setting 1 from code is a change and must raise Click.
        // The answer has to come from the present state, not from an earlier choice of the same
        // option.
        QTest::newRow("code chooses again one the user chose before")
            << "mouse 1,mouse 0,code 1" << QStringList{"opt_cor.Click 1", "opt_cor.Click 0", "opt_cor.Click 1"} << 1;
    }
    void optionClicks()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        QFETCH(int, chosen);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        for (const QString& step : how.split(u',')) {
            // Takes what follows the blank: "1" from "mouse 1", "V" from "alt V", and nothing from
            // "down" or "up", which need no argument.
            const QString arg = step.section(u' ', 1);
            if (step.startsWith(u"off"))
                f.opt_cor(arg.toShort()).setEnabled(false);
            else if (step.startsWith(u"mouse"))
                h.click(f.opt_cor(arg.toShort()));
            else if (step == u"down")
                h.key(Qt::Key_Down);
            else if (step == u"up")
                h.key(Qt::Key_Up);
            else if (step.startsWith(u"alt"))
                h.accessKey(arg.at(0));
            else
                f.opt_cor(arg.toShort()).setValue(true);
        }
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"opt_"))
                clicks << line;
        QCOMPARE(clicks, expected);
        // Looks at the three options together, so a second one left chosen fails as surely as a
        // wrong one.
        for (short i = 0; i <= 2; ++i)
            QCOMPARE(f.opt_cor(i).Value(), i == chosen);
        // The other container's group is untouched.
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    void optionsExcludeOnlyWithinTheirContainer()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // One option in each container is chosen; both must stay chosen, since a choice clears
        // others in its own container alone. Clicking opt_nao then clears opt_sim and leaves
        // opt_cor(0).
        h.click(f.opt_cor(0));
        h.click(f.opt_sim);
        QVERIFY(f.opt_cor(0).Value() && f.opt_sim.Value());
        h.click(f.opt_nao);
        QVERIFY(f.opt_cor(0).Value());
        QVERIFY(!f.opt_sim.Value());
        QVERIFY(f.opt_nao.Value());
        // Code may clear the chosen one, leaving none.
        f.opt_nao.setValue(false);
        QVERIFY(!f.opt_sim.Value() && !f.opt_nao.Value());
    }

    void checkBoxClicks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        // Two clicks toggle 0 to 1 and back to 0. The third value, 2, comes from code in these
        // rows; a click on it goes to 0, not on to 1.
        QTest::newRow("mouse") << "chk_lembrar" << "mouse,mouse" << QStringList{"chk_lembrar.Click 1", "chk_lembrar.Click 0"};
        QTest::newRow("space bar") << "chk_lembrar" << "space" << QStringList{"chk_lembrar.Click 1"};
        QTest::newRow("access key") << "chk_lembrar" << "alt" << QStringList{"chk_lembrar.Click 1"};
        QTest::newRow("greyed by code, then a click clears") << "chk_lembrar" << "code2,mouse" << QStringList{"chk_lembrar.Click 2", "chk_lembrar.Click 0"};
        QTest::newRow("graphical, mouse") << "chk_negrito" << "mouse,mouse" << QStringList{"chk_negrito.Click 1", "chk_negrito.Click 0"};
        QTest::newRow("graphical, space") << "chk_negrito" << "space" << QStringList{"chk_negrito.Click 1"};
    }
    void checkBoxClicks()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& c = f.control<rt::CheckBox>(box);
        taken(f);
        for (const QString& step : how.split(u',')) {
            if (step == u"mouse")
                h.click(c);
            else if (step == u"space") {
                focus(h, c);
                h.key(Qt::Key_Space);
            } else if (step == u"alt")
                h.accessKey(u'l');
            else
                c.setValue(2);
        }
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"chk_"))
                clicks << line;
        QCOMPARE(clicks, expected);
        // Compares the toolkit's state with the runtime's: the button is checked for 1 and for 2.
        QCOMPARE(c.button()->isChecked(), c.Value() != 0);
    }

    // Value takes 0, 1 and 2 only: another is the invalid-value error, and the box stays as it was.
    void aCheckBoxRefusesOtherValues()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().chk_negrito;
        // Starts from 2, the upper edge, so that a refused 3 cut down to 2 would still be caught
        // by the missing error 380.
        c.setValue(2);
        for (int refused : {3, -1}) {
            QCOMPARE(errorOf([&] { c.setValue(refused); }), 380);
            QCOMPARE(c.Value(), 2);
        }
    }

    // A label's own properties at the edges of what they take; a refused value keeps the label
    // as it was.
    void labelEdges_data()
    {
        QTest::addColumn<QString>("property");
        // Values are text because the rows mix whole numbers, fractions, names and "nan"; the test
        // converts them according to the property.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("error"); // 0: taken
        QTest::newRow("DragMode 0") << u"DragMode"_qs << u"0"_qs << 0;
        QTest::newRow("DragMode 1") << u"DragMode"_qs << u"1"_qs << 0;
        QTest::newRow("DragMode 2") << u"DragMode"_qs << u"2"_qs << 380;
        QTest::newRow("DragMode -1") << u"DragMode"_qs << u"-1"_qs << 380;
        QTest::newRow("FontSize 2048") << u"FontSize"_qs << u"2048"_qs << 0;
        QTest::newRow("FontSize beyond 2048") << u"FontSize"_qs << u"2048.5"_qs << 5;
        QTest::newRow("FontSize 0") << u"FontSize"_qs << u"0"_qs << 5;
        QTest::newRow("FontSize below 0") << u"FontSize"_qs << u"-1"_qs << 5;
        // "nan" converts to a float that compares false with every number, so a plain test for too
        // small or too large would let it through.
        QTest::newRow("FontSize not a number") << u"FontSize"_qs << u"nan"_qs << 5;
        QTest::newRow("FontName empty") << u"FontName"_qs << QString() << 5;
        QTest::newRow("FontName blank") << u"FontName"_qs << u"  "_qs << 5;
    }
    void labelEdges()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(int, error);
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lbl_nome;
        // Known starting values, different from the refused ones, so that a partly applied refusal
        // shows.
        l.setDragMode(1);
        l.setFontSize(10);
        const QString face = l.FontName();
        const int raised = errorOf([&] {
            if (property == u"DragMode")
                l.setDragMode(value.toInt());
            else if (property == u"FontSize")
                l.setFontSize(value.toFloat());
            else
                l.setFontName(value);
        });
        QCOMPARE(raised, error);
        // The accepted rows concern DragMode and FontSize; the FontName rows are refusals, so they
        // do not reach this branch.
        if (error == 0) {
            if (property == u"DragMode")
                QCOMPARE(l.DragMode(), value.toInt());
            else
                QCOMPARE(l.FontSize(), value.toFloat());
            return;
        }
        QCOMPARE(l.DragMode(), 1);
        QCOMPARE(l.FontSize(), 10.0f);
        QCOMPARE(l.FontName(), face);
    }

    void aDisabledCheckBoxKeepsItsTick()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // The first click sets Value to 1; a second one taken by the disabled box would bring it
        // back to 0.
        h.click(f.chk_negrito);
        f.chk_negrito.setEnabled(false);
        h.click(f.chk_negrito);
        QCOMPARE(f.chk_negrito.Value(), 1);
        QVERIFY(f.chk_negrito.button()->isChecked());
    }

    // Each kind's own properties, as a description sets them, reach the control: as code reads
    // them and as the user meets them.
    void describedPropertiesReachTheirControls()
    {
        Harness h({u"Propriedades"_qs, 1, 0, 0, {rt::formType<FrmPropriedades>()}});
        auto& f = h.form<FrmPropriedades>();
        auto& lbl = f.control<rt::Label>(u"lbl_direita"_qs);
        auto* lblWidget = static_cast<QLabel*>(lbl.widget());
        // Here and below a property is read twice, from the runtime control and from its widget,
        // since a value could be stored without being applied.
        QCOMPARE(lbl.Alignment(), 1);
        QVERIFY(lblWidget->alignment() & Qt::AlignRight);
        QVERIFY(lblWidget->frameShape() != QFrame::NoFrame);
        QCOMPARE(lbl.BackStyle(), 0);
        QVERIFY(!lblWidget->autoFillBackground());
        QCOMPARE(lbl.DragMode(), 1);
        auto& fitted = f.control<rt::Label>(u"lbl_ajustado"_qs);
        QVERIFY(fitted.AutoSize());
        // The label is described wide enough that half of 3000 twips is a clear bound: being
        // narrower shows that the label shrank to its caption.
        QVERIFY(fitted.widget()->width() < rt::twipsToPixels(3000) / 2);

        QVERIFY(f.control<rt::CommandButton>(u"cmd_padrao"_qs).Default());
        QVERIFY(!f.control<rt::CommandButton>(u"cmd_padrao"_qs).Cancel());
        QVERIFY(f.control<rt::CommandButton>(u"cmd_cancela"_qs).Cancel());
        QVERIFY(!f.control<rt::CommandButton>(u"cmd_cancela"_qs).Default());

        auto& curto = f.control<rt::TextBox>(u"txt_curto"_qs);
        QCOMPARE(curto.Text(), u"abc"_qs);
        QCOMPARE(curto.MaxLength(), 3);
        QCOMPARE(curto.lineEdit()->maxLength(), 3);
        QVERIFY(curto.Locked());
        QVERIFY(curto.lineEdit()->isReadOnly());
        QCOMPARE(curto.Alignment(), 2);
        QVERIFY(curto.lineEdit()->alignment() & Qt::AlignHCenter);
        QCOMPARE(curto.PasswordChar(), u"*"_qs);
        // Checks that the shown text differs from the real one without assuming how many signs
        // appear.
        QVERIFY(curto.lineEdit()->displayText() != u"abc"_qs);
        auto& varias = f.control<rt::TextBox>(u"txt_varias"_qs);
        QVERIFY(varias.MultiLine());
        QVERIFY(varias.textEdit());
        QCOMPARE(varias.ScrollBars(), 3);
        QCOMPARE(varias.textEdit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(varias.textEdit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        auto& sim = f.control<rt::OptionButton>(u"opt_sim"_qs);
        QVERIFY(sim.Value());
        QVERIFY(static_cast<QAbstractButton*>(sim.widget())->isChecked());
        auto& cinza = f.control<rt::CheckBox>(u"chk_cinza"_qs);
        QCOMPARE(cinza.Value(), 2);
        QCOMPARE(static_cast<QCheckBox*>(cinza.widget())->checkState(), Qt::PartiallyChecked);

        auto& lista = f.control<rt::ListBox>(u"lst_ordenada"_qs);
        QVERIFY(lista.Sorted());
        QCOMPARE((QStringList{lista.List(0), lista.List(1), lista.List(2)}), (QStringList{u"Angico"_qs, u"braúna"_qs, u"cedro"_qs}));
        QCOMPARE(lista.list()->item(0)->text(), u"Angico"_qs);
        // The low byte of a colour value is red, then green, then blue: 0x00C0FFFF is full red and
        // green with less blue, a light yellow.
        QCOMPARE(lista.BackColor(), 0x00C0FFFFu);
        {
            // Its entries on a light yellow, as described.
            const QImage image = lista.list()->viewport()->grab().toImage();
            // Sampled 3 pixels in from the lower right corner of the viewport, away from the
            // entries' text, so the background is what is read.
            QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), rt::colourFromValue(0x00C0FFFF));
        }
        auto& combo = f.control<rt::ComboBox>(u"cbo_ordenada"_qs);
        QCOMPARE(combo.List(0), u"Angico"_qs);
        QCOMPARE(combo.Text(), u"braúna"_qs);
        QCOMPARE(static_cast<QComboBox*>(combo.widget())->currentText(), u"braúna"_qs);
        QVERIFY(!combo.TabStop());
        // Locked: its text part takes no typing.
        focus(h, combo);
        h.type(u"x"_qs);
        QCOMPARE(combo.Text(), u"braúna"_qs);
        // Delete needs a character after the caret, so Home comes first; otherwise an ignored
        // Delete would prove nothing.
        h.key(Qt::Key_Home);
        h.key(Qt::Key_Delete);
        QCOMPARE(combo.Text(), u"braúna"_qs);

        auto& mascara = f.control<rt::MaskedEdit>(u"msk_solta"_qs);
        QCOMPARE(mascara.InputMask(), u"##-##"_qs);
        // The text of an empty masked box holds a sign for each open position and keeps the mask's
        // literal dash.
        QCOMPARE(mascara.Text(), u"**-**"_qs);
        QVERIFY(!mascara.lineEdit()->hasFrame());

        auto& colorida = f.control<rt::Frame>(u"fra_colorida"_qs);
        QCOMPARE((QList<quint32>{colorida.ForeColor(), colorida.BackColor()}), (QList<quint32>{0x000000FF, 0x00C0FFC0}));
        {
            // A light green inside, its caption drawn in red.
            QWidget* w = colorida.widget();
            // Grabbed through the parent and cut to the control's rectangle, so the picture shows
            // the control as it appears on the form, with what lies behind it.
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 6), rt::colourFromValue(0x00C0FFC0));
            bool red = false;
            // Looks for a red pixel in the upper left part, where the caption is. Thresholds are
            // used because smoothed text mixes its colour with the background and may contain no
            // pure red.
            for (int y = 0; y < image.height() / 3 && !red; ++y)
                for (int x = 0; x < image.width() / 2 && !red; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red = c.red() > 160 && c.green() < 90 && c.blue() < 90;
                }
            QVERIFY2(red, "no red in the caption");
        }
        auto& cheia = f.control<rt::ShapeControl>(u"shp_cheia"_qs);
        // Gathers the properties into one list so that a failure is found in a single comparison;
        // the order on both sides must match.
        QCOMPARE((QList<quint32>{quint32(cheia.Shape()), cheia.BorderColor(), quint32(cheia.BorderWidth()),
                                 quint32(cheia.FillStyle()), cheia.FillColor(), quint32(cheia.BackStyle()),
                                 cheia.BackColor()}),
                 (QList<quint32>{3, 0x000000FF, 3, 0, 0x0000FF00, 1, 0x00FF0000}));
        {
            // Filled in green inside its red outline, as the user sees it.
            QWidget* w = cheia.widget();
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            // The background is described as blue and the outline as red, so green in the middle
            // shows that the fill covers the one and stays inside the other.
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0));
        }

        // (A folder that is no drive: a drive's text goes to that drive's current folder.)
        QCOMPARE(f.control<rt::DirListBox>(u"dir_raiz"_qs).Path(), u"/usr/share"_qs);
        QCOMPARE(f.control<rt::FileListBox>(u"fil_raiz"_qs).Path(), u"/usr/share"_qs);
        QCOMPARE(f.control<rt::FileListBox>(u"fil_raiz"_qs).Pattern(), u"*.nada"_qs);

        auto& parado = f.control<rt::Timer>(u"tmr_parado"_qs);
        // The interval is kept although the timer is described as disabled; the two settings do
        // not affect each other.
        QCOMPARE(parado.Interval(), 250);
        QVERIFY(!parado.Enabled());

        auto& imagem = f.control<rt::Image>(u"img_esticada"_qs);
        QVERIFY(imagem.Stretch());
        QVERIFY(static_cast<QLabel*>(imagem.widget())->frameShape() != QFrame::NoFrame);

        auto& marcado = f.control<rt::Menu>(u"mnu_marcado"_qs);
        // A menu entry has no widget to look at, so its state is compared with that of its action.
        QVERIFY(marcado.Checked() && marcado.action()->isChecked());
        auto& apagado = f.control<rt::Menu>(u"mnu_apagado"_qs);
        QVERIFY(!apagado.Enabled() && !apagado.action()->isEnabled());
        auto& oculto = f.control<rt::Menu>(u"mnu_oculto"_qs);
        QVERIFY(!oculto.Visible() && !oculto.action()->isVisible());
        QCOMPARE(f.control<rt::Menu>(u"mnu_atalho"_qs).action()->shortcut(), QKeySequence(u"Ctrl+T"_qs));

        QVERIFY(f.KeyPreview());
        QCOMPARE(f.DrawStyle(), 2);
        QVERIFY(!f.ShowInTaskbar());
        QCOMPARE(f.BorderStyle(), 1);
    }

    // A line break typed from code into a multi-line box is one break, whichever form it takes.
    void aMultiLineBoxTakesLineBreaksFromCode()
    {
        Harness h({u"Propriedades"_qs, 1, 0, 0, {rt::formType<FrmPropriedades>()}});
        auto& varias = h.form<FrmPropriedades>().control<rt::TextBox>(u"txt_varias"_qs);
        varias.setText(QString());
        varias.setSelText(u"a\r\nb"_qs);
        QCOMPARE(varias.textEdit()->document()->blockCount(), 2);
        // The text comes back with "\r\n" as the break, though the editor holds two blocks.
        QCOMPARE(varias.Text(), u"a\r\nb"_qs);
        // Both forms of break in one text: "\r\n" and a lone "\r" each count once, so c, d and e
        // make three blocks.
        varias.setText(u"c\r\nd\re"_qs);
        QCOMPARE(varias.textEdit()->document()->blockCount(), 3);
    }

    // Click is the left button's release over the control; the right and middle buttons raise none.
    void clickIsTheLeftButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("otherButtons"); // a text field's other buttons have uses of their own
        for (const char* n : {"obj_label", "obj_frame", "obj_image", "obj_picturebox"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char* n : {"obj_textbox", "obj_maskededit"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }

    void clickIsTheLeftButton()
    {
        QFETCH(QString, name);
        QFETCH(bool, otherButtons);
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmCliques>()}});
        auto& f = h.form<FrmCliques>();
        rt::Control& c = f.controlNamed(name);
        // The described controls may be disabled, which would swallow the clicks; enabling them
        // first makes a missing Click meaningful.
        c.setEnabled(true);
        const QPoint middle = c.widget()->rect().center();
        if (otherButtons) {
            h.click(c.widget(), middle, Qt::RightButton);
            h.click(c.widget(), middle, Qt::MiddleButton);
        }
        // Checked before the left click, so a line raised by the right or middle button cannot be
        // taken for the left button's.
        QCOMPARE(f.log, QStringList());
        h.click(c.widget(), middle, Qt::LeftButton);
        // The full log is compared, so one left click must give exactly one line, from the control
        // clicked.
        QCOMPARE(f.log, QStringList{name});
    }

    // A picture box's frame follows its described BorderStyle; its inside, its BackColor.
    void aPictureBoxFrameFollowsBorderStyle()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto& f = h.form<FrmLugares>();
        for (const auto& [name, framed] : {std::pair{u"pic_moldurada"_qs, true}, std::pair{u"pic_solta"_qs, false}}) {
            QWidget* w = f.controlNamed(name).widget();
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
            // Compares a pixel on the left edge with the one in the middle: they differ when a
            // frame is drawn and match when there is none. The name is printed to tell which box
            // failed.
            QVERIFY2((image.pixelColor(0, image.height() / 2) != inside) == framed, qPrintable(name));
        }
        // Its inside in its described BackColor, not the form's.
        QWidget* solta = f.controlNamed(u"pic_solta"_qs).widget();
        const QImage image = solta->parentWidget()->grab(solta->geometry()).toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), rt::colourFromValue(0x0080FFFF));
    }

    // A list box shows whole rows only: it is cut to the last row that fits in its designed height.
    void aListBoxShowsWholeRows()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto* list = h.form<FrmLugares>().control<rt::ListBox>(u"lst_inteira"_qs).list();
        const int designed = rt::twipsToPixels(700);
        const int row = list->visualItemRect(list->item(0)).height();
        // The frame is taken off at top and bottom; what is left must divide evenly into rows,
        // leaving no part of a row in view.
        const int inside = list->height() - 2 * list->frameWidth();
        QVERIFY2(list->height() <= designed && inside % row == 0,
                 qPrintable(u"%1 high for rows of %2, designed %3"_qs.arg(list->height()).arg(row).arg(designed)));
        // Less than one row may be lost to the cut. Together with the check above, this fixes the
        // height as the largest that holds whole rows.
        QVERIFY(designed - list->height() < row);
    }

    // A combo box that is a list alone takes from code only a text its list holds, and shows it.
    void aListOnlyComboBoxTakesOnlyItsEntries()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto& c = h.form<FrmLugares>().control<rt::ComboBox>(u"cbo_escolha"_qs);
        // The list has entries, but none is chosen at first, so there is no text either.
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(c.Text(), QString());
        c.setText(u"Recife"_qs);
        QCOMPARE(c.ListIndex(), 0);
        QCOMPARE(c.Text(), u"Recife"_qs);
        c.setText(u"Natal"_qs);
        QCOMPARE(c.ListIndex(), 1);
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentText(), u"Natal"_qs);
        // Olinda is not in the list: the call raises 383, and the choice of Natal made just before
        // stays.
        QCOMPARE(errorOf([&] { c.setText(u"Olinda"_qs); }), 383);
        QCOMPARE(c.Text(), u"Natal"_qs);
    }

    // What a description says of a control's place, tag, tip and state reaches the control of
    // every kind, as the user sees it.
    void everyKindTakesItsPlaceAndCommonSettings_data()
    {
        QTest::addColumn<QString>("name");
        // The control's name is "obj_" with the kind in small letters, as in "obj_textbox", so a
        // kind added here needs a control of that name in the description.
        for (const char* kind : {"Label", "CommandButton", "TextBox", "OptionButton", "CheckBox", "Frame", "ListBox",
                                 "ComboBox", "MaskedEdit", "Shape", "Image", "PictureBox", "DriveListBox",
                                 "DirListBox", "FileListBox"})
            QTest::newRow(kind) << u"obj_"_qs + QString::fromLatin1(kind).toLower();
    }

    void everyKindTakesItsPlaceAndCommonSettings()
    {
        QFETCH(QString, name);
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        // The expected values are read from the description itself, not copied into the test, so
        // editing the layout does not break it. The description is kept in a local because the
        // found entry points into it.
        const rt::ObjectDescription d = rt::embeddedFormDescription(u"frm_lugares"_qs);
        const auto described = std::find_if(d.children.begin(), d.children.end(),
                                            [&](const rt::ObjectDescription& c) { return c.name == name; });
        QVERIFY(described != d.children.end());
        // Positions are described in twips and converted one by one, the same way for left, top,
        // width and height, before being compared with pixels.
        const auto twips = [&](const char* p) { return rt::twipsToPixels(described->properties.value(p).toInt()); };
        rt::Control& c = h.form<FrmLugares>().controlNamed(name);
        QWidget* w = c.widget();
        QVERIFY(w);
        const QRect place(twips("Left"), twips("Top"), twips("Width"), twips("Height"));
        if (name == u"obj_filelistbox") {
            // A file list shows whole rows only: its height is cut to the last whole one.
            QCOMPARE(w->geometry().topLeft(), place.topLeft());
            QCOMPARE(w->width(), place.width());
            // The height may fall short by less than one row, taken as the font's height plus 4
            // pixels of allowance; it may not exceed the described one.
            QVERIFY(w->height() <= place.height() && w->height() > place.height() - QFontMetrics(w->font()).height() - 4);
        } else {
            QCOMPARE(w->geometry(), place);
        }
        QCOMPARE(c.Tag(), described->properties.value("Tag").toString());
        // Not every kind is described with a tip. Those that are must also come out disabled, both
        // as the control tells it and as the widget does.
        if (described->properties.contains("ToolTipText")) {
            QCOMPARE(w->toolTip(), described->properties.value("ToolTipText").toString());
            QVERIFY(!c.Enabled());
            QVERIFY(!w->isEnabled());
        }
        QVERIFY(w->isVisible());
    }

    void listBoxEntries()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& l = f.lst_nomes;
        // Sorted without regard to case.
        QCOMPARE(l.ListCount(), 3);
        // "bramo" comes before "Tovan" although a capital T has a smaller code than b, so the
        // order cannot be by code.
        QCOMPARE(l.List(0), QStringLiteral("bramo"));
        QCOMPARE(l.List(2), QStringLiteral("Tovan"));
        QCOMPARE(l.ListIndex(), -1);
        QCOMPARE(l.Text(), QString());
        l.AddItem(u"Dolvim"_qs);
        // The list sorts itself, so the entry lands between bramo and Ferzo and NewIndex reports
        // where it went.
        QCOMPARE(l.NewIndex(), 1);
        QCOMPARE(l.List(1), QStringLiteral("Dolvim"));
        // Reading beyond the entries gives an empty text and no error, unlike choosing or removing
        // beyond them.
        QCOMPARE(l.List(7), QString());
        taken(f);
        l.setListIndex(2);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 2 Ferzo"_qs});
        // Adding an entry above the selection keeps the same entry selected, with no Click.
        l.AddItem(u"Alva"_qs);
        // Alva sorts first and pushes Ferzo from 2 to 3; the index changes because the entry
        // moved, not because another was chosen.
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
        // Ferzo is now at 1 and is the chosen entry, so removing it ends the choice instead of
        // passing it to a neighbour.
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
        // The stems differ by case, a trailing blank and an accent, so that entries often tie when
        // case is ignored and the exact comparison has to decide.
        const QString stems[] = {u"ana"_qs, u"Ana"_qs, u"ANA"_qs, u"ana "_qs, u"Bento"_qs, u"bento"_qs, u"ávila"_qs, u"Z"_qs};
        for (unsigned i = 0; i < 600; ++i) {
            // Unsigned multiplication wraps by definition, so the sequence is scattered but the
            // same in each run. Eight stems with 40 numbers make at most 320 different entries, so
            // 600 additions must include repeats.
            const unsigned k = i * 2654435761u;
            const QString entry = stems[k % 8] + QString::number(k / 8 % 40);
            l.AddItem(entry);
            const int at = l.NewIndex();
            QCOMPARE(l.List(at), entry);
            // The entry may not sort before its upper neighbour, while its lower neighbour must
            // sort strictly after it. A repeat therefore has to go below the equal ones already
            // there.
            if (at > 0)
                QVERIFY2(!rt::ListBox::sortsBefore(entry, l.List(at - 1)), qPrintable(entry));
            if (at + 1 < l.ListCount())
                QVERIFY2(rt::ListBox::sortsBefore(entry, l.List(at + 1)), qPrintable(entry));
        }
        QCOMPARE(l.ListCount(), 600);

        // One list with an entry renamed in place, then an addition and the index where it must
        // land.
        struct Case
        {
            QStringList entries;
            int renamed;
            QString renamedTo;
            QString added;
            int expected;
        };
        const Case cases[] = {
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 0, u"z"_qs, u"e"_qs, 0},  // out of place: before "z" at the top
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 0, u"e"_qs, u"d"_qs, 0},  // out of place: before "e", not after "d"
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 1, u"c"_qs, u"e"_qs, 2},  // still in order
            {{u"b"_qs, u"d"_qs, u"f"_qs}, 1, u"D"_qs, u"d"_qs, 2},  // "D" before "d", both before "f"
        };
        for (const Case& c : cases) {
            l.Clear();
            for (const QString& e : c.entries)
                l.AddItem(e);
            // Rewriting does not move the entry, so the list may now be out of order: b, d, f
            // becomes z, d, f. Adding "e" then gives 0, since "z" is the first entry from the top
            // that sorts after it.
            l.setList(c.renamed, c.renamedTo);
            l.AddItem(c.added);
            QCOMPARE(l.NewIndex(), c.expected);
            QCOMPARE(l.List(c.expected), c.added);
        }
        // Clear leaves an empty list, in order again.
        l.Clear();
        // Runs after the list had been put out of order, so it shows that Clear also ends that
        // condition.
        for (const QString& e : {u"m"_qs, u"c"_qs, u"x"_qs, u"a"_qs})
            l.AddItem(e);
        QCOMPARE(QStringList({l.List(0), l.List(1), l.List(2), l.List(3)}), QStringList({u"a"_qs, u"c"_qs, u"m"_qs, u"x"_qs}));
    }

    // List(i) from code rewrites an entry where it stands; TopIndex follows the scrolling.
    void listBoxEntriesRewrittenAndScrolled()
    {
        Harness h(fixture(), noon);
        auto& l = h.form<FrmCampos>().lst_nomes;
        l.setList(1, u"Ferzinho"_qs);
        QCOMPARE(l.List(1), u"Ferzinho"_qs);
        QCOMPARE(l.list()->item(1)->text(), u"Ferzinho"_qs);
        // Writing is stricter than reading: the three entries are 0 to 2, so both 3 and -1 are
        // refused, while reading List(-1) gives an empty text.
        for (int outside : {3, -1}) {
            QCOMPARE(errorOf([&] { l.setList(outside, u"x"_qs); }), 381);
        }
        QCOMPARE(l.TopIndex(), 0);
        // The number is padded to two digits, so sorting as text keeps "nome 02" before "nome 10".
        // With the three described entries there are 43, more than the box can show.
        for (int i = 0; i < 40; ++i)
            l.AddItem(u"nome %1"_qs.arg(i, 2, 10, QLatin1Char('0')));
        // End, with nothing chosen yet, chooses the last entry and scrolls down to it.
        focus(h, l);
        h.key(Qt::Key_End);
        QCOMPARE(l.ListIndex(), l.ListCount() - 1);
        // The bound is loose on purpose of the check: how many rows fit depends on the font, but
        // after End the top must have moved well down.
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
        // Item rectangles are given in the viewport's coordinates, so the click goes to the
        // viewport, not to the list widget around it.
        h.click(w->viewport(), w->visualItemRect(w->item(1)).center());
        // Down goes from entry 1 to 2 and Up comes back, each raising its own Click with the new
        // index.
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Up);
        QCOMPARE(taken(f).filter(QRegularExpression(u"^lst_nomes"_qs)).join(u" | "),
                 QStringLiteral("lst_nomes.Click 1 Ferzo | lst_nomes.Click 2 Tovan | lst_nomes.Click 1 Ferzo"));
        // A double click begins with a press, as the user's does.
        h.click(w->viewport(), w->visualItemRect(w->item(0)).center());
        h.doubleClick(w->viewport(), w->visualItemRect(w->item(0)).center());
        QVERIFY(f.log.contains(u"lst_nomes.DblClick bramo"_qs));
    }

    // Entering a text box by Tab, Shift+Tab or its label's access key puts the caret at the
    // start of its text with nothing selected, so that typing adds to the text.
    void enteringATextBoxSelectsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << u"tab"_qs;
        QTest::newRow("Shift+Tab") << u"backtab"_qs;
        QTest::newRow("access key") << u"alt"_qs;
    }
    void enteringATextBoxSelectsNothing()
    {
        QFETCH(QString, how);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Tab enters the short box from the name box; the other two ways enter the name box, one
        // from the short box and one from the combo box.
        rt::TextBox& entered = how == u"tab" ? f.txt_curto : f.txt_nome;
        entered.setText(u"An"_qs); // the short box takes 3 characters
        if (how == u"tab") {
            focus(h, f.txt_nome);
            h.key(Qt::Key_Tab);
        } else if (how == u"backtab") {
            focus(h, f.txt_curto);
            h.key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            focus(h, f.cbo_cidade);
            h.accessKey(u'n');
        }
        QCOMPARE(h.focusControl(), &entered);
        // Both values are compared at once: a caret at the end or a selected text would each break
        // the expectation, and a selection would make the typed "x" replace "An".
        QCOMPARE((QList<int>{entered.SelStart(), entered.SelLength()}), (QList<int>{0, 0}));
        h.type(u"x"_qs);
        QCOMPARE(entered.Text(), u"xAn"_qs);
    }

    // A locked box, single- or multi-line, keeps its text whatever is typed.
    void aLockedBoxTakesNoTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("single-line") << u"txt_nome"_qs;
        QTest::newRow("multi-line") << u"txt_notas"_qs;
    }
    void aLockedBoxTakesNoTyping()
    {
        QFETCH(QString, name);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& box = f.control<rt::TextBox>(name);
        // Filled before it is locked, so that the keys and the paste below have a text they could
        // damage.
        box.setText(u"fixo"_qs);
        box.setLocked(true);
        focus(h, box);
        h.type(u"x"_qs);
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Delete);
        h.paste(u"colado"_qs);
        QCOMPARE(box.Text(), u"fixo"_qs);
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
        // The widget's current row must follow the index down from 2 to 1, or the user would see
        // another entry selected than the program does.
        QCOMPARE(l.list()->currentRow(), 1);
        l.RemoveItem(1);
        QCOMPARE(l.ListIndex(), -1);
        QVERIFY(l.list()->selectedItems().isEmpty());
        // The list's lines are picked out of the log; neither removal may appear as a choice by
        // the user.
        QCOMPARE(taken(f).filter(u"lst_nomes"_qs), QStringList());
    }

    // SelStart and SelLength from code choose the text that SelText gives, in either kind of box;
    // SelText from code replaces it, within MaxLength.
    void selectingFromCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filled"); // "d" replaced by "X", then "YZ" at the caret
        QTest::newRow("single-line") << u"txt_nome"_qs << u"abcXYZ"_qs;
        QTest::newRow("multi-line, 5 at most") << u"txt_notas"_qs << u"abcXY"_qs;
        // The short box keeps "abc" from the start, has no fourth character to select and has no
        // room for "X" or "YZ".
        QTest::newRow("single-line, 3 at most") << u"txt_curto"_qs << u"abc"_qs;
    }
    void selectingFromCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, filled);
        Harness h(fixture(), noon);
        auto& box = h.form<FrmCampos>().control<rt::TextBox>(name);
        box.setText(u"abcd"_qs);
        box.setSelStart(1);
        box.setSelLength(2);
        QCOMPARE((QList<int>{box.SelStart(), box.SelLength()}), (QList<int>{1, 2}));
        QCOMPARE(box.SelText(), u"bc"_qs);
        // Moving the start drops the selection, which is checked before a new length is set. In
        // "abcd", start 3 and length 1 take the "d"; replacing it leaves the caret after "X",
        // where "YZ" goes in as far as the limit allows.
        box.setSelStart(3);
        QCOMPARE(box.SelLength(), 0);
        box.setSelLength(1);
        box.setSelText(u"X"_qs);
        box.setSelText(u"YZ"_qs);
        QCOMPARE(box.Text(), filled);
    }

    // A double click on a word of a text box selects that word, as the toolkit's boxes do.
    void aDoubleClickSelectsAWord()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.txt_nome.setText(u"Ana Maria"_qs);
        QLineEdit* line = f.txt_nome.lineEdit();
        // Over the "r" of "Maria".
        const QPoint inMaria(QFontMetrics(line->font()).horizontalAdvance(u"Ana Mar"_qs), line->height() / 2);
        // The double click is sent as the second part of the gesture, after an ordinary click at
        // the same point.
        h.click(line, inMaria);
        h.doubleClick(line, inMaria);
        QCOMPARE(f.txt_nome.SelText(), u"Maria"_qs);
    }

    // The user moves the selection of a list but never removes it: what the list shows
    // selected is always its ListIndex, and no Click comes from these gestures.
    void theUserNeverUnselectsAList_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Ctrl+Space") << u"ctrl-space"_qs;
        QTest::newRow("Ctrl+click on the selected entry") << u"ctrl-click"_qs;
        QTest::newRow("Ctrl+click twice") << u"ctrl-click-twice"_qs;
        QTest::newRow("a click below the entries") << u"click-below"_qs;
        QTest::newRow("Space") << u"space"_qs;
    }

    void theUserNeverUnselectsAList()
    {
        QFETCH(QString, gesture);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QListWidget* w = f.lst_nomes.list();
        h.click(w->viewport(), w->visualItemRect(w->item(1)).center());
        QCOMPARE(f.lst_nomes.ListIndex(), 1);
        // Drops the Click of the first selection, so that what is logged later comes from the
        // gesture alone.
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
        // Compares the item itself, not just the count, since a single selected item could still
        // be the wrong one.
        QCOMPARE(w->selectedItems().front(), w->item(1));
        QVERIFY(taken(f).filter(QRegularExpression(u"^lst_nomes"_qs)).isEmpty());
        // Moving it on still works, and the shown selection moves with it.
        h.key(Qt::Key_Down);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 2 Tovan"_qs});
        QCOMPARE(w->selectedItems(), QList<QListWidgetItem*>{w->item(2)});
        // Ctrl+click on another entry must move the selection and not add to it: one Click for
        // entry 0 and one selected item.
        h.click(w->viewport(), w->visualItemRect(w->item(0)).center(), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(taken(f), QStringList{u"lst_nomes.Click 0 bramo"_qs});
        QCOMPARE(w->selectedItems(), QList<QListWidgetItem*>{w->item(0)});
    }

    // Leaving a combo box whose text equals an entry chooses nothing, by Tab or by a click
    // elsewhere; Enter in it neither.
    void leavingAComboBoxIsNoChoice()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        focus(h, f.cbo_cidade);
        h.key(Qt::Key_Return);
        h.key(Qt::Key_Tab);
        focus(h, f.cbo_cidade);
        // Selecting the whole text first makes the typing replace it, so the box ends up with the
        // exact text of an entry without that entry having been chosen.
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.type(u"Recife"_qs);
        h.click(f.txt_nome);
        // The log is not emptied in this test, so a choice raised by Enter, by Tab or by the click
        // elsewhere would show here.
        QCOMPARE(f.log.filter(QRegularExpression(u"^cbo_cidade.Click"_qs)), QStringList());
        QCOMPARE(f.cbo_cidade.Text(), u"Recife"_qs);
    }

    void comboBoxChoosingAndEditing()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto& c = f.cbo_cidade;
        QCOMPARE(c.Text(), QStringLiteral("Natal"));
        QCOMPARE(c.ListCount(), 3);
        // The described text equals an entry, yet no entry counts as chosen: the text alone does
        // not set the index.
        QCOMPARE(c.ListIndex(), -1);
        focus(h, c);
        taken(f);
        // Arrow keys choose from the list: Click, no Change.
        h.key(Qt::Key_Down);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Click Recife"_qs});
        QCOMPARE(c.ListIndex(), 0);
        // Typing edits the text part: Change, no Click; the choice is gone.
        h.key(Qt::Key_End);
        h.type(u"s"_qs);
        // The caret was put at the end, so "s" makes "Recifes", which is no entry; the index
        // therefore falls back to -1.
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change Recifes"_qs});
        QCOMPARE(c.ListIndex(), -1);
        c.setText(u"Olinda"_qs);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change Olinda"_qs});
        c.setListIndex(2);
        // A choice made by code raises Change and then Click, unlike the arrow key above, which
        // raises Click alone.
        QCOMPARE(taken(f), (QStringList{u"cbo_cidade.Change Belém"_qs, u"cbo_cidade.Click Belém"_qs}));
        // No choice at all: one Change, to the empty text.
        c.setListIndex(-1);
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.Change "_qs});
        c.setListIndex(0);
        QCOMPARE(taken(f), (QStringList{u"cbo_cidade.Change Recife"_qs, u"cbo_cidade.Click Recife"_qs}));
    }

    // Opening the list from the keyboard raises DropDown before it shows; closing it with Esc
    // chooses nothing.
    void openingAComboBoxListRaisesDropDown()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        focus(h, f.cbo_cidade);
        taken(f);
        h.key(Qt::Key_F4);
        // The exact list shows that F4 itself reaches no other handler of the form and that
        // DropDown comes once.
        QCOMPARE(taken(f), QStringList{u"cbo_cidade.DropDown"_qs});
        QVERIFY(combo->view()->isVisible());
        h.key(Qt::Key_Escape);
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(taken(f), QStringList());
        QCOMPARE(f.cbo_cidade.Text(), u"Natal"_qs);
    }

    // The dropped list is in the box's font, whether the font came before the list was first
    // dropped or after.
    void aComboBoxListTakesTheBoxFont()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        focus(h, f.cbo_cidade);
        // The first round sets the font before the list has been opened, the second after; the
        // size changes between them, so a font taken once at opening would fail.
        for (const float points : {14.0f, 20.0f}) {
            f.cbo_cidade.setFontSize(points);
            h.key(Qt::Key_F4);
            QVERIFY(combo->view()->isVisible());
            QCOMPARE(combo->view()->font().pointSizeF(), double(points));
            QCOMPARE(combo->view()->font().family(), combo->font().family());
            // The row must be at least as tall as the font, or a larger font would be cut off in
            // the list.
            QVERIFY(combo->view()->visualRect(combo->model()->index(0, 0)).height() >= QFontMetrics(combo->font()).height());
            h.key(Qt::Key_Escape);
            QVERIFY(!combo->view()->isVisible());
        }
    }

    // The size a combo box asks for follows its font, before its list was ever made as after.
    void aComboBoxSizeFollowsItsFont()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        auto* combo = static_cast<QComboBox*>(f.cbo_cidade.widget());
        const int small = combo->sizeHint().height();
        f.cbo_cidade.setFontSize(24);
        // Measured without opening the list, so the size must follow the font even while no list
        // has been shown.
        const int large = combo->sizeHint().height();
        QVERIFY2(large > small, qPrintable(QStringLiteral("%1 then %2").arg(small).arg(large)));
        f.cbo_cidade.setFontSize(8);
        // Going back to 8 points must give the first height again, so nothing may be left over
        // from the larger font.
        QCOMPARE(combo->sizeHint().height(), small);
    }

    // Removing entries keeps the choice on the same entry, or ends it when the chosen entry goes;
    // List reads any index of the 16-bit range, and refuses what lies outside it.
    void comboBoxListEditing()
    {
        Harness h(fixture(), noon);
        auto& c = h.form<FrmCampos>().cbo_cidade;
        // Of Recife, Natal and Belém, Natal is chosen. Removing Recife moves it from 1 to 0;
        // removing index 0 again takes Natal itself, so the choice and the text go and Belém
        // remains.
        c.setListIndex(1);
        c.RemoveItem(0);
        QCOMPARE(c.ListIndex(), 0);
        QCOMPARE(c.Text(), u"Natal"_qs);
        c.RemoveItem(0);
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(c.Text(), QString());
        QCOMPARE(c.ListCount(), 1);
        // The open list highlights nothing either.
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentIndex(), -1);
        QCOMPARE(c.List(-1), QString());
        QCOMPARE(c.List(32767), QString());
        for (int outside : {-2, 32768}) {
            QCOMPARE(errorOf([&] { c.List(outside); }), 381);
        }
        // One entry is left, at index 0, so 1 is the first index that cannot be removed.
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, c.RemoveItem(1));
        c.AddItem(u"Caruaru"_qs);
        QCOMPARE(c.NewIndex(), 1);
        // Clear empties the list and the text part; no entry is the newest.
        c.setText(u"Olinda"_qs);
        c.Clear();
        QCOMPARE(c.ListCount(), 0);
        QCOMPARE(c.NewIndex(), -1);
        QCOMPARE(c.Text(), QString());
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentText(), QString());
        // The first entry of an empty box is not chosen by being added.
        c.AddItem(u"Olinda"_qs);
        QCOMPARE(c.ListIndex(), -1);
        QCOMPARE(static_cast<QComboBox*>(c.widget())->currentIndex(), -1);
        QCOMPARE(c.Text(), QString());
        // Entries added or removed while the user types leave the text, its caret and its
        // selection as they were.
        h.click(c);
        h.type(u"Reci"_qs);
        // The text is "Reci" with the caret at 4; Shift+Left selects the "i" and leaves the caret
        // at 3.
        h.key(Qt::Key_Left, Qt::ShiftModifier);
        // "Recife" begins with the typed "Reci", so an addition that completed or matched the text
        // would be noticed here.
        c.AddItem(u"Recife"_qs);
        c.RemoveItem(0);
        QCOMPARE(c.Text(), u"Reci"_qs);
        QCOMPARE(c.combo()->lineEdit()->cursorPosition(), 3);
        QCOMPARE(c.combo()->lineEdit()->selectedText(), u"i"_qs);
    }

    void enterClicksTheDefaultButton_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("defaultEnabled");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("from a text box") << "txt_nome" << true << "cmd_ok.Click";
        QTest::newRow("from a check box") << "chk_lembrar" << true << "cmd_ok.Click";
        // A focused button has priority over the default one, so cmd_sair is clicked and cmd_ok is
        // not.
        QTest::newRow("another button takes Enter itself") << "cmd_sair" << true << "cmd_sair.Click";
        QTest::newRow("a disabled default does nothing") << "txt_nome" << false << "";
    }
    void enterClicksTheDefaultButton()
    {
        QFETCH(QString, focused);
        QFETCH(bool, defaultEnabled);
        QFETCH(QString, clicked);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        f.cmd_ok.setEnabled(defaultEnabled);
        focus(h, f.controlNamed(focused));
        taken(f);
        h.key(Qt::Key_Return);
        // The text box logs its key events as well, so the button lines are picked out before
        // comparing.
        QStringList clicks;
        for (const QString& line : taken(f))
            if (line.startsWith(u"cmd_"))
                clicks << line;
        QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        // Pressing a button through Enter must not move the focus to it; it stays where the user
        // was typing.
        QCOMPARE(nameOf(h.focusControl()), focused);
    }

    void escClicksTheCancelButton()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        taken(f);
        h.key(Qt::Key_Escape);
        QVERIFY(f.log.contains(u"cmd_sair.Click"_qs));
        // The cancel button takes Esc before it becomes a character, so the focused box gets no
        // KeyPress 27.
        QVERIFY(!f.log.contains(u"txt_nome.KeyPress 27"_qs));
    }

    void accessKeys_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("off"); // made unusable first: "disabled NAME..." or "hidden NAME..."
        QTest::newRow("a label gives the focus to what follows it") << QChar(u'n') << "txt_nome" << "" << "";
        QTest::newRow("a button is clicked") << QChar(u'S') << "cmd_sair" << "cmd_sair.Click" << "";
        QTest::newRow("an option is chosen") << QChar(u'a') << "opt_cor(0)" << "opt_cor.Click 0" << "";
        QTest::newRow("a disabled label's key does nothing") << QChar(u'n') << "cbo_cidade" << "" << "disabled lbl_nome";
        QTest::newRow("a hidden label's key does nothing") << QChar(u'n') << "cbo_cidade" << "" << "hidden lbl_nome";
        QTest::newRow("a disabled button is not clicked") << QChar(u'S') << "cbo_cidade" << "" << "disabled cmd_sair";
        // Past the two boxes, the frame that follows in the tab order takes no focus: its first option does.
        QTest::newRow("a label's key passes over what takes no focus")
            << QChar(u'n') << "opt_cor(0)" << "" << "disabled txt_nome txt_curto";
    }
    void accessKeys()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, focused);
        QFETCH(QString, clicked);
        QFETCH(QString, off);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        const QStringList words = off.split(u' ', Qt::SkipEmptyParts);
        // With "off" empty, words is empty and mid(1) gives nothing, so the loop does not run and
        // words.front() is not called on an empty list.
        for (const QString& name : words.mid(1)) {
            if (words.front() == u"disabled")
                f.controlNamed(name).setEnabled(false);
            else
                f.controlNamed(name).setVisible(false);
        }
        // Starts on a control none of the letters leads to, so rows where nothing may happen can
        // expect the focus to be still here.
        focus(h, f.cbo_cidade);
        taken(f);
        h.accessKey(letter);
        QCOMPARE(nameOf(h.focusControl()), focused);
        if (!clicked.isEmpty())
            QVERIFY(f.log.contains(clicked));
        // Guards the rows that expect no click: cmd_sair may be clicked just in the row that says
        // so.
        QVERIFY(!f.log.contains(u"cmd_sair.Click"_qs) || clicked == u"cmd_sair.Click"_qs);
        // The letter pressed with Alt must not end up as text in the box it leads to.
        QCOMPARE(f.txt_nome.Text(), QString());
    }

    void aFormWithNothingFocusableReceivesTheKeys()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.type(u"x"_qs);
        h.key(Qt::Key_F2);
        // The letter "x" gives key code 88 and character 120; F2 has no character, so its two
        // lines stand without a KeyPress between them.
        QCOMPARE(f.log, (QStringList{u"KeyDown 88 0"_qs, u"KeyPress 120"_qs, u"KeyUp 88 0"_qs, u"KeyDown 113 0"_qs,
                                     u"KeyUp 113 0"_qs}));
    }

    // A field without a caption is named by the label that stands before it on screen, the
    // access key's "&" left out; a new caption renames it; a field with no label stays unnamed.
    void fieldsAreNamedByTheirLabels()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), QString());
        // A doubled "&&" stands for one real "&" and a single one marks the access key, so this
        // caption reads "Nome & Sobrenome".
        f.lbl_nome.setCaption(u"Nome && &Sobrenome"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome & Sobrenome"_qs);
        f.lbl_nome.setCaption(u"Nome &&"_qs);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome &"_qs);
        f.lbl_nome.setCaption(u"Nome && &Sobrenome"_qs);
        // Moved away from its field, the label names it no more; moved to the next row, it
        // names the field there.
        f.lbl_nome.setTop(4200);
        // Positions are in twips: 120 is the row of txt_nome and 480 that of txt_curto, so moving
        // the label between them decides which field it names.
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        f.lbl_nome.setTop(480);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // A field moved beside a label takes its name, and moved away leaves it.
        f.txt_nome.setTop(480);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), u"Nome & Sobrenome"_qs);
        f.txt_nome.setTop(120);
        QCOMPARE(rt::testing::accessibleName(f.txt_nome.widget()), QString());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // A label hidden by code names nothing once names are next set: a field placed anywhere.
        f.lbl_nome.setVisible(false);
        // Setting the field to its own position changes nothing on screen but makes the names be
        // worked out again, this time without the hidden label.
        f.txt_notas.setTop(f.txt_notas.Top());
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), QString());
        f.lbl_nome.setVisible(true);
        // Showing the label again is followed by another placing for the same reason: the name is
        // expected after it.
        f.txt_nome.setTop(120);
        QCOMPARE(rt::testing::accessibleName(f.txt_curto.widget()), u"Nome & Sobrenome"_qs);
        // Captions are names, without the access key's mark.
        QCOMPARE(rt::testing::accessibleName(f.cmd_sair.widget()), u"Sair"_qs);
        QCOMPARE(rt::testing::accessibleName(f.chk_lembrar.widget()), u"Lembrar"_qs);
    }

    // Option buttons are radio buttons to assistive technology, with their state; pressing one
    // through it is the user's choice.
    void optionButtonsAreRadioButtons()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // The two options are asked for what assistive technology would read. Qt keeps these
        // interface objects, so the test does not delete them.
        QAccessibleInterface* azul = QAccessible::queryAccessibleInterface(f.opt_cor(0).widget());
        QAccessibleInterface* verde = QAccessible::queryAccessibleInterface(f.opt_cor(1).widget());
        QCOMPARE(azul->role(), QAccessible::RadioButton);
        QCOMPARE(azul->text(QAccessible::Name), u"Azul"_qs);
        QVERIFY(azul->state().checkable);
        QVERIFY(!azul->state().checked);
        h.click(f.opt_cor(0));
        QVERIFY(azul->state().checked);
        taken(f);
        QAccessibleActionInterface* action = verde->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressing through the interface must act like a click by the user: Click is raised once,
        // verde becomes chosen and azul is cleared as its group partner.
        action->doAction(QAccessibleActionInterface::pressAction());
        h.processEvents();
        QCOMPARE(taken(f), QStringList{u"opt_cor.Click 1"_qs});
        QVERIFY(verde->state().checked);
        QVERIFY(!azul->state().checked);
        // Its other actions are the toolkit's: taking the focus, for one.
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        // The press above chose verde but left the focus on azul, which the mouse had clicked; the
        // separate focus action is what moves it.
        QCOMPARE(h.focusWidget(), f.opt_cor(0).widget());
        action->doAction(QAccessibleActionInterface::setFocusAction());
        h.processEvents();
        QCOMPARE(h.focusWidget(), f.opt_cor(1).widget());
        QCOMPARE(QAccessible::queryAccessibleInterface(f.chk_lembrar.widget())->role(), QAccessible::CheckBox);
    }

    // The codes KeyDown and KeyUp hand, with the state of Shift, Ctrl and Alt; a Shift, Ctrl or
    // Alt key counts itself as held on the way down and no longer on the way up.
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("downShift");
        QTest::addColumn<int>("upShift");
        // The state handed to the handlers adds 1 for Shift, 2 for Ctrl and 4 for Alt. The keypad
        // flag adds nothing to it but may change the code: digit 0 is 48 on the main keys and 96
        // on the keypad.
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13 << 0 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13 << 0 << 0;
        // Ctrl and Shift together give 2 + 1 = 3, and the code stays that of Enter.
        QTest::newRow("Ctrl+Shift+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << 13
                                          << 3 << 3;
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48 << 0 << 0;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96 << 0 << 0;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << keypad << 105 << 0 << 0;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106 << 0 << 0;
        // The same Qt key gives different codes: plus on the keypad is 107, while Shift with the
        // "=" key gives 187 further down. The keypad flag has to be looked at before the sign.
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << 107 << 0 << 0;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << 109 << 0 << 0;
        QTest::newRow("keypad separator") << int(Qt::Key_Comma) << keypad << 108 << 0 << 0;
        QTest::newRow("keypad decimal") << int(Qt::Key_Period) << keypad << 110 << 0 << 0;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << 111 << 0 << 0;
        QTest::newRow("keypad 7 without Num Lock") << int(Qt::Key_Home) << keypad << 36 << 0 << 0;
        QTest::newRow("keypad 5 without Num Lock") << int(Qt::Key_Clear) << keypad << 12 << 0 << 0;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189 << 0 << 0;
        // Each digit key shifted gives its sign, with the digit's code.
        const Qt::Key shiftedDigits[] = {Qt::Key_ParenRight, Qt::Key_Exclam,    Qt::Key_At,          Qt::Key_NumberSign,
                                         Qt::Key_Dollar,     Qt::Key_Percent,   Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                         Qt::Key_Asterisk,   Qt::Key_ParenLeft};
        // The signs are listed in the order of their digits, from 0 to 9, so the index is the
        // digit: "!" stands at 1 and must give 48 + 1 = 49.
        for (int digit = 0; digit < 10; ++digit)
            QTest::addRow("Shift+%d gives its sign", digit) << int(shiftedDigits[digit]) << shift << 48 + digit << 1 << 1;
        QTest::newRow("Shift+[ gives {") << int(Qt::Key_BraceLeft) << shift << 219 << 1 << 1;
        QTest::newRow("Shift+, gives <") << int(Qt::Key_Less) << shift << 188 << 1 << 1;
        QTest::newRow("Shift+= gives +") << int(Qt::Key_Plus) << shift << 187 << 1 << 1;
        QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << 65 << 1 << 1;
        // Every sign key, alone and shifted, gives its key's code.
        const struct { const char* signs; Qt::Key plain, shifted; int code; } signKeys[] = {
            {"; :", Qt::Key_Semicolon, Qt::Key_Colon, 186},     {"= +", Qt::Key_Equal, Qt::Key_Plus, 187},
            {", <", Qt::Key_Comma, Qt::Key_Less, 188},          {"- _", Qt::Key_Minus, Qt::Key_Underscore, 189},
            {". >", Qt::Key_Period, Qt::Key_Greater, 190},      {"/ ?", Qt::Key_Slash, Qt::Key_Question, 191},
            {"` ~", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, 192}, {"[ {", Qt::Key_BracketLeft, Qt::Key_BraceLeft, 219},
            {"\\ |", Qt::Key_Backslash, Qt::Key_Bar, 220},     {"] }", Qt::Key_BracketRight, Qt::Key_BraceRight, 221},
            {"' \"", Qt::Key_Apostrophe, Qt::Key_QuoteDbl, 222},
        };
        // Both signs of a key must lead to one code, so each entry makes two rows that differ in
        // the sign and the Shift state.
        for (const auto& k : signKeys) {
            QTest::addRow("sign key %s alone", k.signs) << int(k.plain) << none << k.code << 0 << 0;
            QTest::addRow("sign key %s shifted", k.signs) << int(k.shifted) << shift << k.code << 1 << 1;
        }
        // The named keys, each with its code.
        const struct { const char* name; Qt::Key key; int code; } namedKeys[] = {
            {"Backspace", Qt::Key_Backspace, 8}, {"Caps Lock", Qt::Key_CapsLock, 20}, {"Esc", Qt::Key_Escape, 27},
            {"Space", Qt::Key_Space, 32},        {"Page Up", Qt::Key_PageUp, 33},    {"Page Down", Qt::Key_PageDown, 34},
            {"End", Qt::Key_End, 35},            {"Home", Qt::Key_Home, 36},         {"Left", Qt::Key_Left, 37},
            {"Up", Qt::Key_Up, 38},              {"Right", Qt::Key_Right, 39},       {"Down", Qt::Key_Down, 40},
            {"Print", Qt::Key_Print, 44},        {"Insert", Qt::Key_Insert, 45},     {"Menu", Qt::Key_Menu, 93},
            {"Num Lock", Qt::Key_NumLock, 144},  {"Scroll Lock", Qt::Key_ScrollLock, 145},
            {"left logo key", Qt::Key_Super_L, 91}, {"right logo key", Qt::Key_Super_R, 92},
        };
        for (const auto& k : namedKeys)
            QTest::addRow("%s", k.name) << int(k.key) << none << k.code << 0 << 0;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 90 << 0 << 0;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57 << 0 << 0;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123 << 0 << 0;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112 << 0 << 0;
        QTest::newRow("F24") << int(Qt::Key_F24) << none << 135 << 0 << 0;
        // Letters of their own keys beyond A-Z (the Brazilian keyboard's Ç) give their Latin-1 code.
        QTest::newRow("Ç") << int(Qt::Key_Ccedilla) << none << 199 << 0 << 0;
        // The first and the last of the Latin-1 letter keys, 192 and 255, mark the edges of the
        // range.
        QTest::newRow("À, the first") << int(Qt::Key_Agrave) << none << 192 << 0 << 0;
        QTest::newRow("ÿ, the last") << int(Qt::Key_ydiaeresis) << none << 255 << 0 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46 << 0 << 0;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 19 << 0 << 0;
        QTest::newRow("Shift key") << int(Qt::Key_Shift) << none << 16 << 1 << 0;
        QTest::newRow("Ctrl key") << int(Qt::Key_Control) << none << 17 << 2 << 0;
        QTest::newRow("Alt key") << int(Qt::Key_Alt) << none << 18 << 4 << 0;
        // On the way down Alt counts itself and the held Shift, 4 + 1 = 5; on the way up Shift
        // alone remains, 1.
        QTest::newRow("Alt key with Shift held") << int(Qt::Key_Alt) << shift << 18 << 5 << 1;
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, downShift);
        QFETCH(int, upShift);
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.keyDown(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        h.keyUp(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Some of these keys also type a character. The KeyPress lines are removed so that one
        // expectation of KeyDown and KeyUp fits every row.
        f.log.removeIf([](const QString& line) { return line.startsWith(u"KeyPress"); });
        QCOMPARE(f.log, (QStringList{u"KeyDown %1 %2"_qs.arg(code).arg(downShift), u"KeyUp %1 %2"_qs.arg(code).arg(upShift)}));
    }

    // Sent keys arrive as the keys themselves, with Shift (+) and Ctrl (^) held for the next one.
    void sentKeysAsKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("seen");
        QTest::newRow("function keys") << "{F1}{F12}" << "KeyDown 112 0 | KeyUp 112 0 | KeyDown 123 0 | KeyUp 123 0";
        QTest::newRow("Enter") << "~" << "KeyDown 13 0 | KeyPress 13 | KeyUp 13 0";
        QTest::newRow("a space") << " " << "KeyDown 32 0 | KeyPress 32 | KeyUp 32 0";
        // The "+" raises no line of its own: it shows as state 1 on the x and as the capital X,
        // 88, in KeyPress. With "^" the character is 24, as x is the 24th letter.
        QTest::newRow("Shift") << "+x" << "KeyDown 88 1 | KeyPress 88 | KeyUp 88 1";
        QTest::newRow("Ctrl") << "^x" << "KeyDown 88 2 | KeyPress 24 | KeyUp 88 2";
    }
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

    // A held key repeats KeyDown (and KeyPress) until its single KeyUp.
    void aHeldKeyRepeatsKeyDown()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        // The third argument is the number of repeats after the first press, so three KeyDown and
        // KeyPress pairs are expected before the one KeyUp.
        h.keyDown(Qt::Key_A, {}, 2);
        h.keyUp(Qt::Key_A);
        QCOMPARE(f.log, (QStringList{u"KeyDown 65 0"_qs, u"KeyPress 97"_qs, u"KeyDown 65 0"_qs, u"KeyPress 97"_qs,
                                     u"KeyDown 65 0"_qs, u"KeyPress 97"_qs, u"KeyUp 65 0"_qs}));
    }

    // Shift let go before the digit: the digit comes up as itself, and still gets its KeyUp.
    void aShiftedKeyComesUpWithTheCodeItWentDownWith()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        h.keyDown(Qt::Key_Shift, Qt::ShiftModifier);
        // With Shift held the toolkit reports "!", whose key code is that of the digit, 49, and
        // whose character is 33.
        h.keyDown(Qt::Key_Exclam, Qt::ShiftModifier);
        h.keyUp(Qt::Key_Shift, Qt::ShiftModifier);
        // The toolkit now names another key than on the way down, 1 instead of "!". The release
        // must still be matched to its press, through the code 49 they share, and carries state 0
        // since Shift is up.
        h.keyUp(Qt::Key_1);
        QCOMPARE(f.log.join(u" | "), u"KeyDown 16 1 | KeyDown 49 1 | KeyPress 33 | KeyUp 16 0 | KeyUp 49 0"_qs);
    }

    // A focused button takes Enter as a typed key first: discarded there, the button is not
    // pressed; left alone, it is.
    void enterOnAFocusedButtonPassesKeyPressFirst_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("left alone") << false;
        QTest::newRow("discarded and sent on as Tab") << true;
    }
    void enterOnAFocusedButtonPassesKeyPressFirst()
    {
        QFETCH(bool, discard);
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Preview lets the form see Enter before the button does, which is what makes the discard
        // possible.
        f.setKeyPreview(true);
        f.enterAsTab = discard;
        focus(h, f.cmd_sair);
        taken(f);
        h.key(Qt::Key_Return);
        // Kept in a variable because taken() empties the log, while three checks below read it.
        const QStringList log = taken(f);
        QVERIFY2(log.contains(u"Form.KeyPress 13"_qs), qPrintable(log.join(u" | ")));
        QCOMPARE(log.contains(u"cmd_sair.Click"_qs), !discard);
        QVERIFY(!log.contains(u"cmd_ok.Click"_qs));
        // With Enter discarded, the Tab sent on moves from cmd_sair to the next stop, txt_notas;
        // otherwise the clicked button keeps the focus.
        QCOMPARE(nameOf(h.focusControl()), discard ? u"txt_notas"_qs : u"cmd_sair"_qs);
    }

    // Alt with a letter no caption marks types nothing, but is still a key down and up.
    void altWithAnUnmarkedLetterTypesNothing()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        h.type(u"ab"_qs);
        taken(f);
        h.accessKey(u'q');
        QCOMPARE(f.txt_nome.Text(), u"ab"_qs);
        QCOMPARE(h.focusControl(), &f.txt_nome);
        // Alt is code 18 and Q is 81, both with state 4 while Alt is held; on its own release Alt
        // no longer counts. No KeyPress line appears, as Alt with a letter types nothing.
        QCOMPARE(taken(f).join(u" | "),
                 u"txt_nome.KeyDown 18 4 | txt_nome.KeyDown 81 4 | txt_nome.KeyUp 81 4 | txt_nome.KeyUp 18 0"_qs);
    }

    void anEmptyFrameLiesBeneathTheControls()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // The frame must really overlap the text box, or the click below would succeed whatever
        // the stacking order was.
        QVERIFY(f.control<rt::Frame>(u"fra_moldura"_qs).widget()->geometry().intersects(f.txt_nome.widget()->geometry()));
        // The focus is moved away first, so that finding it on txt_nome afterwards can come from
        // nothing but the click.
        focus(h, f.txt_curto);
        h.click(f.txt_nome);
        QCOMPARE(h.focusControl(), &f.txt_nome);
    }

    // The border is sizable: enlarged or maximised, the client area grows with the window and
    // takes the form's colour to its far corner; the controls stay where they were designed.
    void theClientAreaGrowsWithTheWindow_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("enlarged") << false;
        QTest::newRow("maximised") << true;
    }

    void theClientAreaGrowsWithTheWindow()
    {
        QFETCH(bool, maximised);
        Harness h({u"Janela"_qs, 1, 0, 0, {rt::formType<FrmJanela>()}});
        auto& f = h.form<FrmJanela>();
        rt::FormWindow* w = f.window();
        // Everything later is measured against this size, taken before the window is changed.
        const QSize designed = w->client()->size();
        const std::vector<rt::Control*> controls{&f.controlNamed(u"txt_campo"_qs), &f.controlNamed(u"lbl_campo"_qs)};
        // The places are copied before the resize, in the same order as the controls, so they can
        // be compared by index afterwards.
        std::vector<QRect> places;
        for (rt::Control* c : controls)
            places.push_back(c->widget()->geometry());
        if (maximised)
            w->showMaximized();
        else
            w->resize(designed * 2);
        // A change of window size is carried out through events, so they must run before the sizes
        // are read and before the image is taken.
        h.processEvents();
        QVERIFY(w->width() > designed.width() && w->height() > designed.height());
        QCOMPARE(w->client()->geometry(), QRect(QPoint(0, 0), w->size()));
        // The form's Width, in twips, must follow a resize made by the user and not keep the
        // described number.
        QCOMPARE(f.Width(), rt::pixelsToTwips(w->width()));
        const QImage image = w->grab().toImage();
        const QColor navy(0, 0, 0x80);
        // Samples three corners and a point just past the designed area, the places that were
        // outside the client area before it grew. A strip not painted in the form's colour would
        // show there.
        for (const QPoint at : {QPoint(image.width() - 2, image.height() - 2), QPoint(image.width() - 2, 2),
                                QPoint(2, image.height() - 2), QPoint(designed.width() + 5, designed.height() + 5)})
            QCOMPARE(image.pixelColor(at), navy);
        for (std::size_t i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->widget()->geometry(), places[i]);
        // Back to its designed size, the window is again just its client area.
        if (maximised)
            w->showNormal();
        else
            w->resize(designed);
        h.processEvents();
        // The way back must shrink the client area too; one that could grow but not shrink would
        // fail here.
        QCOMPARE(w->client()->size(), designed);
        QCOMPARE(w->size(), designed);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc must be included after
// it for the slots to be found.
RT_TEST_MAIN(TestControls)
#include "test_controls.moc"
