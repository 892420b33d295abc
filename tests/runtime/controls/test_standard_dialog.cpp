// The standard dialog control: what each dialog offers, what OK and Cancel leave in the
// properties, and that no dialog reads, writes or prints anything.
#include "controls/standard_dialog.h"
#include "controls_fixture.h"
#include "testing/dialog_answers.h"
#include "testing/file_system.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <limits>

// One dialog with its texts, folder and font size described, one with nothing of its own, one
// with three filters and the second chosen, one with a font, Flags and a colour.
class FrmDialogos : public rt::Form
{
public:
    FrmDialogos() : rt::Form(u"frm_dialogos"_qs) {}
    rt::StandardDialog& cdi_textos = control<rt::StandardDialog>(u"cdi_textos"_qs);
    rt::StandardDialog& cdi_nu = control<rt::StandardDialog>(u"cdi_nu"_qs);
};

namespace {
rt::Project dialogs() { return {u"Dialogos"_qs, 1, 0, 0, {rt::formType<FrmDialogos>()}}; }

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using rt::testing::chooseFont;
using rt::testing::colourNameField;
using rt::testing::fileDialog;
using rt::testing::FileDialogSeen;
using rt::testing::FontDialogSeen;
using rt::testing::typeColour;

// What the toolkit's dialogs of another program on this machine left in the user's settings:
// a history, a last folder, a place in the side bar, a list view and a custom colour.
const QString elsewhere = u"/usr/share"_qs;
const QRgb leftColour = 0xFFFF0000;
const QByteArray leftSettings = "[FileDialog]\n"
                                "history=file:///usr/share\n"
                                "lastVisited=file:///usr/share\n"
                                "shortcuts=file:///usr/share\n"
                                "viewMode=List\n"
                                "[Qt]\n"
                                "customColors\\0=4294901760\n";

// The colour dialog's button that keeps the colour among the custom ones.
QPushButton* addToCustomColours(QDialog& d)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text().contains(u"ersonaliz"_qs) || b->text().contains(u"Custom"_qs))
            return b;
    return nullptr;
}

// Nothing of the settings above reaches a file dialog.
void showsNothingLeft(QFileDialog& d)
{
    QVERIFY(!d.history().contains(elsewhere));
    for (const QUrl& place : d.sidebarUrls())
        QVERIFY(place.toLocalFile() != elsewhere);
    QCOMPARE(d.viewMode(), QFileDialog::Detail);
}
} // namespace

class TestStandardDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QDir::setCurrent(folder.path());
        qunsetenv("PASTA_INICIAL");
    }

    // OK takes the chosen colour into Color (&H00BBGGRR&); Cancel and the close box return
    // normally and leave Color as it was: 0 before any choice.
    void theColourDialog_data()
    {
        // Each dialog: "#rrggbb" typed in and the button pressed (OK when none is given), or the
        // button alone.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<quint32>("colour");
        const QString close = Harness::closeBox;
        QTest::newRow("green") << QStringList{u"#00ff00"_qs} << 0x0000FF00u;
        QTest::newRow("a mixed colour") << QStringList{u"#123456"_qs} << 0x00563412u;
        QTest::newRow("Cancel first gives black") << QStringList{u"Cancelar"_qs} << 0u;
        QTest::newRow("Cancel keeps the last choice") << QStringList{u"#ff0000"_qs, u"Cancelar"_qs} << 0x000000FFu;
        QTest::newRow("Cancel after a colour typed in") << QStringList{u"#00ff00 Cancelar"_qs} << 0u;
        QTest::newRow("a second choice") << QStringList{u"#ff0000"_qs, u"#0000ff"_qs} << 0x00FF0000u;
        QTest::newRow("the close box") << QStringList{u"#ffff00"_qs, close} << 0x0000FFFFu;
        QTest::newRow("the close box after a colour typed in")
            << QStringList{u"#ffff00"_qs, u"#0000ff "_qs + close} << 0x0000FFFFu;
    }
    void theColourDialog()
    {
        QFETCH(QStringList, answers);
        QFETCH(quint32, colour);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_nu;
        for (const QString& a : answers) {
            const QString button = a.startsWith(u'#') ? a.section(u' ', 1) : a;
            if (a.startsWith(u'#'))
                h.answerNextBox(button.isEmpty() ? u"OK"_qs : button, typeColour(a.section(u' ', 0, 0)));
            else
                h.answerNextBox(a);
            d.ShowColor();
        }
        QCOMPARE(h.boxes().size(), std::size_t(answers.size()));
        QVERIFY(h.boxes().front().buttons.contains(u"Cancelar"_qs));
        QCOMPARE(d.Color(), qint32(colour));
        QVERIFY(!h.ended());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // The font dialog opens on the described size; OK takes face, size, bold and italic at
    // once, and the next dialog opens on that choice.
    void theFontDialog()
    {
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_textos;
        FontDialogSeen seen;
        h.answerNextBox(u"OK"_qs, chooseFont(seen, u"Liberation Serif"_qs, u"Bold Italic"_qs, u"28"_qs));
        d.ShowFont();
        QCOMPARE(seen.size, u"18"_qs);
        QCOMPARE(d.FontName(), u"Liberation Serif"_qs);
        QCOMPARE(d.FontSize(), 28.0f);
        QVERIFY(d.FontBold());
        QVERIFY(d.FontItalic());

        h.answerNextBox(u"OK"_qs, chooseFont(seen, QString(), u"Regular"_qs, u"10"_qs));
        d.ShowFont();
        QCOMPARE(seen.family, u"Liberation Serif"_qs);
        QCOMPARE(seen.size, u"28"_qs);
        QCOMPARE(d.FontName(), u"Liberation Serif"_qs);
        QCOMPARE(d.FontSize(), 10.0f);
        QVERIFY(!d.FontBold() && !d.FontItalic());
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Cancel returns normally and leaves every property as it was, whatever was chosen in the
    // dialog first: the font the saved size in the design face, not bold; the file name; Flags.
    // Flags also stays through the dialogs confirmed.
    void cancellingLeavesTheProperties()
    {
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_textos;
        d.setFlags(rt::StandardDialog::ScreenFonts);
        FontDialogSeen seen;
        h.answerNextBox(u"Cancelar"_qs, chooseFont(seen, u"Liberation Mono"_qs, u"Italic"_qs, u"30"_qs));
        d.ShowFont();
        QCOMPARE(d.FontName(), u"Sans Serif"_qs);
        QCOMPARE(d.FontSize(), 18.0f);
        QVERIFY(!d.FontBold() && !d.FontItalic());
        FileDialogSeen file;
        h.answerNextBox(u"Cancelar"_qs, fileDialog(file));
        d.ShowOpen();
        QCOMPARE(d.FileName(), u"dados.ocx"_qs);
        h.answerNextBox(u"Cancelar"_qs);
        d.ShowColor();
        QCOMPARE(d.Color(), 0);
        h.answerNextBox(u"OK"_qs);
        d.ShowFont();
        h.answerNextBox(u"OK"_qs);
        d.ShowColor();
        QCOMPARE(d.Flags(), 1);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
    }

    // The open and save dialogs show the described title, filters and name; with none described,
    // their own title and a filter for every file.
    void whatTheFileDialogsOffer_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("name");
        const QStringList described{u"Controles (*.ocx)"_qs, u"Textos (*.txt)"_qs};
        const QStringList everything{u"Todos os arquivos (*)"_qs};
        QTest::newRow("open, described") << u"cdi_textos"_qs << false << u"Escolha"_qs << described << u"dados.ocx"_qs;
        QTest::newRow("save, described") << u"cdi_textos"_qs << true << u"Escolha"_qs << described << u"dados.ocx"_qs;
        QTest::newRow("open, bare") << u"cdi_nu"_qs << false << u"Abrir"_qs << everything << QString();
        QTest::newRow("save, bare") << u"cdi_nu"_qs << true << u"Salvar como"_qs << everything << QString();
    }
    void whatTheFileDialogsOffer()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, save);
        QFETCH(QString, title);
        QFETCH(QStringList, filters);
        QFETCH(QString, name);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(dialog);
        FileDialogSeen seen;
        h.answerNextBox(u"Cancelar"_qs, fileDialog(seen));
        save ? d.ShowSave() : d.ShowOpen();
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.filters, filters);
        QCOMPARE(seen.name, name);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // The folder a file dialog starts in: InitDir with its environment references replaced;
    // the current folder when there is no InitDir, or its folder does not exist (a reference to
    // a variable that is not set stays as written).
    // clang-format off
    void theStartFolder_data()
    {
        QTest::addColumn<QString>("initDir");
        QTest::addColumn<QString>("variable"); // the value of PASTA_INICIAL; null: not set
        QTest::addColumn<QString>("expected"); // below the test's folder
        QTest::newRow("as described, the variable set") << QString() << u"inicio"_qs << u"inicio/sub"_qs;
        QTest::newRow("as described, the variable not set") << QString() << QString() << QString();
        QTest::newRow("no folder") << u""_qs << u"inicio"_qs << QString();
        QTest::newRow("a folder that does not exist") << u"nenhuma\\sub"_qs << QString() << QString();
        QTest::newRow("a folder with either separator") << u"inicio\\sub/mais"_qs << QString() << u"inicio/sub/mais"_qs;
    }
    // clang-format on
    void theStartFolder()
    {
        QFETCH(QString, initDir);
        QFETCH(QString, variable);
        QFETCH(QString, expected);
        QDir(folder.path()).mkpath(u"inicio/sub/mais"_qs);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_textos;
        if (!initDir.isNull())
            d.setInitDir(initDir);
        if (!variable.isNull())
            qputenv("PASTA_INICIAL", folder.filePath(variable).toUtf8());
        FileDialogSeen seen;
        h.answerNextBox(u"Cancelar"_qs, fileDialog(seen));
        d.ShowOpen();
        qunsetenv("PASTA_INICIAL");
        QCOMPARE(QDir(seen.folder), expected.isEmpty() ? QDir(folder.path()) : QDir(folder.filePath(expected)));
    }

    // A file chosen in the open or save dialog is neither read nor written, and a new name
    // creates no file; FileName is the chosen file with its folder, FilterIndex the filter it
    // was chosen under, counted from 1.
    void aChosenFileIsOnlyAName_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Abrir") << false;
        QTest::newRow("Salvar") << true;
    }
    void aChosenFileIsOnlyAName()
    {
        QFETCH(bool, save);
        QDir(folder.path()).mkpath(u"escolha"_qs);
        QFile existing(folder.filePath(u"escolha/dados.ocx"_qs));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("conteúdo");
        existing.close();
        const QDateTime modified = QFileInfo(existing).lastModified();
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_textos;
        d.setInitDir(folder.filePath(u"escolha"_qs));
        const QString button = save ? u"Salvar"_qs : u"Abrir"_qs;
        FileDialogSeen seen;
        h.answerNextBox(button, fileDialog(seen, u"dados.ocx"_qs));
        save ? d.ShowSave() : d.ShowOpen();
        QCOMPARE(QFileInfo(d.FileName()).canonicalFilePath(), QFileInfo(existing).canonicalFilePath());
        QCOMPARE(d.FileTitle(), u"dados.ocx"_qs);
        QCOMPARE(d.FilterIndex(), 1);
        QCOMPARE(QFileInfo(existing).lastModified(), modified);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("conteúdo"));
        existing.close();

        h.answerNextBox(button, fileDialog(seen, u"novo.ocx"_qs));
        save ? d.ShowSave() : d.ShowOpen();
        QVERIFY2(d.FileName().endsWith(u"escolha/novo.ocx"_qs), qPrintable(d.FileName()));
        QVERIFY(!QFileInfo::exists(folder.filePath(u"escolha/novo.ocx"_qs)));
        QCOMPARE(QDir(folder.filePath(u"escolha"_qs)).entryList(QDir::Files), QStringList{u"dados.ocx"_qs});
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
    }

    // Confirming the print dialog prints nothing; the copies typed in are Copies only after
    // Imprimir.
    void thePrintDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Imprimir") << u"Imprimir"_qs;
        QTest::newRow("Cancelar") << u"Cancelar"_qs;
    }
    void thePrintDialog()
    {
        QFETCH(QString, answer);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_nu;
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
        bool printDialog = false;
        // With no printer on the system only a PDF file is offered; its name is given here, as
        // the offscreen platform offers none.
        const QString pdf = folder.filePath(u"saida.pdf"_qs);
        h.answerNextBox(answer, [&](QDialog& dialog) {
            printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
            if (auto* output = dialog.findChild<QLineEdit*>(u"filename"_qs); output && output->isVisible())
                Harness::retype(output, pdf);
            if (auto* copies = dialog.findChild<QSpinBox*>(u"copies"_qs))
                Harness::retype(copies->findChild<QLineEdit*>(), u"3"_qs);
        });
        d.ShowPrinter();
        QVERIFY(printDialog);
        QCOMPARE(d.Copies(), answer == u"Imprimir" ? 3 : 1);
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes().front().buttons.contains(u"Cancelar"_qs));
        QCOMPARE(h.unexpectedBoxes(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
        QVERIFY(!h.ended());
    }

    // An open dialog offers the filters in their order with FilterIndex's chosen (counted from 1;
    // below it the first, beyond them the last); the one the user picks is FilterIndex afterwards.
    void theFileDialogStartsOnFilterIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::newRow("as described") << -1 << 1;
        QTest::newRow("the first") << 1 << 0;
        QTest::newRow("none yet") << 0 << 0;
        QTest::newRow("beyond the last") << 9 << 2;
    }
    void theFileDialogStartsOnFilterIndex()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(u"cdi_arquivo"_qs);
        if (index >= 0)
            d.setFilterIndex(index);
        QStringList offered;
        QString selected;
        h.answerNextBox(u"Abrir"_qs, [&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            offered = files.nameFilters();
            selected = files.selectedNameFilter();
            files.selectNameFilter(offered.value(2));
            if (auto* name = files.findChild<QLineEdit*>(u"fileNameEdit"_qs))
                Harness::retype(name, u"qualquer"_qs);
        });
        d.ShowOpen();
        QCOMPARE(offered.size(), 3);
        QCOMPARE(selected, offered.value(shown));
        if (index < 0)
            QVERIFY2(selected.contains(u"*.txt"_qs), qPrintable(selected));
        QCOMPARE(d.FilterIndex(), 3);
    }

    // The font dialog opens on the properties' font, its effects ticked; OK keeps what it showed.
    // A dialog's FontSize takes sizes above 0 up to 2048 points, and keeps its size when refused.
    void aDialogRefusesFontSizesBeyondItsRange()
    {
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(u"cdi_arquivo"_qs);
        d.setFontSize(2048);
        for (const float refused : {0.0f, -1.0f, 2048.5f, std::numeric_limits<float>::quiet_NaN()})
            QCOMPARE(errorOf([&] { d.setFontSize(refused); }), 5);
        QCOMPARE(d.FontSize(), 2048.0f);
    }

    // The dialog opens on the style asked for, each of the four, though the toolkit names styles
    // in Portuguese and the faces in their own words.
    void theFontDialogStartsOnTheFontProperties_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("lines"); // underline and strikethrough
        QTest::newRow("regular") << false << false << false;
        QTest::newRow("bold") << true << false << false;
        QTest::newRow("italic") << false << true << true;
        QTest::newRow("bold italic, underlined and struck through") << true << true << true;
    }
    void theFontDialogStartsOnTheFontProperties()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, lines);
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(u"cdi_arquivo"_qs);
        d.setFontSize(14);
        d.setFontBold(bold);
        d.setFontItalic(italic);
        d.setFontUnderline(lines);
        d.setFontStrikethru(lines);
        QFont shown;
        h.answerNextBox(u"OK"_qs, [&](QDialog& dialog) { shown = static_cast<QFontDialog&>(dialog).currentFont(); });
        d.ShowFont();
        QCOMPARE(h.unexpectedBoxes(), 0);
        const QList<bool> asked{bold, italic, lines, lines};
        QCOMPARE((QList<bool>{shown.bold(), shown.italic(), shown.underline(), shown.strikeOut()}), asked);
        QCOMPARE(shown.pointSizeF(), 14.0);
        QCOMPARE((QList<bool>{d.FontBold(), d.FontItalic(), d.FontUnderline(), d.FontStrikethru()}), asked);
        QCOMPARE(d.FontSize(), 14.0f);
    }

    // A dialog described with a font and a colour opens on them.
    void aDescribedDialogOpensOnItsFontAndColour()
    {
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(u"cdi_fonte"_qs);
        QCOMPARE(d.Flags(), 2);
        QFont shown;
        h.answerNextBox(u"OK"_qs, [&](QDialog& dialog) { shown = static_cast<QFontDialog&>(dialog).currentFont(); });
        d.ShowFont();
        QCOMPARE(shown.family(), u"Liberation Serif"_qs);
        QCOMPARE(shown.pointSizeF(), 12.0);
        QCOMPARE((QList<bool>{shown.bold(), shown.italic()}), (QList<bool>{true, true}));
        QColor colour;
        h.answerNextBox(u"OK"_qs, [&](QDialog& dialog) { colour = static_cast<QColorDialog&>(dialog).currentColor(); });
        d.ShowColor();
        QCOMPARE(colour, QColor(Qt::red));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Saving over a file that exists asks first only under Flags 2.
    void savingOverAFileAsksOnlyUnderFlags2_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("boxes");
        QTest::newRow("no flags") << 0 << 1;
        QTest::newRow("flag 1 alone") << 1 << 1;
        QTest::newRow("flag 2") << 2 << 2;
    }
    void savingOverAFileAsksOnlyUnderFlags2()
    {
        QFETCH(int, flags);
        QFETCH(int, boxes);
        QTemporaryDir tmp;
        const QString existing = QDir(tmp.path()).canonicalPath() + u"/dados.txt"_qs;
        write(existing, "conteúdo");
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().control<rt::StandardDialog>(u"cdi_arquivo"_qs);
        d.setFileName(existing);
        d.setFlags(flags);
        h.answerNextBox(u"Salvar"_qs);
        if (boxes == 2)
            h.answerNextBox(u"Sim"_qs);
        d.ShowSave();
        QCOMPARE(int(h.boxes().size()), boxes);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QCOMPARE(d.FileName(), existing);
    }

    // Every dialog once, as a user goes through them: a file opened in a folder of its own, a
    // name to save under, a colour kept among the custom ones, a font, a printout. Run alone in
    // a fresh home by the test below.
    void everyDialogOnce()
    {
        QDir(folder.path()).mkpath(u"pasta"_qs);
        QFile file(folder.filePath(u"pasta/dados.ocx"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Harness h(dialogs());
        auto& d = h.form<FrmDialogos>().cdi_textos;
        FileDialogSeen seen;
        h.answerNextBox(u"Abrir"_qs, [&](QDialog& dialog) {
            showsNothingLeft(static_cast<QFileDialog&>(dialog));
            fileDialog(seen, u"pasta/dados.ocx"_qs)(dialog);
        });
        d.ShowOpen();
        QVERIFY2(d.FileName().endsWith(u"pasta/dados.ocx"_qs), qPrintable(d.FileName()));
        h.answerNextBox(u"Salvar"_qs, [&](QDialog& dialog) {
            showsNothingLeft(static_cast<QFileDialog&>(dialog));
            fileDialog(seen, u"novo.ocx"_qs)(dialog);
        });
        d.ShowSave();
        h.answerNextBox(u"OK"_qs, [&](QDialog& dialog) {
            QVERIFY(QColorDialog::customColor(0).rgba() != leftColour);
            typeColour(u"#00ff00"_qs)(dialog);
            QPushButton* keep = addToCustomColours(dialog);
            QVERIFY(keep);
            QTest::mouseClick(keep, Qt::LeftButton);
        });
        d.ShowColor();
        QCOMPARE(d.Color(), 0x0000FF00);
        h.answerNextBox(u"OK"_qs);
        d.ShowFont();
        const QString pdf = folder.filePath(u"saida.pdf"_qs);
        h.answerNextBox(u"Imprimir"_qs, [&](QDialog& dialog) {
            if (auto* output = dialog.findChild<QLineEdit*>(u"filename"_qs); output && output->isVisible())
                Harness::retype(output, pdf);
        });
        d.ShowPrinter();
        QCOMPARE(int(h.boxes().size()), 5);
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // A run through every dialog leaves the home, configuration, data, cache, state and
    // runtime folders as they were, its end included, and opens on nothing that the toolkit's
    // dialogs of another program left there.
    void aRunLeavesNoFilesAndFindsNone()
    {
        const rt::testing::SeparateRun run =
            rt::testing::runSeparately(u"everyDialogOnce"_qs, {{u"config/QtProject.conf"_qs, leftSettings}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(run.changes, QStringList());
    }
};

RT_TEST_MAIN(TestStandardDialog)
#include "test_standard_dialog.moc"
