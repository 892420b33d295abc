#include "frm_login.h"

#include "app/application.h"
#include "app/message_box.h"
#include "values/password_hash.h"

FrmLogin::FrmLogin() : rt::Form(u"frm_login"_qs) { on(cmd_ok, rt::event::Click, &FrmLogin::cmd_ok_Click); }

void FrmLogin::cmd_ok_Click()
{
    // Both settings are read afresh at every check; the user name is compared as text, the
    // password against its hash.
    int resposta;
    if (rt::passwordMatches(txt_senha.Tag(), txt_senha.Text()) && txt_usuario.Text() == txt_usuario.Tag())
        resposta = rt::MsgBox(u"Os dados estão corretos. Seja Bem-Vindo!!!"_qs, rt::ButtonsOK + rt::IconInformation,
                              u"Bem-Vindo"_qs);
    else
        resposta = rt::MsgBox(u"Os dados não estão corretos! Deseja digitá-los novamente?"_qs,
                              rt::ButtonsYesNo + rt::IconStop, u"Dados inválidos"_qs);
    txt_usuario.setText(u""_qs);
    txt_senha.setText(u""_qs);
    if (resposta != rt::AnswerYes)
        rt::End();
}
