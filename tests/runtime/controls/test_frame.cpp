// Frames among the controls.
#include "controls_fixture.h"

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyFrameLiesBeneathTheControls()
    {
        Harness h(fixture(), noon);
        auto& f = h.form<FrmCampos>();
        QVERIFY(f.control<rt::Frame>(u"fra_moldura"_qs).widget()->geometry().intersects(f.txt_nome.widget()->geometry()));
        focus(h, f.txt_curto);
        h.click(f.txt_nome);
        QCOMPARE(h.focusControl(), &f.txt_nome);
    }
};

RT_TEST_MAIN(TestFrame)
#include "test_frame.moc"
