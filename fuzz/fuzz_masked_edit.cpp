// The masked entry given any mask and prompt and then a run of the user's keys, pastes, clicks
// and selections, and of code setting its text, mask and prompt. After every step the entry
// keeps the mask's shape: as long as the mask, its literals in place, a digit or the prompt in
// every "#"; the line shows the entry; with nothing selected the caret rests on a "#" or after
// the last position; every change of the entry raised Change, and a single key that changed
// nothing raised none.
#include "app_fixture.h"
#include "controls/form.h"
#include "controls/masked_edit.h"
#include "controls/textbox.h"
#include "forms/form_description.h"
#include "fuzz_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

// The names here must match the ones the form's constructor, its control lookups and the embedded
// registration use. The second text box is there to take the focus: with TabIndex 1 after the
// entry's 0, Tab has somewhere to go.
const char* const description = R"({
  "kind": "Form", "name": "frm_fuzz_mascara",
  "properties": { "Caption": "Máscara", "Width": 6000, "Height": 1500 },
  "controls": [
    { "kind": "MaskedEdit", "name": "msk_campo",
      "properties": { "Left": 120, "Top": 120, "Width": 5700, "Height": 375, "TabIndex": 0 } },
    { "kind": "TextBox", "name": "txt_outro",
      "properties": { "Left": 120, "Top": 720, "Width": 2400, "Height": 375, "TabIndex": 1 } }
  ]
})";

class FrmFuzzMascara : public rt::Form
{
public:
    FrmFuzzMascara() : rt::Form(QStringLiteral("frm_fuzz_mascara"))
    {
        on(msk_campo, rt::event::Change, &FrmFuzzMascara::msk_campo_Change);
    }
    // Initialised once the base constructor has run and before this class's own constructor body,
    // so the Change handler can be attached there through the reference.
    rt::MaskedEdit& msk_campo = control<rt::MaskedEdit>(QStringLiteral("msk_campo"));
    rt::TextBox& txt_outro = control<rt::TextBox>(QStringLiteral("txt_outro"));
    // Set to zero before each step, so after it the count holds the Change events of that step
    // alone.
    int changes = 0;
    void msk_campo_Change() { ++changes; }
};

rt::testing::Harness* harness = nullptr;

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString state(const rt::MaskedEdit& m)
{
    const QLineEdit* line = m.lineEdit();
    // QLineEdit gives a selection start of -1 when nothing is selected, so "selection -1+0" means
    // a bare caret.
    return QStringLiteral("mask \"%1\" prompt \"%2\" entry \"%3\" line \"%4\" caret %5 selection %6+%7")
        .arg(m.InputMask(), m.PromptCharacter(), m.Text(), line->text())
        .arg(line->cursorPosition())
        .arg(line->selectionStart())
        .arg(line->selectionLength());
}

void checkShape(const rt::MaskedEdit& m, const QString& step)
{
    const QString mask = m.InputMask();
    if (mask.isEmpty())
        return; // free text
    const QString entry = m.Text();
    // Needs a prompt of at least one character, even after a step that set it from an empty text.
    const QChar prompt = m.PromptCharacter().at(0);
    const QString where = step + QStringLiteral(": ") + state(m);
    // Must come before the loop, which indexes the entry by the mask's positions; a shorter entry
    // aborts here.
    FUZZ_CHECK(entry.size() == mask.size(), where);
    // With mask "##/##" and prompt "_", the entry "1_/__" passes: positions 0, 1, 3 and 4 hold a
    // digit or the prompt, and position 2 holds the slash.
    for (qsizetype p = 0; p < mask.size(); ++p) {
        if (mask[p] == u'#')
            FUZZ_CHECK(isDigit(entry[p]) || entry[p] == prompt, where + QStringLiteral(" at %1").arg(p));
        else
            FUZZ_CHECK(entry[p] == mask[p], where + QStringLiteral(" at %1").arg(p));
    }
    const QLineEdit* line = m.lineEdit();
    FUZZ_CHECK(line->text() == entry, where);
    // For "##/##" the caret may stand at 0, 1, 3, 4 or 5, but not at 2, before the slash. A
    // selection may end beside a literal, so its caret is not checked.
    if (!line->hasSelectedText()) {
        const int caret = line->cursorPosition();
        FUZZ_CHECK(caret == mask.size() || (caret >= 0 && caret < mask.size() && mask[caret] == u'#'), where);
    }
    for (const QChar c : m.TypedText())
        FUZZ_CHECK(isDigit(c), where + QStringLiteral(" typed \"%1\"").arg(m.TypedText()));
    FUZZ_CHECK(m.BlankedText().size() == mask.size(), where);
}

