// Pandrilo and Velquino: one form, one body of tests, built once for each (see twin.h in their folders).
#include "twin.h"
#include "testing/file_system.h"
#include "testing/harness.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QAbstractSpinBox>
#include <QCompleter>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QListView>
#include <QPushButton>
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
    bool readsFilterIndexAndCopies;
};
const Twin twins[] = {
    {u"Pandrilo"_qs, u"Arquivo"_qs, u"Arquivo"_qs, u"Regedit.ocx"_qs, {u"(*.ocx)"_qs}, 18, u"%windir%\\system32"_qs, true},
    // No texts saved with the dialog control: the dialogs' own titles and filter; font size 8.
    {u"Velquino"_qs, u"Abrir"_qs, u"Salvar como"_qs, QString(), {u"Todos os arquivos (*)"_qs}, 8, QString(), false},
};
const Twin& twin = *std::find_if(std::begin(twins), std::end(twins), [](const Twin& t) { return t.caption == twinName; });

const quint32 navy = 0x00800000, lightBlue = 0x00FF8080;

// The colour dialog's field for the colour as "#rrggbb": the one field not inside a spin box.
QLineEdit* colourNameField(QDialog& d)
{
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            return e;
    return nullptr;
}

// Chooses a colour as a user types it into the colour dialog.
std::function<void(QDialog&)> typeColour(const QString& name)
{
    return [name](QDialog& d) {
        QVERIFY(qobject_cast<QColorDialog*>(&d));
        QLineEdit* field = colourNameField(d);
        QVERIFY(field);
        Harness::retype(field, name);
    };
}

struct FontDialogSeen
{
    QString size;
    QString family;
};

// The font dialog's three lists (family, style, size) and their fields, in the order it makes
// them; the sample field aside.
std::function<void(QDialog&)> chooseFont(FontDialogSeen& seen, const QString& family, const QString& style,
                                         const QString& size)
{
    return [&seen, family, style, size](QDialog& d) {
        QVERIFY(qobject_cast<QFontDialog*>(&d));
        const auto lists = d.findChildren<QListView*>();
        auto fields = d.findChildren<QLineEdit*>();
        fields.removeIf([](QLineEdit* e) { return e->objectName() == u"qt_fontDialog_sampleEdit"_qs; });
        QCOMPARE(lists.size(), 3);
        QCOMPARE(fields.size(), 3);
        seen.family = fields[0]->text();
        seen.size = fields[2]->text();
        if (!family.isEmpty())
            Harness::clickItem(lists[0], family);
        if (!style.isEmpty())
            Harness::clickItem(lists[1], style);
        if (!size.isEmpty())
            Harness::retype(fields[2], size);
    };
}

struct FileDialogSeen
{
    QString title;
    QStringList filters;
    QString name;
    QString folder;
};

