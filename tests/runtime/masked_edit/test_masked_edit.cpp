/*
 * Drives a form with two masked entries through a Harness and checks what they hold, what their
 * line edits show and where the caret stands. Input arrives as keys, composed text, the clipboard,
 * mouse clicks, calls from code and the accessibility interface. The form's handlers append to one
 * log in the order the events are raised, and the tests compare that log or count its lines. The
 * tests build their own Harness, so they start with empty entries and the focus on msk_data; those
 * that care only about later events clear the log first.
 */
#include "controls/form.h"
#include "controls/label.h"
#include "controls/masked_edit.h"
#include "controls/textbox.h"
#include "testing/harness.h"
#include "values/error.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>

using rt::testing::Harness;

// Two masked entries; the handlers log what they were handed.
class FrmMascara : public rt::Form
{
public:
    FrmMascara() : rt::Form(u"frm_mascara"_qs)
    {
        on(msk_data, rt::event::Change, &FrmMascara::msk_data_Change);
        on(msk_data, rt::event::EntryError, &FrmMascara::msk_data_EntryError);
        on(msk_data, rt::event::KeyPress, &FrmMascara::msk_data_KeyPress);
        // Only Change is bound for msk_ramal, so a character refused there leaves no line in the
        // log.
        on(msk_ramal, rt::event::Change, &FrmMascara::msk_ramal_Change);
    }
    rt::Label& lbl_data = control<rt::Label>(u"lbl_data"_qs);
    rt::MaskedEdit& msk_data = control<rt::MaskedEdit>(u"msk_data"_qs);
    rt::MaskedEdit& msk_ramal = control<rt::MaskedEdit>(u"msk_ramal"_qs);
    rt::TextBox& txt_nota = control<rt::TextBox>(u"txt_nota"_qs);

    QStringList log;
    // The character code that KeyPress is to drop. It starts at -1, which no ordinary character
    // has, so nothing is dropped until a test sets it.
    short discard = -1;
    // Text() is read inside the handler, so the log also proves that the entry already holds its
    // new value when Change is raised.
    void msk_data_Change() { log << u"Change "_qs + msk_data.Text(); }
    void msk_data_EntryError(const QString& refused, short position)
    {
        log << u"EntryError %1 %2"_qs.arg(refused).arg(position);
    }
    void msk_data_KeyPress(short& KeyAscii)
    {
        // KeyAscii is a reference; setting it to 0 tells the control to drop the key before the
        // mask sees it.
        if (KeyAscii == discard)
            KeyAscii = 0;
    }
    void msk_ramal_Change() { log << u"ramal "_qs + msk_ramal.Text(); }
};

namespace {
// Built afresh for each Harness, with FrmMascara as its only form.
rt::Project mascara() { return {u"Máscara"_qs, 1, 0, 0, {rt::formType<FrmMascara>()}}; }

// Keys as a user presses them: characters are typed, {NAME} is a key.
void keys(Harness& h, const QString& script)
{
    // Built once, on the first call. The SHIFT- names extend the selection, ALL is Ctrl+A, and the
    // clipboard and undo names are the usual Ctrl shortcuts.
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {u"BS"_qs, {Qt::Key_Backspace, {}}},
        {u"ESC"_qs, {Qt::Key_Escape, {}}},
        {u"DEL"_qs, {Qt::Key_Delete, {}}},
        {u"LEFT"_qs, {Qt::Key_Left, {}}},
        {u"RIGHT"_qs, {Qt::Key_Right, {}}},
        {u"HOME"_qs, {Qt::Key_Home, {}}},
        {u"END"_qs, {Qt::Key_End, {}}},
        {u"ALL"_qs, {Qt::Key_A, Qt::ControlModifier}},
        {u"SHIFT-LEFT"_qs, {Qt::Key_Left, Qt::ShiftModifier}},
        {u"SHIFT-RIGHT"_qs, {Qt::Key_Right, Qt::ShiftModifier}},
        {u"SHIFT-HOME"_qs, {Qt::Key_Home, Qt::ShiftModifier}},
        {u"PASTE"_qs, {Qt::Key_V, Qt::ControlModifier}},
        {u"CUT"_qs, {Qt::Key_X, Qt::ControlModifier}},
        {u"UNDO"_qs, {Qt::Key_Z, Qt::ControlModifier}},
    };
    // Goes through the script one UTF-16 unit at a time. A brace that is opened must also be
    // closed, since the name is cut out between the two.
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script[i] == u'{') {
            // For "{BS}" at i = 0, end is 3 and mid(1, 2) gives "BS".
            const qsizetype end = script.indexOf(u'}', i);
            const QString name = script.mid(i + 1, end - i - 1);
            // Looking up an absent name in a const QHash gives a default value, so a misspelt key
            // would be pressed as something else without this check.
            if (!named.contains(name))
                throw std::logic_error("no such key");
            h.key(named[name].first, named[name].second);
            // Leaves i on the closing brace; the loop's own step then moves past it.
            i = end;
        } else {
            h.type(QString(script[i]));
        }
    }
}

