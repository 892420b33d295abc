// The forms the control tests share, built from the descriptions beside them, and the helpers
// that drive them.
#pragma once

#include "app/application.h"
#include "app/message_box.h"
#include "app/send_keys.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/option_button.h"
#include "controls/textbox.h"
#include "testing/harness.h"

#include <QDateTime>
#include <QStringList>

using rt::testing::errorOf;
using rt::testing::Harness;

// A form with one or more of every kind; its handlers write what they saw into a log.
class FrmCampos : public rt::Form
{
public:
    // The control references below are members with initialisers, so they are bound before this
    // body runs and can be passed to on() here. A handler for a new control needs both the
    // reference member and a line here.
    FrmCampos() : rt::Form(u"frm_campos"_qs)
    {
        // The form and txt_nome both handle the same three key events, and both write to one log,
        // so the log shows which of them ran first.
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
        // One handler serves the whole control array; the element that was clicked arrives as its
        // Index argument.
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

    // Each reference is looked up by the name in the string, as the type given in the template
    // argument. Both have to agree with the form's description, so renaming a control there means
    // changing its string here.
    rt::Label& lbl_nome = control<rt::Label>(u"lbl_nome"_qs);
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::TextBox& txt_curto = control<rt::TextBox>(u"txt_curto"_qs);
    rt::TextBox& txt_notas = control<rt::TextBox>(u"txt_notas"_qs);
    rt::Frame& fra_cor = control<rt::Frame>(u"fra_cor"_qs);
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

    // Handlers only append to this; taken() hands the lines over and empties it between steps of a
    // test.
    QStringList log;
    // What the name box's KeyPress does with a code: 0 discards, another replaces.
    QHash<short, short> nameKeys;
    // The same kind of table for the form's KeyPress. A code that is not in it passes through
    // unchanged.
    QHash<short, short> formKeys;
    // Makes txt_nome's LostFocus raise a type mismatch after its log line, before the two flags
    // below are looked at.
    bool failInLostFocus = false;
    // The name box's LostFocus asks for the name in a message box, and takes the focus back.
    bool askInLostFocus = false;
    // This flag alone decides whether txt_nome takes the focus back; askInLostFocus by itself only
    // shows the message. With both set, the message box comes first.
    bool holdInLostFocus = false;
    bool enterAsTab = false;
    // Off by default, so the form's KeyUp leaves no line unless a test asks for it. The name box's
    // KeyUp is logged regardless.
    bool logFormKeyUp = false;
    // The key handler (as the log names it) that ends the program.
    QString endIn;
    // Called after the log line is written, so the event that ends the program is still recorded.
    // The match is exact, and only the KeyPress and KeyDown handlers of the form and of txt_nome
    // call it: "txt_nome.KeyDown" works, a KeyUp name does nothing.
    void endIfAsked(const QString& handler)
    {
        if (handler == endIn)
            rt::End();
    }

    // KeyAscii is a reference, so the value left in it is the handler's answer. The log holds the
    // code as it arrived: with formKeys mapping 97 to 65, the line reads "Form.KeyPress 97" and
    // the caller gets 65.
    void Form_KeyPress(short& KeyAscii)
    {
        log << u"Form.KeyPress %1"_qs.arg(KeyAscii);
        endIfAsked(u"Form.KeyPress"_qs);
        KeyAscii = formKeys.value(KeyAscii, KeyAscii);
        // Tested after the mapping, so a code that formKeys turns into 13 also counts as Enter,
        // and a 13 mapped to something else does not.
        if (enterAsTab && KeyAscii == 13) {
            rt::SendKeys(u"{TAB}"_qs);
            // Discards the Enter, so that the Tab takes its place instead of being added to it.
            KeyAscii = 0;
        }
    }
    void Form_KeyDown(short& KeyCode, short Shift)
    {
        log << u"Form.KeyDown %1 %2"_qs.arg(KeyCode).arg(Shift);
        endIfAsked(u"Form.KeyDown"_qs);
    }
    void Form_KeyUp(short& KeyCode, short Shift)
    {
        if (logFormKeyUp)
            log << u"Form.KeyUp %1 %2"_qs.arg(KeyCode).arg(Shift);
    }
    void txt_nome_KeyPress(short& KeyAscii)
    {
        log << u"txt_nome.KeyPress %1"_qs.arg(KeyAscii);
        endIfAsked(u"txt_nome.KeyPress"_qs);
        // The second argument is the fallback: a code without an entry comes back as itself, while
        // an entry of 0 discards the key.
        KeyAscii = nameKeys.value(KeyAscii, KeyAscii);
    }
    void txt_nome_KeyDown(short& KeyCode, short Shift)
    {
        log << u"txt_nome.KeyDown %1 %2"_qs.arg(KeyCode).arg(Shift);
        endIfAsked(u"txt_nome.KeyDown"_qs);
    }
    void txt_nome_KeyUp(short& KeyCode, short Shift) { log << u"txt_nome.KeyUp %1 %2"_qs.arg(KeyCode).arg(Shift); }
    void txt_nome_Change() { log << u"txt_nome.Change "_qs + txt_nome.Text(); }
    void txt_notas_Change() { log << u"txt_notas.Change "_qs + txt_notas.Text(); }
    void lbl_nome_Change() { log << u"lbl_nome.Change "_qs + lbl_nome.Caption(); }
    void txt_nome_GotFocus() { log << u"txt_nome.GotFocus"_qs; }
    void txt_nome_LostFocus()
    {
        // After the focus has moved: the new owner is already known.
        log << u"txt_nome.LostFocus, focus on "_qs + (ActiveControl() ? ActiveControl()->Name() : QString());
        // Throwing here leaves the handler, so neither the message box nor SetFocus is reached
        // when this flag is set.
        if (failInLostFocus)
            throw rt::RuntimeError::typeMismatch();
        if (askInLostFocus)
            rt::MsgBox(u"Preencha o nome"_qs, rt::ButtonsOK);
        if (holdInLostFocus)
            txt_nome.SetFocus();
    }
    void txt_curto_GotFocus() { log << u"txt_curto.GotFocus"_qs; }
    void opt_cor_Click(short Index) { log << u"opt_cor.Click %1"_qs.arg(Index); }
    void opt_sim_Click() { log << u"opt_sim.Click"_qs; }
    void chk_lembrar_Click() { log << u"chk_lembrar.Click %1"_qs.arg(chk_lembrar.Value()); }
    void chk_negrito_Click() { log << u"chk_negrito.Click %1"_qs.arg(chk_negrito.Value()); }
    // The text is filled in last, so a percent sign followed by a digit inside a list item is not
    // taken for a placeholder.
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
    // No control members are declared and only the form's own key events are connected, so every
    // line in this log comes from the form and needs no prefix.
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

// One control of each kind that has a place on the form, each with its own place and settings.
class FrmLugares : public rt::Form
{
public:
    // Only the name is passed on and no handlers are connected; what stands on the form comes from
    // its description.
    FrmLugares() : rt::Form(u"frm_lugares"_qs) {}
};

// A control of each kind with its own properties set away from their defaults.
class FrmPropriedades : public rt::Form
{
public:
    FrmPropriedades() : rt::Form(u"frm_propriedades"_qs) {}
};

// Builds a new project on each call, with FrmCampos as its only form type; the other forms here
// are not part of it.
inline rt::Project fixture() { return {u"Campos"_qs, 1, 0, 0, {rt::formType<FrmCampos>()}}; }
// A fixed local date and time, so that tests using it do not depend on the clock.
inline const QDateTime noon(QDate(2010, 3, 1), QTime(12, 0, 0));

// The log so far, emptied.
inline QStringList taken(FrmCampos& f)
{
    // Copied before the clear, which leaves the copy untouched. Calling this before an action
    // drops earlier lines, so the next call returns only what that action caused.
    QStringList out = f.log;
    f.log.clear();
    return out;
}

inline void focus(Harness& h, rt::Control& c)
{
    c.SetFocus();
    // Lets events queued by the focus change run before returning, so their log lines do not turn
    // up in a later step.
    h.processEvents();
}

// A control's name as a message would give it: an array element with its index.
inline QString nameOf(rt::Control* c)
{
    // No control gives an empty string, so a possibly null pointer such as ActiveControl() can be
    // passed directly.
    if (!c)
        return QString();
    // Element 1 of opt_cor gives "opt_cor(1)", while txt_nome gives just "txt_nome". Index is read
    // only for array elements.
    return c->isArrayElement() ? u"%1(%2)"_qs.arg(c->Name()).arg(c->Index()) : c->Name();
}
