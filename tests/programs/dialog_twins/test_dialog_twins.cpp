// Pandrilo and Velquino: one form, one body of tests, built once for each (see twin.h in their folders).
#include "testing/dialog_answers.h"
#include "testing/harness.h"
#include "twin.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <algorithm>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// The two programs share one form and its code; they differ only in what their descriptions
// save with the dialog control. Each test program names its twin in twin.h.
struct Twin
{
    QString caption;
    QString openTitle, saveTitle;
    QString offeredName;
    QStringList offeredFilters;
    int startingFontSize;
    QString initialFolder;
};
const Twin twins[] = {
    {u"Pandrilo"_qs, u"Arquivo"_qs, u"Arquivo"_qs, u"Regedit.ocx"_qs, {u"(*.ocx)"_qs}, 18, u"%windir%\\system32"_qs},
    // No texts saved with the dialog control: the dialogs' own titles and filter; font size 8.
    {u"Velquino"_qs, u"Abrir"_qs, u"Salvar como"_qs, QString(), {u"Todos os arquivos (*)"_qs}, 8, QString()},
};
const Twin& twin =
    *std::find_if(std::begin(twins), std::end(twins), [](const Twin& t) { return t.caption == twinName; });

const quint32 navy = 0x00800000, lightBlue = 0x00FF8080;

using rt::testing::chooseFont;
using rt::testing::colourNameField;
using rt::testing::fileDialog;
using rt::testing::FileDialogSeen;
using rt::testing::FontDialogSeen;
using rt::testing::typeColour;

