/*
 * Runs Gravinco's password prompt from start to end with prepared answers and checks which boxes
 * come, in which order, and whether the form opens. The answers go to the Harness constructor,
 * because the whole login takes place while the program starts; anything that must influence or
 * watch it, such as ReplacedDescription or WindowShows, has to exist before the Harness. The
 * setting that decides is the form's Tag, which the tests replace with hashes of other numbers or
 * with texts that are no hash. Further tests look for the password in the program's files and
 * check the two ways of leaving the form.
 */
#include "frm_teste.h"
#include "testing/harness.h"
#include "values/password_hash.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QWidget>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The forms in which a password would sit in a file as a setting: a quoted string, UTF-8 or
// UTF-16. (Two digits alone turn up in any binary by chance.)
QList<QByteArray> clearForms(const QString& password)
{
    // Two kinds of quotes in two encodings make four byte patterns for each password.
    QList<QByteArray> forms;
    for (const QString& quoted : {u'"' + password + u'"', u'\'' + password + u'\''}) {
        forms << quoted.toUtf8();
        // The size in bytes is twice the number of UTF-16 units, in the byte order of the machine.
        // QByteArray copies them, so the pattern outlives the temporary string.
        forms << QByteArray(reinterpret_cast<const char*>(quoted.utf16()), quoted.size() * 2);
    }
    return forms;
}

// A file that cannot be opened gives empty bytes and no error, so the caller has to check the
// size.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

namespace {
const QString prompt = u"Digite sua senha: "_qs;
const QString greeting = u"A senha digitada está correta! Seja bem-vindo ao nosso programa!"_qs;
const QString refusal = u"A senha digitada é inválida, deseja digitá-la novamente?"_qs;

// Settings made with `password-hash --number` at the lowest cost, so that the tests stay fast
// (only test descriptions may be this cheap).
const QString zeroHash =
    u"$argon2id$v=19$m=8,t=1,p=1$pCs4Rq+dou9tDro43gjy4A$JH71F/jPH2hnK2qw1taFu2FH9pWiqu7FlE+Js7LSDAc"_qs;
const QString minimumHash =
    u"$argon2id$v=19$m=8,t=1,p=1$Et5fb6tA5Dy6TUfYBQfnBQ$uN2vkHG0BDTgZ2kwtSaw38C3+9xE5nIz1itFf1VVx9M"_qs; // -32768
const QString hash585 =
    u"$argon2id$v=19$m=8,t=1,p=1$aoMASQX2aOgLcbBLoXHyMw$dzLdECzu+mACLQVD2OK9xfm3x8ynYZgsoulm/WM60Gk"_qs;

using Answers = std::vector<std::pair<QString, QString>>;

// What the user met: each box as "title: prompt [answer]".
QStringList story(const Harness& h)
{
    // The three long prompts are shortened to a word; a prompt that is none of them is kept as it
    // is, so that an unforeseen box can be read in the failure message.
    QStringList out;
    for (const auto& b : h.boxes())
        out << b.title + u": "_qs +
                   (b.prompt == prompt     ? u"prompt"_qs
                    : b.prompt == greeting ? u"greeting"_qs
                    : b.prompt == refusal  ? u"refusal"_qs
                                           : b.prompt);
    return out;
}

// Counts every time the form's window is put on the screen.
class WindowShows : public QObject
{
public:
    // Installed on the application, the filter sees the events of all its objects, also of windows
    // created later. It needs a running QApplication and must be built before the Harness, or the
    // first showing is missed.
    WindowShows() { qApp->installEventFilter(this); }
    ~WindowShows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && dynamic_cast<rt::FormWindow*>(o))
            ++count;
        // False lets the event go on to its receiver; this class counts and does not interfere.
        return false;
    }
    int count = 0;
};

// Takes the embedded description of the form and changes the Tag alone, so the rest of the form
// stays as the program has it. Gives empty bytes if the resource cannot be opened.
QByteArray descriptionWithTag(const QString& tag)
{
    QFile file(u":/forms/frm_teste.json"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject form = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject props = form[u"properties"_qs].toObject();
    props[u"Tag"_qs] = tag;
    // toObject returned a copy, so the changed properties have to be put back into the form.
    form[u"properties"_qs] = props;
    return QJsonDocument(form).toJson();
}

// Holds a changed form description for the length of a scope. Declared before the Harness, it is
// in place when the program loads the form and is destroyed after the program has gone.
struct ReplacedDescription
{
    explicit ReplacedDescription(const QString& tag)
    {
        // Tests for null and not for empty, because an empty Tag is itself a setting to try.
        if (!tag.isNull())
            rt::replaceEmbeddedDescription(u"frm_teste"_qs, descriptionWithTag(tag));
    }
    ~ReplacedDescription() { rt::replaceEmbeddedDescription(u"frm_teste"_qs, {}); }
};
} // namespace

