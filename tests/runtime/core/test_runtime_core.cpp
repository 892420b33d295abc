/*
 * Runs a small program made of one fixture form inside a Harness and checks what its user would
 * see: boxes, captions, timers, menus, sizes, colours and icons. A test sets the form's fields,
 * queues the answer to the next box and only then clicks, because the click does not return while
 * a box is open. The form's handlers leave their results in lbl_state, in answer or in the
 * counters at the top, and the test compares those with what the harness recorded. Time moves by
 * h.advance(), so the timer tests wait for no real clock. The counters and the regional settings
 * are shared by the whole process, so init() sets them again before each test.
 */
#include "app/error_modes.h"
#include "app/message_box.h"
#include "controls/command_button.h"
#include "controls/label.h"
#include "controls/menu.h"
#include "controls/timer.h"
#include "forms/units.h"

#include "testing/harness.h"
#include "values/clock.h"
#include "values/conversions.h"
#include "values/regional_settings.h"
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <vector>

using rt::testing::Harness;

namespace {
// The counters live outside the form because tests read them after End has unloaded it, when a
// member of the form could no longer be reached.
int ticks = 0;
int directClicks = 0;
// When set, the next tick of tmr_conta ends the program, even if another handler is waiting on a
// box at that moment.
bool endOnTick = false;
} // namespace

// A form that exercises the runtime: its handlers fail, end, ask and count.
class FrmFixture : public rt::Form
{
public:
    // The control references below have default initialisers, which run before this body, so each
    // one is bound by the time on() connects it to its handler.
    FrmFixture() : rt::Form(QStringLiteral("frm_fixture"))
    {
        on(cmd_fail, rt::event::Click, &FrmFixture::cmd_fail_Click);
        on(cmd_end, rt::event::Click, &FrmFixture::cmd_end_Click);
        on(cmd_box, rt::event::Click, &FrmFixture::cmd_box_Click);
        on(cmd_modes, rt::event::Click, &FrmFixture::cmd_modes_Click);
        on(cmd_input, rt::event::Click, &FrmFixture::cmd_input_Click);
        on(tmr_conta, rt::event::Timer, &FrmFixture::tmr_conta_Timer);
        on(mnu_direto, rt::event::Click, &FrmFixture::mnu_direto_Click);
    }
    rt::CommandButton& cmd_fail = control<rt::CommandButton>(u"cmd_fail"_qs);
    rt::CommandButton& cmd_end = control<rt::CommandButton>(u"cmd_end"_qs);
    rt::CommandButton& cmd_box = control<rt::CommandButton>(u"cmd_box"_qs);
    rt::CommandButton& cmd_modes = control<rt::CommandButton>(u"cmd_modes"_qs);
    rt::CommandButton& cmd_input = control<rt::CommandButton>(u"cmd_input"_qs);
    rt::Timer& tmr_conta = control<rt::Timer>(u"tmr_conta"_qs);
    rt::Label& lbl_left = control<rt::Label>(u"lbl_left"_qs);
    rt::Label& lbl_centre = control<rt::Label>(u"lbl_centre"_qs);
    rt::Label& lbl_right = control<rt::Label>(u"lbl_right"_qs);
    rt::Label& lbl_state = control<rt::Label>(u"lbl_state"_qs);
    rt::Menu& mnu_direto = control<rt::Menu>(u"mnu_direto"_qs);

    // A Click handler takes no arguments, so a test passes style, title, prompt and masked to the
    // boxes through these fields and must set them before it clicks.
    int style = 0;
    QString title = u"Título"_qs;
    QString prompt = u"Pergunta"_qs;
    // Starts at 0, which is none of the codes the tests expect (1 to 7), so a handler that was
    // left before MsgBox returned cannot pass for one that got an answer.
    int answer = 0;
    bool masked = false;

