/*
 * Styles txt_editor from the form's controls. The combo boxes set the font name and size on both
 * Click and Change, each check box switches one font attribute, and the two option arrays set the
 * text and background colours. Both arrays go through colourOf, so an index means the same colour
 * in either.
 */
#include "frm_editor.h"

#include "forms/units.h"
#include "values/conversions.h"

namespace {
// The colour of an option of either array, by its index; false for an index that has none.
bool colourOf(short index, quint32& colour)
{
    // The cases follow the Index of the option buttons, so renumbering the buttons means changing
    // this table too. On false, colour is left unwritten.
    switch (index) {
    case 0: colour = rt::ColourBlack; return true;
    case 1: colour = rt::ColourWhite; return true;
    case 2: colour = rt::ColourYellow; return true;
    case 3: colour = rt::ColourGreen; return true;
    case 4: colour = rt::ColourBlue; return true;
    default: return false;
    }
}
} // namespace

FrmEditor::FrmEditor() : rt::Form(u"frm_editor"_qs)
{
    on(cbo_fonte, rt::event::Click, &FrmEditor::cbo_fonte_Click);
    on(cbo_fonte, rt::event::Change, &FrmEditor::cbo_fonte_Change);
    on(cbo_tamanho, rt::event::Click, &FrmEditor::cbo_tamanho_Click);
    on(cbo_tamanho, rt::event::Change, &FrmEditor::cbo_tamanho_Change);
    on(chk_negrito, rt::event::Click, &FrmEditor::chk_negrito_Click);
    on(chk_italico, rt::event::Click, &FrmEditor::chk_italico_Click);
    on(chk_sublinhado, rt::event::Click, &FrmEditor::chk_sublinhado_Click);
    on(opt_letra, rt::event::Click, &FrmEditor::opt_letra_Click);
    on(opt_fundo, rt::event::Click, &FrmEditor::opt_fundo_Click);
}

void FrmEditor::cbo_fonte_Click() { txt_editor.setFontName(cbo_fonte.Text()); }

void FrmEditor::cbo_fonte_Change() { txt_editor.setFontName(cbo_fonte.Text()); }

// The conversion comes first: a text that is no number changes nothing.
void FrmEditor::cbo_tamanho_Click() { txt_editor.setFontSize(rt::toSingle(cbo_tamanho.Text())); }

// Keeps the order of the Click handler: the text is converted before the font is touched.
void FrmEditor::cbo_tamanho_Change() { txt_editor.setFontSize(rt::toSingle(cbo_tamanho.Text())); }

// Value is a state rather than a bool, hence the comparison; every state but Checked turns bold
// off.
void FrmEditor::chk_negrito_Click() { txt_editor.setFontBold(chk_negrito.Value() == rt::CheckBox::Checked); }

void FrmEditor::chk_italico_Click() { txt_editor.setFontItalic(chk_italico.Value() == rt::CheckBox::Checked); }

void FrmEditor::chk_sublinhado_Click() { txt_editor.setFontUnderline(chk_sublinhado.Value() == rt::CheckBox::Checked); }

void FrmEditor::opt_letra_Click(short Index)
{
    // colour is uninitialised until colourOf returns true, so the setter must stay behind this
    // test. Index 2 gives yellow text; index 5 leaves the colour as it was.
    if (quint32 colour; colourOf(Index, colour))
        txt_editor.setForeColor(colour);
}

void FrmEditor::opt_fundo_Click(short Index)
{
    if (quint32 colour; colourOf(Index, colour))
        txt_editor.setBackColor(colour);
}