std::function<void(QDialog&)> fileDialog(FileDialogSeen& seen, const QString& typedName = QString())
{
    return [&seen, typedName](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        QVERIFY(f);
        seen.title = f->windowTitle();
        seen.filters = f->nameFilters();
        seen.folder = f->directory().absolutePath();
        auto* nameField = f->findChild<QLineEdit*>(u"fileNameEdit"_qs);
        QVERIFY(nameField);
        seen.name = nameField->text();
        if (!typedName.isNull()) {
            // A user types once the folder is listed (the dialog reads it in a thread, and picks
            // out the file it offered when the listing comes).
            auto* listing = f->findChild<QFileSystemModel*>();
            QVERIFY(listing);
            const QModelIndex shown = listing->index(f->directory().absolutePath());
            QTRY_VERIFY(listing->rowCount(shown) > 0 || QDir(f->directory()).isEmpty());
            Harness::retype(nameField, typedName);
            // Enter takes the typed name, as a user ends the entry; a first Enter may only
            // close the list of matching names that pops up under the field.
            QTest::keyClick(nameField, Qt::Key_Return);
            Harness::processEvents();
            if (f->isVisible()) {
                QTest::keyClick(nameField, Qt::Key_Return);
                Harness::processEvents();
            }

        }
    };
}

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
    }

    // The chosen colour becomes the label's; the window stays navy. Cancel leaves the
    // control's colour as it was, and the label takes that: black before any choice.
    void theColourDialog_data()
    {
        QTest::addColumn<QStringList>("answers"); // "#rrggbb" chosen with OK, or "Cancelar"
        QTest::addColumn<quint32>("colour");
        QTest::newRow("green") << QStringList{u"#00ff00"_qs} << 0x0000FF00u;
        QTest::newRow("a mixed colour") << QStringList{u"#123456"_qs} << 0x00563412u;
        QTest::newRow("Cancel first gives black") << QStringList{u"Cancelar"_qs} << 0u;
        QTest::newRow("Cancel keeps the last choice") << QStringList{u"#ff0000"_qs, u"Cancelar"_qs} << 0x000000FFu;
        QTest::newRow("a second choice") << QStringList{u"#ff0000"_qs, u"#0000ff"_qs} << 0x00FF0000u;
        QTest::newRow("the close box") << QStringList{u"#ffff00"_qs, Harness::closeBox} << 0x0000FFFFu;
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
        QVERIFY(h.boxes().front().buttons.contains(u"Cancelar"_qs));
        QCOMPARE(f.cdi_dialogo.Color(), qint32(colour));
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
        QCOMPARE(f.cdi_dialogo.FontName(), u"Liberation Serif"_qs);
        QCOMPARE(f.cdi_dialogo.FontSize(), 28.0f);
        QVERIFY(f.cdi_dialogo.FontBold());
        QVERIFY(f.cdi_dialogo.FontItalic());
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

        // Smaller and plain: the label shrinks again; the dialog starts from the last choice.
        h.answerNextBox(u"OK"_qs, chooseFont(seen, QString(), u"Regular"_qs, u"10"_qs));
        h.click(f.cmd_fonteletra);
        QCOMPARE(seen.family, u"Liberation Serif"_qs);
        QCOMPARE(seen.size, u"28"_qs);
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
        QCOMPARE(f.lbl_teste.FontName(), f.cdi_dialogo.FontName() == u"Sans Serif"_qs ? u"FreeSans"_qs
                                                                                     : f.cdi_dialogo.FontName());
        QVERIFY(f.lbl_teste.FontName() != u"Liberation Mono"_qs);
        QVERIFY(!h.ended());
    }

    // The open and save dialogs show the saved title, name and filter; the initial folder's
    // environment references are expanded. What is chosen changes nothing on the form and
    // nothing on disk.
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

        // With the reference set, its folder; a file chosen there is neither read nor written.
        QDir(folder.path()).mkpath(u"win/system32"_qs);
        QFile existing(folder.filePath(u"win/system32/dados.ocx"_qs));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("conteúdo");
        existing.close();
        const QDateTime modified = QFileInfo(existing).lastModified();
        qputenv("windir", folder.filePath(u"win"_qs).toUtf8());
        h.answerNextBox(save ? u"Salvar"_qs : u"Abrir"_qs, fileDialog(seen, u"dados.ocx"_qs));
        h.click(button);
        qunsetenv("windir");
        QCOMPARE(twin.initialFolder.isEmpty() ? QDir(folder.path()) : QDir(folder.filePath(u"win/system32"_qs)),
                 QDir(seen.folder));
        QCOMPARE(h.unexpectedBoxes(), 0);
        QVERIFY(!h.ended());
        QCOMPARE(QFileInfo(existing).lastModified(), modified);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("conteúdo"));
        existing.close();

        // A new name creates no file.
        h.answerNextBox(save ? u"Salvar"_qs : u"Abrir"_qs, fileDialog(seen, u"novo.ocx"_qs));
        h.click(button);
        QVERIFY(!QFileInfo::exists(QFileInfo(seen.folder + u"/novo.ocx"_qs).absoluteFilePath()));
        QVERIFY(!QFileInfo::exists(folder.filePath(u"novo.ocx"_qs)));
        QVERIFY2(f.cdi_dialogo.FileName().endsWith(u"novo.ocx"_qs), qPrintable(f.cdi_dialogo.FileName()));
        // The filter it was chosen under, counted from 1.
        if (twin.readsFilterIndexAndCopies)
            QCOMPARE(f.cdi_dialogo.FilterIndex(), 1);
        QCOMPARE(look(f), before);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    // Confirming the print dialog prints nothing and changes nothing in the window.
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
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);
        bool printDialog = false;
        // With no printer on the system only a PDF file is offered; its name is given here, as
        // the offscreen platform offers none.
        const QString pdf = folder.filePath(u"saida.pdf"_qs);
        h.answerNextBox(answer, [&](QDialog& d) {
            printDialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
            if (auto* output = d.findChild<QLineEdit*>(u"filename"_qs); output && output->isVisible())
                Harness::retype(output, pdf);
            // Three copies typed in, then the answer: only Imprimir takes them.
            if (auto* copies = twin.readsFilterIndexAndCopies ? d.findChild<QSpinBox*>(u"copies"_qs) : nullptr)
                Harness::retype(copies->findChild<QLineEdit*>(), u"3"_qs);
        });
        h.click(f.cmd_imprimir);
        QVERIFY(printDialog);
        if (twin.readsFilterIndexAndCopies)
            QCOMPARE(f.cdi_dialogo.Copies(), answer == u"Imprimir" ? 3 : 1);
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QVERIFY(h.boxes().front().buttons.contains(u"Cancelar"_qs));
        QCOMPARE(h.unexpectedBoxes(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
        QCOMPARE(look(f), before);
        QVERIFY(!h.ended());
    }

    // Flags, once 1, stays 1 for every later dialog of the control.
    void flagsStay()
    {
        Harness h(programProject());
        Form& f = h.form<Form>();
        QCOMPARE(f.cdi_dialogo.Flags(), 0);
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_fonteletra);
        h.answerNextBox(u"Cancelar"_qs);
        h.click(f.cmd_corletra);
        h.answerNextBox(u"Cancelar"_qs);
        h.click(f.cmd_abrir);
        QCOMPARE(f.cdi_dialogo.Flags(), 1);
        QCOMPARE(h.unexpectedBoxes(), 0);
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
        Harness h(programProject());
        Form& f = h.form<Form>();
        FileDialogSeen seen;
        h.answerNextBox(u"Abrir"_qs, [&](QDialog& d) {
            auto& files = static_cast<QFileDialog&>(d);
            showsNothingLeft(files);
            fileDialog(seen, u"pasta/dados.ocx"_qs)(d);
        });
        h.click(f.cmd_abrir);
        QVERIFY2(f.cdi_dialogo.FileName().endsWith(u"pasta/dados.ocx"_qs), qPrintable(f.cdi_dialogo.FileName()));
        h.answerNextBox(u"Salvar"_qs, [&](QDialog& d) {
            showsNothingLeft(static_cast<QFileDialog&>(d));
            fileDialog(seen, u"novo.ocx"_qs)(d);
        });
        h.click(f.opt_salvar);
        h.answerNextBox(u"OK"_qs, [&](QDialog& d) {
            QVERIFY(QColorDialog::customColor(0).rgba() != leftColour);
            typeColour(u"#00ff00"_qs)(d);
            QPushButton* keep = addToCustomColours(d);
            QVERIFY(keep);
            QTest::mouseClick(keep, Qt::LeftButton);
        });
        h.click(f.cmd_corletra);
        QCOMPARE(f.lbl_teste.ForeColor(), 0x0000FF00u);
        h.answerNextBox(u"OK"_qs);
        h.click(f.cmd_fonteletra);
        const QString pdf = folder.filePath(u"saida.pdf"_qs);
        h.answerNextBox(u"Imprimir"_qs, [&](QDialog& d) {
            if (auto* output = d.findChild<QLineEdit*>(u"filename"_qs); output && output->isVisible())
                Harness::retype(output, pdf);
        });
        h.click(f.cmd_imprimir);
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

RT_TEST_MAIN(TestDialogs)
#include "test_dialog_twins.moc"
