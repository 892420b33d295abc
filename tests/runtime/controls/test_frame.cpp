// Frames among the controls.
#include "controls_fixture.h"

// Options, check boxes and a button described before an empty frame that covers them all: the
// frame comes last, as a designer drew it after them.
class FrmMoldura : public rt::Form
{
public:
    FrmMoldura() : rt::Form(u"frm_moldura"_qs)
    {
        // The control references below are bound by their member initialisers before this body
        // runs, so each handler is attached to a control already looked up.
        on(opt_lado, rt::event::Click, &FrmMoldura::opt_lado_Click);
        on(chk_marca, rt::event::Click, &FrmMoldura::chk_marca_Click);
        on(cmd_passo, rt::event::Click, &FrmMoldura::cmd_passo_Click);
        on(fra_fundo, rt::event::Click, &FrmMoldura::fra_fundo_Click);
    }
    rt::ControlArray<rt::OptionButton>& opt_lado = controlArray<rt::OptionButton>(u"opt_lado"_qs);
    rt::ControlArray<rt::CheckBox>& chk_marca = controlArray<rt::CheckBox>(u"chk_marca"_qs);
    rt::CommandButton& cmd_passo = control<rt::CommandButton>(u"cmd_passo"_qs);
    rt::Frame& fra_fundo = control<rt::Frame>(u"fra_fundo"_qs);
    QStringList log;
    void opt_lado_Click(short Index) { log << u"opt_lado(%1)"_qs.arg(Index); }
    // The value is read during the event, so a line records the state the click left:
    // "chk_marca(0) 1" once ticked, "chk_marca(0) 0" once cleared.
    void chk_marca_Click(short Index) { log << u"chk_marca(%1) %2"_qs.arg(Index).arg(chk_marca(Index).Value()); }
    void cmd_passo_Click() { log << u"cmd_passo"_qs; }
    void fra_fundo_Click() { log << u"fra_fundo"_qs; }
};

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyFrameLiesBeneathTheControls()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        // Without this overlap the click below would reach the text box wherever the frame lay in
        // the stacking order, and would prove nothing.
        QVERIFY(
            f.control<rt::Frame>(u"fra_moldura"_qs).widget()->geometry().intersects(f.txt_nome.widget()->geometry()));
        // The form opens with the focus on txt_nome, so it is moved away first; otherwise the last
        // check would hold even if the click were lost.
        focus(h, f.txt_curto);
        h.click(f.txt_nome);
        QCOMPARE(h.focusControl(), &f.txt_nome);
    }

    // A click where the window shows a control over the frame reaches that control, not the
    // frame; a click on the bare frame is the frame's.
    void clicksOverAFrameReachTheControlsOnIt()
    {
        Harness h({u"Moldura"_qs, 1, 0, 0, {rt::formType<FrmMoldura>()}});
        auto& f = h.form<FrmMoldura>();
        QWidget* frame = f.fra_fundo.widget();
        // Each control must lie wholly inside the frame, or a click on it would not test which of
        // the two is on top.
        for (rt::Control* c : std::initializer_list<rt::Control*>{&f.opt_lado(1), &f.chk_marca(0), &f.opt_lado(0),
                                                                  &f.chk_marca(1), &f.cmd_passo})
            QVERIFY(frame->geometry().contains(c->widget()->geometry()));
        // Option 1 comes before option 0, so each click changes the choice, and chk_marca(0) is
        // clicked twice to be ticked and then cleared.
        h.pointerClick(f.opt_lado(1).widget());
        h.pointerClick(f.chk_marca(0).widget());
        h.pointerClick(f.opt_lado(0).widget());
        h.pointerClick(f.chk_marca(1).widget());
        h.pointerClick(f.chk_marca(0).widget());
        h.pointerClick(f.cmd_passo.widget());
        // The whole log is compared, so a click that also reached the frame would show as an extra
        // fra_fundo line.
        QCOMPARE(f.log, (QStringList{u"opt_lado(1)"_qs, u"chk_marca(0) 1"_qs, u"opt_lado(0)"_qs, u"chk_marca(1) 1"_qs,
                                     u"chk_marca(0) 0"_qs, u"cmd_passo"_qs}));
        QVERIFY(f.opt_lado(0).Value() && !f.opt_lado(1).Value());
        QCOMPARE(h.focusControl(), &f.cmd_passo);
        f.log.clear();
        // The point is 8 pixels in from the frame's far corner, on a part no control covers.
        h.pointerClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 8, frame->height() - 8));
        QCOMPARE(f.log, QStringList{u"fra_fundo"_qs});
    }
};

RT_TEST_MAIN(TestFrame)
#include "test_frame.moc"