// The Qt widget inside the control, used to check that the box shows the same text as Text() and
// to read the real caret.
QLineEdit* line(rt::MaskedEdit& m) { return m.lineEdit(); }
} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once for
// each row of that table, and QFETCH reads the row's columns by name and type, so both must match
// the addColumn calls.
class TestMaskedEdit : public QObject
{
    Q_OBJECT

private slots:
    // Shows how the forms of an empty entry differ: Text has the prompt character at the digit
    // positions, BlankedText has a blank there, and TypedText leaves out prompts and literals
    // alike. Opening the form must not raise Change.
    void opensWithTheEmptyMask()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        // Other tests type straight after making the Harness, so they depend on this focus.
        QCOMPARE(h.focusControl(), &f.msk_data);
        QCOMPARE(f.msk_data.Text(), u"__/__/____"_qs);
        QCOMPARE(line(f.msk_data)->text(), u"__/__/____"_qs);
        QCOMPARE(f.msk_data.TypedText(), QString());
        QCOMPARE(f.msk_data.BlankedText(), u"  /  /    "_qs);
        QCOMPARE(line(f.msk_data)->cursorPosition(), 0);
        // The second entry has its own mask and uses * as its prompt.
        QCOMPARE(f.msk_ramal.Text(), u"(**)"_qs);
        QCOMPARE(f.log, QStringList());
    }

    // Typing, erasing and moving, and what each leaves in the entry.
    void editing_data()
    {
        // The changes column counts the Change events of the whole script, those of the digits
        // typed first included. An error is written as the handler logs it: the refused character,
        // then the position from 0 where it was refused.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QStringList>("errors");
        auto row = [](const char* name, const char* script, const char* text, int caret, int changes,
                      QStringList errors = {}) {
            // Some rows hold characters outside ASCII, such as ٣, so the literals are read as
            // UTF-8.
            QTest::newRow(name) << QString::fromUtf8(script) << QString::fromUtf8(text) << caret << changes << errors;
        };
        row("one digit", "2", "2_/__/____", 1, 1);
        // The 5 goes into position 1; position 2 is the slash, so the caret moves on to 3.
        row("the caret skips the literal", "25", "25/__/____", 3, 2);
        row("a whole date", "25122006", "25/12/2006", 10, 8);
        // After eight digits the caret is at 10, behind the last position, so the ninth has
        // nowhere to go and is refused there.
        row("a digit too many", "251220061", "25/12/2006", 10, 8, {"EntryError 1 10"});
        row("a letter", "2a", "2_/__/____", 1, 1, {"EntryError a 1"});
        // The caret already stands behind the slash, at 3, so a typed slash is refused like any
        // other character that is no digit. The 1 then goes into position 3.
        row("the literal is never typed", "25/1", "25/1_/____", 4, 3, {"EntryError / 3"});
        row("a blank", " ", "__/__/____", 0, 0, {"EntryError   0"});
        // ٣ is a digit to Unicode, but the mask accepts only 0 to 9.
        row("only plain digits", "٣", "__/__/____", 0, 0, {"EntryError ٣ 0"});
        row("backspace", "25{BS}", "2_/__/____", 1, 3);
        // From 4, the first backspace erases the 1 at position 3. The second steps back over the
        // slash and erases the 5 at position 1. Three digits and two erasures make five changes.
        row("backspace over the literal", "251{BS}{BS}", "2_/__/____", 1, 5);
        row("backspace at the start", "{BS}", "__/__/____", 0, 0);
        row("escape is not typed", "2{ESC}", "2_/__/____", 1, 1);
        // Delete empties position 0, then position 1, and the caret moves forward each time, over
        // the slash to 3. The later digits stay where they are instead of closing the gap.
        row("delete goes on forward", "2512{HOME}{DEL}{DEL}", "__/12/____", 3, 6);
        row("delete at the end", "25122006{DEL}", "25/12/2006", 10, 8);
        row("typing overwrites", "2512{HOME}7", "75/12/____", 1, 5);
        // The second 2 still moves the caret to 1, but the entry reads as before, so there is only
        // the first Change.
        row("the same digit again is no change", "2{HOME}2", "2_/__/____", 1, 1);
        row("left skips the literal", "25{LEFT}", "25/__/____", 1, 2);
        row("right skips the literal", "2{RIGHT}", "2_/__/____", 3, 1);
        row("typing after moving", "25{LEFT}{LEFT}9", "95/__/____", 1, 3);
        // End goes behind the last position even when earlier ones are empty, so the 3 is refused
        // at 10 and does not fill a gap.
        row("end, then a digit", "2{END}3", "2_/__/____", 10, 1, {"EntryError 3 10"});
        // Erasing a selection is one Change however many digits it holds: four for the typing and
        // one for the erasure.
        row("everything selected and erased", "2512{ALL}{BS}", "__/__/____", 0, 5);
        // Clearing the selection and putting in the 9 count together as one Change, so the total
        // is five, not six.
        row("a digit over a selection", "2512{ALL}9", "9_/__/____", 1, 5);
        // The selection covers position 0 only. Delete empties it and leaves the caret there, so
        // the 5 behind it survives.
        row("a selection erases itself, not the digit after it", "2512{HOME}{SHIFT-RIGHT}{DEL}", "_5/12/____", 0, 5);
        // The selection runs from 4 back to 2 and takes in the 1 and the slash. Only the 1 can be
        // erased; the caret would end on the slash and is moved to 3.
        row("a selection back over the literal", "251{SHIFT-LEFT}{SHIFT-LEFT}{DEL}", "25/__/____", 3, 4);
        // With only the slash at position 2 selected there is nothing to overwrite, so the 9 goes
        // into the next digit position, 3.
        row("a digit over the selected literal goes after it", "25{SHIFT-LEFT}9", "25/9_/____", 4, 3);
        // A refused character must not erase what is selected. The error gives the start of the
        // selection, 0.
        row("a letter over a selection keeps it", "2512{ALL}x", "25/12/____", 0, 4, {"EntryError x 0"});
        row("undo is no way round the mask", "25{UNDO}", "25/__/____", 3, 2);
        row("a cut with nothing selected changes nothing", "99{CUT}", "99/__/____", 3, 2);
    }
    void editing()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, changes);
        QFETCH(QStringList, errors);
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, script);
        QCOMPARE(f.msk_data.Text(), text);
        QCOMPARE(line(f.msk_data)->text(), text);
        // The caret column means something only when nothing is selected; with a selection left
        // standing the check is skipped.
        if (!line(f.msk_data)->hasSelectedText())
            QCOMPARE(line(f.msk_data)->cursorPosition(), caret);
        // filter() matches part of a line. Lines from EntryError do not contain the word Change,
        // so the two counts stay apart.
        QCOMPARE(f.log.filter(u"Change"_qs).size(), changes);
        QCOMPARE(f.log.filter(u"EntryError"_qs), errors);
        // Every Change saw the entry as it then was; the last one the entry as it is.
        if (changes > 0)
            QCOMPARE(f.log.filter(u"Change"_qs).last(), u"Change "_qs + text);
    }

    // The three forms of the entry, by name and by number.
    // clang-format off
    void theFormsOfTheEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<QString>("blanked");
        QTest::newRow("nothing") << "" << "__/__/____" << "" << "  /  /    ";
        QTest::newRow("a part") << "251" << "25/1_/____" << "251" << "25/1 /    ";
        // The two Right keys go from 3 to 4 and then over the slash to 6, where the 0 lands.
        // TypedText gives 250 and loses the place of the gap; BlankedText keeps it.
        QTest::newRow("a gap") << "25{RIGHT}{RIGHT}0" << "25/__/0___" << "250" << "25/  /0   ";
        QTest::newRow("all") << "31129999" << "31/12/9999" << "31129999" << "31/12/9999";
    }
    // clang-format on
    void theFormsOfTheEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, typedText);
        QFETCH(QString, blanked);
        Harness h(mascara());
        auto& m = h.form<FrmMascara>().msk_data;
        keys(h, typed);
        QCOMPARE(m.Text(), text);
        QCOMPARE(m.TypedText(), typedText);
        QCOMPARE(m.BlankedText(), blanked);
        // 22, 15 and 20 are the member numbers of Text, TypedText and BlankedText. Access by
        // number and by name must agree with the direct calls.
        QCOMPARE(m.Member(22).toText(), text);
        QCOMPARE(m.Member(15).toText(), typedText);
        QCOMPARE(m.Member(20).toText(), blanked);
        QCOMPARE(m.Member(u"Text"_qs).toText(), text);
        QCOMPARE(m.Member(u"TypedText"_qs).toText(), typedText);
        QCOMPARE(m.Member(u"BlankedText"_qs).toText(), blanked);
    }

    void anUnknownMemberIsError438()
    {
        Harness h(mascara());
        auto& m = h.form<FrmMascara>().msk_data;
        // Mostly the neighbours of the three valid numbers, with 0 and -1 added, so a lookup that
        // is off by one or takes a range would be caught.
        for (int number : {0, 14, 16, 21, 23, -1}) {
            try {
                (void)m.Member(number);
                // Reached only if Member() returned normally; QFAIL records the failure and leaves
                // the test.
                QFAIL("no error");
            } catch (const rt::RuntimeError& e) {
                QCOMPARE(e.Number(), 438);
            }
        }
        // Names also reach the properties that describe the entry. Each # in this mask stands for
        // a digit position.
        QCOMPARE(m.Member(u"InputMask"_qs).toText(), u"##/##/####"_qs);
        QCOMPARE(m.Member(u"PromptCharacter"_qs).toText(), u"_"_qs);
    }

    // What an input method commits goes through the mask as typed keys do: a digit takes its
    // place, a composed letter is an EntryError.
    void composedTextGoesThroughTheMask()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        // The 2 fills position 0, so the letter that follows is refused at position 1.
        h.compose(u"2"_qs);
        h.compose(u"ã"_qs);
        QCOMPARE(f.msk_data.Text(), u"2_/__/____"_qs);
        QCOMPARE(f.log.filter(u"EntryError"_qs), QStringList{u"EntryError ã 1"_qs});
        // Without a mask the entry is a plain text box: the composed letter goes in as it is.
        f.msk_data.setInputMask(QString());
        // Removing the mask also emptied the entry: the 2 typed earlier is gone and the letter
        // stands alone.
        h.compose(u"ã"_qs);
        QCOMPARE(f.msk_data.Text(), u"ã"_qs);
    }

    // Without a mask the entry is free text, and Change follows a change of that text only.
    void withoutAMaskChangeFollowsTheText()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        f.msk_data.setInputMask(QString());
        keys(h, u"23"_qs);
        f.log.clear();
        // Replacing the selected 3 by another 3 is an edit, but the text is 23 before and after,
        // so no Change may follow.
        keys(h, u"{SHIFT-LEFT}3"_qs); // the selected digit typed over by itself
        QCOMPARE(f.msk_data.Text(), u"23"_qs);
        QCOMPARE(f.log.filter(u"Change"_qs), QStringList());
        keys(h, u"4"_qs);
        QCOMPARE(f.log.filter(u"Change"_qs), QStringList{u"Change 234"_qs});
    }

    // A literal first: the caret starts after it, and another prompt character shows.
    void aMaskThatStartsWithALiteral()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        // Moves the focus from msk_data to the next entry in tab order.
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.msk_ramal);
        QCOMPARE(line(f.msk_ramal)->cursorPosition(), 1);
        // The digits go into positions 1 and 2; the caret then passes the closing bracket at 3 and
        // stops at 4.
        keys(h, u"12"_qs);
        QCOMPARE(f.msk_ramal.Text(), u"(12)"_qs);
        QCOMPARE(line(f.msk_ramal)->cursorPosition(), 4);
        // From 4, backspace goes back over the bracket and erases the 2 at position 2.
        keys(h, u"{BS}"_qs);
        QCOMPARE(f.msk_ramal.Text(), u"(1*)"_qs);
        QCOMPARE(f.msk_ramal.BlankedText(), u"(1 )"_qs);
        keys(h, u"{HOME}"_qs);
        QCOMPARE(line(f.msk_ramal)->cursorPosition(), 1);
        // A selection back onto the literal, given up where it ends: the caret leaves the literal.
        keys(h, u"{END}{SHIFT-HOME}{HOME}"_qs);
        QVERIFY(!line(f.msk_ramal)->hasSelectedText());
        QCOMPARE(line(f.msk_ramal)->cursorPosition(), 1);
        // Two digits and one erasure make three lines; moving the caret and selecting add none.
        QCOMPARE(f.log, (QStringList{u"ramal (1*)"_qs, u"ramal (12)"_qs, u"ramal (1*)"_qs}));
        // So does a new prompt from code while such a selection stands.
        keys(h, u"{END}{SHIFT-HOME}"_qs);
        // Changing the prompt rewrites the displayed text, which must not leave the caret on the
        // bracket at position 0.
        f.msk_ramal.setPromptCharacter(u"_"_qs);
        QCOMPARE(f.msk_ramal.Text(), u"(1_)"_qs);
        QCOMPARE(line(f.msk_ramal)->cursorPosition(), 1);
    }

    // A click puts the caret where it was clicked, not back at the first position.
    void aClickPlacesTheCaretWhereItFalls()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, u"25122006"_qs);
        // The focus goes elsewhere first, so the click below has to bring it back as well as place
        // the caret. Receiving the focus must not then send the caret to the start.
        h.click(f.txt_nota);
        QLineEdit* edit = line(f.msk_data);
        // Measured in the box's own font: the width of the first seven characters and a few pixels
        // more.
        const int x = QFontMetrics(edit->font()).horizontalAdvance(u"25/12/2"_qs) + 4;
        h.click(edit, QPoint(x, edit->height() / 2));
        QCOMPARE(h.focusControl(), &f.msk_data);
        // Only a lower bound is checked, because margins and fonts shift the exact character. A
        // caret sent back to the start would be at 0 and fail.
        QVERIFY2(edit->cursorPosition() >= 5, qPrintable(QString::number(edit->cursorPosition())));
    }

    // Tab leaves and comes back with the caret at the first digit position.
    void tabComesBackToTheFirstPosition()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, u"251"_qs);
        // The first Tab goes to msk_ramal, the second to txt_nota, and the third, below, returns
        // to msk_data.
        h.key(Qt::Key_Tab);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.txt_nota);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.msk_data);
        QCOMPARE(line(f.msk_data)->cursorPosition(), 0);
        // A plain QLineEdit selects its whole text when Tab brings the focus; a masked entry must
        // not, or the next digit would erase the rest.
        QVERIFY(!line(f.msk_data)->hasSelectedText());
        QCOMPARE(f.msk_data.Text(), u"25/1_/____"_qs);
    }

    // Keys pass KeyPress first: a discarded one types nothing and is no error.
    void keyPressComesFirst()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        f.discard = '5';
        // The 2 goes into position 0, the 5 is dropped, the 3 takes position 1, and the x is
        // refused at 3. Only the x is logged as an error.
        keys(h, u"253x"_qs);
        QCOMPARE(f.msk_data.Text(), u"23/__/____"_qs);
        QCOMPARE(f.log.filter(u"EntryError"_qs), QStringList{u"EntryError x 3"_qs});
        // 8 is the character code of Backspace, which passes KeyPress too, so dropping it leaves
        // the 3 in place.
        f.discard = 8;
        keys(h, u"{BS}"_qs);
        QCOMPARE(f.msk_data.Text(), u"23/__/____"_qs);
    }

    // clang-format off
    void pasteGoesInAsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("changes");
        // Unlike a typed slash, a pasted one that matches the mask is passed over without an
        // error. The eight digits raise one Change each.
        QTest::newRow("a date with its literals") << "25/12/2006" << "25/12/2006" << 0 << 8;
        QTest::newRow("digits alone") << "2512" << "25/12/____" << 0 << 4;
        // a and b are both refused at position 0, and the 1 then takes that place: two errors and
        // one change.
        QTest::newRow("letters") << "ab1" << "1_/__/____" << 2 << 1;
    }
    // clang-format on
    void pasteGoesInAsTyped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, errors);
        QFETCH(int, changes);
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        // The clipboard belongs to the whole application and outlives the form, so the row's text
        // is put there just before pasting.
        QApplication::clipboard()->setText(pasted);
        keys(h, u"{PASTE}"_qs);
        QCOMPARE(f.msk_data.Text(), text);
        QCOMPARE(f.log.filter(u"EntryError"_qs).size(), errors);
        QCOMPARE(f.log.filter(u"Change"_qs).size(), changes);
    }

    void cutCopiesAndErases()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, u"2512"_qs);
        f.log.clear();
        keys(h, u"{ALL}{CUT}"_qs);
        // The copy is the entry as displayed, with its slashes and prompts, not just the digits.
        QCOMPARE(QApplication::clipboard()->text(), u"25/12/____"_qs);
        QCOMPARE(f.msk_data.Text(), u"__/__/____"_qs);
        QCOMPARE(f.log, QStringList{u"Change __/__/____"_qs});
    }

    // Change from code and from an entry without a mask: once for each change of the entry,
    // never for a text that leaves it as it was.
    // clang-format off
    void changeFromEveryPath_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("script"); // keys typed, or "=TEXT" for code setting Text
        QTest::addColumn<QStringList>("log");
        QTest::newRow("code sets a date") << u"##/##/####"_qs << u"=01/02/2007"_qs
                                          << QStringList{u"Change 01/02/2007"_qs};
        // Setting Text goes by position and not as typing does. The third character, 0, falls on
        // the slash and is lost, and the 2 lands in position 3, giving 01/2_.
        QTest::newRow("code sets a part") << u"##/##/####"_qs << u"=0102"_qs << QStringList{u"Change 01/2_/____"_qs};
        // Both slashes fall on digit positions 0 and 1, where they are not accepted. The entry
        // stays empty, so there is no Change.
        QTest::newRow("code sets only literals") << u"##/##/####"_qs << u"=//"_qs << QStringList();
        QTest::newRow("code sets the empty entry") << u"##/##/####"_qs << u"="_qs << QStringList();
        QTest::newRow("no mask: typed") << QString() << u"ab"_qs << QStringList{u"Change a"_qs, u"Change ab"_qs};
        QTest::newRow("no mask: erased") << QString() << u"a{BS}"_qs << QStringList{u"Change a"_qs, u"Change "_qs};
        QTest::newRow("no mask: code sets the text") << QString() << u"=xy"_qs << QStringList{u"Change xy"_qs};
    }
    // clang-format on
    void changeFromEveryPath()
    {
        QFETCH(QString, mask);
        QFETCH(QString, script);
        QFETCH(QStringList, log);
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        f.msk_data.setInputMask(mask);
        // Setting a different mask can raise a Change of its own, which must not count for the
        // row.
        f.log.clear();
        // The equals sign is only a marker and is cut off; "=" alone sets an empty text.
        if (script.startsWith(u'='))
            f.msk_data.setText(script.mid(1));
        else
            keys(h, script);
        QCOMPARE(f.log, log);
    }

    // Code sets the entry position by position; only digits go into digit positions.
    void codeSetsTheText()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        // The x falls on digit position 4, which stays empty; the characters after it keep their
        // own places.
        f.msk_data.setText(u"01/0x/2007"_qs);
        QCOMPARE(f.msk_data.Text(), u"01/0_/2007"_qs);
        QCOMPARE(line(f.msk_data)->text(), u"01/0_/2007"_qs); // what the window shows
        // A new prompt changes what the entry displays: one Change; the same prompt again, none.
        f.log.clear();
        f.msk_data.setPromptCharacter(u"#"_qs);
        f.msk_data.setPromptCharacter(u"#"_qs);
        QCOMPARE(f.msk_data.Text(), u"01/0#/2007"_qs);
        QCOMPARE(f.log, QStringList{u"Change 01/0#/2007"_qs});
        // Prompts are left out of TypedText, so the new prompt character does not show up in it.
        QCOMPARE(f.msk_data.TypedText(), u"0102007"_qs);
        // A new mask empties the entry, one Change; the same mask again changes nothing.
        f.log.clear();
        // The prompt is # at this point, so the emptied entry reads just like its mask.
        f.msk_data.setInputMask(u"##-##"_qs);
        QCOMPARE(f.msk_data.Text(), u"##-##"_qs);
        // Putting the prompt back changes the display, so it comes before the log is cleared.
        f.msk_data.setPromptCharacter(u"_"_qs);
        f.log.clear();
        f.msk_data.setInputMask(u"(##)"_qs);
        f.msk_data.setInputMask(u"(##)"_qs);
        QCOMPARE(f.log, QStringList{u"Change (__)"_qs});
    }

    // A screen reader reads the entry as a text box holding the entry as displayed.
    void aScreenReaderReadsATextBox()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, u"25"_qs);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.msk_data.widget());
        QCOMPARE(a->role(), QAccessible::EditableText);
        QVERIFY(a->state().focused);
        QVERIFY(!a->state().readOnly);
        // The slashes and prompts are part of what is read out, and the caret is reported at 3,
        // behind the first slash.
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), u"25/__/____"_qs);
        QCOMPARE(a->textInterface()->cursorPosition(), 3);
    }

    // A screen reader (or any assistive tool) that edits the entry through the accessibility
    // interface gets what typing gets: literals skipped, what does not fit refused with
    // EntryError, and the box showing the entry.
    // clang-format off
    void aScreenReaderEditsThroughTheMask_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("edit"); // insert, delete, replace or value
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QStringList>("errors");
        // A refused letter does not move the caret, so all three are reported at position 0.
        QTest::newRow("letters inserted") << "" << "insert" << 0 << 0 << "xyz" << "__/__/____" << 0
                                          << QStringList{"EntryError x 0", "EntryError y 0", "EntryError z 0"};
        QTest::newRow("digits inserted at the caret") << "25" << "insert" << 3 << 3 << "12" << "25/12/____" << 2
                                                      << QStringList{};
        QTest::newRow("a date with its literals") << "" << "insert" << 0 << 0 << "25/12/2006" << "25/12/2006" << 8
                                                  << QStringList{};
        // The new 1 must go into position 1, although it equals the digit just before it.
        QTest::newRow("a digit after the same digit, at the caret")
            << "1" << "insert" << 1 << 1 << "1" << "11/__/____" << 1 << QStringList{};
        QTest::newRow("inserted past the last position") << "25122006" << "insert" << 10 << 10 << "7"
                                                         << "25/12/2006" << 0 << QStringList{"EntryError 7 10"};
        // end is exclusive: 3 to 5 covers the digits at 3 and 4. Emptying both is one Change.
        QTest::newRow("digits deleted") << "25122006" << "delete" << 3 << 5 << "" << "25/__/2006" << 1
                                        << QStringList{};
        QTest::newRow("a literal deleted") << "25122006" << "delete" << 2 << 3 << "" << "25/12/2006" << 0
                                           << QStringList{};
        // The first digit replaces the whole range in one Change and the other seven add one each,
        // so clearing the range is not counted separately.
        QTest::newRow("the whole entry replaced") << "25122006" << "replace" << 0 << 10 << "01012007"
                                                  << "01/01/2007" << 8 << QStringList{};
        // None of the letters fits, so the old digits must stay; setting a value may not empty the
        // entry first.
        QTest::newRow("a value of letters") << "25" << "value" << 0 << 0 << "abc" << "25/__/____" << 0
                                            << QStringList{"EntryError a 0", "EntryError b 0", "EntryError c 0"};
        QTest::newRow("a value that is a date") << "" << "value" << 0 << 0 << "31/12/1999" << "31/12/1999" << 8
                                                << QStringList{};
    }
    // clang-format on
    void aScreenReaderEditsThroughTheMask()
    {
        QFETCH(QString, script);
        QFETCH(QString, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, given);
        QFETCH(QString, text);
        QFETCH(int, changes);
        QFETCH(QStringList, errors);
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        keys(h, script);
        // Drops the Change lines of the digits typed as preparation, so the counts cover the
        // assistive edit alone.
        f.log.clear();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.msk_data.widget());
        QAccessibleEditableTextInterface* editable = a->editableTextInterface();
        // Ends the test if the entry offers no editing interface, before the pointer is used
        // below.
        QVERIFY(editable);
        if (edit == u"insert")
            editable->insertText(start, given);
        else if (edit == u"delete")
            editable->deleteText(start, end);
        else if (edit == u"replace")
            editable->replaceText(start, end, given);
        else
            a->setText(QAccessible::Value, given);
        // Lets events still waiting in the queue run before the results are read.
        h.processEvents();
        QCOMPARE(f.msk_data.Text(), text);
        QCOMPARE(line(f.msk_data)->text(), text);
        QCOMPARE(a->text(QAccessible::Value), text);
        QCOMPARE(f.log.filter(u"Change"_qs).size(), changes);
        QCOMPARE(f.log.filter(u"EntryError"_qs), errors);
    }

    // The described colours and tab positions; without colours, the text box's own.
    void describedProperties()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        QCOMPARE(f.msk_data.TabIndex(), 1);
        QCOMPARE(f.msk_ramal.TabIndex(), 2);
        // The colour number holds red in its lowest byte, then green, then blue: 0x0000FFFF is
        // full red and full green without blue, the yellow checked below.
        QCOMPARE(f.msk_ramal.BackColor(), 0x0000FFFFu);
        const QPalette ramal = f.msk_ramal.lineEdit()->palette();
        QCOMPARE(ramal.color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(ramal.color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
        const QPalette data = f.msk_data.lineEdit()->palette();
        QCOMPARE(data.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(data.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        // As the screen shows it.
        const QImage shown = f.msk_ramal.widget()->grab().toImage();
        // Six pixels from the right edge at half height, away from the short text at the left, so
        // the pixel shows the background.
        QCOMPARE(shown.pixelColor(shown.width() - 6, shown.height() / 2), QColor(Qt::yellow));
    }

    // The edit menu would edit past the mask: there is none.
    void noEditMenu()
    {
        Harness h(mascara());
        auto& f = h.form<FrmMascara>();
        QCOMPARE(f.msk_data.widget()->contextMenuPolicy(), Qt::NoContextMenu);
    }
};

// TestMaskedEdit is declared in a source file and has Q_OBJECT, so the code moc generates for it
// has to be included after the class.
RT_TEST_MAIN(TestMaskedEdit)
#include "test_masked_edit.moc"
