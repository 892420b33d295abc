/*
 * Asks a question in a message box for each of two buttons and writes a text chosen by the answer
 * into lbl_escolha. Both handlers share that label, so a new answer replaces the text of the
 * previous one.
 */
#include "frm_brunival.h"

#include "app/message_box.h"

FrmBrunival::FrmBrunival() : rt::Form(u"frm_brunival"_qs)
{
    on(cmd_formatarc, rt::event::Click, &FrmBrunival::cmd_formatarc_Click);
    on(cmd_lancamissil, rt::event::Click, &FrmBrunival::cmd_lancamissil_Click);
}

// Play-acting: nothing is formatted, the label is the only effect.
void FrmBrunival::cmd_formatarc_Click()
{
    const QString aviso = u"Você está prestes a formatar "_qs + u"o disco C. Você perdera tudo que você tem!"_qs;
    // Buttons and icon are added into one argument, and the returned number says which button
    // closed the box.
    const int resposta = rt::MsgBox(aviso, rt::ButtonsOKCancel + rt::IconQuestion, u"Formatar C:"_qs);
    if (resposta == rt::AnswerOK)
        lbl_escolha.setCaption(u"Após a inicialização o disco C estará limpo!"_qs);
    else if (resposta == rt::AnswerCancel)
        lbl_escolha.setCaption(u"Formatação Cancelada"_qs);
}

void FrmBrunival::cmd_lancamissil_Click()
{
    // Three buttons here, so three answers are told apart below.
    const int resposta = rt::MsgBox(u"Deseja lançar o míssil? O alvo já está focalizado!"_qs,
                                    rt::ButtonsYesNoCancel + rt::IconExclamation, u"Lançar Míssil"_qs);
    // There is no final else: a result that matches none of the three constants leaves the caption
    // as it was.
    if (resposta == rt::AnswerCancel)
        lbl_escolha.setCaption(u"Lançamento de míssil cancelado!"_qs);
    else if (resposta == rt::AnswerYes)
        lbl_escolha.setCaption(u"O alvo já era, "_qs + u"este míssil é supersônico"_qs);
    else if (resposta == rt::AnswerNo)
        lbl_escolha.setCaption(u"Não desperdiço "_qs + u"meus mísseis com alvos fracos"_qs);
}
