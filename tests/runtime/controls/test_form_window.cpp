// A form's window: where it opens, its size from code and by the user.
#include "controls_fixture.h"
#include "forms/units.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <vector>

// A form opened at its described place.
class FrmManual : public rt::Form
{
public:
    FrmManual() : rt::Form(u"frm_manual"_qs) {}
};

// A navy form with a sizable border, for what the window does when it is resized.
class FrmJanela : public rt::Form
{
public:
    FrmJanela() : rt::Form(u"frm_janela"_qs) {}
};

// A fixed dialog, its minimise and maximise buttons left as they are by default.
class FrmDialogo : public rt::Form
{
public:
    FrmDialogo() : rt::Form(u"frm_dialogo"_qs) {}
};

// A small window with a sizable border.
class FrmPequena : public rt::Form
{
public:
    FrmPequena() : rt::Form(u"frm_pequena"_qs) {}
};

class TestFormWindow : public QObject
{
    Q_OBJECT

private slots:
    // Where a window opens: at its described place (StartUpPosition 0), centred on the screen (2).
    void aWindowOpensWhereItsStartUpPositionSays()
    {
        {
            Harness h(rt::Project{u"Manual"_qs, 1, 0, 0, {rt::formType<FrmManual>()}}, noon);
            QWidget* w = h.form<FrmManual>().window();
            QVERIFY(w->isVisible());
            QCOMPARE(w->pos(), QPoint(rt::twipsToPixels(1500), rt::twipsToPixels(1200)));
        }
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        QWidget* w = h.form<FrmVazio>().window();
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((w->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(u"%1,%2"_qs.arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));
    }

    // A form's Width and Height from code size its window, which stays where it opened.
    void aFormIsSizedFromCode()
    {
        Harness h(rt::Project{u"Vazio"_qs, 1, 0, 0, {rt::formType<FrmVazio>()}}, noon);
        auto& f = h.form<FrmVazio>();
        const QSize before = f.window()->size();
        const QPoint where = f.window()->pos();
        f.setWidth(4500);
        f.setHeight(2250);
        h.processEvents();
        QCOMPARE(f.window()->size() - before, QSize(rt::twipsToPixels(4500 - 3000), rt::twipsToPixels(2250 - 1500)));
        QCOMPARE(f.window()->pos(), where);
    }

    // The border is sizable: enlarged or maximised, the client area grows with the window and
    // takes the form's colour to its far corner; the controls stay where they were designed.
    void theClientAreaGrowsWithTheWindow_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("enlarged") << false;
        QTest::newRow("maximised") << true;
    }

    void theClientAreaGrowsWithTheWindow()
    {
        QFETCH(bool, maximised);
        Harness h({u"Janela"_qs, 1, 0, 0, {rt::formType<FrmJanela>()}});
        auto& f = h.form<FrmJanela>();
        rt::FormWindow* w = f.window();
        const QSize designed = w->client()->size();
        const std::vector<rt::Control*> controls{&f.controlNamed(u"txt_campo"_qs), &f.controlNamed(u"lbl_campo"_qs)};
        std::vector<QRect> places;
        for (rt::Control* c : controls)
            places.push_back(c->widget()->geometry());
        if (maximised)
            w->showMaximized();
        else
            w->resize(designed * 2);
        h.processEvents();
        QVERIFY(w->width() > designed.width() && w->height() > designed.height());
        QCOMPARE(w->client()->geometry(), QRect(QPoint(0, 0), w->size()));
        QCOMPARE(f.Width(), rt::pixelsToTwips(w->width()));
        const QImage image = w->grab().toImage();
        const QColor navy(0, 0, 0x80);
        for (const QPoint at : {QPoint(image.width() - 2, image.height() - 2), QPoint(image.width() - 2, 2),
                                QPoint(2, image.height() - 2), QPoint(designed.width() + 5, designed.height() + 5)})
            QCOMPARE(image.pixelColor(at), navy);
        for (std::size_t i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->widget()->geometry(), places[i]);
        // Back to its designed size, the window is again just its client area.
        if (maximised)
            w->showNormal();
        else
            w->resize(designed);
        h.processEvents();
        QCOMPARE(w->client()->size(), designed);
        QCOMPARE(w->size(), designed);
    }

    // A fixed dialog's window: a dialog with a close button and neither minimise nor maximise
    // button, whatever the form asks of them, and not sizable: it keeps its size when resized.
    void aFixedDialogHasADialogsFrame()
    {
        Harness h({u"Dialogo"_qs, 1, 0, 0, {rt::formType<FrmDialogo>()}});
        rt::FormWindow* w = h.form<FrmDialogo>().window();
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::Dialog));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const QSize designed = w->size();
        w->resize(designed * 2);
        h.processEvents();
        QCOMPARE(w->size(), designed);
    }

    // A small window, sizable or fixed, opens as just its client area at its designed size,
    // the form's colour to its corner: the toolkit's own minimum size would leave a strip
    // beyond it.
    void aSmallWindowIsJustItsClientArea_data()
    {
        QTest::addColumn<bool>("sizable");
        QTest::newRow("sizable") << true;
        QTest::newRow("fixed dialog") << false;
    }
    void aSmallWindowIsJustItsClientArea()
    {
        QFETCH(bool, sizable);
        Harness h({u"Pequena"_qs, 1, 0, 0, {sizable ? rt::formType<FrmPequena>() : rt::formType<FrmDialogo>()}});
        rt::FormWindow* w = sizable ? h.form<FrmPequena>().window() : h.form<FrmDialogo>().window();
        QCOMPARE(w->client()->size(), QSize(rt::twipsToPixels(2970), rt::twipsToPixels(1095)));
        QCOMPARE(w->size(), w->client()->size());
        const QImage image = w->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0, 0, 0x80));
    }
};

RT_TEST_MAIN(TestFormWindow)
#include "test_form_window.moc"
