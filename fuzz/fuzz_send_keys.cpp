// Key strings sent to a form: any string either raises the invalid-argument error (5) and sends
// nothing, or is delivered as keys to whatever has the focus, nothing else failing on the way.
// A string of plain characters types exactly those characters into the text box that has the
// focus.
#include "app/send_keys.h"
#include "app_fixture.h"
#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/textbox.h"
#include "forms/form_description.h"
#include "fuzz_input.h"
#include "values/error.h"

namespace {

const char* const description = R"({
  "kind": "Form", "name": "frm_fuzz_teclas",
  "properties": { "Caption": "Teclas", "Width": 5000, "Height": 2400, "KeyPreview": true },
  "controls": [
    { "kind": "Label", "name": "lbl_nome",
      "properties": { "Left": 120, "Top": 180, "Width": 900, "Height": 255, "Caption": "&Nome:", "TabIndex": 0 } },
    { "kind": "TextBox", "name": "txt_nome",
      "properties": { "Left": 1080, "Top": 120, "Width": 3600, "Height": 375, "TabIndex": 1 } },
    { "kind": "CheckBox", "name": "chk_ativo",
      "properties": { "Left": 1080, "Top": 600, "Width": 2000, "Height": 300, "Caption": "&Ativo", "TabIndex": 2 } },
    { "kind": "CommandButton", "name": "cmd_ok",
      "properties": { "Left": 1080, "Top": 1200, "Width": 1200, "Height": 375, "Caption": "&OK",
                      "Default": true, "TabIndex": 3 } },
    { "kind": "CommandButton", "name": "cmd_cancelar",
      "properties": { "Left": 2400, "Top": 1200, "Width": 1200, "Height": 375, "Caption": "&Cancelar",
                      "Cancel": true, "TabIndex": 4 } }
  ]
})";

class FrmFuzzTeclas : public rt::Form
{
public:
    FrmFuzzTeclas() : rt::Form(QStringLiteral("frm_fuzz_teclas"))
    {
        on(cmd_ok, rt::event::Click, &FrmFuzzTeclas::cmd_ok_Click);
        on(cmd_cancelar, rt::event::Click, &FrmFuzzTeclas::cmd_cancelar_Click);
        on(*this, rt::event::KeyDown, &FrmFuzzTeclas::Form_KeyDown);
    }
    rt::TextBox& txt_nome = control<rt::TextBox>(QStringLiteral("txt_nome"));
    rt::CheckBox& chk_ativo = control<rt::CheckBox>(QStringLiteral("chk_ativo"));
    rt::CommandButton& cmd_ok = control<rt::CommandButton>(QStringLiteral("cmd_ok"));
    rt::CommandButton& cmd_cancelar = control<rt::CommandButton>(QStringLiteral("cmd_cancelar"));
    int clicks = 0, keys = 0;
    void cmd_ok_Click() { ++clicks; }
    void cmd_cancelar_Click() { ++clicks; }
    void Form_KeyDown(short&, short) { ++keys; }
};

rt::testing::Harness* harness = nullptr;

// Characters that stand for themselves and move no focus.
bool plain(const QString& keys)
{
    for (const QChar c : keys)
        if (c.unicode() < 32 || c.unicode() == 127 || QStringView(u"+^%~{}()[]").contains(c) || c.isSurrogate() ||
            !c.isPrint())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    rt::replaceEmbeddedDescription(QStringLiteral("frm_fuzz_teclas"), description);
    harness = new rt::testing::Harness(rt::Project{QStringLiteral("Teclas"), 1, 0, 0, {rt::formType<FrmFuzzTeclas>()}});
    return 0;
}

void fuzzReplayDone()
{
    delete harness;
    harness = nullptr;
    fuzz::closeApplication();
}

// Input: a mode (bit 0: the keys as raw UTF-16; bit 1: queued, delivered once the events are
// processed, rather than at once), then the key string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const QString keys = in.rest(mode & 1).left(512);
    auto& form = harness->form<FrmFuzzTeclas>();
    form.txt_nome.setText(QString());
    form.txt_nome.SetFocus();
    rt::testing::Harness::processEvents();
    form.clicks = 0;
    form.keys = 0;

    int error = 0;
    try {
        rt::SendKeys(keys, !(mode & 2));
    } catch (const rt::RuntimeError& e) {
        error = e.Number();
    }
    rt::testing::Harness::processEvents();
    const QString where = QStringLiteral("\"%1\" gave \"%2\"").arg(keys, form.txt_nome.Text());
    FUZZ_CHECK(error == 0 || error == 5, where + QStringLiteral(", error %1").arg(error));
    if (error != 0)
        FUZZ_CHECK(form.txt_nome.Text().isEmpty() && form.clicks == 0 && form.keys == 0,
                   where + QStringLiteral(": sent keys and raised 5"));
    if (plain(keys))
        FUZZ_CHECK(error == 0 && form.txt_nome.Text() == keys && form.clicks == 0, where);
    return 0;
}
