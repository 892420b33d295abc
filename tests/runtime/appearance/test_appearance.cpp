#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/masked_edit.h"
#include "controls/option_button.h"
#include "controls/picture_box.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "forms/units.h"
#include "testing/harness.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using rt::testing::Harness;

// One control of each kind that shows text or colour, a label to drag and a wide shape.
class FrmAparencia : public rt::Form
{
public:
    FrmAparencia() : rt::Form(u"frm_aparencia"_qs)
    {
        on(lbl_arrasta, rt::event::Click, &FrmAparencia::lbl_arrasta_Click);
        on(lbl_parada, rt::event::Click, &FrmAparencia::lbl_parada_Click);
    }

    rt::Label& lbl_titulo = control<rt::Label>(u"lbl_titulo"_qs);
    rt::Label& lbl_arrasta = control<rt::Label>(u"lbl_arrasta"_qs);
    rt::Label& lbl_parada = control<rt::Label>(u"lbl_parada"_qs);
    rt::Label& lbl_quebra = control<rt::Label>(u"lbl_quebra"_qs);
    rt::TextBox& txt_texto = control<rt::TextBox>(u"txt_texto"_qs);
    rt::Frame& fra_grupo = control<rt::Frame>(u"fra_grupo"_qs);
    rt::Frame& fra_solto = control<rt::Frame>(u"fra_solto"_qs);
    rt::OptionButton& opt_um = control<rt::OptionButton>(u"opt_um"_qs);
    rt::ShapeControl& shp_larga = control<rt::ShapeControl>(u"shp_larga"_qs);

    QStringList log;
    void lbl_arrasta_Click() { log << u"lbl_arrasta.Click"_qs; }
    void lbl_parada_Click() { log << u"lbl_parada.Click"_qs; }
};

// One control of each kind that has a background, each described with a yellow one.
class FrmCores : public rt::Form
{
public:
    FrmCores() : rt::Form(u"frm_cores"_qs) {}
};

// Controls in the system's colours, as each kind has them by default, beside two in designed ones.
class FrmSistema : public rt::Form
{
public:
    FrmSistema() : rt::Form(u"frm_sistema"_qs) {}
};

namespace {
rt::Project project() { return {u"Aparência"_qs, 1, 0, 0, {rt::formType<FrmAparencia>()}}; }

// The widget that shows a control's text: a form's client area, else the control's own.
QWidget* textWidget(rt::Control& c)
{
    if (auto* form = dynamic_cast<rt::Form*>(&c))
        return form->window()->client();
    return c.widget();
}

rt::Control& named(FrmAparencia& f, const QString& name)
{
    return name == f.Name() ? static_cast<rt::Control&>(f) : f.controlNamed(name);
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 96;
}

QImage seen(QWidget* w) { return w->parentWidget()->grab(w->geometry()).toImage(); }

// A dark scheme as a desktop hands it to every program (its colours, role by role).
QPalette darkScheme()
{
    QPalette p(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::Mid, QColor(0x4A, 0x49, 0x47));
        p.setColor(group, QPalette::Highlight, QColor(0x12, 0x60, 0x8A));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

// The desktop's palette for as long as it lives; then none again, the toolkit's own.
struct DesktopPalette
{
    explicit DesktopPalette(const QPalette& p) { QApplication::setPalette(p); }
    ~DesktopPalette() { QApplication::setPalette(QPalette()); }
};

// frm_sistema under a desktop with no palette ("none"), a dark one from the start ("at start"),
// or a dark one switched to while the program runs ("while running").
struct SistemaOnDesktop
{
    std::optional<DesktopPalette> palette;
    std::optional<Harness> h;
    explicit SistemaOnDesktop(const QString& desktop)
    {
        if (desktop == u"at start")
            palette.emplace(darkScheme());
        h.emplace(rt::Project{u"Sistema"_qs, 1, 0, 0, {rt::formType<FrmSistema>()}});
        if (desktop == u"while running") {
            palette.emplace(darkScheme());
            h->processEvents();
        }
    }
    FrmSistema& form() { return h->form<FrmSistema>(); }
};
} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void fontsFromCodeOnEveryKind_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"frm_aparencia", "lbl_titulo", "txt_texto", "cmd_botao", "chk_caixa", "cbo_lista",
                              "lst_nomes", "fra_grupo", "opt_um"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    // Each attribute applies at once to the whole control, and the others stay.
    void fontsFromCodeOnEveryKind()
    {
        QFETCH(QString, name);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::Control& c = named(f, name);
        c.setFontName(u"Times New Roman"_qs);
        QCOMPARE(textWidget(c)->font().family(), u"Liberation Serif"_qs);
        c.setFontSize(20);
        c.setFontBold(true);
        c.setFontItalic(true);
        c.setFontUnderline(true);
        c.setFontStrikethru(true);
        QFont font = textWidget(c)->font();
        QCOMPARE(font.family(), u"Liberation Serif"_qs);
        QCOMPARE(font.pointSizeF(), 20.0);
        QVERIFY(font.bold() && font.italic() && font.underline() && font.strikeOut());
        c.setFontBold(false);
        c.setFontSize(9.5f);
        c.setFontStrikethru(false);
        font = textWidget(c)->font();
        QVERIFY(!font.bold() && font.italic() && font.underline() && !font.strikeOut());
        QCOMPARE(font.pointSizeF(), 9.5);
        QCOMPARE(c.FontName(), u"Times New Roman"_qs);
        QCOMPARE(c.FontSize(), 9.5f);
    }

