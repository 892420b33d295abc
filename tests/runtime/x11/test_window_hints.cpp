#include "app/application.h"
#include "controls/form.h"
#include "controls/window_hints.h"
#include "testing/harness.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {
// A form described with ShowInTaskbar false.
class FrmFora : public rt::Form
{
public:
    FrmFora() : rt::Form(u"frm_fora"_qs) {}
};

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// A window property of 32-bit items (atoms, numbers) as the X server holds it.
QList<quint32> propertyItems(QWidget& w, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(w.winId()), atom(name), type, 0, 1 << 20), nullptr);
    QList<quint32> out;
    if (reply && reply->format == 32) {
        const auto* items = static_cast<const quint32*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            out << items[i];
    }
    free(reply);
    return out;
}

// The window's states as the X server holds them.
QList<xcb_atom_t> states(QWidget& w) { return propertyItems(w, "_NET_WM_STATE", XCB_ATOM_ATOM); }
} // namespace

class TestWindowHints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(connection(), "no X server"); }

    // A window kept off the taskbar carries the state once, however often it is asked, and
    // keeps it once shown.
    void aWindowKeptOffTheTaskbarSaysSoOnce()
    {
        QWidget w;
        w.resize(200, 100);
        rt::keepOffTaskbar(&w);
        rt::keepOffTaskbar(&w);
        const xcb_atom_t skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
        QCOMPARE(states(w).count(skip), 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(states(w).count(skip), 1);
    }

    // A form described so is kept off the taskbar when the runtime shows it.
    void aFormDescribedOffTheTaskbarIsKeptOff()
    {
        rt::testing::Harness h({u"Fora"_qs, 1, 0, 0, {rt::formType<FrmFora>()}});
        QWidget* window = h.form<FrmFora>().window();
        QVERIFY(window->isVisible());
        QCOMPARE(states(*window).count(atom("_NET_WM_STATE_SKIP_TASKBAR")), 1);
    }

    // A form's window hands the window system the suite icon in each of its sizes, pixel for
    // pixel as drawn (straight alpha: edges neither darkened nor lightened).
    void aFormsWindowCarriesTheSuiteIcon()
    {
        rt::testing::Harness h({u"Fora"_qs, 1, 0, 0, {rt::formType<FrmFora>()}});
        QWidget* window = h.form<FrmFora>().window();
        const QList<quint32> icon = propertyItems(*window, "_NET_WM_ICON", XCB_ATOM_CARDINAL);
        QMap<int, QImage> sent;
        for (qsizetype at = 0; at + 2 <= icon.size();) {
            const int width = int(icon[at]), height = int(icon[at + 1]);
            QVERIFY(width > 0 && height > 0 && at + 2 + qsizetype(width) * height <= icon.size());
            QImage picture(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    picture.setPixel(x, y, icon[at + 2 + y * width + x]);
            sent.insert(width, picture);
            at += 2 + qsizetype(width) * height;
        }
        QCOMPARE(sent.keys(), QList<int>({16, 32, 48, 64}));
        for (int size : sent.keys()) {
            const QImage drawn =
                QImage(QStringLiteral(ICON_DIR "/icon-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!drawn.isNull(), qPrintable(QString::number(size)));
            // Pixel by pixel: the file also carries a colour space, which the window system never sees.
            int differing = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    differing += sent[size].pixel(x, y) != drawn.pixel(x, y);
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("%1 of the icon's pixels at %2 differ").arg(differing).arg(size)));
        }
    }

    void anOrdinaryWindowDoesNot()
    {
        QWidget w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(states(w).count(atom("_NET_WM_STATE_SKIP_TASKBAR")), 0);
    }
};

// On the X server the environment names, with the runtime's look and in testing mode.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
    TestWindowHints test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_window_hints.moc"