    bool failInternally = false;
    // Leaves "antes" in the label and then fails, in one of two ways. With failInternally, at(1)
    // on an empty vector throws a standard C++ exception before the conversion is reached;
    // otherwise the conversion raises the runtime's own error. In both cases "depois" must never
    // appear, which is how a test knows that the handler stopped at the fault.
    void cmd_fail_Click()
    {
        lbl_state.setCaption(u"antes"_qs);
        if (failInternally)
            (void)std::vector<int>{}.at(1); // a fault of the program's own, not a runtime error
        rt::toDouble(u"1-2"_qs);            // type mismatch
        lbl_state.setCaption(u"depois"_qs);
    }
    void cmd_end_Click() { rt::End(); }
    void cmd_box_Click() { answer = rt::MsgBox(prompt, style, title); }
    // Passes through three ways of handling an error and builds a trail of what happened. 40000 is
    // too large for toInteger, so error 6 is noted and the trail is "6"; the failing condition
    // adds " then"; the bad date jumps to the second function, which adds " handler 13". The
    // caption ends as "6 then handler 13".
    void cmd_modes_Click()
    {
        // Clears what an earlier error may have left, so that the number appended below can only
        // come from this run.
        rt::Err().Clear();
        QString trail;
        rt::ResumeNext([&] { rt::toInteger(u"40000"_qs); });
        trail += QString::number(rt::Err().Number);
        // The comparison never gives a value, because the conversion inside it fails. Resuming at
        // the next statement then means entering the branch, so a failed condition acts as a true
        // one.
        if (rt::ResumeNextCondition([&] { return rt::toDouble(u"x"_qs) > 0; }))
            trail += u" then"_qs;
        // The second function runs only when the first one fails, and the rest of the first is
        // dropped: " not reached" would show in the caption if execution went on after the bad
        // date.
        rt::OnErrorGoTo(
            [&] {
                rt::toDate(u"31/02/2006x"_qs);
                trail += u" not reached"_qs;
            },
            [&] { trail += u" handler "_qs + QString::number(rt::Err().Number); });
        lbl_state.setCaption(trail);
    }
    void cmd_input_Click()
    {
        // The brackets make an empty result visible: a cancelled box gives "[]", which differs
        // from a caption that was never set.
        lbl_state.setCaption(u"["_qs + rt::InputBox(u"Digite:"_qs, u"Entrada"_qs, u"padrão"_qs, masked) + u"]"_qs);
    }
    // Counts before it ends the program, so the tick is on record even when End leaves the handler
    // at once.
    void tmr_conta_Timer()
    {
        ++ticks;
        if (endOnTick)
            rt::End();
    }
    void mnu_direto_Click() { ++directClicks; }
};

// The project's name, "Fixture", doubles as the title the tests expect on error boxes and on
// message boxes that are given no title.
rt::Project fixtureProject() { return {u"Fixture"_qs, 1, 0, 0, {rt::formType<FrmFixture>()}}; }

