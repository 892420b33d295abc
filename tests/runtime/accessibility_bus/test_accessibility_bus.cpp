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

bool holdsAny(const QString& text, const QString& characters)
{
    for (const QChar c : characters)
        if (text.contains(c))
            return true;
    return false;
}
} // namespace

class TestAccessibilityBus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AssistiveListener> ear;
    QString program; // this process, as the bus knows it
    QWidget probe;

    // The object that stands for a widget on the bus, as a screen reader addresses it.
    Event objectOf(QWidget* w) const
    {
        Event e;
        e.sender = program;
        e.path = u"/org/a11y/atspi/accessible/%1"_qs.arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
        return e;
    }

    // Clicks the widget, as a user does, and waits until the screen reader is told that it has
    // the focus: every event the program sent before has come by then.
    bool focusByClick(Harness& h, QWidget* w)
    {
        const QString path = objectOf(w).path;
        h.click(w);
        return ear->waitFor([&](const Event& e) {
            return e.path == path && e.is(u"StateChanged"_qs, u"focused"_qs) && e.detail1 == 1;
        });
    }

    bool caretMovedTo(const QString& path, int position)
    {
        return ear->waitFor([&](const Event& e) { return e.path == path && e.member == u"TextCaretMoved" && e.detail1 == position; });
    }

    // Asks through the bus what a screen reader asks of a text field, by every way it has of
    // reading the text, and gathers every string (and character) of the answers.
    QStringList readAsAScreenReader(const Event& field, int length) const
    {
        QStringList got;
        const QString text = u"org.a11y.atspi.Text"_qs;
        auto answer = [&](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage)
                for (const QVariant& a : reply.arguments())
                    got << desktop::stringsIn(a);
        };
        answer(ear->call(field, text, u"GetText"_qs, {0, -1}));
        for (int i = 0; i <= length; ++i) {
            const QDBusMessage c = ear->call(field, text, u"GetCharacterAtOffset"_qs, {i});
            if (c.type() == QDBusMessage::ReplyMessage && !c.arguments().isEmpty() && c.arguments().first().toInt() > 0)
                got << QString(QChar(c.arguments().first().toInt()));
            for (uint boundary = 0; boundary <= 6; ++boundary)
                for (const char* how : {"GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"})
                    answer(ear->call(field, text, QLatin1String(how), {i, boundary}));
            for (uint granularity = 0; granularity <= 4; ++granularity)
                answer(ear->call(field, text, u"GetStringAtOffset"_qs, {i, granularity}));
        }
        for (const char* property : {"Name", "Description"})
            got << ear->accessibleProperty(field, QLatin1String(property)).toString();
        return got;
    }

    // What the field sent: a text change carries the mask alone, no other event about the field
    // carries a character of the secrets, and no event at all carries a secret whole.
    void checkNothingLeaked(const QString& path, QChar mask, const QStringList& secrets)
    {
        for (const Event& e : ear->events()) {
            const QString what = e.member + u' ' + e.detail;
            for (const QString& secret : secrets)
                for (const QString& s : e.texts)
                    QVERIFY2(!s.contains(secret), qPrintable(u"%1 carries \"%2\""_qs.arg(what, s)));
            if (e.path != path)
                continue;
            if (e.member == u"TextChanged") {
                const QString t = e.data.toString();
                QVERIFY2(t.count(mask) == t.size(), qPrintable(u"%1 at %2 carries \"%3\""_qs.arg(what).arg(e.detail1).arg(t)));
            }
            QStringList carried = e.texts;
            carried.removeOne(e.detail);
            for (const QString& s : carried)
                for (const QString& secret : secrets)
                    QVERIFY2(!holdsAny(s, secret), qPrintable(u"%1 carries \"%2\""_qs.arg(what, s)));
        }
    }