// A point inside the line at a fraction of its width.
QPoint at(QLineEdit* line, uint8_t b) { return QPoint(line->width() * b / 255, line->height() / 2); }

} // namespace

// The description is registered before the harness gets the project, so it is in place whenever
// the form is built.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    rt::replaceEmbeddedDescription(QStringLiteral("frm_fuzz_mascara"), description);
    harness =
        new rt::testing::Harness(rt::Project{QStringLiteral("Máscara"), 1, 0, 0, {rt::formType<FrmFuzzMascara>()}});
    return 0;
}

// The harness goes before the application, since Qt widgets must not outlive their QApplication.
void fuzzReplayDone()
{
    delete harness;
    harness = nullptr;
    fuzz::closeApplication();
}

// Input: the prompt character (a byte), the mask up to a NUL, then steps of one byte each,
// some followed by an argument.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    auto& h = *harness;
    auto& form = h.form<FrmFuzzMascara>();
    rt::MaskedEdit& m = form.msk_campo;
    // Fetched once and used by all the steps, so the control must keep the same line edit when its
    // mask, prompt or text changes.
    QLineEdit* line = m.lineEdit();

    const uint8_t promptByte = in.byte();
    QString mask = in.text().left(120);
    // The mask is cleared first so that the text can be emptied as free text; under a mask the
    // entry would keep its literals. The new mask comes last, when its prompt is already set.
    m.setInputMask(QString());
    m.setText(QString());
    m.setPromptCharacter(QString(QChar(promptByte < 32 ? u'_' : char16_t(promptByte))));
    m.setInputMask(mask);
    m.SetFocus();
    rt::testing::Harness::processEvents();
    checkShape(m, QStringLiteral("start"));

    // An argument missing at the end of the input reads as zero or as empty text, so a cut-off
    // step still runs.
    for (int steps = 0; steps < 48 && !in.empty(); ++steps) {
        const QString before = m.Text();
        form.changes = 0;
        // Cleared by steps made of several events, where the entry may change and change back,
        // ending as it began although Change was rightly raised.
        bool singleKey = true;
        const uint8_t op = in.byte();
        QString step = QStringLiteral("step %1 op %2").arg(steps).arg(op % 30);
        switch (op % 30) {
        case 0: h.type(QString(QChar(u'0' + in.byte() % 10))); break;
        case 1: {
            // A character of the mask itself, or any other.
            const uint8_t b = in.byte();
            const QString text = m.InputMask();
            // With mask "##/##", byte 7 picks position 7 % 5 = 2, the slash. With no mask, byte 5
            // becomes 101, "e", and byte 31 becomes 127, which the next test turns into "?".
            QChar c = b < 128 && !text.isEmpty() ? text[b % text.size()] : QChar(char16_t(b < 160 ? b + 96 : b));
            if (c.unicode() < 32 || c.unicode() == 127)
                c = u'?'; // a control character is no typed key
            h.type(QString(c));
            break;
        }
        case 2: h.key(Qt::Key_Backspace); break;
        case 3: h.key(Qt::Key_Delete); break;
        case 4: h.key(Qt::Key_Left); break;
        case 5: h.key(Qt::Key_Right); break;
        case 6: h.key(Qt::Key_Home); break;
        case 7: h.key(Qt::Key_End); break;
        case 8: h.key(Qt::Key_Left, Qt::ShiftModifier); break;
        case 9: h.key(Qt::Key_Right, Qt::ShiftModifier); break;
        case 10: h.key(Qt::Key_Home, Qt::ShiftModifier); break;
        case 11: h.key(Qt::Key_End, Qt::ShiftModifier); break;
        case 12: h.key(Qt::Key_A, Qt::ControlModifier); break;
        case 13: {
            const QString text = in.text();
            step += QStringLiteral(" \"%1\"").arg(text);
            h.paste(text);
            singleKey = false;
            break;
        }
        case 14: h.key(Qt::Key_X, Qt::ControlModifier); break;
        case 15: h.key(Qt::Key_C, Qt::ControlModifier); break;
        case 16: h.click(line, at(line, in.byte())); break;
        case 17: {
            // The first byte is the start and the second the end, so a drag may run in either
            // direction.
            const QPoint from = at(line, in.byte()), to = at(line, in.byte());
            h.pointerPress(line, Qt::LeftButton, {}, from);
            h.moveMouse(line, to);
            h.pointerRelease(line, Qt::LeftButton, {}, to);
            break;
        }
        case 18: h.doubleClick(line, at(line, in.byte())); break;
        case 19: {
            const QString text = in.text();
            step += QStringLiteral(" \"%1\"").arg(text);
            m.setText(text);
            break;
        }
        case 20: {
            const QString text = in.text().left(120);
            step += QStringLiteral(" \"%1\"").arg(text);
            // An empty text removes the mask; the shape then goes unchecked until a later step
            // sets another.
            m.setInputMask(text);
            break;
        }
        case 21: {
            const QString text = in.text();
            step += QStringLiteral(" \"%1\"").arg(text);
            m.setPromptCharacter(text);
            break;
        }
        case 22: {
            const QString text = in.text();
            step += QStringLiteral(" \"%1\"").arg(text);
            h.compose(text);
            singleKey = false;
            break;
        }
        case 23:
            // Away by Tab and back by Shift+Tab.
            h.key(Qt::Key_Tab);
            // Without the way back, the keys of later steps would go to the other text box.
            h.key(Qt::Key_Tab, Qt::ShiftModifier);
            singleKey = false;
            break;
        case 24: h.click(line, at(line, in.byte()), Qt::LeftButton, Qt::ShiftModifier); break;
        case 25: h.key(Qt::Key_Z, Qt::ControlModifier); break;
        case 26: h.key(Qt::Key_Backspace, Qt::ControlModifier); break;
        case 27: h.key(Qt::Key_Delete, Qt::ShiftModifier); break;
        case 28: {
            const QString text = in.text();
            step += QStringLiteral(" \"%1\"").arg(text);
            // The clipboard must be filled before Shift+Insert, which pastes from it.
            QApplication::clipboard()->setText(text);
            h.key(Qt::Key_Insert, Qt::ShiftModifier);
            singleKey = false;
            break;
        }
        case 29: h.key(Qt::Key_Delete, Qt::ControlModifier); break;
        }
        checkShape(m, step);
        // A changed entry needs at least one Change, not exactly one. Typing 5 over a selected 5
        // leaves the entry equal and must raise none. Steps 19 to 21, which set the text, mask or
        // prompt from code, are exempt from that second rule.
        if (m.Text() != before)
            FUZZ_CHECK(form.changes > 0, step + QStringLiteral(": changed without Change: ") + state(m));
        else if (singleKey && op % 30 != 19 && op % 30 != 20 && op % 30 != 21)
            FUZZ_CHECK(form.changes == 0, step + QStringLiteral(": Change without a change: ") + state(m));
    }
    return 0;
}