// Qt Test pairs each slot ending in _data with the slot of the same name without it, and runs that
// slot once for every row. Each test builds its own Harness, so no form outlives the test that
// used it.
class TestRuntimeCore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and before every data row. The locale matters as much
    // as the counters: the expected button texts and error descriptions are the Portuguese ones.
    void init()
    {
        rt::RegionalSettings::set(QStringLiteral("pt_BR"));
        ticks = 0;
        directClicks = 0;
        endOnTick = false;
    }

    // A runtime error, or a fault of the program's own, is shown in the error box with its number.
    // clang-format off
    void anUnhandledErrorIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("description");
        // The number is sought with its quotes, so '13' cannot match inside a longer number such
        // as 130. The description is only a part of the prompt; for the internal fault the text
        // after "Erro interno: " is left open.
        QTest::newRow("runtime error") << false << u"'13'"_qs << u"Tipos incompatíveis"_qs;
        QTest::newRow("internal fault") << true << u"'51'"_qs << u"Erro interno: "_qs;
    }
    // clang-format on
    void anUnhandledErrorIsShownAndTheProgramGoesOn()
    {
        QFETCH(bool, internal);
        QFETCH(QString, number);
        QFETCH(QString, description);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.failInternally = internal;
        // Queued before the click, since the error box opens inside it and h.click() returns only
        // once the box has been answered.
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_fail);
        QCOMPARE(h.boxes().size(), size_t(1));
        const rt::testing::BoxSeen& box = h.boxes().front();
        QCOMPARE(box.title, u"Fixture"_qs);
        QVERIFY2(box.prompt.contains(number) && box.prompt.contains(description), qPrintable(box.prompt));
        QCOMPARE(box.icon, 16);
        // Only the failing handler was abandoned: what it did before the error stays.
        QCOMPARE(f.lbl_state.Caption(), u"antes"_qs);
        QVERIFY(!h.ended());
        QVERIFY(f.Visible());
        // The form's timer has an interval of 500, so one step of that length gives exactly one
        // tick and shows that events still reach the form after the error.
        h.advance(500);
        QCOMPARE(ticks, 1);
    }

    // Visible from code hides and shows the form's window, and reads what the user sees.
    void visibleFromCodeHidesAndShowsTheWindow()
    {
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.setVisible(false);
        // The window and the property are checked separately, so a Visible that merely repeated
        // the last value set would not pass.
        QVERIFY(!f.window()->isVisible());
        QVERIFY(!f.Visible());
        f.setVisible(true);
        QVERIFY(f.window()->isVisible());
        QVERIFY(f.Visible());
    }

    // The icon the toolkit draws (a child window's title bar, a form's Icon shown in an image)
    // scales cleanly to sizes it has no picture for: as the pictures themselves would, within
    // rounding, with no fringe from the transparent pixels around the drawing.
    void theDrawnIconScalesCleanly()
    {
        Harness h(fixtureProject());
        // Built straight from the picture files, one pixmap for each size. For a size in between,
        // QIcon scales one of these, and that result is the measure for the icons under test.
        QIcon reference;
        for (int size : {16, 32, 48, 64})
            reference.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(ICON_DIR "/icon-%1.png").arg(size))));
        // Paints onto an opaque, strongly coloured ground. Badly blended edge pixels then differ
        // in colour from the reference, where a comparison on a transparent ground could hide them
        // in the alpha channel.
        const auto drawn = [](const QIcon& icon, int size) {
            QImage out(size, size, QImage::Format_RGB32);
            out.fill(QColor(40, 110, 200));
            QPainter p(&out);
            icon.paint(&p, QRect(0, 0, size, size));
            return out;
        };
        const QIcon formIcon = h.form<FrmFixture>().Icon().icon();
        for (const QIcon& icon : {rt::Application::programIcon(), formIcon}) {
            // None of these sizes has a picture of its own: 14 is below the smallest and the
            // others fall between two pictures, so each one has to be scaled.
            for (int size : {14, 20, 24, 40}) {
                const QImage a = drawn(icon, size), b = drawn(reference, size);
                // The largest difference in a single colour channel over the whole drawing. One
                // bad pixel is enough to fail, where an average would smooth it away.
                int worst = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) {
                        const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
                        worst = std::max({worst, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                          std::abs(qBlue(u) - qBlue(v))});
                    }
                QVERIFY2(worst <= 2, qPrintable(u"at %1 pixels a channel differs by %2"_qs.arg(size).arg(worst)));
            }
        }
    }

    // A program's window icon is the suite's icon, in each of its sizes, pixel for pixel.
    void theWindowIconIsTheSuitesIcon()
    {
        Harness h(fixtureProject());
        const QIcon icon = QApplication::windowIcon();
        for (int size : {16, 32, 48, 64}) {
            const QImage file(QStringLiteral(ICON_DIR "/icon-%1.png").arg(size));
            // A file that fails to load gives a null image; stopping here names that cause instead
            // of reporting differing pixels further down.
            QVERIFY(!file.isNull());
            const QImage shown = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(shown.size(), QSize(size, size));
            // Straight alpha, as the window system takes them.
            const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
            const QImage b = file.convertToFormat(QImage::Format_ARGB32);
            // Counts the pixels that differ rather than stopping at the first, so a failure tells
            // how much of the picture is wrong.
            int differing = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            QCOMPARE(differing, 0);
        }
    }

    void theEndOperationClosesEverythingAtOnce()
    {
        Harness h(fixtureProject());
        // The tick before End proves that the timer was running. Without it, the silence
        // afterwards would prove nothing.
        h.advance(500);
        QCOMPARE(ticks, 1);
        // The form is fetched inside the call and no reference to it is kept, because the click
        // unloads it.
        h.click(h.form<FrmFixture>().cmd_end);
        QVERIFY(h.ended());
        QVERIFY(rt::Application::loadedForms().empty());
        // Long enough for four more ticks at an interval of 500, had the timer survived.
        h.advance(2000);
        QCOMPARE(ticks, 1); // no further events
    }

    // On the system's clock a timer is the toolkit's: running while Enabled with an Interval
    // above 0, at that interval, each of its timeouts one Timer event.
    void aTimerOnTheSystemClockRunsAtItsInterval()
    {
        Harness h(fixtureProject());
        // Switched after the harness is built and before the form below is created, so that form's
        // timer starts on the system's clock and not on the one h.advance() moves.
        rt::Clock::setSystem();
        FrmFixture& f = rt::Application::newInstance<FrmFixture>();
        // The toolkit's timer is looked up as a child object of the control, so the test reads its
        // real state and not only the control's properties.
        auto* timer = f.tmr_conta.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        f.tmr_conta.setEnabled(false);
        QVERIFY(!timer->isActive());
        f.tmr_conta.setEnabled(true);
        // Enabled is true again here, so the stopped timer below can only be due to the interval
        // of 0.
        f.tmr_conta.setInterval(0);
        QVERIFY(!timer->isActive());
        f.tmr_conta.setInterval(250);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 250);
        // Raises the timeout by name through the meta-object system, which gives one event at once
        // instead of a real wait of 250 ms.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(ticks, 1);
    }

    // A timer goes on firing while a box is open; one that ends the program takes the box with
    // its window, and the handler that asked is left.
    void aTimerThatEndsTheProgramClosesAnOpenBox_data()
    {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void aTimerThatEndsTheProgramClosesAnOpenBox()
    {
        QFETCH(bool, input);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        endOnTick = true;
        // The function runs while the box is open. Advancing by 500 brings the tick that calls
        // End, so the program ends in the middle of the handler that is still waiting for its
        // answer.
        h.answerNextBox(u"OK"_qs, [&](QDialog&) { h.advance(500); });
        h.click(input ? f.cmd_input : f.cmd_box);
        QCOMPARE(ticks, 1);
        QVERIFY(h.ended());
        QVERIFY(rt::Application::loadedForms().empty());
        // A box left open here would go on blocking input to the windows of later tests.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void timersFireOncePerInterval()
    {
        Harness h(fixtureProject());
        // At an interval of 500 the ticks fall at 500 and 1000, so 1499 gives two; the next
        // millisecond reaches 1500 and brings the third.
        h.advance(1499);
        QCOMPARE(ticks, 2);
        h.advance(1);
        QCOMPARE(ticks, 3);
        h.form<FrmFixture>().tmr_conta.setEnabled(false);
        // Ten intervals pass with the timer disabled. They must be neither counted nor made up for
        // once it is enabled again.
        h.advance(5000);
        QCOMPARE(ticks, 3);
        h.form<FrmFixture>().tmr_conta.setEnabled(true); // counts again from now
        h.advance(499);
        QCOMPARE(ticks, 3);
        h.advance(1);
        QCOMPARE(ticks, 4);
    }

    void aMenuBarItemWithoutSubItemsClicksAtOnce()
    {
        Harness h(fixtureProject());
        // The path has a single entry, the item on the bar itself, and the text is given with its
        // access-key mark.
        h.chooseMenu(h.form<FrmFixture>(), {u"&Direto"_qs});
        QCOMPARE(directClicks, 1);
    }

    // A style is a set of buttons, 0 to 5, plus an icon of 16, 32, 48 or 64. For 3 + 32 the box
    // has Sim, Não and Cancelar with icon 32, and Não answers 7. The answer belongs to the button
    // and not to its position: Cancelar is 2 and Repetir is 4 in every set that has them.
    void messageBoxesAnswerWithTheirCodes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << 0 << "OK" << QStringList{"OK"} << 0 << 1;
        QTest::newRow("OK/Cancel, cancel") << 1 << "Cancelar" << QStringList{"OK", "Cancelar"} << 0 << 2;
        QTest::newRow("Yes/No/Cancel, no") << 3 + 32 << "Não" << QStringList{"Sim", "Não", "Cancelar"} << 32 << 7;
        QTest::newRow("Yes/No, yes") << 4 + 48 << "Sim" << QStringList{"Sim", "Não"} << 48 << 6;
        QTest::newRow("information") << 64 << "OK" << QStringList{"OK"} << 64 << 1;
        const QStringList abortRetryIgnore{"Anular", "Repetir", "Ignorar"}, retryCancel{"Repetir", "Cancelar"};
        QTest::newRow("Abort/Retry/Ignore, abort") << 2 + 16 << "Anular" << abortRetryIgnore << 16 << 3;
        QTest::newRow("Abort/Retry/Ignore, retry") << 2 << "Repetir" << abortRetryIgnore << 0 << 4;
        QTest::newRow("Abort/Retry/Ignore, ignore") << 2 << "Ignorar" << abortRetryIgnore << 0 << 5;
        QTest::newRow("Retry/Cancel, retry") << 5 + 48 << "Repetir" << retryCancel << 48 << 4;
        QTest::newRow("Retry/Cancel, cancel") << 5 << "Cancelar" << retryCancel << 0 << 2;
    }

    void messageBoxesAnswerWithTheirCodes()
    {
        QFETCH(int, style);
        QFETCH(QString, button);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        QFETCH(int, answer);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.style = style;
        h.answerNextBox(button);
        h.click(f.cmd_box);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.boxes()[0].prompt, u"Pergunta"_qs);
        QCOMPARE(h.boxes()[0].title, u"Título"_qs);
        // Both lists are sorted because this test only asks which buttons are there. Their order
        // is checked in messageBoxesAnswerEscEnterAndTheCloseBox, which compares them as they
        // come.
        QStringList seen = h.boxes()[0].buttons;
        std::sort(seen.begin(), seen.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(seen, buttons);
        QCOMPARE(h.boxes()[0].icon, icon);
        QCOMPARE(f.answer, answer);
    }

    // Keys and the close box answer as the box allows; the texts follow the regional settings.
    void messageBoxesAnswerEscEnterAndTheCloseBox_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("answers"); // "Esc", "Enter", "close" or a button's text
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("answer");
        const QStringList ok{"OK"}, okCancel{"OK", "Cancelar"}, yesNoCancel{"Sim", "Não", "Cancelar"},
            yesNo{"Sim", "Não"};
        QTest::newRow("OK, Esc") << "pt_BR" << 0 << QStringList{"Esc"} << ok << 1;
        QTest::newRow("OK, close box") << "pt_BR" << 64 << QStringList{"close"} << ok << 1;
        QTest::newRow("OK/Cancel, Esc") << "pt_BR" << 33 << QStringList{"Esc"} << okCancel << 2;
        QTest::newRow("OK/Cancel, close box") << "pt_BR" << 33 << QStringList{"close"} << okCancel << 2;
        QTest::newRow("OK/Cancel, Enter") << "pt_BR" << 33 << QStringList{"Enter"} << okCancel << 1;
        QTest::newRow("Yes/No/Cancel, Esc") << "pt_BR" << 51 << QStringList{"Esc"} << yesNoCancel << 2;
        QTest::newRow("Yes/No/Cancel, close box") << "pt_BR" << 51 << QStringList{"close"} << yesNoCancel << 2;
        QTest::newRow("Yes/No/Cancel, Enter") << "pt_BR" << 51 << QStringList{"Enter"} << yesNoCancel << 6;
        // Adding 256 makes the second button the default and adding 512 the third, so Enter gives
        // 7 for Não here and 2 for Cancelar in the next row, against 6 with no addition.
        QTest::newRow("Yes/No/Cancel, the second default, Enter")
            << "pt_BR" << 51 + 256 << QStringList{"Enter"} << yesNoCancel << 7;
        QTest::newRow("Yes/No/Cancel, the third default, Enter")
            << "pt_BR" << 51 + 512 << QStringList{"Enter"} << yesNoCancel << 2;
        // A set without Cancelar has nothing that Esc or the close box could mean, so the box must
        // stay open. The second answer in the row then closes it.
        QTest::newRow("Yes/No refuses Esc") << "pt_BR" << 4 << QStringList{"Esc", "Sim"} << yesNo << 6;
        QTest::newRow("Yes/No refuses the close box") << "pt_BR" << 36 << QStringList{"close", "Sim"} << yesNo << 6;
        QTest::newRow("Abort/Retry/Ignore refuses Esc")
            << "pt_BR" << 2 << QStringList{"Esc", "Ignorar"} << QStringList{"Anular", "Repetir", "Ignorar"} << 5;
        QTest::newRow("Retry/Cancel, Esc")
            << "pt_BR" << 5 << QStringList{"Esc"} << QStringList{"Repetir", "Cancelar"} << 2;
        // Only the texts change with the locale; the codes are those of the Portuguese rows.
        QTest::newRow("en Abort/Retry/Ignore, Retry")
            << "en_US" << 2 << QStringList{"Retry"} << QStringList{"Abort", "Retry", "Ignore"} << 4;
        QTest::newRow("en OK/Cancel, Cancel")
            << "en_US" << 1 << QStringList{"Cancel"} << QStringList{"OK", "Cancel"} << 2;
        QTest::newRow("en Yes/No/Cancel, Yes")
            << "en_US" << 51 << QStringList{"Yes"} << QStringList{"Yes", "No", "Cancel"} << 6;
        QTest::newRow("en Yes/No/Cancel, No")
            << "en_US" << 3 << QStringList{"No"} << QStringList{"Yes", "No", "Cancel"} << 7;
        QTest::newRow("en Yes/No/Cancel, Esc")
            << "en_US" << 51 << QStringList{"Esc"} << QStringList{"Yes", "No", "Cancel"} << 2;
        QTest::newRow("en Yes/No, No") << "en_US" << 4 << QStringList{"No"} << QStringList{"Yes", "No"} << 7;
    }

    void messageBoxesAnswerEscEnterAndTheCloseBox()
    {
        QFETCH(QString, locale);
        QFETCH(int, style);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, buttons);
        QFETCH(int, answer);
        rt::RegionalSettings::set(locale);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.style = style;
        // The answers are queued in order. Where the first is refused the second goes to the same
        // box, which is why a single box is expected below even for rows with two answers.
        for (const QString& a : answers) {
            if (a == u"Esc")
                h.answerNextBoxWithKey(Qt::Key_Escape);
            else if (a == u"Enter")
                h.answerNextBoxWithKey(Qt::Key_Return);
            else if (a == u"close")
                h.closeNextBox();
            else
                h.answerNextBox(a);
        }
        h.click(f.cmd_box);
        // A failed QCOMPARE returns from the test at once, so the locale is put back before the
        // first of them.
        rt::RegionalSettings::set(QStringLiteral("pt_BR"));
        QCOMPARE(f.answer, answer);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.boxes()[0].buttons, buttons);
        // No box may have opened without an answer queued for it, such as an error box raised by
        // the handler.
        QCOMPARE(h.unexpectedBoxes(), 0);
        // The window works on after the answer.
        f.style = 0;
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_box);
        QCOMPARE(f.answer, 1);
    }

    void aMessageBoxIsAnnouncedByItsPromptAndTitledByTheProject()
    {
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        // With an empty title the box falls back on the project's name.
        f.title.clear();
        f.style = 48;
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_box);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.boxes()[0].title, u"Fixture"_qs);
        QCOMPARE(h.boxes()[0].icon, 48);
        // Assistive tools announce a window by its accessible name, so it carries the question,
        // which the title does not.
        QCOMPARE(h.boxes()[0].accessibleName, u"Pergunta"_qs);
    }

    // A prompt is shown as the text it is, marks and all, never read as markup.
    void aPromptIsShownAsPlainText()
    {
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        // Read as markup, the tags would vanish and "Ana" would turn bold. A Qt label left to
        // guess the format takes such text for rich text.
        f.prompt = u"<b>Ana</b> & Cia"_qs;
        bool plain = false;
        h.answerNextBox(u"OK"_qs, [&](QDialog& box) {
            // The label is found by its exact text. If none holds the prompt unchanged, plain
            // stays false and the test fails for that as well.
            for (QLabel* l : box.findChildren<QLabel*>())
                if (l->text() == f.prompt)
                    plain = l->textFormat() == Qt::PlainText;
        });
        h.click(f.cmd_box);
        QVERIFY(plain);
    }

    // clang-format off
    void inputBoxesGiveTheTypedTextOrNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed, OK") << "OK" << "olá" << false << "[olá]";
        // A null text types nothing, so the field keeps the default the handler passed. In the row
        // after this one, text is typed and then cancelled, and nothing of it may come back.
        QTest::newRow("default kept, OK") << "OK" << QString() << false << "[padrão]";
        QTest::newRow("typed, Cancelar") << "Cancelar" << "olá" << false << "[]";
        // The mask covers only what is drawn: the result is the text as typed, not a row of
        // asterisks.
        QTest::newRow("masked, OK") << "OK" << "segredo" << true << "[segredo]";
    }
    // clang-format on

    void inputBoxesGiveTheTypedTextOrNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(bool, masked);
        QFETCH(QString, result);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.masked = masked;
        h.answerNextBox(button, typed);
        h.click(f.cmd_input);
        QCOMPARE(f.lbl_state.Caption(), result);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.boxes()[0].prompt, u"Digite:"_qs);
        QCOMPARE(h.boxes()[0].title, u"Entrada"_qs);
        QCOMPARE(h.boxes()[0].masked, masked);
        if (masked)
            QCOMPARE(h.boxes()[0].maskCharacter, QChar(u'*'));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // A user leaves an input box by keys or its close box as often as by its buttons: Enter
    // takes what the field holds, Esc and the close box give nothing, masked or not.
    void inputBoxesAnswerEscEnterAndTheCloseBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("result");
        QTest::newRow("Enter") << "Enter" << false << "[padrão]";
        QTest::newRow("Esc") << "Esc" << false << "[]";
        QTest::newRow("close box") << "close" << false << "[]";
        QTest::newRow("masked, Enter") << "Enter" << true << "[padrão]";
        QTest::newRow("masked, Esc") << "Esc" << true << "[]";
        QTest::newRow("masked, close box") << "close" << true << "[]";
    }
    void inputBoxesAnswerEscEnterAndTheCloseBox()
    {
        QFETCH(QString, how);
        QFETCH(bool, masked);
        QFETCH(QString, result);
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        f.masked = masked;
        if (how == u"close")
            h.closeNextBox();
        else
            h.answerNextBoxWithKey(how == u"Esc" ? Qt::Key_Escape : Qt::Key_Return);
        h.click(f.cmd_input);
        QCOMPARE(f.lbl_state.Caption(), result);
        QCOMPARE(h.boxes().size(), size_t(1));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Alt with a letter types nothing in an input box, as on a form: no button there has an
    // access key, and a masked entry would hide the stray letter from the user.
    void altWithALetterTypesNothingInAnInputBox()
    {
        // Each pass builds a new harness, so the masked box starts with its own default text and
        // an empty record.
        for (const bool masked : {false, true}) {
            Harness h(fixtureProject());
            FrmFixture& f = h.form<FrmFixture>();
            f.masked = masked;
            // These checks run while the box is open. A failed one returns from this function
            // only, yet it still marks the whole test as failed.
            h.answerNextBox(u"OK"_qs, [&](QDialog& box) {
                QWidget* edit = box.focusWidget();
                QVERIFY(qobject_cast<QLineEdit*>(edit));
                // The prompt stands above the entry, clear of it.
                QLabel* prompt = box.findChild<QLabel*>();
                QVERIFY(prompt && prompt->isVisible());
                QCOMPARE(prompt->text(), u"Digite:"_qs);
                QVERIFY(prompt->geometry().bottom() < edit->geometry().top());
                // Ctrl+A and Backspace remove the default text, so the result holds nothing but
                // the keys that follow. With 1, Alt+C, Alt+N and 2 it must be "12"; letters that
                // slipped through would give "1cn2".
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClick(edit, '1');
                QTest::keyClick(edit, 'c', Qt::AltModifier);
                QTest::keyClick(edit, 'n', Qt::AltModifier);
                QTest::keyClick(edit, '2');
            });
            h.click(f.cmd_input);
            QCOMPARE(f.lbl_state.Caption(), u"[12]"_qs);
        }
    }

    void errorModesSkipOrJump()
    {
        Harness h(fixtureProject());
        h.click(h.form<FrmFixture>().cmd_modes);
        QCOMPARE(h.form<FrmFixture>().lbl_state.Caption(), u"6 then handler 13"_qs);
        // Each of the three errors was handled in the form's own code, so none may reach the error
        // box.
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void autoSizedLabelsGrowFromTheirAnchor_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("left") << "lbl_left";
        QTest::newRow("centre") << "lbl_centre";
        QTest::newRow("right") << "lbl_right";
    }

    void autoSizedLabelsGrowFromTheirAnchor()
    {
        QFETCH(QString, label);
        Harness h(fixtureProject());
        // The label is looked up by the name in the row, which lets one test body serve all three
        // alignments.
        auto& l = h.form<FrmFixture>().control<rt::Label>(label);
        l.setCaption(u"Um texto bem mais largo"_qs);
        // The caption must be wider than the 300 between the anchors 600 and 900 below; otherwise
        // the label would not have grown and its position would show nothing.
        QVERIFY(l.Width() > 300);
        switch (l.Alignment()) {
        case 0: QCOMPARE(l.Left(), 600); break;
        // Alignment 0 holds the left edge at 600, 2 the middle at 750 and 1 the right edge at 900.
        // A right-aligned label that grows to 1500 must therefore move to -600. The slack of 15
        // twips is one pixel at 96 dpi.
        case 2: QVERIFY(qAbs(l.Left() + l.Width() / 2 - 750) <= 15); break;
        case 1: QVERIFY(qAbs(l.Left() + l.Width() - 900) <= 15); break;
        }
        QCOMPARE(rt::testing::accessibleName(l.widget()), u"Um texto bem mais largo"_qs);
    }

    // A clock rewrites its centred label every second: however often its width changes, even or
    // odd, the label stays centred where it was designed.
    void aCentredLabelKeepsItsCentreThroughEveryCaption()
    {
        Harness h(fixtureProject());
        auto& l = h.form<FrmFixture>().lbl_centre;
        QStringList captions;
        for (const char* c : {"i", "ii", "iii", "iiii", "iiiii", "iiiiii", "iiiiiii", "iiiiiiii"})
            captions << QString::fromLatin1(c);
        // 60 rounds of 8 captions make 480 changes. A rounding error that adds up with each change
        // would soon leave the tolerance, while a single pass could hide it.
        for (int round = 0; round < 60; ++round)
            for (const QString& c : captions) {
                l.setCaption(c);
                // Twice the left edge plus the width is twice the centre, which should be 2 * 750
                // = 1500. Doubling avoids halving an odd width, and the tolerance doubles with it:
                // 30 stands for 15 twips.
                QVERIFY2(qAbs(2 * l.Left() + l.Width() - 1500) <= 30,
                         qPrintable(u"%1 at %2, %3 wide"_qs.arg(c).arg(l.Left()).arg(l.Width())));
            }
    }

    // Rounded to the nearest pixel or twip, halves away from zero, on both sides of the origin.
    void twipsAndPixelsRoundToTheNearest()
    {
        const double dpi = rt::logicalDpi();
        // The range covers both signs because rounding by adding a half and truncating goes wrong
        // below zero. At 96 dpi, 7 twips are 0.47 of a pixel and give 0, 8 are 0.53 and give 1,
        // and -8 must give -1.
        for (int v = -3000; v <= 3000; ++v) {
            QCOMPARE(rt::twipsToPixels(v), int(std::lround(v * dpi / 1440.0)));
            QCOMPARE(rt::pixelsToTwips(v), int(std::lround(v * 1440.0 / dpi)));
        }
    }

    void formsHaveTheirDesignedSizeInTwips()
    {
        Harness h(fixtureProject());
        FrmFixture& f = h.form<FrmFixture>();
        QCOMPARE(rt::twipsToPixels(1440), qRound(rt::logicalDpi()));
        // The designed size is that of the area inside the frame, so the client widget is measured
        // and not the window. At 96 dpi, 4500 by 3000 twips are 300 by 200 pixels.
        QCOMPARE(f.window()->client()->size(), QSize(rt::twipsToPixels(4500), rt::twipsToPixels(3000)));
        QCOMPARE(f.cmd_box.widget()->geometry(), QRect(rt::twipsToPixels(2760), rt::twipsToPixels(120),
                                                       rt::twipsToPixels(1200), rt::twipsToPixels(375)));
        QCOMPARE(rt::testing::accessibleName(f.cmd_box.widget()), u"Caixa"_qs);
        QVERIFY(!(f.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A fixed border keeps the window at its size.
        const QSize before = f.window()->size();
        f.window()->resize(before * 2);
        // Lets the resize and whatever answers it take effect before the size is read.
        h.processEvents();
        QCOMPARE(f.window()->size(), before);
        QCOMPARE(f.Width(), 4500);
    }

    // Widths the forms were designed with for captions that size themselves: in the runtime's
    // default face they must fit, or captions run into the controls beside them.
    void captionsFitTheirDesignedWidths_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("twips");
        QTest::addColumn<bool>("bold");
        // Each row holds a caption, its designed width in twips and whether it is bold, since bold
        // text runs wider than the same text in regular.
        QTest::newRow("Nome do Cliente") << "Nome do Cliente" << 1170 << false;
        QTest::newRow("Valor da Compra") << "Valor da Compra" << 1170 << false;
        QTest::newRow("Nome do Funcionário") << "Nome do Funcionário" << 1515 << false;
        QTest::newRow("Cargo") << "Cargo" << 420 << false;
        QTest::newRow("Nome do Conjuge") << "Nome do Conjuge" << 1275 << false;
        QTest::newRow("Nome do paciente") << "Nome do paciente" << 1305 << false;
        QTest::newRow("Sexo") << "Sexo" << 360 << false;
        QTest::newRow("Valor da Variável:") << "Valor da Variável:" << 1245 << false;
        QTest::newRow("Versão") << "Versão" << 495 << false;
        QTest::newRow("Título da Aplicação") << "Título da Aplicação" << 1395 << false;
        QTest::newRow("Restringir Símbolos:") << "Restringir Símbolos:" << 1410 << false;
        QTest::newRow("Diretório da Aplicação: bold") << "Diretório da Aplicação:" << 1965 << true;
        QTest::newRow("ID da Aplicação: bold") << "ID da Aplicação:" << 1440 << true;
    }

    void captionsFitTheirDesignedWidths()
    {
        QFETCH(QString, caption);
        QFETCH(int, twips);
        QFETCH(bool, bold);
        // Only the weight is set; face and size stay at the runtime's defaults, which are what is
        // being measured.
        rt::FontSpec spec;
        spec.bold = bold;
        const QFontMetrics metrics(rt::fontFromSpec(spec));
        const int width = rt::pixelsToTwips(metrics.horizontalAdvance(caption));
        // One pixel at 96 dpi, 15 twips, is allowed for rounding. "Cargo", designed at 420, may
        // take up to 435 here and must take at least 336 below.
        QVERIFY2(width <= twips + 15, qPrintable(QStringLiteral("%1 twips").arg(width)));
        // ... and fill them: a face much narrower would leave the forms looking empty.
        QVERIFY2(width >= twips * 8 / 10, qPrintable(QStringLiteral("%1 twips").arg(width)));
    }

    // The lowest byte is red, then green, then blue, the reverse of the usual RRGGBB notation:
    // 0x00800000 is a dark blue and 0x000000FF is pure red. With the top bit set, the low part is
    // an index into the system colours, and index 5 is expected to be white.
    void coloursFollowTheirByteOrderAndSystemIndexes()
    {
        QCOMPARE(rt::colourFromValue(0x00800000u), QColor(0, 0, 0x80));
        QCOMPARE(rt::colourFromValue(0x000000FFu), QColor(0xFF, 0, 0));
        QCOMPARE(rt::colourFromValue(0x80000005u), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(rt::valueFromColour(QColor(0xFF, 0x80, 0x80)), 0x008080FFu);
    }
};

RT_TEST_MAIN(TestRuntimeCore)
#include "test_runtime_core.moc"
