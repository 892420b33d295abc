// Handler bindings the compiler must take, and, with one CASE_ defined, the one mistake it must
// refuse.
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/masked_edit.h"
#include "controls/option_button.h"
#include "controls/textbox.h"
#include "controls/timer.h"

// Compiling the constructor is the whole test: its on() calls name a control, an event and a
// member function, and the handler's parameters have to fit both the event and the kind of
// control. The handler bodies do next to nothing because only their parameter lists matter. The
// control references are declared below the constructor but have initialisers, so they are bound
// before its body uses them.
class FrmLigacoes : public rt::Form
{
public:
    FrmLigacoes() : rt::Form(u"frm_ligacoes"_qs)
    {
        on(*this, rt::event::Load, &FrmLigacoes::Form_Load);
        on(*this, rt::event::MouseMove, &FrmLigacoes::Form_MouseMove);
        on(cmd_ok, rt::event::Click, &FrmLigacoes::cmd_ok_Click);
        on(txt_nome, rt::event::KeyPress, &FrmLigacoes::txt_nome_KeyPress);
        on(txt_nome, rt::event::KeyDown, &FrmLigacoes::txt_nome_KeyDown);
        on(msk_data, rt::event::EntryError, &FrmLigacoes::msk_data_EntryError);
        on(tmr_relogio, rt::event::Timer, &FrmLigacoes::tmr_relogio_Timer);
        on(opt_cor, rt::event::Click, &FrmLigacoes::opt_cor_Click);
        on(opt_cor, rt::event::KeyPress, &FrmLigacoes::opt_cor_KeyPress);
        on(opt_cor, rt::event::MouseUp, &FrmLigacoes::opt_cor_MouseUp);
#if defined(CASE_WRONG_SHAPE)
        // A character code bound to Click would never arrive.
        on(cmd_ok, rt::event::Click, &FrmLigacoes::txt_nome_KeyPress);
#elif defined(CASE_EVENT_NOT_RAISED)
        // cmd_ok_Click takes no arguments, the shape a Change handler has, so the event itself is
        // the only thing left to refuse.
        on(cmd_ok, rt::event::Change, &FrmLigacoes::cmd_ok_Click);
#elif defined(CASE_ARRAY_WITHOUT_INDEX)
        // The same handler is accepted for the single button above; a control array hands over the
        // element's index first, as in opt_cor_Click(short).
        on(opt_cor, rt::event::Click, &FrmLigacoes::cmd_ok_Click);
#endif
    }

    rt::CommandButton& cmd_ok = control<rt::CommandButton>(u"cmd_ok"_qs);
    rt::TextBox& txt_nome = control<rt::TextBox>(u"txt_nome"_qs);
    rt::MaskedEdit& msk_data = control<rt::MaskedEdit>(u"msk_data"_qs);
    rt::Timer& tmr_relogio = control<rt::Timer>(u"tmr_relogio"_qs);
    rt::ControlArray<rt::OptionButton>& opt_cor = controlArray<rt::OptionButton>(u"opt_cor"_qs);

    void Form_Load() {}
    void Form_MouseMove(short, short, float, float) {}
    void cmd_ok_Click() {}
    // The character code comes by reference, so the handler can replace it.
    void txt_nome_KeyPress(short& KeyAscii) { KeyAscii = 0; }
    void txt_nome_KeyDown(short&, short) {}
    void msk_data_EntryError(const QString&, short) {}
    void tmr_relogio_Timer() {}
    void opt_cor_Click(short) {}
    void opt_cor_KeyPress(short, short& KeyAscii) { KeyAscii = 0; }
    void opt_cor_MouseUp(short, short, short, float, float) {}
};

// Made only so that the constructor and its bindings are compiled.
rt::Form* makeFrmLigacoes() { return new FrmLigacoes; }
