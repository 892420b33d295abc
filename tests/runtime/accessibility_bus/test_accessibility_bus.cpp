// What an assistive technology gets over the desktop's accessibility bus from the runtime's
// fields: a password field's characters never, the text part of a combo box its combo's name.
#include "assistive_listener.h"

#include "app/message_box.h"
#include "controls/combo_box.h"
#include "controls/textbox.h"
#include "testing/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <memory>

using desktop::AssistiveListener;
using Event = desktop::AssistiveListener::Event;
using rt::testing::Harness;

namespace {
class FrmSenhas : public rt::Form
{
public:
    FrmSenhas() : rt::Form(u"frm_senhas"_qs) {}
};

rt::Project project() { return {u"Senhas"_qs, 1, 0, 0, {rt::formType<FrmSenhas>()}}; }

// The typed secret: no character of it may come over the bus from the field.
const QString typed = u"94q7"_qs;

// What a screen reader read that holds a character of the secret.
QStringList holdingAny(const QStringList& read, const QString& secret)
{
    QStringList out;
    for (const QString& s : read)
        for (const QChar ch : secret)
            if (s.contains(ch))
                out << s;
    return out;
}
} // namespace

class TestAccessibilityBus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AssistiveListener> ear;

    // Clicks the widget, as a user does, and waits until the screen reader is told that it has
    // the focus: every event the program sent before has come by then. A widget that had the
    // focus already (the first in the tab order, or given it back when a box closed) is told no
    // more by the click, and its telling may have come before the click or be still on its way:
    // then the last focus told must be its own.
    bool focusByClick(Harness& h, QWidget* w)
    {
        const bool hadFocus = QApplication::focusWidget() == w || w->window()->focusWidget() == w;
        const std::size_t from = ear->events().size();
        h.click(w);
        const QString path = ear->objectOf(w).path;
        return hadFocus ? ear->waitForFocusHeld(path) : ear->waitForFocus(path, from);
    }