// The label as the user sees it.
struct LabelLook
{
    quint32 colour;
    QString face;
    float size;
    bool bold, italic;
    int left, top, width, height;
    bool operator==(const LabelLook&) const = default;
};
LabelLook look(Form& f)
{
    const rt::Label& l = f.lbl_teste;
    return {l.ForeColor(), l.FontName(), l.FontSize(), l.FontBold(), l.FontItalic(),
            l.Left(),      l.Top(),      l.Width(),    l.Height()};
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QDir::setCurrent(folder.path());
        qunsetenv("windir");
    }

    void opensWithTheDesignLabel()
    {
        Harness h(programProject());
        Form& f = h.form<Form>();
        QCOMPARE(f.Caption(), twin.caption);
        QCOMPARE(f.lbl_teste.Caption(), twin.caption);
        QCOMPARE(f.lbl_teste.ForeColor(), lightBlue);
        QCOMPARE(f.lbl_teste.FontSize(), 18.0f);
        QVERIFY(f.lbl_teste.FontBold());
        QVERIFY(!f.lbl_teste.FontItalic());
        QCOMPARE(h.focusControl(), &f.cmd_corletra);
        for (rt::Control* c : std::vector<rt::Control*>{&f.cmd_fonteletra, &f.opt_salvar, &f.cmd_imprimir, &f.cmd_abrir,
                                                        &f.cmd_corletra}) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), c);
        }
        QCOMPARE(f.cdi_dialogo.FontSize(), float(twin.startingFontSize));
        QCOMPARE(f.cdi_dialogo.Flags(), 0);
    }

    // The chosen colour becomes the label's; the window stays navy. After Cancel the label takes
    // the control's colour as it stands: black before any choice.
    void theColourDialog_data()
    {
        QTest::addColumn<QStringList>("answers"); // "#rrggbb" chosen with OK, or "Cancelar"
        QTest::addColumn<quint32>("colour");
        QTest::newRow("green") << QStringList{u"#00ff00"_qs} << 0x0000FF00u;
        QTest::newRow("Cancel first gives black") << QStringList{u"Cancelar"_qs} << 0u;
        QTest::newRow("Cancel keeps the last choice") << QStringList{u"#ff0000"_qs, u"Cancelar"_qs} << 0x000000FFu;
    }
    void theColourDialog()
    {
        QFETCH(QStringList, answers);
        QFETCH(quint32, colour);
        Harness h(programProject());
        Form& f = h.form<Form>();
        const LabelLook before = look(f);
        for (const QString& a : answers) {
            if (a.startsWith(u'#'))
                h.answerNextBox(u"OK"_qs, typeColour(a));
            else
                h.answerNextBox(a);
            h.click(f.cmd_corletra);
        }
        QCOMPARE(h.boxes().size(), std::size_t(answers.size()));
        QCOMPARE(f.lbl_teste.ForeColor(), colour);
        QCOMPARE(f.BackColor(), navy);
        LabelLook after = look(f);
        after.colour = before.colour;
        QCOMPARE(after, before);
        QVERIFY(!h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // A font chosen changes the label's face, size, bold and italic at once; the label's size
    // follows from its top-left corner.
    void theFontDialog()
    {
        Harness h(programProject());
        Form& f = h.form<Form>();
        const LabelLook before = look(f);
        FontDialogSeen seen;
        h.answerNextBox(u"OK"_qs, chooseFont(seen, u"Liberation Serif"_qs, u"Bold Italic"_qs, u"28"_qs));
        h.click(f.cmd_fonteletra);
        QCOMPARE(seen.size, QString::number(twin.startingFontSize));
        QCOMPARE(f.cdi_dialogo.Flags(), 1);
        const LabelLook after = look(f);
        QCOMPARE(after.face, u"Liberation Serif"_qs);
        QCOMPARE(after.size, 28.0f);
        QVERIFY(after.bold && after.italic);
        QCOMPARE(after.colour, before.colour);
        QCOMPARE(after.left, before.left);
        QCOMPARE(after.top, before.top);
        QVERIFY(after.width > before.width);
        QVERIFY(after.height > before.height);
        QCOMPARE(f.lbl_teste.widget()->font().family(), u"Liberation Serif"_qs);

        // Smaller and plain: the label shrinks again.
        h.answerNextBox(u"OK"_qs, chooseFont(seen, QString(), u"Regular"_qs, u"10"_qs));
        h.click(f.cmd_fonteletra);
        const LabelLook small = look(f);
        QVERIFY(!small.bold && !small.italic);
        QCOMPARE(small.size, 10.0f);
        QVERIFY(small.width < before.width);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Cancel returns normally and the label takes the control's font as it stands: at first
    // the saved size in the design face, not bold.
    void cancellingTheFontDialog()
    {
        Harness h(programProject());
        Form& f = h.form<Form>();
        FontDialogSeen seen;
        h.answerNextBox(u"Cancelar"_qs, chooseFont(seen, u"Liberation Mono"_qs, u"Italic"_qs, u"30"_qs));
        h.click(f.cmd_fonteletra);
        QCOMPARE(f.cdi_dialogo.Flags(), 1);
        QCOMPARE(f.lbl_teste.FontSize(), float(twin.startingFontSize));
        QVERIFY(!f.lbl_teste.FontBold());
        QVERIFY(!f.lbl_teste.FontItalic());
        QCOMPARE(f.lbl_teste.FontName(),
                 f.cdi_dialogo.FontName() == u"Sans Serif"_qs ? u"FreeSans"_qs : f.cdi_dialogo.FontName());
        QVERIFY(f.lbl_teste.FontName() != u"Liberation Mono"_qs);
        QVERIFY(!h.ended());
    }

    // The open and save dialogs show the saved title, name and filter; the initial folder's
    // environment references are expanded. What is chosen changes nothing on the form.
    void theFileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Abrir") << false;
        QTest::newRow("Salvar") << true;
    }
    void theFileDialogs()
    {
        QFETCH(bool, save);
        Harness h(programProject());
        Form& f = h.form<Form>();
        rt::CommandButton& button = save ? f.opt_salvar : f.cmd_abrir;
        const LabelLook before = look(f);

        // %windir% unset: the dialog starts in the current folder.
        FileDialogSeen seen;
        h.answerNextBox(u"Cancelar"_qs, fileDialog(seen));
        h.click(button);
        QCOMPARE(seen.title, save ? twin.saveTitle : twin.openTitle);
        QCOMPARE(seen.filters, twin.offeredFilters);
        QCOMPARE(seen.name, twin.offeredName);
        QCOMPARE(QDir(seen.folder), QDir(folder.path()));
        QCOMPARE(f.cdi_dialogo.FileName(), twin.offeredName);

        // With the reference set, its folder; a file chosen there.
        QDir(folder.path()).mkpath(u"win/system32"_qs);
        QFile existing(folder.filePath(u"win/system32/dados.ocx"_qs));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        qputenv("windir", folder.filePath(u"win"_qs).toUtf8());
        h.answerNextBox(save ? u"Salvar"_qs : u"Abrir"_qs, fileDialog(seen, u"dados.ocx"_qs));
        h.click(button);
        qunsetenv("windir");
        QCOMPARE(twin.initialFolder.isEmpty() ? QDir(folder.path()) : QDir(folder.filePath(u"win/system32"_qs)),
                 QDir(seen.folder));
        QVERIFY2(f.cdi_dialogo.FileName().endsWith(u"dados.ocx"_qs), qPrintable(f.cdi_dialogo.FileName()));
        QCOMPARE(look(f), before);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
    }

    // Imprimir opens the print dialog; confirmed or not, the window stays as it was.
    void thePrintDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Imprimir") << u"Imprimir"_qs;
        QTest::newRow("Cancelar") << u"Cancelar"_qs;
    }
    void thePrintDialog()
    {
        QFETCH(QString, answer);
        Harness h(programProject());
        Form& f = h.form<Form>();
        const LabelLook before = look(f);
        bool printDialog = false;
        // With no printer on the system only a PDF file is offered; its name is given here, as
        // the offscreen platform offers none.
        const QString pdf = folder.filePath(u"saida.pdf"_qs);
        h.answerNextBox(answer, [&](QDialog& d) {
            printDialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
            if (auto* output = d.findChild<QLineEdit*>(u"filename"_qs); output && output->isVisible())
                Harness::retype(output, pdf);
        });
        h.click(f.cmd_imprimir);
        QVERIFY(printDialog);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.unexpectedBoxes(), 0);
        QCOMPARE(look(f), before);
        QVERIFY(!h.ended());
    }
};

RT_TEST_MAIN(TestDialogs)
#include "test_dialog_twins.moc"
