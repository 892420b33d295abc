/*
 * Drives the editor form through simulated mouse and keyboard input and checks the font and
 * colours that result. Each test builds its own Harness, fetches the form from it and performs
 * user actions through the helpers in the unnamed namespace. It then compares the control
 * properties with what the Qt widgets really hold or draw. Slots ending in _data supply the rows
 * for the slot of the same name, which Qt Test runs once per row. The Style struct carries the
 * expected state from one to the other.
 */
#include "forms/units.h"
#include "frm_editor.h"
#include "testing/harness.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

// Only declared here, so the definition has to be linked in. Its result is what every Harness
// below is started with.
rt::Project programProject();

using rt::testing::Harness;

namespace {
// The two blanks matter: an underline crosses them, while the ink of plain letters breaks off
// there. longestInkRun relies on this.
const QString sample = u"Era uma vez"_qs;

// Reads the font from the Qt widget, not from the FontName and FontSize properties, so that a
// property which changed without reaching the screen is noticed.
QFont fontSeen(FrmEditor& f) { return f.txt_editor.widget()->font(); }

QImage editorImage(FrmEditor& f) { return f.txt_editor.widget()->grab().toImage(); }

// Opens a combo box's list with its arrow and clicks one of its entries.
void chooseByMouse(Harness& h, rt::ComboBox& c, int row)
{
    QComboBox* box = c.combo();
    // Six pixels from the right edge and halfway down is the arrow. A click in the text part of an
    // editable box would only place the caret.
    h.click(box, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView* view = box->view();
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // goes on with its next statement.
    QVERIFY(view->isVisible());
    // visualRect answers in the coordinates of the viewport, which is why the moves and the click
    // below go to the viewport and not to the view.
    const QRect r = view->visualRect(view->model()->index(row, 0));
    // The pointer enters the row near its corner and then moves to the centre, so the list sees
    // real movement over the entry before the click.
    QTest::mouseMove(view->viewport(), r.topLeft() + QPoint(2, 2));
    QTest::mouseMove(view->viewport(), r.center());
    h.click(view->viewport(), r.center());
    // The list closing again is the sign that the click was taken as a choice.
    QVERIFY(!view->isVisible());
}

// Clicks into a combo box's text part and selects all of it, as a user about to retype it.
void selectTextOf(Harness& h, rt::ComboBox& c)
{
    h.click(c.combo()->lineEdit());
    // The click leaves the caret somewhere in the text. Going to the end first makes Shift+Home
    // cover the whole text, and the next key typed then replaces it all.
    h.key(Qt::Key_End);
    h.key(Qt::Key_Home, Qt::ShiftModifier);
}

// Types a text into the editor, which keeps it through everything that follows.
void typeSample(Harness& h, FrmEditor& f)
{
    // The click gives the editor the focus, without which the keys would go to another control.
    // The comparison below holds only if the editor was empty before.
    h.click(f.txt_editor);
    h.type(sample);
    QCOMPARE(f.txt_editor.Text(), sample);
}

// The longest run of pixels in one row that are not the background: an underline runs on
// under the blanks between the words.
int longestInkRun(const QImage& image, const QColor& background)
{
    int longest = 0;
    // The margins of 4 pixels, and of 24 at the right, keep the widget's edges out of the
    // measurement. An image of 8 rows or fewer, or 28 columns or fewer, gives 0.
    for (int y = 4; y < image.height() - 4; ++y) {
        int run = 0;
        for (int x = 4; x < image.width() - 24; ++x) {
            // A background pixel sets the run back to 0. Two ink pixels, a blank and three more
            // count 1, 2, 0, 1, 2, 3, so the longest is 3.
            run = image.pixelColor(x, y) != background ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Counts over the same inner area as longestInkRun. The comparison is exact, so a half-tinted
// pixel at the edge of a letter counts as much as a solid one.
int inkPixels(const QImage& image, const QColor& background)
{
    int n = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 24; ++x)
            n += image.pixelColor(x, y) != background;
    return n;
}

// The state expected after a row's actions. The defaults are those of the freshly opened editor,
// so a row names only what its actions change.
struct Style
{
    QString face = u"Sans Serif"_qs;
    float size = 8.25f;
    bool bold = false, italic = false, underline = false;
    // Plain colours keep red in the lowest byte: yellow is 0x0000FFFF here and QColor(255, 255, 0)
    // in Qt. The two defaults differ in form from such values and are compared as raw numbers.
    quint32 fore = 0x80000008, back = 0x80000005;
};

// One user action: "N", "I", "S" click a button; "size N" and "face N" choose entry N of a
// list; "letra N" and "fundo N" click an option.
void act(Harness& h, FrmEditor& f, const QString& action)
{
    // "size 3" becomes "size" and "3", which picks row 3 of the size list, 24 points. Counting
    // starts at 0. The actions with a number need exactly one blank, since parts.at(1) is read
    // without a check.
    const QStringList parts = action.split(u' ');
    if (action == u"N")
        h.click(f.chk_negrito);
    else if (action == u"I")
        h.click(f.chk_italico);
    else if (action == u"S")
        h.click(f.chk_sublinhado);
    else if (parts.at(0) == u"size")
        chooseByMouse(h, f.cbo_tamanho, parts.at(1).toInt());
    else if (parts.at(0) == u"face")
        chooseByMouse(h, f.cbo_fonte, parts.at(1).toInt());
    else if (parts.at(0) == u"letra")
        h.click(f.opt_letra(parts.at(1).toShort()));
    else if (parts.at(0) == u"fundo")
        h.click(f.opt_fundo(parts.at(1).toShort()));
    else
        QFAIL(qPrintable(u"unknown action "_qs + action));
}
} // namespace

// Lets a Style travel through a test data column. It has to stand at global scope and before the
// first addColumn<Style>.
Q_DECLARE_METATYPE(Style)

class TestQuirola : public QObject
{
    Q_OBJECT

private slots:
    // The lists show "Arial" and "8", but nothing is applied before a choice.
    void opensInTheDefaultFont()
    {
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        QCOMPARE(f.Caption(), u"Quirola"_qs);
        // Keys sent without a click first therefore land in the size box, which
        // leavingTheListsAppliesNothing depends on.
        QCOMPARE(h.focusControl(), &f.cbo_tamanho);
        QCOMPARE(f.cbo_tamanho.Text(), u"8"_qs);
        QCOMPARE(f.cbo_fonte.Text(), u"Arial"_qs);
        // The order counts as well as the contents, because other tests choose entries by their
        // row: row 3 must be 24 and face row 1 must be Times New Roman.
        const QStringList sizes{u"8"_qs, u"10"_qs, u"12"_qs, u"24"_qs, u"48"_qs, u"72"_qs};
        const QStringList faces{u"Arial"_qs, u"Times New Roman"_qs, u"Verdana"_qs, u"Impact"_qs};
        QCOMPARE(f.cbo_tamanho.ListCount(), int(sizes.size()));
        for (int i = 0; i < sizes.size(); ++i)
            QCOMPARE(f.cbo_tamanho.List(i), sizes.at(i));
        QCOMPARE(f.cbo_fonte.ListCount(), int(faces.size()));
        for (int i = 0; i < faces.size(); ++i)
            QCOMPARE(f.cbo_fonte.List(i), faces.at(i));
        QCOMPARE(f.txt_editor.Text(), QString());
        QCOMPARE(f.txt_editor.FontName(), u"Sans Serif"_qs);
        QCOMPARE(f.txt_editor.FontSize(), 8.25f);
        QCOMPARE(fontSeen(f).pointSizeF(), 8.25);
        QVERIFY(!fontSeen(f).bold() && !fontSeen(f).italic() && !fontSeen(f).underline());
        QVERIFY(f.opt_letra(0).Value());
        QVERIFY(f.opt_fundo(1).Value());
        // Checks all five options of each group, so that exactly one is on: the first for the
        // letters, the second for the background.
        for (short i = 0; i < 5; ++i) {
            QCOMPARE(f.opt_letra(i).Value(), i == 0);
            QCOMPARE(f.opt_fundo(i).Value(), i == 1);
        }
        QCOMPARE(f.chk_negrito.Value(), 0);
        QVERIFY(!f.chk_negrito.button()->isChecked());
        // The buttons show their own letter's style; the options are in the plain default font.
        QVERIFY(f.chk_negrito.widget()->font().bold());
        QVERIFY(f.chk_italico.widget()->font().italic());
        QVERIFY(f.chk_sublinhado.widget()->font().underline());
        QVERIFY(!f.opt_letra(0).widget()->font().bold());
        QVERIFY(!f.txt_editor.widget()->font().bold());
    }

    // Leaving a combo box whose text matches an entry, or Enter in it, is no choice.
    void leavingTheListsAppliesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void leavingTheListsAppliesNothing()
    {
        QFETCH(int, key);
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        // The size box has the focus at the start, so this key goes there. The Tab after it makes
        // sure the box is left in the Enter row too, where the first key need not move the focus.
        h.key(Qt::Key(key));
        h.key(Qt::Key_Tab);
        h.click(f.cbo_fonte.combo()->lineEdit());
        h.key(Qt::Key(key));
        h.key(Qt::Key_Tab);
        QCOMPARE(f.txt_editor.FontName(), u"Sans Serif"_qs);
        QCOMPARE(f.txt_editor.FontSize(), 8.25f);
        QCOMPARE(fontSeen(f).pointSizeF(), 8.25);
        QVERIFY(h.boxes().empty());
    }

    void theStyleFollowsTheLastChoices_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<Style>("style");
        // Starts from the default Style, lets the row's lambda alter it and stores the result
        // beside the actions. The auto parameter accepts a different lambda type from each row.
        auto row = [](const char* name, QStringList actions, auto change) {
            Style s;
            change(s);
            QTest::newRow(name) << actions << s;
        };
        row("bold alone", {u"N"_qs}, [](Style& s) { s.bold = true; });
        row("italic alone", {u"I"_qs}, [](Style& s) { s.italic = true; });
        row("underline alone", {u"S"_qs}, [](Style& s) { s.underline = true; });
        // The empty change expects the defaults again: the second click must undo the first.
        row("bold on and off", {u"N"_qs, u"N"_qs}, [](Style&) {});
        row("24 points alone", {u"size 3"_qs}, [](Style& s) { s.size = 24; });
        row("a face alone", {u"face 1"_qs}, [](Style& s) { s.face = u"Times New Roman"_qs; });
        row("yellow letters alone", {u"letra 2"_qs}, [](Style& s) { s.fore = 0x0000FFFF; });
        row("green background alone", {u"fundo 3"_qs}, [](Style& s) { s.back = 0x0000FF00; });
        row("all three buttons", {u"N"_qs, u"I"_qs, u"S"_qs}, [](Style& s) { s.bold = s.italic = s.underline = true; });
        // Italic is clicked twice and so ends up off, while underline and bold, clicked once each,
        // stay on.
        row("the buttons the other way round", {u"S"_qs, u"I"_qs, u"N"_qs, u"I"_qs},
            [](Style& s) { s.bold = s.underline = true; });
        row("size, face, bold", {u"size 4"_qs, u"face 2"_qs, u"N"_qs}, [](Style& s) {
            s.size = 48;
            s.face = u"Verdana"_qs;
            s.bold = true;
        });
        row("bold, face, size", {u"N"_qs, u"face 2"_qs, u"size 4"_qs}, [](Style& s) {
            s.size = 48;
            s.face = u"Verdana"_qs;
            s.bold = true;
        });
        // 72 points and Impact are chosen first and then replaced by 10 points and Arial. Traces
        // of the earlier choices would show in the comparison.
        row("the last size and face count", {u"size 5"_qs, u"face 3"_qs, u"size 1"_qs, u"face 0"_qs}, [](Style& s) {
            s.size = 10;
            s.face = u"Arial"_qs;
        });
        // Background 4 is overwritten by background 0, so only the latter appears in the expected
        // Style. The other choices in between must survive both changes.
        row("colours and style mixed", {u"fundo 4"_qs, u"I"_qs, u"letra 1"_qs, u"size 2"_qs, u"fundo 0"_qs},
            [](Style& s) {
                s.back = 0x00000000;
                s.fore = 0x00FFFFFF;
                s.italic = true;
                s.size = 12;
            });
        row("the same colour for both", {u"fundo 2"_qs, u"letra 2"_qs}, [](Style& s) { s.fore = s.back = 0x0000FFFF; });
    }

    void theStyleFollowsTheLastChoices()
    {
        QFETCH(QStringList, actions);
        QFETCH(Style, style);
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        // The text is typed before any action, so the comparison at the end shows that styling
        // leaves it untouched.
        typeSample(h, f);
        for (const QString& a : actions)
            act(h, f, a);
        QCOMPARE(f.txt_editor.FontName(), style.face);
        QCOMPARE(f.txt_editor.FontSize(), style.size);
        QCOMPARE(f.txt_editor.FontBold(), style.bold);
        QCOMPARE(f.txt_editor.FontItalic(), style.italic);
        QCOMPARE(f.txt_editor.FontUnderline(), style.underline);
        QCOMPARE(f.txt_editor.ForeColor(), style.fore);
        QCOMPARE(f.txt_editor.BackColor(), style.back);
        // What is drawn is what the properties say.
        const QFont seen = fontSeen(f);
        // The properties were compared above; from here on the same values are read from the
        // widget and from a rendered image.
        QCOMPARE(seen.pointSizeF(), double(style.size));
        QCOMPARE(seen.bold(), style.bold);
        QCOMPARE(seen.italic(), style.italic);
        QCOMPARE(seen.underline(), style.underline);
        // The expected family goes through the same lookup as the real one, so the check holds
        // even on a machine that substitutes another font.
        QCOMPARE(seen.family(), rt::fontFromSpec(rt::FontSpec{style.face}).family());
        // The point lies halfway across and 8 pixels above the bottom edge, where background is
        // expected and not letters.
        QCOMPARE(editorImage(f).pixelColor(f.txt_editor.widget()->width() / 2, f.txt_editor.widget()->height() - 8),
                 rt::colourFromValue(style.back));
        // Each button shows its attribute: pressed while it is on.
        QCOMPARE(f.chk_negrito.button()->isChecked(), style.bold);
        QCOMPARE(f.chk_italico.button()->isChecked(), style.italic);
        QCOMPARE(f.chk_sublinhado.button()->isChecked(), style.underline);
        QCOMPARE(f.txt_editor.Text(), sample);
        QVERIFY(h.boxes().empty());
    }

    // Each attribute changes what the user sees of the text at once.
    void eachAttributeShowsOnTheText_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("bold") << u"N"_qs;
        QTest::newRow("italic") << u"I"_qs;
        QTest::newRow("underline") << u"S"_qs;
        QTest::newRow("size") << u"size 2"_qs;
        QTest::newRow("face") << u"face 1"_qs;
        QTest::newRow("letters") << u"letra 4"_qs;
    }

    void eachAttributeShowsOnTheText()
    {
        QFETCH(QString, action);
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        typeSample(h, f);
        h.click(f.cbo_tamanho.combo()->lineEdit()); // the caret away from the text
        const QImage before = editorImage(f);
        act(h, f, action);
        // The action moved the focus to the control it clicked. Going back to the size box puts
        // both images under the same conditions, so the difference comes from the attribute alone.
        h.click(f.cbo_tamanho.combo()->lineEdit());
        const QImage after = editorImage(f);
        QVERIFY(before != after);
        const QColor white(Qt::white);
        // Bold strokes are thicker, so more pixels differ from the white background, which no
        // action in this test changes.
        if (action == u"N")
            QVERIFY(inkPixels(after, white) > inkPixels(before, white));
        // Without an underline a run ends with a stroke of a letter; with one it spans words and
        // blanks. The factor of 3 separates the two clearly.
        if (action == u"S")
            QVERIFY(longestInkRun(after, white) > 3 * longestInkRun(before, white));
        if (action == u"letra 4") {
            const QImage image = after;
            bool blue = false;
            // Smoothed edges mix blue with white, so one pixel of pure blue is enough, and both
            // loops stop at the first.
            for (int y = 0; y < image.height() && !blue; ++y)
                for (int x = 0; x < image.width() - 24 && !blue; ++x)
                    blue = image.pixelColor(x, y) == QColor(0, 0, 255);
            QVERIFY(blue);
        }
    }

    // "N" stays drawn pressed while bold is on, and a screen reader hears it checked.
    void theBoldButtonStaysPressed()
    {
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        QWidget* button = f.chk_negrito.widget();
        h.click(f.chk_negrito);
        const QImage pressed = button->grab().toImage();
        // The interface is fetched once and kept, since state() reports the button's condition at
        // the time of each call, also after the second click.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        QVERIFY(a->state().checkable);
        QVERIFY(a->state().checked);
        QCOMPARE(a->text(QAccessible::Name), u"N"_qs);
        QCOMPARE(f.chk_negrito.Value(), 1);
        h.click(f.chk_negrito);
        QVERIFY(!a->state().checked);
        QCOMPARE(f.chk_negrito.Value(), 0);
        QVERIFY(button->grab().toImage() != pressed);
        QVERIFY(!f.txt_editor.FontBold());
    }

    // The size box applies each text as it is typed: "1" then "16".
    void typedSizesApplyAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<float>>("sizes");
        // There is one expected size for each character typed, so both must have the same length.
        QTest::newRow("1 then 16") << u"16"_qs << QList<float>{1, 16};
        QTest::newRow("7 then 72") << u"72"_qs << QList<float>{7, 72};
        // The texts in turn are "1", "10", "10," and "10,5". A comma with nothing after it still
        // reads as 10, hence the repeated entry.
        QTest::newRow("a decimal comma") << u"10,5"_qs << QList<float>{1, 10, 10, 10.5f};
        QTest::newRow("1 then 1,5") << u"1,5"_qs << QList<float>{1, 1, 1.5f};
    }

