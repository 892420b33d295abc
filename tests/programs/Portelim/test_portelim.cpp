#include "frm_login.h"
#include "testing/harness.h"
#include "values/password_hash.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The forms in which a password would sit in a file as a setting: a quoted string, UTF-8 or
// UTF-16. (Two digits alone turn up in any binary by chance.)
QList<QByteArray> clearForms(const QString& password)
{
    QList<QByteArray> forms;
    for (const QString& quoted : {u'"' + password + u'"', u'\'' + password + u'\''}) {
        forms << quoted.toUtf8();
        forms << QByteArray(reinterpret_cast<const char*>(quoted.utf16()), quoted.size() * 2);
    }
    return forms;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

namespace {
const QString greeting = u"Os dados estão corretos. Seja Bem-Vindo!!!"_qs;
const QString refusal = u"Os dados não estão corretos! Deseja digitá-los novamente?"_qs;

// The setting of "segredo", made with `password-hash` at the lowest cost so that the test stays
// fast (only a test description may be this cheap).
const QString segredoHash =
    u"$argon2id$v=19$m=8,t=1,p=1$uZAuNNy3AF4tD9Dk8iRxfA$WnWzhG7arTiGbTybu4UOdIbW3xDAGzlrXpTmNBKPVsE"_qs;

// Types the pair as a user does: the user name where the focus starts, Tab, the password.
void typePair(Harness& h, FrmLogin& f, const QString& user, const QString& password)
{
    QCOMPARE(h.focusControl(), &f.txt_usuario);
    h.type(user);
    h.key(Qt::Key_Tab);
    QCOMPARE(h.focusControl(), &f.txt_senha);
    h.type(password);
}

// What the two boxes held when the window went: the program ends with both emptied.
class TextsAtEnd : public QObject
{
public:
    explicit TextsAtEnd(FrmLogin& f) : f_(f) { f.window()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            texts = f_.txt_usuario.Text() + u'|' + f_.txt_senha.Text();
        return false;
    }
    QString texts = u"(window not closed)"_qs;

private:
    FrmLogin& f_;
};

// The program's own description with other settings in the Tags.
QByteArray loginDescriptionWith(const QString& user, const QString& passwordSetting)
{
    QFile file(u":/forms/frm_login.json"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject form = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray controls = form[u"controls"_qs].toArray();
    for (QJsonValueRef c : controls) {
        QJsonObject o = c.toObject();
        QJsonObject props = o[u"properties"_qs].toObject();
        if (o[u"name"_qs] == u"txt_usuario"_qs)
            props[u"Tag"_qs] = user;
        if (o[u"name"_qs] == u"txt_senha"_qs)
            props[u"Tag"_qs] = passwordSetting;
        o[u"properties"_qs] = props;
        c = o;
    }
    form[u"controls"_qs] = controls;
    return QJsonDocument(form).toJson();
}

struct ReplacedDescription
{
    ReplacedDescription(const QByteArray& json) { rt::replaceEmbeddedDescription(u"frm_login"_qs, json); }
    ~ReplacedDescription() { rt::replaceEmbeddedDescription(u"frm_login"_qs, {}); }
};
} // namespace

class TestPortelim : public QObject
{
    Q_OBJECT

private slots:
    void opensEmptyOnTheUserName()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        QCOMPARE(f.Caption(), u"Login"_qs);
        QVERIFY(f.Visible());
        QCOMPARE(f.txt_usuario.Text(), u""_qs);
        QCOMPARE(f.txt_senha.Text(), u""_qs);
        QCOMPARE(h.focusControl(), &f.txt_usuario);
        for (rt::Control* expected : std::vector<rt::Control*>{&f.txt_senha, &f.cmd_ok, &f.txt_usuario}) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), expected);
        }
        // No cancel button: Esc presses nothing.
        h.key(Qt::Key_Escape);
        QCOMPARE(h.boxes().size(), std::size_t(0));
        QVERIFY(!h.ended());
    }

    // The settings hold the user name as text and only a hash of the password.
    void theSettingsKeepNoPasswordInTheClear()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        QCOMPARE(f.txt_usuario.Tag(), u"Ferzo"_qs);
        QVERIFY(rt::isPasswordHash(f.txt_senha.Tag()));
        QVERIFY(!f.txt_senha.Tag().contains(u"94"_qs));
    }

    // clang-format off
    void theCheck_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("right");
        QTest::newRow("the default pair") << u"Ferzo"_qs << u"94"_qs << true;
        QTest::newRow("user in small letters") << u"ferzo"_qs << u"94"_qs << false;
        QTest::newRow("user in capitals") << u"FERZO"_qs << u"94"_qs << false;
        QTest::newRow("a blank after the user") << u"Ferzo "_qs << u"94"_qs << false;
        QTest::newRow("a blank before the user") << u" Ferzo"_qs << u"94"_qs << false;
        QTest::newRow("a blank after the password") << u"Ferzo"_qs << u"94 "_qs << false;
        QTest::newRow("wrong password") << u"Ferzo"_qs << u"95"_qs << false;
        QTest::newRow("password with a leading zero") << u"Ferzo"_qs << u"094"_qs << false;
        QTest::newRow("wrong user") << u"Ferzi"_qs << u"94"_qs << false;
        QTest::newRow("both wrong") << u"Maria"_qs << u"12"_qs << false;
        QTest::newRow("the pair swapped") << u"94"_qs << u"Ferzo"_qs << false;
        QTest::newRow("empty boxes") << u""_qs << u""_qs << false;
        QTest::newRow("only the user") << u"Ferzo"_qs << u""_qs << false;
    }
    // clang-format on
    // A greeting ends the program after OK; a refusal answered No ends it too. Either way both
    // boxes are empty when it ends.
    void theCheck()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, right);
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        TextsAtEnd atEnd(f);
        typePair(h, f, user, password);
        h.answerNextBox(right ? u"OK"_qs : u"Não"_qs);
        h.click(f.cmd_ok);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const auto& box = h.boxes().front();
        QCOMPARE(box.prompt, right ? greeting : refusal);
        QCOMPARE(box.title, right ? u"Bem-Vindo"_qs : u"Dados inválidos"_qs);
        QCOMPARE(box.icon, right ? 64 : 16);
        QCOMPARE(box.buttons, right ? QStringList{u"OK"_qs} : QStringList({u"Sim"_qs, u"Não"_qs}));
        QVERIFY(h.ended());
        QCOMPARE(atEnd.texts, u"|"_qs);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Yes keeps the window for a new try, both boxes empty and the focus where it was.
    void yesToTheRefusalTriesAgain_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter in the password box") << true;
    }
    void yesToTheRefusalTriesAgain()
    {
        QFETCH(bool, byEnter);
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        typePair(h, f, u"Ferzo"_qs, u"49"_qs);
        h.answerNextBox(u"Sim"_qs);
        if (byEnter)
            h.key(Qt::Key_Return);
        else
            h.click(f.cmd_ok);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes().back().prompt, refusal);
        QVERIFY(!h.ended());
        QVERIFY(f.Visible());
        QCOMPARE(f.txt_usuario.Text(), u""_qs);
        QCOMPARE(f.txt_senha.Text(), u""_qs);
        QCOMPARE(h.focusControl(), byEnter ? static_cast<rt::Control*>(&f.txt_senha) : &f.cmd_ok);

        // Any number of tries; the right pair is still greeted.
        f.txt_usuario.SetFocus();
        h.type(u"Ferzo"_qs);
        h.key(Qt::Key_Tab);
        h.type(u"94"_qs);
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(h.boxes().back().prompt, greeting);
        QVERIFY(h.ended());
    }

    void enterInEitherBoxChecksThePair_data()
    {
        QTest::addColumn<bool>("inUserBox");
        QTest::newRow("in the password box") << false;
        QTest::newRow("in the user box") << true;
    }
    void enterInEitherBoxChecksThePair()
    {
        QFETCH(bool, inUserBox);
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        typePair(h, f, u"Ferzo"_qs, u"94"_qs);
        if (inUserBox)
            f.txt_usuario.SetFocus();
        h.answerNextBox(u"OK"_qs);
        h.key(Qt::Key_Return);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes().back().prompt, greeting);
        QVERIFY(h.ended());
    }

    // Only the settings decide: a description with another user and another hash accepts
    // that pair and no longer the default one.
    // clang-format off
    void anotherSettingDecides_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("right");
        QTest::newRow("the new pair") << u"Maria"_qs << u"segredo"_qs << true;
        QTest::newRow("the default pair") << u"Ferzo"_qs << u"94"_qs << false;
        QTest::newRow("the new user, the old password") << u"Maria"_qs << u"94"_qs << false;
        QTest::newRow("the hash itself typed") << u"Maria"_qs << segredoHash << false;
    }
    // clang-format on
    void anotherSettingDecides()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, right);
        ReplacedDescription replaced(loginDescriptionWith(u"Maria"_qs, segredoHash));
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        typePair(h, f, user, password);
        h.answerNextBox(right ? u"OK"_qs : u"Não"_qs);
        h.click(f.cmd_ok);
        QCOMPARE(h.boxes().back().prompt, right ? greeting : refusal);
    }

    // The setting is read at each check: changed while the window is open, the next check
    // takes the new one. A setting that is the password in the clear accepts nothing.
    void theSettingIsReadAtEachCheck()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        f.txt_senha.setTag(u"94"_qs);
        typePair(h, f, u"Ferzo"_qs, u"94"_qs);
        h.answerNextBox(u"Sim"_qs);
        h.click(f.cmd_ok);
        QCOMPARE(h.boxes().back().prompt, refusal);
        f.txt_senha.setTag(segredoHash);
        f.txt_usuario.SetFocus();
        typePair(h, f, u"Ferzo"_qs, u"segredo"_qs);
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_ok);
        QCOMPARE(h.boxes().back().prompt, greeting);
    }

    // The password box shows a "*" for every character, to the eye and to a screen reader,
    // and gives nothing to the clipboard.
    void thePasswordNeverShows()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        typePair(h, f, u"Ferzo"_qs, u"94ç"_qs);
        QLineEdit* box = f.txt_senha.lineEdit();
        QCOMPARE(box->displayText(), u"***"_qs);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Value), u"***"_qs);
        QVERIFY(iface->state().passwordEdit);
        if (QAccessibleTextInterface* text = iface->textInterface())
            QVERIFY(!text->text(0, text->characterCount()).contains(u"94"_qs));
        QVERIFY(!rt::testing::accessibleName(box).contains(u"94"_qs));

        QApplication::clipboard()->setText(u"antes"_qs);
        h.key(Qt::Key_A, Qt::ControlModifier);
        h.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"antes"_qs);
        QCOMPARE(f.txt_senha.Text(), u"94ç"_qs);
        h.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"antes"_qs);
        // The user name is no secret: its box shows it.
        QCOMPARE(f.txt_usuario.lineEdit()->displayText(), u"Ferzo"_qs);
    }

    // Neither the built program nor its description (in the folder and as embedded) holds the
    // password in the clear.
    void thePasswordIsNowhereInTheClear()
    {
        const QList<std::pair<QString, QByteArray>> files{
            {u"the program"_qs, fileBytes(QStringLiteral(PROGRAM_BINARY))},
            {u"the description"_qs, fileBytes(QStringLiteral(PROGRAM_DESCRIPTION))},
            {u"the embedded description"_qs, fileBytes(u":/forms/frm_login.json"_qs)}};
        for (const auto& [what, bytes] : files) {
            QVERIFY2(bytes.size() > 100, qPrintable(what));
            for (const QByteArray& clear : clearForms(u"94"_qs))
                QVERIFY2(!bytes.contains(clear), qPrintable(what + u" holds "_qs + QString::fromLatin1(clear.toHex())));
        }
    }

    void closingTheWindowEnds()
    {
        Harness h(programProject());
        FrmLogin& f = h.form<FrmLogin>();
        h.type(u"Ferzo"_qs);
        h.closeWindow(f);
        QVERIFY(h.ended());
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }
};

RT_TEST_MAIN(TestPortelim)
#include "test_portelim.moc"
