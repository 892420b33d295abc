// Click from the mouse, on every kind that raises it.
#include "controls/image.h"
#include "controls/masked_edit.h"
#include "controls/picture_box.h"
#include "controls_fixture.h"

// The form of every placed kind, its pictures, label and frame logging their clicks.
class FrmCliques : public rt::Form
{
public:
    FrmCliques() : rt::Form(u"frm_lugares"_qs)
    {
        on(control<rt::Label>(u"obj_label"_qs), rt::event::Click, &FrmCliques::obj_label_Click);
        on(control<rt::Frame>(u"obj_frame"_qs), rt::event::Click, &FrmCliques::obj_frame_Click);
        on(control<rt::Image>(u"obj_image"_qs), rt::event::Click, &FrmCliques::obj_image_Click);
        on(control<rt::PictureBox>(u"obj_picturebox"_qs), rt::event::Click, &FrmCliques::obj_picturebox_Click);
        on(control<rt::TextBox>(u"obj_textbox"_qs), rt::event::Click, &FrmCliques::obj_textbox_Click);
        on(control<rt::MaskedEdit>(u"obj_maskededit"_qs), rt::event::Click, &FrmCliques::obj_maskededit_Click);
    }
    QStringList log;
    void obj_label_Click() { log << u"obj_label"_qs; }
    void obj_frame_Click() { log << u"obj_frame"_qs; }
    void obj_image_Click() { log << u"obj_image"_qs; }
    void obj_picturebox_Click() { log << u"obj_picturebox"_qs; }
    void obj_textbox_Click() { log << u"obj_textbox"_qs; }
    void obj_maskededit_Click() { log << u"obj_maskededit"_qs; }
};

class TestClicks : public QObject
{
    Q_OBJECT

private slots:
    // Click is the left button's release over the control; the right and middle buttons raise none.
    void clickIsTheLeftButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("otherButtons"); // a text field's other buttons have uses of their own
        for (const char* n : {"obj_label", "obj_frame", "obj_image", "obj_picturebox"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char* n : {"obj_textbox", "obj_maskededit"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }

    void clickIsTheLeftButton()
    {
        QFETCH(QString, name);
        QFETCH(bool, otherButtons);
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmCliques>()}});
        auto& f = h.form<FrmCliques>();
        rt::Control& c = f.controlNamed(name);
        c.setEnabled(true);
        const QPoint middle = c.widget()->rect().center();
        if (otherButtons) {
            h.click(c.widget(), middle, Qt::RightButton);
            h.click(c.widget(), middle, Qt::MiddleButton);
        }
        QCOMPARE(f.log, QStringList());
        h.click(c.widget(), middle, Qt::LeftButton);
        QCOMPARE(f.log, QStringList{name});
    }
};

RT_TEST_MAIN(TestClicks)
#include "test_clicks.moc"