class TestGravinco : public QObject
{
    Q_OBJECT

private slots:
    // Each entry is typed into the masked prompt and confirmed with OK (or cancelled); a
    // refusal is answered Yes while entries remain, then No.
    void thePrompt_data()
    {
        QTest::addColumn<QString>("tag"); // null: the program's own description
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("accepted");
        const QString yes = u"Sim"_qs, no = u"Não"_qs, ok = u"OK"_qs, cancel = u"Cancelar"_qs;
        const QString own;
        // Answers alternate: first the one to the prompt, then the one to the box that follows it.
        // The second is OK for the greeting, and Sim or Não for the refusal.
        QTest::newRow("586") << own << Answers{{ok, u"586"_qs}, {ok, {}}} << true;
        QTest::newRow("leading zero") << own << Answers{{ok, u"0586"_qs}, {ok, {}}} << true;
        QTest::newRow("blanks around") << own << Answers{{ok, u" 586 "_qs}, {ok, {}}} << true;
        QTest::newRow("586,4 rounds down") << own << Answers{{ok, u"586,4"_qs}, {ok, {}}} << true;
        QTest::newRow("585,5 goes to the even 586") << own << Answers{{ok, u"585,5"_qs}, {ok, {}}} << true;
        // Halves go to the even neighbour. Rounding halves up would make 587 of this entry and
        // refuse it; the row before cannot tell the two apart, since 585,5 gives 586 either way.
        QTest::newRow("586,5 goes to the even 586") << own << Answers{{ok, u"586,5"_qs}, {ok, {}}} << true;
        QTest::newRow("587,5 goes to 588") << own << Answers{{ok, u"587,5"_qs}, {no, {}}} << false;
        QTest::newRow("586,6 rounds up") << own << Answers{{ok, u"586,6"_qs}, {no, {}}} << false;
        QTest::newRow("another number") << own << Answers{{ok, u"585"_qs}, {no, {}}} << false;
        QTest::newRow("not a number") << own << Answers{{ok, u"abc"_qs}, {no, {}}} << false;
        QTest::newRow("586 with a letter") << own << Answers{{ok, u"586a"_qs}, {no, {}}} << false;
        QTest::newRow("empty") << own << Answers{{ok, u""_qs}, {no, {}}} << false;
        // The text paired with Cancel is the right password, yet the row expects a refusal: a
        // cancelled entry must not count.
        QTest::newRow("Cancel first, No") << own << Answers{{cancel, u"586"_qs}, {no, {}}} << false;
        QTest::newRow("close box, No") << own << Answers{{Harness::closeBox, u"586"_qs}, {no, {}}} << false;
        QTest::newRow("Cancel, Yes, 586") << own << Answers{{cancel, {}}, {yes, {}}, {ok, u"586"_qs}, {ok, {}}} << true;
        QTest::newRow("refused three times, then 586")
            << own << Answers{{ok, u"1"_qs}, {yes, {}}, {ok, u"x"_qs},   {yes, {}},
                              {cancel, {}},  {yes, {}}, {ok, u"586"_qs}, {ok, {}}}
            << true;
        // Numbers are held to the signed 16-bit range, -32768 to 32767; this is the first value
        // above it, and the next row has the first one below.
        QTest::newRow("32768 is out of range") << own << Answers{{ok, u"32768"_qs}, {no, {}}} << false;
        QTest::newRow("-32769 is out of range") << own << Answers{{ok, u"-32769"_qs}, {no, {}}} << false;
        // 586 + 65536: a wrap-around to 586 would be a fault.
        QTest::newRow("66122 is out of range") << own << Answers{{ok, u"66122"_qs}, {no, {}}} << false;

        // Only the setting decides.
        QTest::newRow("setting 0: Cancel first") << zeroHash << Answers{{cancel, {}}, {ok, {}}} << true;
        // The value checked starts at 0 and a text that is no number leaves it alone, so with a
        // setting of 0 the very first "abc" is accepted. The Cancel row above works the same way.
        QTest::newRow("setting 0: not a number first") << zeroHash << Answers{{ok, u"abc"_qs}, {ok, {}}} << true;
        QTest::newRow("setting 0: -0") << zeroHash << Answers{{ok, u"-0"_qs}, {ok, {}}} << true;
        QTest::newRow("setting 0: 586") << zeroHash << Answers{{ok, u"586"_qs}, {no, {}}} << false;
        QTest::newRow("setting -32768") << minimumHash << Answers{{ok, u"-32768"_qs}, {ok, {}}} << true;
        QTest::newRow("setting -32768: out of range -32769")
            << minimumHash << Answers{{ok, u"-32769"_qs}, {no, {}}} << false;
        QTest::newRow("setting 585: 586") << hash585 << Answers{{ok, u"586"_qs}, {no, {}}} << false;
        QTest::newRow("setting 585: 585") << hash585 << Answers{{ok, u"585"_qs}, {ok, {}}} << true;
        // A setting that is no hash (a number in the clear, or no number at all) refuses all.
        QTest::newRow("setting 586 in the clear") << u"586"_qs << Answers{{ok, u"586"_qs}, {no, {}}} << false;
        // Tries the starting 0, a typed 0 and the very text of the setting. All three are refused,
        // so an unusable setting is neither read as 0 nor compared as text.
        QTest::newRow("setting not a number: 0")
            << u"abc"_qs << Answers{{cancel, {}}, {yes, {}}, {ok, u"0"_qs}, {yes, {}}, {ok, u"abc"_qs}, {no, {}}}
            << false;
        QTest::newRow("empty setting") << u""_qs << Answers{{cancel, {}}, {no, {}}} << false;
    }
    void thePrompt()
    {
        QFETCH(QString, tag);
        QFETCH(Answers, answers);
        QFETCH(bool, accepted);
        // The order of these three objects matters: the Harness runs the login at once, with the
        // description already replaced and the counter already listening. They are destroyed in
        // reverse order.
        ReplacedDescription replaced(tag);
        WindowShows shows;
        Harness h(programProject(), answers);
        // Every prompt is answered by a greeting or a refusal.
        QStringList expected;
        // Works out the expected boxes from the answers. Even places are prompts; at odd places OK
        // means the greeting, whose single button it is, and another answer means the refusal. The
        // eight answers of "refused three times" give three pairs of prompt and refusal, then
        // prompt and greeting.
        for (std::size_t i = 0; i < answers.size(); ++i)
            if (i % 2 == 0)
                expected << u"Login: prompt"_qs;
            else if (answers[i].first == u"OK"_qs)
                expected << u"Acesso Garantido: greeting"_qs;
            else
                expected << u"Acesso Restrito: refusal"_qs;
        QCOMPARE(story(h), expected);
        QCOMPARE(h.unexpectedBoxes(), 0);
        for (const auto& box : h.boxes()) {
            QVERIFY2(!box.formShown, "a box came with the window already shown");
            if (box.prompt == prompt) {
                QVERIFY(box.masked);
                QCOMPARE(box.buttons, QStringList({u"OK"_qs, u"Cancelar"_qs}));
            } else {
                QCOMPARE(box.icon, box.prompt == greeting ? 64 : 48);
                QCOMPARE(box.buttons,
                         box.prompt == greeting ? QStringList{u"OK"_qs} : QStringList({u"Sim"_qs, u"Não"_qs}));
            }
        }
        // A final No ends the program before any form is seen; after the greeting it goes on
        // running with the form open.
        QCOMPARE(h.ended(), !accepted);
        // The window comes only after the greeting, and never at all after a No.
        QCOMPARE(shows.count, accepted ? 1 : 0);
        if (accepted) {
            FrmTeste& f = h.form<FrmTeste>();
            QVERIFY(f.Visible());
            QCOMPARE(f.Caption(), u"Teste"_qs);
        }
    }

