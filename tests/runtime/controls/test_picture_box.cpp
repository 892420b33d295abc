// Picture boxes as described.
#include "controls_fixture.h"
#include "forms/units.h"

#include <QImage>

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    // A picture box's frame follows its described BorderStyle; its inside, its BackColor.
    void aPictureBoxFrameFollowsBorderStyle()
    {
        Harness h({u"Lugares"_qs, 1, 0, 0, {rt::formType<FrmLugares>()}});
        auto& f = h.form<FrmLugares>();
        for (const auto& [name, framed] : {std::pair{u"pic_moldurada"_qs, true}, std::pair{u"pic_solta"_qs, false}}) {
            QWidget* w = f.controlNamed(name).widget();
            const QImage image = w->parentWidget()->grab(w->geometry()).toImage();
            const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
            QVERIFY2((image.pixelColor(0, image.height() / 2) != inside) == framed, qPrintable(name));
        }
        // Its inside in its described BackColor, not the form's.
        QWidget* solta = f.controlNamed(u"pic_solta"_qs).widget();
        const QImage image = solta->parentWidget()->grab(solta->geometry()).toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), rt::colourFromValue(0x0080FFFF));
    }
};

RT_TEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