private slots:
    void initTestCase()
    {
        ear = std::make_unique<AssistiveListener>();
        QVERIFY2(ear->failure().isEmpty(), qPrintable(ear->failure()));
        int poke = 0;
        QVERIFY2(ear->waitUntilHeard([&] { probe.setAccessibleName(u"sonda %1"_qs.arg(++poke)); },
                                     [](const Event& e) { return e.is(u"PropertyChange"_qs, u"accessible-name"_qs); }),
                 "the program sends no events to a registered listener");
        program = ear->program();
    }

    void init() { ear->clear(); }

    // A plain field sends what is typed: the listener would hear a password sent in clear.
    void aPlainFieldSendsItsCharacters()
    {
        Harness h(project());
        rt::TextBox& box = h.form<FrmSenhas>().control<rt::TextBox>(u"txt_nome"_qs);
        QVERIFY(focusByClick(h, box.widget()));
        h.type(u"Ferzo"_qs);
        const QString path = objectOf(box.widget()).path;
        QVERIFY(caretMovedTo(path, 5));
        QString heard;
        for (const Event& e : ear->eventsOf(path))
            if (e.is(u"TextChanged"_qs, u"insert"_qs))
                heard += e.data.toString();
        QCOMPARE(heard, u"Ferzo"_qs);
    }

    // Every way the text of a password field changes, by the user or by code: typed, erased
    // with Backspace and Delete, a selection typed over, set and emptied by code; and every way
    // a screen reader reads it.
    void aPasswordFieldSendsItsMaskAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("setByCode");
        QTest::newRow("described") << u"txt_senha"_qs << QString();
        QTest::newRow("set by code") << u"txt_codigo"_qs << u"#"_qs;
    }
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
        const Event at = objectOf(box.widget());
        QVERIFY(focusByClick(h, box.widget()));

        h.type(typed);
        QVERIFY(caretMovedTo(at.path, typed.size()));
        QCOMPARE(box.Text(), typed);
        for (const QString& s : readAsAScreenReader(at, typed.size()))
            QVERIFY2(!holdsAny(s, typed), qPrintable(u"read through the bus: \"%1\""_qs.arg(s)));
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Home);
        h.key(Qt::Key_Delete);
        h.key(Qt::Key_End, Qt::ShiftModifier);
        h.type(u"x"_qs);
        QVERIFY(caretMovedTo(at.path, 1));
        QTRY_COMPARE(box.Text(), u"x"_qs);
        box.setText(u"segredo"_qs);
        box.setText(QString());
        QVERIFY(focusByClick(h, f.control<rt::TextBox>(u"txt_nome"_qs).widget()));
        checkNothingLeaked(at.path, mask, {typed, u"x"_qs, u"segredo"_qs});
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
            const Event at = objectOf(edit);
            path = at.path;
            h.type(typed);
            QVERIFY(caretMovedTo(path, typed.size()));
            QCOMPARE(edit->text(), typed);
            read = readAsAScreenReader(at, typed.size());
        });
        QCOMPARE(rt::InputBox(u"Digite sua senha: "_qs, u"Login"_qs, QString(), true), typed);
        QVERIFY(!path.isEmpty());
        for (const QString& s : read)
            QVERIFY2(!holdsAny(s, typed), qPrintable(u"read through the bus: \"%1\""_qs.arg(s)));
        QVERIFY(focusByClick(h, h.form<FrmSenhas>().control<rt::TextBox>(u"txt_nome"_qs).widget()));
        checkNothingLeaked(path, u'*', {typed});
    }

    // The text part of an editable combo box takes the focus and the keys: a screen reader
    // names it by the combo's name, its label's or, with none, the combo's own (its text, which
    // it follows as the user types).
    void aComboTextPartCarriesItsComboName_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("label");
        QTest::newRow("labelled") << u"cbo_cor"_qs << u"Cor:"_qs;
        QTest::newRow("no label") << u"cbo_livre"_qs << QString();
    }
    void aComboTextPartCarriesItsComboName()
    {
        QFETCH(QString, combo);
        QFETCH(QString, label);
        Harness h(project());
        rt::ComboBox& c = h.form<FrmSenhas>().control<rt::ComboBox>(combo);
        QLineEdit* edit = c.combo()->lineEdit();
        const Event comboAt = objectOf(c.combo());
        const Event textAt = objectOf(edit);
        QVERIFY(focusByClick(h, c.combo()));
        auto want = [&] {
            return label.isEmpty() ? ear->accessibleProperty(comboAt, u"Name"_qs).toString() : label;
        };
        QVERIFY(!want().isEmpty());
        QCOMPARE(ear->accessibleProperty(textAt, u"Name"_qs).toString(), want());
        // The keys reach the program once the screen reader has seen them.
        const QString edited = c.Text() + u"xo"_qs;
        h.key(Qt::Key_End);
        h.type(u"xo"_qs);
        QVERIFY(caretMovedTo(textAt.path, edited.size()));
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
