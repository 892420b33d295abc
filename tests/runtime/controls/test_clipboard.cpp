#include "controls/form.h"
#include "controls/masked_edit.h"
#include "controls/textbox.h"
#include "testing/harness.h"
#include "testing/x_selections.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

using rt::testing::Harness;

// One box of each kind that takes text: a line, several lines, a password, a masked entry.
class FrmColar : public rt::Form
{
public:
    FrmColar() : rt::Form(u"frm_colar"_qs) {}
    rt::TextBox& txt_linha = control<rt::TextBox>(u"txt_linha"_qs);
    rt::TextBox& txt_texto = control<rt::TextBox>(u"txt_texto"_qs);
    rt::TextBox& txt_senha = control<rt::TextBox>(u"txt_senha"_qs);
    rt::MaskedEdit& msk_data = control<rt::MaskedEdit>(u"msk_data"_qs);
};

namespace {
rt::Project colar() { return {u"Colar"_qs, 1, 0, 0, {rt::formType<FrmColar>()}}; }

// A clipboard or selection that no client holds, as on a desktop where nothing was copied yet.
const QString nobody = u"(ninguém)"_qs;

enum class Action { Copy, Cut, Paste, ShiftInsert, MiddleClick };

// The boxes in tab order, with what each is given by typing before the clipboard is used.
const QStringList boxes{u"txt_linha"_qs, u"txt_texto"_qs, u"txt_senha"_qs, u"msk_data"_qs};

QString textOf(FrmColar& f, const QString& box)
{
    if (box == u"msk_data")
        return f.msk_data.Text();
    return f.control<rt::TextBox>(box).Text();
}

// What the box shows, as the user sees it (a password box shows its characters masked).
QString shownBy(FrmColar& f, const QString& box)
{
    if (box == u"msk_data")
        return f.msk_data.lineEdit()->text();
    rt::TextBox& t = f.control<rt::TextBox>(box);
    return t.lineEdit() ? t.lineEdit()->text() : t.textEdit()->toPlainText();
}

// The middle button pressed and let go right on the caret.
void middleClickAtCaret(Harness& h, QWidget* box)
{
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        h.pointerClick(lines->viewport(), Qt::MiddleButton, {}, lines->cursorRect().center());
    else
        h.pointerClick(box, Qt::MiddleButton, {}, box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
}

void act(Harness& h, Action action)
{
    switch (action) {
    case Action::Copy: h.key(Qt::Key_C, Qt::ControlModifier); break;
    case Action::Cut: h.key(Qt::Key_X, Qt::ControlModifier); break;
    case Action::Paste: h.key(Qt::Key_V, Qt::ControlModifier); break;
    case Action::ShiftInsert: h.key(Qt::Key_Insert, Qt::ShiftModifier); break;
    case Action::MiddleClick: middleClickAtCaret(h, QApplication::focusWidget()); break;
    }
}
} // namespace

Q_DECLARE_METATYPE(Action)

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        // Lets the other clients that still hold them go.
        rt::testing::emptySelection(QClipboard::Clipboard);
        rt::testing::emptySelection(QClipboard::Selection);
    }

    // The X server's clipboard and primary selection, empty (no client holds them) or held by
    // another program, through every key and click that copies, cuts or pastes, with nothing
    // selected in the box: nothing ends the program, and what goes in goes in as the box takes it.
    // clang-format off
    void everyBoxTakesTheClipboard_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("text");
        const std::pair<Action, const char*> actions[] = {{Action::Copy, "Ctrl+C"},
                                                          {Action::Cut, "Ctrl+X"},
                                                          {Action::Paste, "Ctrl+V"},
                                                          {Action::ShiftInsert, "Shift+Insert"},
                                                          {Action::MiddleClick, "middle click"}};
        for (const QString& box : boxes) {
            const bool masked = box == u"msk_data";
            const QString typed = masked ? u"99"_qs : u"abc"_qs;
            const QString before = masked ? u"99/__/____"_qs : u"abc"_qs;
            for (const auto& [action, name] : actions) {
                QTest::addRow("%s, %s, nothing to paste", qPrintable(box), name)
                    << box << typed << action << nobody << nobody << before;
                const bool pastes = action == Action::Paste || action == Action::ShiftInsert;
                QString after = before;
                if (pastes)
                    after = masked ? u"99/12/____"_qs : u"abc12"_qs;
                else if (action == Action::MiddleClick)
                    after = masked ? u"99/34/____"_qs : u"abc34"_qs;
                QTest::addRow("%s, %s, another program's text", qPrintable(box), name)
                    << box << typed << action << u"12"_qs << u"34"_qs << after;
            }
        }
        // What does not fit the mask is refused from the selection as from the keyboard.
        QTest::newRow("msk_data, middle click, letters and digits")
            << u"msk_data"_qs << u"99"_qs << Action::MiddleClick << nobody << u"ab12"_qs << u"99/12/____"_qs;
        QTest::newRow("msk_data, middle click, a date with its literals")
            << u"msk_data"_qs << QString() << Action::MiddleClick << nobody << u"25/12/2006"_qs << u"25/12/2006"_qs;
        QTest::newRow("msk_data, middle click, past the last position")
            << u"msk_data"_qs << u"25122006"_qs << Action::MiddleClick << nobody << u"99"_qs << u"25/12/2006"_qs;
    }
    // clang-format on
    void everyBoxTakesTheClipboard()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(Action, action);
        QFETCH(QString, clipboard);
        QFETCH(QString, primary);
        QFETCH(QString, text);
        Harness h(colar());
        auto& f = h.form<FrmColar>();
        for (qsizetype i = 0; i < boxes.indexOf(box); ++i)
            h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.control<rt::Control>(box));
        h.type(typed);
        for (const auto& [mode, held] : {std::pair{QClipboard::Clipboard, clipboard}, {QClipboard::Selection, primary}})
            QVERIFY(held == nobody ? rt::testing::emptySelection(mode) : rt::testing::holdSelection(mode, held));

        act(h, action);

        QVERIFY(!h.ended());
        QCOMPARE(textOf(f, box), text);
        QCOMPARE(shownBy(f, box), text);
    }
};

RT_DESKTOP_TEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
