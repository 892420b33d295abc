#include "frm_teste.h"

#include "app/application.h"
#include "app/error_modes.h"
#include "app/message_box.h"
#include "values/conversions.h"
#include "values/password_hash.h"

FrmTeste::FrmTeste() : rt::Form(u"frm_teste"_qs)
{
    on(*this, rt::event::Load, &FrmTeste::Form_Load);
    on(cmd_Sair, rt::event::Click, &FrmTeste::cmd_Sair_Click);
}

// Runs wholly in resume-next mode: every statement that can fail is skipped when it does.
void FrmTeste::Form_Load()
{
    short senha = 0;
    short resp = 0;
    for (;;) {
        // A text that is no 16-bit number leaves senha as it was.
        rt::ResumeNext(
            [&] { senha = rt::toInteger(rt::InputBox(u"Digite sua senha: "_qs, u"Login"_qs, u""_qs, true)); });
        // The number is compared through its plain decimal text, the one the setting hashes. A
        // setting that is no hash fails the condition, which goes on into the refusal.
        if (rt::ResumeNextCondition([&] { return !rt::verifyPassword(Tag(), rt::toText(double(senha))); })) {
            resp = static_cast<short>(rt::MsgBox(u"A senha digitada é inválida, deseja digitá-la novamente?"_qs,
                                                 rt::ButtonsYesNo + rt::IconExclamation, u"Acesso Restrito"_qs));
            if (resp == rt::AnswerYes)
                continue;
            rt::End();
        }
        rt::MsgBox(u"A senha digitada está correta! Seja bem-vindo ao nosso programa!"_qs,
                   rt::ButtonsOK + rt::IconInformation, u"Acesso Garantido"_qs);
        return;
    }
}

void FrmTeste::cmd_Sair_Click()
{
    rt::MsgBox(u"Obrigado por acessar nosso programa experimental de senha!"_qs, rt::ButtonsOK + rt::IconInformation,
               u"Agradecimentos"_qs);
    rt::End();
}