    // A text that is no number leaves senha at the number refused before it. Shown by changing
    // the setting while the refusal is on the screen: the next check reads the new one, and
    // "abc" is compared as the 585 typed before.
    void aNonNumberAfterARefusedNumberKeepsIt_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("not a number") << u"abc"_qs << true;
        QTest::newRow("Cancel") << QString() << true;
        // 40000 does not fit in 16 bits and is treated like a text that is no number, so the 585
        // from before is checked again.
        QTest::newRow("out of range") << u"40000"_qs << true;
        // A valid number does replace the 585. The setting has meanwhile become the hash of 585,
        // so even the program's usual password is refused.
        QTest::newRow("another number") << u"586"_qs << false;
    }
    void aNonNumberAfterARefusedNumberKeepsIt()
    {
        QFETCH(QString, second);
        QFETCH(bool, accepted);
        // Swaps the setting as soon as the refusal appears, which is after 585 was checked against
        // the program's own setting and before the second prompt is answered. It needs no
        // Q_OBJECT, since it just overrides a virtual method.
        struct SettingChanger : QObject
        {
            bool eventFilter(QObject* o, QEvent* e) override
            {
                auto* box = qobject_cast<QMessageBox*>(o);
                if (e->type() == QEvent::Show && box && box->text() == refusal)
                    rt::Application::instance<FrmTeste>().setTag(hash585);
                return false;
            }
        } changer;
        // Must come before the Harness is built, because the refusal appears during its
        // construction.
        qApp->installEventFilter(&changer);
        const QString button = second.isNull() ? u"Cancelar"_qs : u"OK"_qs;
        Harness h(
            programProject(),
            Answers{{u"OK"_qs, u"585"_qs}, {u"Sim"_qs, {}}, {button, second}, {accepted ? u"OK"_qs : u"Não"_qs, {}}});
        qApp->removeEventFilter(&changer);
        QCOMPARE(story(h).last(), accepted ? u"Acesso Garantido: greeting"_qs : u"Acesso Restrito: refusal"_qs);
        QCOMPARE(h.ended(), !accepted);
    }

    void theMaskedPrompt()
    {
        // Four characters, one of them outside ASCII, must show as four stars. Counting UTF-8
        // bytes would give five.
        Harness h(programProject(), Answers{{u"OK"_qs, u"58ç6"_qs}, {u"Não"_qs, {}}});
        const auto& box = h.boxes().front();
        QCOMPARE(box.title, u"Login"_qs);
        QCOMPARE(box.prompt, prompt);
        QVERIFY(box.masked);
        QCOMPARE(box.maskCharacter, QChar(u'*'));
        QCOMPARE(box.shownText, u"****"_qs);
        QVERIFY2(!box.accessibleText.contains(u"58"_qs), qPrintable(box.accessibleText));
        QVERIFY(!box.accessibleText.contains(u"ç"_qs));
    }

    // Neither the built program nor its description (in the folder and as embedded) holds the
    // password in the clear.
    void thePasswordIsNowhereInTheClear()
    {
        const QList<std::pair<QString, QByteArray>> files{
            {u"the program"_qs, fileBytes(QStringLiteral(PROGRAM_BINARY))},
            {u"the description"_qs, fileBytes(QStringLiteral(PROGRAM_DESCRIPTION))},
            {u"the embedded description"_qs, fileBytes(u":/forms/frm_teste.json"_qs)}};
        for (const auto& [what, bytes] : files) {
            // An unreadable file comes back as empty bytes, in which no password would be found,
            // and the test would pass without having looked. The minimum size rules that out.
            QVERIFY2(bytes.size() > 100, qPrintable(what));
            for (const QByteArray& clear : clearForms(u"586"_qs))
                QVERIFY2(!bytes.contains(clear), qPrintable(what + u" holds "_qs + QString::fromLatin1(clear.toHex())));
        }
    }

    void sairThanksAndEnds()
    {
        Harness h(programProject(), Answers{{u"OK"_qs, u"586"_qs}, {u"OK"_qs, {}}});
        FrmTeste& f = h.form<FrmTeste>();
        QVERIFY(f.Visible());
        // The answer is prepared before the click, since the click brings up the box that needs
        // it.
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_Sair);
        QCOMPARE(h.boxes().back().title, u"Agradecimentos"_qs);
        QCOMPARE(h.boxes().back().prompt, u"Obrigado por acessar nosso programa experimental de senha!"_qs);
        QCOMPARE(h.boxes().back().icon, 64);
        QVERIFY(h.ended());
    }

    void closingTheWindowEndsWithoutAMessage()
    {
        Harness h(programProject(), Answers{{u"OK"_qs, u"586"_qs}, {u"OK"_qs, {}}});
        h.closeWindow(h.form<FrmTeste>());
        QVERIFY(h.ended());
        // Just the prompt and the greeting from the login: the thanks belong to cmd_Sair and do
        // not appear when the window is closed directly.
        QCOMPARE(h.boxes().size(), std::size_t(2));
    }
};

RT_TEST_MAIN(TestGravinco)
#include "test_gravinco.moc"