private slots:
    void initTestCase()
    {
        ear = std::make_unique<AssistiveListener>();
        QVERIFY2(ear->failure().isEmpty(), qPrintable(ear->failure()));
        QVERIFY2(ear->hearThisProgram(), "the program sends no events to a registered listener");
    }

    void init() { ear->clear(); }

    // A plain field sends what is typed: the listener would hear a password sent in clear.
    void aPlainFieldSendsItsCharacters()
    {
        Harness h(project());
        rt::TextBox& box = h.form<FrmSenhas>().control<rt::TextBox>(u"txt_nome"_qs);
        QVERIFY(focusByClick(h, box.widget()));
        const std::size_t from = ear->events().size();
        h.type(u"Ferzo"_qs);
        const QString path = ear->objectOf(box.widget()).path;
        QVERIFY(ear->waitForCaret(path, 5, from));
        QString heard;
        for (const Event& e : ear->eventsOf(path))
            if (e.is(u"TextChanged"_qs, u"insert"_qs))
                heard += e.data.toString();
        QCOMPARE(heard, u"Ferzo"_qs);
    }

    // Every way the text of a password field changes, by the user or by code: typed, erased
    // with Backspace and Delete, a selection typed over, set and emptied by code; and every way
    // a screen reader reads it.
    // clang-format off
    void aPasswordFieldSendsItsMaskAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("setByCode");
        QTest::newRow("described") << u"txt_senha"_qs << QString();
        QTest::newRow("set by code") << u"txt_codigo"_qs << u"#"_qs;
    }
    // clang-format on
    void aPasswordFieldSendsItsMaskAlone()
    {
        QFETCH(QString, field);
        QFETCH(QString, setByCode);
        Harness h(project());
        FrmSenhas& f = h.form<FrmSenhas>();
        rt::TextBox& box = f.control<rt::TextBox>(field);
        if (!setByCode.isEmpty())
            box.setPasswordChar(setByCode);
        const QChar mask = box.PasswordChar().at(0);
        const Event at = ear->objectOf(box.widget());
        QVERIFY(focusByClick(h, box.widget()));

        const std::size_t from = ear->events().size();
        h.type(typed);
        QVERIFY(ear->waitForCaret(at.path, typed.size(), from));
        QCOMPARE(box.Text(), typed);
        const QStringList read = holdingAny(ear->readText(at, typed.size()), typed);
        QVERIFY2(read.isEmpty(), qPrintable(u"read through the bus: "_qs + read.join(u", ")));
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Home);
        h.key(Qt::Key_Delete);
        h.key(Qt::Key_End, Qt::ShiftModifier);
        h.type(u"x"_qs);
        QTRY_COMPARE(box.Text(), u"x"_qs);
        box.setText(u"segredo"_qs);
        box.setText(QString());
        QVERIFY(focusByClick(h, f.control<rt::TextBox>(u"txt_nome"_qs).widget()));
        const QStringList leaks = ear->leaks(at.path, mask, {typed, u"x"_qs, u"segredo"_qs});
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u"; ")));
    }

    // The masked input box: what is typed into its field, and what a screen reader reads there.
    void theMaskedInputBoxSendsItsMaskAlone()
    {
        Harness h(project());
        QString path;
        QStringList read;
        h.answerNextBox(u"OK"_qs, [&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>();
            QVERIFY(edit);
            QTRY_VERIFY(edit->hasFocus());
            const Event at = ear->objectOf(edit);
            path = at.path;
            const std::size_t from = ear->events().size();
            h.type(typed);
            QVERIFY(ear->waitForCaret(path, typed.size(), from));
            QCOMPARE(edit->text(), typed);
            read = ear->readText(at, typed.size());
        });
        QCOMPARE(rt::InputBox(u"Digite sua senha: "_qs, u"Login"_qs, QString(), true), typed);
        QVERIFY(!path.isEmpty());
        read = holdingAny(read, typed);
        QVERIFY2(read.isEmpty(), qPrintable(u"read through the bus: "_qs + read.join(u", ")));
        QVERIFY(focusByClick(h, h.form<FrmSenhas>().control<rt::TextBox>(u"txt_nome"_qs).widget()));
        const QStringList leaks = ear->leaks(path, u'*', {typed});
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(u"; ")));
    }

    // The text part of an editable combo box takes the focus and the keys: a screen reader
    // names it by the combo's name, its label's or, with none, the combo's own (its text, which
    // it follows as the user types).
    // clang-format off
    void aComboTextPartCarriesItsComboName_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("label");
        QTest::newRow("labelled") << u"cbo_cor"_qs << u"Cor:"_qs;
        QTest::newRow("no label") << u"cbo_livre"_qs << QString();
    }
    // clang-format on
    void aComboTextPartCarriesItsComboName()
    {
        QFETCH(QString, combo);
        QFETCH(QString, label);
        Harness h(project());
        rt::ComboBox& c = h.form<FrmSenhas>().control<rt::ComboBox>(combo);
        QLineEdit* edit = c.combo()->lineEdit();
        const Event comboAt = ear->objectOf(c.combo());
        const Event textAt = ear->objectOf(edit);
        QVERIFY(focusByClick(h, c.combo()));
        auto want = [&] { return label.isEmpty() ? ear->accessibleProperty(comboAt, u"Name"_qs).toString() : label; };
        QVERIFY(!want().isEmpty());
        QCOMPARE(ear->accessibleProperty(textAt, u"Name"_qs).toString(), want());
        // The keys reach the program once the screen reader has seen them.
        const QString edited = c.Text() + u"xo"_qs;
        const std::size_t from = ear->events().size();
        h.key(Qt::Key_End);
        h.type(u"xo"_qs);
        QVERIFY(ear->waitForCaret(textAt.path, edited.size(), from));
        QCOMPARE(c.Text(), edited);
        QCOMPARE(ear->accessibleProperty(textAt, u"Name"_qs).toString(), want());
    }
};

// On the X server the environment names, with the runtime's look and in testing mode.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    TestAccessibilityBus test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_accessibility_bus.moc"