    void typedSizesApplyAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QList<float>, sizes);
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        typeSample(h, f);
        // With the old "8" selected, the first character replaces it. Otherwise "16" would be
        // added to it and give other sizes.
        selectTextOf(h, f.cbo_tamanho);
        for (int i = 0; i < typed.size(); ++i) {
            h.type(typed.at(i));
            // The box must hold just what was typed. Completing "1" to the listed "10" would fail
            // here.
            QCOMPARE(f.cbo_tamanho.Text(), typed.left(i + 1));
            QCOMPARE(f.txt_editor.FontSize(), sizes.at(i));
            QCOMPARE(fontSeen(f).pointSizeF(), double(sizes.at(i)));
        }
        QCOMPARE(f.txt_editor.Text(), sample);
        QVERIFY(h.boxes().empty());
    }

    // Each partial name is applied in turn; a name no installed font bears is kept as the
    // face's name and drawn in the default face.
    void partialFaceNamesApplyInTurn()
    {
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        typeSample(h, f);
        const QString serif = rt::fontFromSpec(rt::FontSpec{u"Times New Roman"_qs}).family();
        const QString fallback = rt::fontFromSpec(rt::FontSpec{}).family();
        // If both names were drawn in the same family, the comparisons in the loop could not tell
        // a known face from the fallback.
        QVERIFY(serif != fallback);
        selectTextOf(h, f.cbo_fonte);
        const QString name = u"Times New Roman"_qs;
        for (int i = 0; i < name.size(); ++i) {
            h.type(name.at(i));
            const QString part = name.left(i + 1);
            QCOMPARE(f.txt_editor.FontName(), part);
            // Three of the fifteen steps expect the serif family: "Times", "Times " with its
            // trailing blank, and the full name. FontName, compared above, keeps the blank.
            const bool known = part.trimmed() == u"Times" || part == name;
            QCOMPARE(fontSeen(f).family(), known ? serif : fallback);
        }
        QCOMPARE(f.txt_editor.Text(), sample);
        QVERIFY(h.boxes().empty());
    }

    // A text that is no number: the type-mismatch error, the size and the text stay.
    // A number the text box refuses: the runtime's invalid-value error, likewise.
    void aBadSizeIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("keys"); // "<BS>" is a Backspace, "<PASTE>x" pastes x
        QTest::addColumn<int>("error");
        // The box holds "24". The first Backspace leaves "2", a valid size, and only the second
        // leaves an empty text that is no number.
        QTest::newRow("emptied") << u"<BS><BS>"_qs << 13;
        QTest::newRow("a letter after the number") << u"a"_qs << 13;
        QTest::newRow("a letter alone") << u"<PASTE>x"_qs << 13;
        QTest::newRow("zero") << u"<PASTE>0"_qs << 380;
        QTest::newRow("below zero") << u"<PASTE>-4"_qs << 380;
        QTest::newRow("beyond what a font can draw") << u"<PASTE>5000"_qs << 380;
        // The largest single is about 3.4E+38, so this fails in the conversion with error 6,
        // before the text box could refuse it with 380 as it does 5000.
        QTest::newRow("beyond a single") << u"<PASTE>1E+40"_qs << 6;
    }

    void aBadSizeIsReportedAndChangesNothing()
    {
        QFETCH(QString, keys);
        QFETCH(int, error);
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        // Starting from 24 and not from the initial 8.25 shows that a refused size keeps the
        // current one and does not fall back to the default.
        chooseByMouse(h, f.cbo_tamanho, 3);
        QCOMPARE(f.txt_editor.FontSize(), 24.0f);
        typeSample(h, f);
        h.click(f.cbo_tamanho.combo()->lineEdit());
        h.key(Qt::Key_End);
        // The answer is arranged before the keys that bring up the message box.
        h.answerNextBox(u"OK"_qs);
        if (keys == u"<BS><BS>") {
            h.key(Qt::Key_Backspace);
            QCOMPARE(f.txt_editor.FontSize(), 2.0f); // "2" is still a size
            h.key(Qt::Key_Backspace);
        } else if (keys.startsWith(u"<PASTE>")) {
            // Selecting everything makes the paste replace "24" in a single change. Typed key by
            // key, "-4" would already fail at the lone minus sign and raise a different error.
            h.key(Qt::Key_Home, Qt::ShiftModifier);
            // The marker "<PASTE>" is 7 characters long, so "<PASTE>-4" pastes "-4".
            h.paste(keys.mid(7));
        } else {
            h.type(keys);
        }
        QCOMPARE(h.boxes().size(), std::size_t(1));
        // The quotes around the number make the match exact: '6' is not found in a prompt that
        // holds '16'.
        QVERIFY2(h.boxes().back().prompt.contains(u"'%1'"_qs.arg(error)), qPrintable(h.boxes().back().prompt));
        QCOMPARE(h.boxes().back().icon, 16);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
        // When the box is emptied, the last good size is the "2" left by the first Backspace, not
        // the 24 chosen before.
        const float kept = keys == u"<BS><BS>" ? 2.0f : 24.0f;
        QCOMPARE(f.txt_editor.FontSize(), kept);
        QCOMPARE(fontSeen(f).pointSizeF(), double(kept));
        QCOMPARE(f.txt_editor.Text(), sample);
        // The program goes on: a good size applies again.
        chooseByMouse(h, f.cbo_tamanho, 2);
        QCOMPARE(f.txt_editor.FontSize(), 12.0f);
        QCOMPARE(f.txt_editor.Text(), sample);
    }

    // An emptied face box: the text box refuses a face without a name.
    void anEmptyFaceIsRefused()
    {
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        chooseByMouse(h, f.cbo_fonte, 1);
        typeSample(h, f);
        selectTextOf(h, f.cbo_fonte);
        h.answerNextBox(u"OK"_qs);
        // The whole name is selected, so one Backspace empties the box in a single change and no
        // partial name is applied on the way.
        h.key(Qt::Key_Backspace);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes().back().prompt.contains(u"'380'"_qs));
        QCOMPARE(f.txt_editor.FontName(), u"Times New Roman"_qs);
        QCOMPARE(f.txt_editor.Text(), sample);
        QVERIFY(!h.ended());
    }

    // The same colour for letters and background hides the text, which stays.
    void yellowOnYellowKeepsTheText()
    {
        Harness h(programProject());
        FrmEditor& f = h.form<FrmEditor>();
        typeSample(h, f);
        h.click(f.opt_fundo(2));
        h.click(f.opt_letra(2));
        const QImage image = editorImage(f);
        const QColor yellow(255, 255, 0);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), yellow);
        QCOMPARE(f.txt_editor.Text(), sample);
        // Choosing an option switches off the one that was on at the start, background 1 and
        // letters 0, and the two groups do not disturb each other.
        QVERIFY(f.opt_fundo(2).Value() && !f.opt_fundo(1).Value());
        QVERIFY(f.opt_letra(2).Value() && !f.opt_letra(0).Value());
    }

    void closingTheWindowEndsTheProgram()
    {
        Harness h(programProject());
        h.closeWindow(h.form<FrmEditor>());
        QVERIFY(h.ended());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it. Without it the list of test slots would be missing.
RT_TEST_MAIN(TestQuirola)
#include "test_quirola.moc"