    // The faces the forms are designed in are drawn in the installed face nearest their widths;
    // a face that is installed is drawn in itself, one that is not in the forms' own stand-in.
    void designedFacesAreDrawnInTheirStandIns_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("drawn");
        const QString sans = u"FreeSans"_qs, arial = u"Liberation Sans"_qs, serif = u"Liberation Serif"_qs,
                      mono = u"Liberation Mono"_qs;
        const std::pair<const char*, QString> rows[] = {{"Sans Serif", sans},
                                                        {"MS Sans Serif", sans},
                                                        {"  ms sans serif ", sans},
                                                        {"Tahoma", sans},
                                                        {"Verdana", sans},
                                                        {"Arial", arial},
                                                        {"Helvetica", arial},
                                                        {"Arial Rounded MT Bold", u"Comfortaa"_qs},
                                                        {"Times New Roman", serif},
                                                        {"Times", serif},
                                                        {"Serif", serif},
                                                        {"Courier New", mono},
                                                        {"Courier", mono},
                                                        {"FreeSerif", u"FreeSerif"_qs},
                                                        {"Nenhuma Fonte Assim", sans}};
        for (const auto& [face, drawn] : rows)
            QTest::newRow(face) << QString::fromLatin1(face) << drawn;
    }

    void designedFacesAreDrawnInTheirStandIns()
    {
        QFETCH(QString, face);
        QFETCH(QString, drawn);
        Harness h(project());
        rt::Control& c = named(h.form<FrmAparencia>(), u"lbl_titulo"_qs);
        c.setFontName(face);
        QCOMPARE(QFontInfo(textWidget(c)->font()).family(), drawn);
        QCOMPARE(c.FontName(), face);
    }

    // Refused: no face, or a size that no font draws. The error is the invalid-value one and
    // the font stays as it was.
    void refusedFontValues_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<float>("size");
        QTest::newRow("no face") << QString() << 12.0f;
        QTest::newRow("blanks for a face") << u"   "_qs << 12.0f;
        QTest::newRow("size zero") << u"Arial"_qs << 0.0f;
        QTest::newRow("size below zero") << u"Arial"_qs << -8.0f;
        QTest::newRow("just beyond the largest size") << u"Arial"_qs << 2048.5f;
        QTest::newRow("huge size") << u"Arial"_qs << 1e30f;
        QTest::newRow("not a number") << u"Arial"_qs << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << u"Arial"_qs << std::numeric_limits<float>::infinity();
    }

    void refusedFontValues()
    {
        QFETCH(QString, face);
        QFETCH(float, size);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        f.txt_texto.setFontSize(14);
        int number = 0;
        try {
            if (size == 12.0f)
                f.txt_texto.setFontName(face);
            else
                f.txt_texto.setFontSize(size);
        } catch (const rt::RuntimeError& e) {
            number = e.Number();
        }
        QCOMPARE(number, 380);
        QCOMPARE(f.txt_texto.FontName(), u"Sans Serif"_qs);
        QCOMPARE(f.txt_texto.FontSize(), 14.0f);
        QCOMPARE(f.txt_texto.widget()->font().pointSizeF(), 14.0);
    }

    void theLimitsThemselvesAreAccepted()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        f.txt_texto.setFontSize(2048);
        QCOMPARE(f.txt_texto.FontSize(), 2048.0f);
        f.txt_texto.setFontSize(0.5f);
        QCOMPARE(f.txt_texto.widget()->font().pointSizeF(), 0.5);
        // A face no font bears: kept by name, drawn in the default face.
        f.txt_texto.setFontName(u"Nenhuma Fonte Assim"_qs);
        QCOMPARE(f.txt_texto.FontName(), u"Nenhuma Fonte Assim"_qs);
        QCOMPARE(f.txt_texto.widget()->font().family(), rt::fontFromSpec(rt::FontSpec{}).family());
    }

    // A control has its own font: the bold serif of its frame is not the option's.
    void aControlDoesNotTakeItsContainersFont()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        QCOMPARE(f.fra_grupo.widget()->font().family(), u"Liberation Serif"_qs);
        const QFont option = f.opt_um.widget()->font();
        QCOMPARE(option.family(), rt::fontFromSpec(rt::FontSpec{}).family());
        QVERIFY(!option.bold());
        QCOMPARE(option.pointSizeF(), 8.25);
        QCOMPARE(f.opt_um.FontName(), u"Sans Serif"_qs);
    }

    void anAutoSizedLabelFitsItsNewFont()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        const int width = f.lbl_titulo.Width();
        const int height = f.lbl_titulo.Height();
        f.lbl_titulo.setFontSize(24);
        QVERIFY(f.lbl_titulo.Width() > 2 * width);
        QVERIFY(f.lbl_titulo.Height() > 2 * height);
    }

    // A frame draws its outline with BorderStyle 1 (the default) and none with 0.
    void aFrameOutlineFollowsBorderStyle()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        for (rt::Frame* frame : {&f.fra_grupo, &f.fra_solto}) {
            const QImage image = seen(frame->widget());
            const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2);
            int outline = 0;
            for (int x = 0; x < image.width(); ++x)
                outline += image.pixelColor(x, image.height() - 1) != inside;
            if (frame == &f.fra_grupo) {
                QVERIFY2(outline > image.width() / 2, qPrintable(u"%1 of %2"_qs.arg(outline).arg(image.width())));
                // The top edge runs unbroken beyond the caption, above the controls placed
                // just below the caption (a line drawn lower ran under them, broken by them).
                int edge = -1;
                for (int y = 0; y < image.height() / 2 && edge < 0; ++y) {
                    int drawn = 0;
                    for (int x = image.width() / 2; x < image.width() - 3; ++x)
                        drawn += image.pixelColor(x, y) != inside;
                    if (drawn == image.width() - 3 - image.width() / 2)
                        edge = y;
                }
                QVERIFY(edge >= 0);
                QVERIFY2(edge < f.opt_um.widget()->y(), qPrintable(u"edge at %1"_qs.arg(edge)));
                // It runs through the middle of the caption's letters.
                int top = -1, bottom = -1;
                for (int y = 0; y < f.opt_um.widget()->y(); ++y)
                    for (int x = 12; x < 32; ++x)
                        if (image.pixelColor(x, y) != inside) {
                            if (top < 0)
                                top = y;
                            bottom = y;
                        }
                QVERIFY2(std::abs(edge - (top + bottom) / 2) <= 2,
                         qPrintable(u"edge at %1, caption from %2 to %3"_qs.arg(edge).arg(top).arg(bottom)));
                // The caption stands in from the left, so that the edge shows on both sides of it:
                // above the edge, nothing is drawn near the left side.
                int leftmost = image.width();
                for (int y = top; y < edge; ++y)
                    for (int x = 0; x < leftmost; ++x)
                        if (image.pixelColor(x, y) != inside)
                            leftmost = x;
                QVERIFY2(leftmost >= 5 && leftmost < 12, qPrintable(u"caption from column %1"_qs.arg(leftmost)));
            } else {
                QCOMPARE(outline, 0);
            }
        }
    }

    // A label with WordWrap and AutoSize keeps its width and grows down to hold its lines.
    void aWrappingLabelGrowsDown()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::Label& l = f.lbl_quebra;
        const int line = rt::pixelsToTwips(QFontMetrics(l.widget()->font()).height());
        l.setCaption(u"ok"_qs);
        QCOMPARE(l.Width(), 1500);
        QVERIFY2(l.Height() < 2 * line, qPrintable(QString::number(l.Height())));
        l.setCaption(u"uma legenda longa que não cabe numa linha só"_qs);
        QCOMPARE(l.Width(), 1500);
        QVERIFY2(l.Height() >= 2 * line, qPrintable(u"%1 against a line of %2"_qs.arg(l.Height()).arg(line)));
        QCOMPARE(l.widget()->size(), QSize(rt::twipsToPixels(1500), rt::twipsToPixels(l.Height())));
    }

    // An auto-sized label emptied keeps one line's height: no width of its own, or its designed
    // width if it wraps.
    void anEmptiedAutoSizedLabelKeepsOneLine()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        for (rt::Label* l : {&f.lbl_titulo, &f.lbl_quebra}) {
            const int line = rt::pixelsToTwips(QFontMetrics(l->widget()->font()).height());
            const int width = l == &f.lbl_quebra ? 1500 : 0;
            l->setCaption(QString());
            QCOMPARE(l->Width(), width);
            QCOMPARE(l->Height(), line);
            QCOMPARE(l->widget()->size(), QSize(rt::twipsToPixels(width), rt::twipsToPixels(line)));
        }
    }

    // A label neither AutoSize nor WordWrap wraps its caption within its designed width.
    void aFixedLabelWrapsWithinItsWidth()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        f.lbl_parada.setCaption(u"legenda comprida"_qs);
        const QImage image = seen(f.lbl_parada.widget());
        const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
        const int line = QFontMetrics(f.lbl_parada.widget()->font()).height();
        int lowest = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background)
                    lowest = y;
        QVERIFY2(lowest >= line * 3 / 2, qPrintable(u"ink down to row %1, a line is %2"_qs.arg(lowest).arg(line)));
    }

    // A label's caption starts at its top left, however tall the label is.
    void aLabelsCaptionSitsAtTheTop()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        const QImage image = seen(f.lbl_parada.widget());
        const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
        int lowest = -1, leftmost = image.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background) {
                    lowest = y;
                    leftmost = std::min(leftmost, x);
                }
        QVERIFY(lowest >= 0);
        QVERIFY2(lowest < image.height() / 2,
                 qPrintable(u"ink down to row %1 of %2"_qs.arg(lowest).arg(image.height())));
        QVERIFY2(leftmost < 4, qPrintable(u"ink from column %1"_qs.arg(leftmost)));
    }

    // A text box with BorderStyle 0 is its bare inside up to its edge; 1 has a frame.
    void aTextBoxFrameFollowsBorderStyle()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        for (const auto& [name, framed] : {std::pair{u"txt_texto"_qs, true}, std::pair{u"txt_solto"_qs, false}}) {
            const QImage image = seen(f.controlNamed(name).widget());
            const QColor inside = image.pixelColor(image.width() - 4, image.height() / 2);
            const QColor edge = image.pixelColor(0, image.height() / 2);
            QVERIFY2((edge != inside) == framed, qPrintable(name));
        }
    }

    // Typing and moving the caret repaint parts of a focused text box; those that reach its
    // frame, even by one pixel, draw it again over the form's background, and the window keeps
    // the frame it opened with.
    void aTextBoxKeepsItsFrameThroughPartialRepaints()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        QWidget* box = f.txt_texto.widget();
        h.click(box, QPoint(box->width() / 2, box->height() / 2));
        h.processEvents();
        const QRect frame(box->mapTo(f.window(), QPoint(0, 0)), box->size());
        auto shown = [&] { return f.window()->screen()->grabWindow(f.window()->winId()).toImage().copy(frame); };
        const QImage opened = shown();
        const int w = box->width(), hgt = box->height();
        auto sameFrame = [&](const QImage& now) {
            for (int x = 0; x < w; ++x)
                for (int y : {0, 1, 2, hgt - 3, hgt - 2, hgt - 1})
                    if (now.pixel(x, y) != opened.pixel(x, y))
                        return false;
            for (int y = 0; y < hgt; ++y)
                for (int x : {0, 1, 2, w - 3, w - 2, w - 1})
                    if (now.pixel(x, y) != opened.pixel(x, y))
                        return false;
            return true;
        };
        QVERIFY(opened.pixel(0, hgt / 2) != opened.pixel(w / 2, hgt / 2)); // a frame to keep
        // clang-format off
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"typed", [&] { h.type(u"xy"_qs); }},
            {"erased", [&] { h.key(Qt::Key_Backspace); }},
            {"caret home", [&] { h.key(Qt::Key_Home); }},
            {"caret end", [&] { h.key(Qt::Key_End); }},
            {"inside", [&] { box->update(QRect(w / 2, hgt / 2 - 2, 8, 4)); }},
            {"second pixel left", [&] { box->update(QRect(1, hgt / 2 - 2, 4, 4)); }},
            {"second pixel top", [&] { box->update(QRect(w / 2, 1, 8, 4)); }},
            {"third pixel right", [&] { box->update(QRect(w - 3, hgt / 2 - 2, 1, 4)); }},
            {"corner", [&] { box->update(QRect(2, 2, 1, 1)); }},
        };
        // clang-format on
        for (const auto& [name, step] : steps) {
            step();
            h.processEvents();
            QVERIFY2(sameFrame(shown()), name);
        }
    }

    // BackColor from code, a system colour (top bit set) included, shows on the pixels.
    void backColoursFromCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("colour");
        for (const char* n : {"frm_aparencia", "lbl_parada", "txt_texto", "fra_grupo", "opt_um", "chk_caixa",
                              "cbo_lista", "lst_nomes", "msk_data", "pic_fundo"}) {
            QTest::addRow("%s yellow", n) << QString::fromLatin1(n) << 0x0000FFFFu;
            QTest::addRow("%s button face", n) << QString::fromLatin1(n) << 0x8000000Fu;
            QTest::addRow("%s window background", n) << QString::fromLatin1(n) << 0x80000005u;
        }
    }

    void backColoursFromCode()
    {
        QFETCH(QString, name);
        QFETCH(uint, colour);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::Control& c = named(f, name);
        QWidget* w = textWidget(c);
        if (auto* form = dynamic_cast<rt::Form*>(&c))
            form->setBackColor(colour);
        else if (auto* l = dynamic_cast<rt::Label*>(&c))
            l->setBackColor(colour);
        else if (auto* t = dynamic_cast<rt::TextBox*>(&c))
            t->setBackColor(colour);
        else if (auto* fr = dynamic_cast<rt::Frame*>(&c))
            fr->setBackColor(colour);
        else if (auto* o = dynamic_cast<rt::OptionButton*>(&c))
            o->setBackColor(colour);
        else if (auto* k = dynamic_cast<rt::CheckBox*>(&c))
            k->setBackColor(colour);
        else if (auto* b = dynamic_cast<rt::ComboBox*>(&c)) {
            b->setBackColor(colour);
            w = static_cast<QComboBox*>(b->widget())->lineEdit(); // beside its arrow
        } else if (auto* l = dynamic_cast<rt::ListBox*>(&c))
            l->setBackColor(colour);
        else if (auto* m = dynamic_cast<rt::MaskedEdit*>(&c))
            m->setBackColor(colour);
        else if (auto* p = dynamic_cast<rt::PictureBox*>(&c))
            p->setBackColor(colour);
        // A spot right of any caption or text, inside any border.
        const QImage image = c.widget() == f.window() ? w->grab().toImage() : seen(w);
        const QPoint spot(image.width() - 6, image.height() - 6);
        QCOMPARE(image.pixelColor(spot), rt::colourFromValue(colour));
    }

    // A described BackColor shows on the pixels, whichever kind carries it.
    void describedBackColoursAreDrawn_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"frm_cores", "lbl_cor", "txt_cor", "txt_cores", "chk_cor", "cbo_cor", "lst_cor",
                              "msk_cor", "pic_cor", "fra_cor", "opt_cor"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void describedBackColoursAreDrawn()
    {
        QFETCH(QString, name);
        Harness h({u"Cores"_qs, 1, 0, 0, {rt::formType<FrmCores>()}});
        FrmCores& f = h.form<FrmCores>();
        rt::Control& c = name == f.Name() ? static_cast<rt::Control&>(f) : f.controlNamed(name);
        QWidget* w = textWidget(c);
        if (auto* b = dynamic_cast<rt::ComboBox*>(&c))
            w = static_cast<QComboBox*>(b->widget())->lineEdit(); // beside its arrow
        else if (auto* t = dynamic_cast<rt::TextBox*>(&c); t && t->textEdit())
            w = t->textEdit()->viewport();
        // A spot right of any caption or text, inside any border.
        const QImage image = &c == &f ? w->grab().toImage() : seen(w);
        const QPoint spot(image.width() - 6, image.height() - 6);
        QCOMPARE(image.pixelColor(spot), rt::colourFromValue(0x0000FFFF));
    }

    // The system colours are the user's: with a dark desktop (at start, or switched to while the
    // program runs) every default colour of every kind is the desktop's, so that the forms match
    // the menus and boxes around them, while a designed colour stays exactly as designed. With no
    // desktop palette, the classic values.
    void systemColoursAreTheDesktops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("desktop"); // none, at start, while running
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<bool>("exact"); // a standard button's face is shaded by the style
        const QPalette dark = darkScheme();
        const QColor classicFace(0xF0, 0xF0, 0xF0), white(Qt::white);
        struct Row
        {
            const char* name;
            QColor classic;
            QColor darkOne;
            bool exact;
        };
        const Row rows[] = {
            {"frm_sistema", classicFace, dark.color(QPalette::Window), true},
            {"lbl_sistema", classicFace, dark.color(QPalette::Window), true},
            {"fra_sistema", classicFace, dark.color(QPalette::Window), true},
            {"txt_sistema", white, dark.color(QPalette::Base), true},
            {"lst_sistema", white, dark.color(QPalette::Base), true},
            {"cmd_sistema", classicFace, dark.color(QPalette::Button), false},
            {"lbl_desenhada", QColor(0, 0, 0x80), QColor(0, 0, 0x80), true},
            {"txt_desenhada", QColor(0xFF, 0xFF, 0), QColor(0xFF, 0xFF, 0), true},
        };
        for (const Row& r : rows) {
            QTest::addRow("%s, no desktop palette", r.name) << r.name << "none" << r.classic << r.exact;
            QTest::addRow("%s, dark at start", r.name) << r.name << "at start" << r.darkOne << r.exact;
            QTest::addRow("%s, dark while running", r.name) << r.name << "while running" << r.darkOne << r.exact;
        }
    }

    void systemColoursAreTheDesktops()
    {
        QFETCH(QString, name);
        QFETCH(QString, desktop);
        QFETCH(QColor, expected);
        QFETCH(bool, exact);
        SistemaOnDesktop run(desktop);
        FrmSistema& f = run.form();
        rt::Control& c = name == f.Name() ? static_cast<rt::Control&>(f) : f.controlNamed(name);
        QWidget* w = textWidget(c);
        if (auto* l = dynamic_cast<rt::ListBox*>(&c))
            w = static_cast<QAbstractScrollArea*>(l->widget())->viewport();
        // A spot right of any caption or text, inside any border.
        const QImage image = &c == &f ? w->grab().toImage() : seen(w);
        const QColor spot = image.pixelColor(image.width() - 6, image.height() - 6);
        if (exact)
            QCOMPARE(spot, expected);
        else
            QVERIFY2(near(spot, expected), qPrintable(spot.name() + u" for "_qs + expected.name()));
    }

    // A disabled text box keeps its background and greys only its text, whether code disables it
    // or its frame or its description does, in the system's colours and in designed ones, with no
    // desktop palette and with a dark one (at start, or switched to while the program runs).
    // clang-format off
    void aDisabledTextBoxKeepsItsBackgroundAndGreysItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("disabled"); // by code, by its frame, described so
        QTest::addColumn<QString>("desktop");  // none, at start, while running
        for (const char* desktop : {"none", "at start", "while running"}) {
            QTest::addRow("one line, %s", desktop) << "txt_sistema" << "by code" << desktop;
            QTest::addRow("several lines, %s", desktop) << "txt_linhas" << "by code" << desktop;
            QTest::addRow("in a disabled frame, %s", desktop) << "txt_moldura" << "by its frame" << desktop;
            QTest::addRow("described disabled, %s", desktop) << "txt_inativa" << "described so" << desktop;
            QTest::addRow("designed colours, %s", desktop) << "txt_desenhada" << "by code" << desktop;
        }
    }
    // clang-format on

    void aDisabledTextBoxKeepsItsBackgroundAndGreysItsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, disabled);
        QFETCH(QString, desktop);
        SistemaOnDesktop run(desktop);
        Harness& h = *run.h;
        FrmSistema& f = run.form();
        auto& box = static_cast<rt::TextBox&>(f.controlNamed(name));
        box.setText(u"MMMM"_qs);
        if (disabled == "by its frame")
            f.controlNamed(u"fra_sistema"_qs).setEnabled(false);
        else if (disabled == "by code")
            box.setEnabled(false);
        QVERIFY(!box.widget()->isEnabled());
        h.processEvents();
        const QColor back = rt::colourFromValue(box.BackColor());
        const QColor text = rt::colourFromValue(box.ForeColor());
        const QColor grey = rt::colourFromValue(rt::SystemColour::GreyText);
        QWidget* w = box.textEdit() ? box.textEdit()->viewport() : box.widget();
        const QImage image = seen(w);
        QCOMPARE(image.pixelColor(image.width() - 6, image.height() - 6), back);
        // Inside the border: the text drawn in grey, nowhere in its enabled colour.
        bool greyInk = false, enabledInk = false;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x) {
                const QColor c = image.pixelColor(x, y);
                greyInk = greyInk || (near(c, grey) && !near(c, back));
                enabledInk = enabledInk || c == text;
            }
        QVERIFY(greyInk);
        QVERIFY(!enabledInk);
    }

    // A text box keeps its own face when the form or frame around it is given another.
    // clang-format off
    void aTextBoxKeepsItsFaceWhenItsContainerTakesAnother_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::newRow("one line, the form") << "txt_sistema" << "frm_sistema";
        QTest::newRow("several lines, the form") << "txt_linhas" << "frm_sistema";
        QTest::newRow("the frame around it") << "txt_moldura" << "fra_sistema";
    }
    // clang-format on

    void aTextBoxKeepsItsFaceWhenItsContainerTakesAnother()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        Harness h({u"Sistema"_qs, 1, 0, 0, {rt::formType<FrmSistema>()}});
        FrmSistema& f = h.form<FrmSistema>();
        rt::Control& around = container == f.Name() ? static_cast<rt::Control&>(f) : f.controlNamed(container);
        around.setFontName(u"Times New Roman"_qs);
        around.setFontSize(14);
        around.setFontBold(true);
        h.processEvents();
        QCOMPARE(textWidget(around)->font().family(), u"Liberation Serif"_qs);
        auto& box = static_cast<rt::TextBox&>(f.controlNamed(name));
        const QFont own = rt::fontFromSpec(rt::FontSpec{});
        for (const QFont& shown : {box.widget()->font(),
                                   box.textEdit() ? box.textEdit()->document()->defaultFont() : box.widget()->font()}) {
            QCOMPARE(shown.family(), own.family());
            QCOMPARE(shown.pointSizeF(), own.pointSizeF());
            QVERIFY(!shown.bold());
        }
        QCOMPARE(box.FontName(), u"Sans Serif"_qs);
    }

    // A label keeps its own font when the form around it is given another: the one it was made
    // in (the form's too, until then), and one that code changed an attribute of.
    // clang-format off
    void aLabelKeepsItsFontWhenItsFormTakesAnother_data()
    {
        QTest::addColumn<QString>("byCode");
        QTest::newRow("as made") << "";
        QTest::newRow("made bold by code") << "FontBold";
        QTest::newRow("a size from code") << "FontSize";
    }
    // clang-format on

    void aLabelKeepsItsFontWhenItsFormTakesAnother()
    {
        QFETCH(QString, byCode);
        Harness h({u"Sistema"_qs, 1, 0, 0, {rt::formType<FrmSistema>()}});
        FrmSistema& f = h.form<FrmSistema>();
        auto& label = static_cast<rt::Label&>(f.controlNamed(u"lbl_sistema"_qs));
        if (byCode == u"FontBold")
            label.setFontBold(true);
        else if (byCode == u"FontSize")
            label.setFontSize(12);
        const QFont own = label.widget()->font();
        f.setFontName(u"Times New Roman"_qs);
        f.setFontSize(14);
        f.setFontItalic(true);
        h.processEvents();
        QCOMPARE(textWidget(f)->font().family(), u"Liberation Serif"_qs);
        const QFont shown = label.widget()->font();
        QCOMPARE(shown.family(), own.family());
        QCOMPARE(shown.pointSizeF(), own.pointSizeF());
        QCOMPARE(shown.bold(), byCode == u"FontBold");
        QVERIFY(!shown.italic());
        QCOMPARE(label.FontName(), own.family());
        QCOMPARE(label.FontSize(), byCode == u"FontSize" ? 12.0f : 8.25f);
    }

    // A shape lies beneath the other controls, also those described before it.
    void aShapeIsDrawnBeneathTheControls()
    {
        Harness h({u"Cores"_qs, 1, 0, 0, {rt::formType<FrmCores>()}});
        FrmCores& f = h.form<FrmCores>();
        QWidget* label = f.controlNamed(u"lbl_sob"_qs).widget();
        const QImage image = f.window()->client()->grab().toImage();
        const QPoint inside = label->geometry().bottomRight() - QPoint(3, 3);
        QCOMPARE(image.pixelColor(inside), rt::colourFromValue(0x0000FFFF));
        // The shape itself is there, filled, around the label.
        const QPoint beside = label->geometry().topLeft() - QPoint(6, 6);
        QCOMPARE(image.pixelColor(beside), rt::colourFromValue(0x000000FF));
    }

    // A described BackColor is the face of a graphical button or check box, exactly, and a ticked
    // check box stays pressed; a standard button keeps the system's face.
    void graphicalButtonsShowTheirDescribedColours()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        auto spotOf = [](rt::Control& c) {
            const QImage image = seen(c.widget());
            return image.pixelColor(image.width() - 6, image.height() / 2);
        };
        const QColor blue = rt::colourFromValue(0x00FF8080);
        QCOMPARE(spotOf(f.controlNamed(u"cmd_grafico"_qs)), blue);
        QVERIFY2(!near(spotOf(f.controlNamed(u"cmd_padrao"_qs)), blue), "the standard button's face");
        rt::Control& tick = f.controlNamed(u"chk_grafica"_qs);
        const QColor lavender = rt::colourFromValue(0x00FFC0C0);
        QCOMPARE(spotOf(tick), lavender);
        h.click(tick);
        const QColor pressed = spotOf(tick);
        QVERIFY2(pressed.value() < lavender.value() && pressed.blue() - pressed.red() > 30, qPrintable(pressed.name()));
        h.click(tick);
        QCOMPARE(spotOf(tick), lavender);
    }

    // A described ForeColor is the colour a caption is drawn in, whatever the button's style.
    void describedForeColoursAreDrawn()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        for (const QString& name : {u"cmd_grafico"_qs, u"chk_grafica"_qs, u"opt_dois"_qs}) {
            const QImage image = seen(f.controlNamed(name).widget());
            bool red = false;
            for (int y = 0; y < image.height() && !red; ++y)
                for (int x = 0; x < image.width() && !red; ++x)
                    red = near(image.pixelColor(x, y), QColor(255, 0, 0));
            QVERIFY2(red, qPrintable(name + u"'s caption"_qs));
        }
    }

    // ForeColor from code is the colour the text is drawn in.
    void foreColoursFromCode()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        const QColor red(255, 0, 0);
        f.lbl_parada.setForeColor(0x000000FF);
        f.txt_texto.setForeColor(0x000000FF);
        f.opt_um.setForeColor(0x000000FF);
        f.fra_grupo.setForeColor(0x000000FF);
        for (QWidget* w : {f.lbl_parada.widget(), f.txt_texto.widget(), f.opt_um.widget(), f.fra_grupo.widget()}) {
            const QImage image = seen(w);
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y)
                for (int x = 0; x < image.width() && !found; ++x)
                    found = near(image.pixelColor(x, y), red);
            QVERIFY2(found, qPrintable(rt::Control::fromWidget(w)->Name()));
        }
    }

    // A disabled caption is drawn greyed, not in its ForeColor: the user sees what is closed.
    void disabledCaptionsAreDrawnGreyed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("label") << "lbl_parada";
        QTest::newRow("option button") << "opt_um";
        QTest::newRow("check box") << "chk_caixa";
        QTest::newRow("graphical check box") << "chk_grafica";
    }

    void disabledCaptionsAreDrawnGreyed()
    {
        QFETCH(QString, name);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::Control& c = f.controlNamed(name);
        if (auto* l = dynamic_cast<rt::Label*>(&c))
            l->setForeColor(0x000000FF);
        else if (auto* o = dynamic_cast<rt::OptionButton*>(&c))
            o->setForeColor(0x000000FF);
        else if (auto* k = dynamic_cast<rt::CheckBox*>(&c))
            k->setForeColor(0x000000FF);
        const auto hasRed = [&] {
            const QImage image = seen(c.widget());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (near(image.pixelColor(x, y), QColor(255, 0, 0)))
                        return true;
            return false;
        };
        QVERIFY(hasRed());
        c.setEnabled(false);
        h.processEvents();
        QVERIFY2(!hasRed(), qPrintable(name));
        c.setEnabled(true);
        h.processEvents();
        QVERIFY(hasRed());
    }

    // In a box wider than tall: where the outline lies for each figure, in a 200 x 100 box.
    void figuresInAWideBox_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QList<QPoint>>("drawn");
        QTest::addColumn<QList<QPoint>>("clear");
        QTest::addColumn<QString>("name");
        QTest::newRow("rectangle") << 0 << QList<QPoint>{{0, 50}, {199, 50}, {100, 0}, {100, 99}, {0, 0}}
                                   << QList<QPoint>{{2, 50}, {100, 50}} << u"Retângulo"_qs;
        QTest::newRow("square") << 1 << QList<QPoint>{{50, 50}, {149, 50}, {100, 0}, {51, 1}, {148, 98}}
                                << QList<QPoint>{{0, 50}, {48, 50}, {151, 50}, {100, 50}} << u"Quadrado"_qs;
        QTest::newRow("oval") << 2 << QList<QPoint>{{1, 50}, {198, 50}, {100, 1}, {100, 98}}
                              << QList<QPoint>{{1, 1}, {198, 98}, {100, 50}} << u"Oval"_qs;
        QTest::newRow("circle") << 3 << QList<QPoint>{{51, 50}, {148, 50}, {100, 1}, {100, 98}}
                                << QList<QPoint>{{52, 2}, {1, 50}, {100, 50}} << u"Círculo"_qs;
        QTest::newRow("rounded rectangle")
            << 4 << QList<QPoint>{{0, 50}, {199, 50}, {100, 0}} << QList<QPoint>{{0, 0}, {199, 99}, {100, 50}}
            << u"Retângulo arredondado"_qs;
        QTest::newRow("rounded square") << 5 << QList<QPoint>{{50, 50}, {149, 50}, {100, 0}}
                                        << QList<QPoint>{{50, 0}, {0, 50}, {100, 50}} << u"Quadrado arredondado"_qs;
    }

    void figuresInAWideBox()
    {
        QFETCH(int, shape);
        QFETCH(QList<QPoint>, drawn);
        QFETCH(QList<QPoint>, clear);
        QFETCH(QString, name);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        QCOMPARE(f.shp_larga.widget()->size(), QSize(200, 100));
        f.shp_larga.setShape(shape);
        const QImage image = seen(f.shp_larga.widget());
        const QColor red(255, 0, 0), navy(0, 0, 0x80);
        for (QPoint p : drawn)
            QVERIFY2(near(image.pixelColor(p), red), qPrintable(u"(%1,%2) is not drawn"_qs.arg(p.x()).arg(p.y())));
        for (QPoint p : clear)
            QVERIFY2(image.pixelColor(p) == navy, qPrintable(u"(%1,%2) is drawn"_qs.arg(p.x()).arg(p.y())));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.shp_larga.widget());
        QCOMPARE(a->role(), QAccessible::Graphic);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    // Values the shape has no drawing for raise the invalid-value error and change nothing; the
    // last values it has a drawing for are taken.
    void theShapeRefusesValuesItCannotDraw_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Shape below 0") << u"Shape"_qs << -1 << true;
        QTest::newRow("Shape beyond 5") << u"Shape"_qs << 6 << true;
        QTest::newRow("Shape 5") << u"Shape"_qs << 5 << false;
        QTest::newRow("Shape 0") << u"Shape"_qs << 0 << false;
        QTest::newRow("BorderWidth 0") << u"BorderWidth"_qs << 0 << true;
        QTest::newRow("BorderWidth 1") << u"BorderWidth"_qs << 1 << false;
        QTest::newRow("BorderWidth 8192") << u"BorderWidth"_qs << 8192 << false;
        QTest::newRow("BorderWidth beyond 8192") << u"BorderWidth"_qs << 8193 << true;
        QTest::newRow("BorderStyle beyond 6") << u"BorderStyle"_qs << 7 << true;
        QTest::newRow("BorderStyle 6") << u"BorderStyle"_qs << 6 << false;
        QTest::newRow("BorderStyle 0") << u"BorderStyle"_qs << 0 << false;
        QTest::newRow("FillStyle beyond 7") << u"FillStyle"_qs << 8 << true;
        QTest::newRow("FillStyle 7") << u"FillStyle"_qs << 7 << false;
        QTest::newRow("FillStyle 0") << u"FillStyle"_qs << 0 << false;
        QTest::newRow("BackStyle beyond 1") << u"BackStyle"_qs << 2 << true;
        QTest::newRow("BackStyle below 0") << u"BackStyle"_qs << -1 << true;
        QTest::newRow("BackStyle 1") << u"BackStyle"_qs << 1 << false;
    }

    void theShapeRefusesValuesItCannotDraw()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, refused);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::ShapeControl& s = f.shp_larga;
        s.setShape(3);
        const QImage before = seen(s.widget());
        int number = 0;
        try {
            if (property == u"Shape")
                s.setShape(value);
            else if (property == u"BorderWidth")
                s.setBorderWidth(value);
            else if (property == u"BorderStyle")
                s.setBorderStyle(value);
            else if (property == u"FillStyle")
                s.setFillStyle(value);
            else
                s.setBackStyle(value);
        } catch (const rt::RuntimeError& e) {
            number = e.Number();
        }
        QCOMPARE(number, refused ? 380 : 0);
        const auto expect = [&](const QString& p, int now, int was) {
            QCOMPARE(now, !refused && property == p ? value : was);
        };
        expect(u"Shape"_qs, s.Shape(), 3);
        expect(u"BorderWidth"_qs, s.BorderWidth(), 2);
        expect(u"BorderStyle"_qs, s.BorderStyle(), 1);
        expect(u"FillStyle"_qs, s.FillStyle(), 1);
        expect(u"BackStyle"_qs, s.BackStyle(), 0);
        if (refused)
            QCOMPARE(seen(s.widget()), before);
    }

    // Each property written from code shows at once: the box is drawn again.
    void theShapeRedrawsAsCodeChangesIt_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("BorderColor") << u"BorderColor"_qs << QPoint(0, 50) << QColor(0, 255, 0);
        QTest::newRow("BorderWidth") << u"BorderWidth"_qs << QPoint(8, 50) << QColor(255, 0, 0);
        QTest::newRow("BorderStyle transparent") << u"BorderStyle"_qs << QPoint(0, 50) << QColor(0, 0, 0x80);
        QTest::newRow("FillStyle solid") << u"FillStyle"_qs << QPoint(100, 50) << QColor(0, 0, 0);
        QTest::newRow("BackStyle opaque") << u"BackStyle"_qs << QPoint(100, 50) << QColor(255, 255, 255);
        QTest::newRow("FillColor under a solid fill") << u"FillColor"_qs << QPoint(100, 50) << QColor(255, 255, 0);
        QTest::newRow("BackColor under an opaque back") << u"BackColor"_qs << QPoint(100, 50) << QColor(0, 255, 255);
    }

    void theShapeRedrawsAsCodeChangesIt()
    {
        QFETCH(QString, property);
        QFETCH(QPoint, spot);
        QFETCH(QColor, colour);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::ShapeControl& s = f.shp_larga;
        if (property == u"FillColor")
            s.setFillStyle(0);
        if (property == u"BackColor")
            s.setBackStyle(1);
        h.processEvents(); // shown once as it was, with no redraw still due
        if (property == u"BorderColor")
            s.setBorderColor(0x0000FF00);
        else if (property == u"BorderWidth")
            s.setBorderWidth(10);
        else if (property == u"BorderStyle")
            s.setBorderStyle(0);
        else if (property == u"FillStyle")
            s.setFillStyle(0);
        else if (property == u"BackStyle")
            s.setBackStyle(1);
        else if (property == u"FillColor")
            s.setFillColor(0x0000FFFF);
        else
            s.setBackColor(0x00FFFF00);
        h.processEvents();
        // What the window shows, not a fresh drawing of the widget.
        const QImage screen = f.window()->screen()->grabWindow(f.window()->winId()).toImage();
        const QPoint at = s.widget()->mapTo(f.window(), spot);
        QCOMPARE(screen.pixelColor(at), colour);
    }

    // Each Shape draws its figure: corners of the box bare where the figure is round, the sides
    // of the box bare where it is square.
    void eachShapeDrawsItsFigure_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("spot");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("rectangle, corner") << 0 << QPoint(4, 4) << true;
        QTest::newRow("square, its corner") << 1 << QPoint(54, 4) << true;
        QTest::newRow("square, beside it") << 1 << QPoint(20, 50) << false;
        QTest::newRow("oval, corner") << 2 << QPoint(4, 4) << false;
        QTest::newRow("oval, middle of a side") << 2 << QPoint(4, 50) << true;
        QTest::newRow("circle, its box's corner") << 3 << QPoint(54, 4) << false;
        QTest::newRow("circle, beside it") << 3 << QPoint(20, 50) << false;
        QTest::newRow("rounded rectangle, corner") << 4 << QPoint(3, 3) << false;
        QTest::newRow("rounded rectangle, side") << 4 << QPoint(4, 50) << true;
        QTest::newRow("rounded square, its corner") << 5 << QPoint(53, 3) << false;
        QTest::newRow("rounded square, its side") << 5 << QPoint(54, 50) << true;
    }
    void eachShapeDrawsItsFigure()
    {
        QFETCH(int, shape);
        QFETCH(QPoint, spot);
        QFETCH(bool, drawn);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::ShapeControl& s = f.shp_larga;
        s.setFillStyle(0);
        s.setFillColor(0x0000FFFF);
        s.setShape(shape);
        h.processEvents();
        const QImage image = seen(s.widget());
        QCOMPARE(image.size(), QSize(200, 100));
        QCOMPARE(image.pixelColor(spot) != rt::colourFromValue(0x00800000), drawn);
    }

    // Each FillStyle fills the figure with its own pattern of lines, as the user tells them apart:
    // rows or columns filled from side to side, and lines running up or down to the right.
    void eachFillStyleDrawsItsPattern_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("rows");    // whole rows filled
        QTest::addColumn<bool>("columns"); // whole columns filled
        QTest::addColumn<int>("slant");    // 1 lines rising to the right, -1 falling, 2 both, 0 none
        QTest::newRow("horizontal lines") << 2 << true << false << 0;
        QTest::newRow("vertical lines") << 3 << false << true << 0;
        QTest::newRow("upward diagonal") << 4 << false << false << 1;
        QTest::newRow("downward diagonal") << 5 << false << false << -1;
        QTest::newRow("cross") << 6 << true << true << 0;
        QTest::newRow("diagonal cross") << 7 << false << false << 2;
    }
    void eachFillStyleDrawsItsPattern()
    {
        QFETCH(int, style);
        QFETCH(bool, rows);
        QFETCH(bool, columns);
        QFETCH(int, slant);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::ShapeControl& s = f.shp_larga;
        s.setFillColor(0x0000FFFF);
        s.setFillStyle(style);
        h.processEvents();
        const QImage image = seen(s.widget());
        const QRect inside(20, 20, 160, 60);
        const auto filled = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::yellow); };
        int fullRows = 0, fullColumns = 0, rising = 0, falling = 0, any = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            int n = 0;
            for (int x = inside.left(); x <= inside.right(); ++x) {
                n += filled(x, y);
                if (filled(x, y)) {
                    ++any;
                    rising += filled(x + 1, y - 1) && !filled(x + 1, y + 1);
                    falling += filled(x + 1, y + 1) && !filled(x + 1, y - 1);
                }
            }
            fullRows += n == inside.width();
        }
        for (int x = inside.left(); x <= inside.right(); ++x) {
            int n = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                n += filled(x, y);
            fullColumns += n == inside.height();
        }
        const QString figures = u"rows %1, columns %2, rising %3, falling %4 of %5"_qs.arg(fullRows)
                                    .arg(fullColumns)
                                    .arg(rising)
                                    .arg(falling)
                                    .arg(any);
        QVERIFY2(any > 0 && any < inside.width() * inside.height() / 2, qPrintable(figures));
        QVERIFY2((fullRows > 0) == rows && (fullColumns > 0) == columns, qPrintable(figures));
        const int slanted = (rising > any / 3 ? 1 : 0) + (falling > any / 3 ? 2 : 0);
        QVERIFY2(slanted == (slant == 1 ? 1 : slant == -1 ? 2 : slant == 2 ? 3 : 0), qPrintable(figures));
    }

    // Each BorderStyle draws its outline in its own rhythm of dashes (D) and dots (d).
    void eachBorderStyleDrawsItsLine_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("rhythm");
        QTest::newRow("solid") << 1 << u"D"_qs;
        QTest::newRow("dash") << 2 << u"D"_qs;
        QTest::newRow("dot") << 3 << u"d"_qs;
        QTest::newRow("dash-dot") << 4 << u"Dd"_qs;
        QTest::newRow("dash-dot-dot") << 5 << u"Ddd"_qs;
    }
    void eachBorderStyleDrawsItsLine()
    {
        QFETCH(int, style);
        QFETCH(QString, rhythm);
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        rt::ShapeControl& s = f.shp_larga;
        s.setBorderWidth(3);
        s.setBorderStyle(style);
        h.processEvents();
        const QImage image = seen(s.widget());
        // The runs of the outline along the middle of the top edge.
        QList<int> runs;
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, 1) == QColor(Qt::red)) {
                ++run;
            } else if (run) {
                runs << run;
                run = 0;
            }
        }
        if (run)
            runs << run;
        if (style == 1) {
            QCOMPARE(runs, QList<int>{image.width()});
            return;
        }
        QString seenRhythm;
        for (int i = 1; i + 1 < runs.size(); ++i) // the runs at the corners may be cut
            seenRhythm += runs[i] >= 10 ? u'D' : u'd';
        QVERIFY2(seenRhythm.size() >= 6 && rhythm.repeated(40).contains(seenRhythm), qPrintable(seenRhythm));
    }

    // The shape lets the mouse through to what lies beneath, and takes no focus.
    void theShapeTakesNoInput()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        QVERIFY(f.shp_larga.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!f.shp_larga.takesFocus());
        for (rt::Control* c : f.tabOrder())
            QVERIFY(c != &f.shp_larga);
    }

    // An automatic drag: the outline follows the pointer, the drop changes nothing, and neither
    // the dragged label nor the one under the drop is clicked.
    void anAutomaticDragOfALabel()
    {
        Harness h(project());
        FrmAparencia& f = h.form<FrmAparencia>();
        QWidget* label = f.lbl_arrasta.widget();
        const QRect where = label->geometry();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(f.lbl_arrasta.dragOutline());
        QCOMPARE(f.lbl_arrasta.dragOutline()->geometry(), where);
        const QPoint over = f.lbl_parada.widget()->geometry().center() - where.topLeft();
        QTest::mouseMove(label, over);
        QCOMPARE(f.lbl_arrasta.dragOutline()->geometry(), where.translated(over - QPoint(10, 10)));
        // The outline is drawn above the other controls.
        const QImage image = f.window()->client()->grab().toImage();
        const QPoint corner = f.lbl_arrasta.dragOutline()->geometry().topLeft();
        QVERIFY(image.pixelColor(corner) == QColor(Qt::black) || image.pixelColor(corner) == QColor(Qt::white));
        QTest::mouseRelease(label, Qt::LeftButton, {}, over);
        h.processEvents();
        QVERIFY(!f.lbl_arrasta.dragOutline());
        QCOMPARE(label->geometry(), where);
        QCOMPARE(f.log, QStringList());
        // A label in manual mode is clicked as ever.
        f.lbl_arrasta.setDragMode(0);
        h.click(f.lbl_arrasta);
        QVERIFY(!f.lbl_arrasta.dragOutline());
        QCOMPARE(f.log, QStringList{u"lbl_arrasta.Click"_qs});
    }
};

RT_TEST_MAIN(TestAppearance)
#include "test_appearance.moc"
