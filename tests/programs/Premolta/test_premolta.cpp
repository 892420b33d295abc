#include "app/app_object.h"
#include "frm_crivelta.h"
#include "testing/harness.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

rt::Project programProject();

using rt::testing::Harness;

namespace {
struct Colours
{
    quint32 form;
    quint32 text;
    quint32 behindText;
    bool operator==(const Colours&) const = default;
};

const Colours atStart{0x00800000, 0x00FF8080, 0x00800000};
const Colours down{0x00FF0000, 0x000000FF, 0x00FF0000};
const Colours up{0x000000FF, 0x00FF0000, 0x000000FF};

Colours coloursOf(FrmCrivelta& f) { return {f.BackColor(), f.lbl_mensagem.ForeColor(), f.lbl_mensagem.BackColor()}; }

QString describe(const Colours& c)
{
    auto hex = [](quint32 v) { return u"%1"_qs.arg(v, 6, 16, QChar(u'0')); };
    return u"form %1, text %2 on %3"_qs.arg(hex(c.form), hex(c.text), hex(c.behindText));
}

// A colour value (&H00BBGGRR&) as the screen shows it.
QColor screenColour(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The pixels: a corner of the window, and a point of the label behind its text.
void checkScreen(FrmCrivelta& f, const Colours& expected)
{
    const QImage shot = f.window()->grab().toImage();
    QWidget* label = f.lbl_mensagem.widget();
    const QPoint labelCorner = label->mapTo(f.window(), QPoint(1, 1));
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), screenColour(expected.form));
    QCOMPARE(shot.pixelColor(labelCorner), screenColour(expected.behindText));
    // Some of the label's pixels are its text, in the text colour.
    const QImage text = label->grab().toImage();
    bool found = false;
    for (int y = 0; y < text.height() && !found; ++y)
        for (int x = 0; x < text.width() && !found; ++x)
            found = text.pixelColor(x, y) == screenColour(expected.text);
    QVERIFY2(found, "no pixel of the label's text in its colour");
}
} // namespace

#define COMPARE_COLOURS(f, expected) QCOMPARE(describe(coloursOf(f)), describe(expected))

class TestPremolta : public QObject
{
    Q_OBJECT

private slots:
    void opensInNavyWithTheLightBlueCaption()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        QCOMPARE(rt::App::Title(), u"Premolta"_qs);
        QCOMPARE(QList<int>({rt::App::Major(), rt::App::Minor(), rt::App::Revision()}), QList<int>({1, 0, 0}));
        QCOMPARE(f.Caption(), u"Crivelta"_qs);
        QCOMPARE(f.window()->windowTitle(), u"Crivelta"_qs);
        QCOMPARE(f.lbl_mensagem.Caption(), u"Aperte e Solte a Tecla Enter"_qs);
        const QFont font = f.lbl_mensagem.widget()->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), 15.75);
        COMPARE_COLOURS(f, atStart);
        checkScreen(f, atStart);
        // Nothing takes the focus: the window has the keys.
        QCOMPARE(h.focusControl(), static_cast<rt::Control*>(&f));
    }

    // Enter down, held (repeating), and up; then down again.
    void theColoursFollowEnterDownAndUp()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        h.keyDown(Qt::Key_Return);
        COMPARE_COLOURS(f, down);
        checkScreen(f, down);
        // Each repeat comes as a release and a press marked as repeated: the release is no KeyUp.
        QWidget* w = QApplication::activeWindow();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_qs, true);
            QApplication::sendEvent(w, &release);
            h.processEvents();
            COMPARE_COLOURS(f, down);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs, true);
            QApplication::sendEvent(w, &press);
            h.processEvents();
            COMPARE_COLOURS(f, down);
        }
        h.keyUp(Qt::Key_Return);
        COMPARE_COLOURS(f, up);
        checkScreen(f, up);
        // It stays so, and other keys change nothing.
        h.key(Qt::Key_A);
        h.key(Qt::Key_Escape);
        COMPARE_COLOURS(f, up);
        h.keyDown(Qt::Key_Return, {}, 4);
        COMPARE_COLOURS(f, down);
        h.keyUp(Qt::Key_Return);
        COMPARE_COLOURS(f, up);
    }

    // Which keys count as Enter: the state of Shift, Ctrl and Alt is not looked at, and the
    // keypad's Enter has the same key code.
    void whichKeysAreEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("enter");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+M") << int(Qt::Key_M) << int(Qt::ControlModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
        QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier) << false;
    }
    void whichKeysAreEnter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, enter);
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        h.keyDown(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        COMPARE_COLOURS(f, enter ? down : atStart);
        h.keyUp(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        COMPARE_COLOURS(f, enter ? up : atStart);
        QVERIFY(!h.ended());
    }

    // An Enter that went down before the window had the keys is not released on it.
    void anEnterReleasedWithoutItsPressChangesNothing()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        h.keyUp(Qt::Key_Return);
        COMPARE_COLOURS(f, atStart);
    }

    void theCloseBoxEndsTheProgram()
    {
        Harness h(programProject());
        FrmCrivelta& f = h.form<FrmCrivelta>();
        h.keyDown(Qt::Key_Return);
        h.closeWindow(f);
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestPremolta)
#include "test_premolta.moc"
