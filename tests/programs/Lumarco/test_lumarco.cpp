/*
 * Checks the Lumarco picture viewer on a small tree of folders and pictures made afresh for each
 * test. Tree writes the files, names itself as a drive in a mount table of its own and makes its
 * fotos folder the current one, and the program, started by the Harness afterwards, opens there.
 * The tests then use mouse and keys on three lists that depend on each other: the drive moves the
 * folder list, the folder moves the file list, and the chosen file sets the picture. Sizes of
 * controls are in twips, 15 to a pixel, so a picture 120 pixels wide must give a width of 1800.
 */
#include "frm_visualizador.h"
#include "testing/file_system.h"
#include "testing/harness.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// A picture of two halves, red on the left and blue on the right, so that stretching shows.
void writePicture(const QString& path, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    // The right half takes what the whole-number division leaves over, so an odd width is covered
    // as well.
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    // Painting has to end before the image is saved.
    p.end();
    // A failed QVERIFY in a helper marks the test as failed but returns from the helper only; the
    // calling test runs on.
    QVERIFY(image.save(path, format));
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The browsed tree, a drive of its own:
//   topo.jpg                    a picture at the drive's top
//   fotos/PRAIA.JPG serra.jpg Lago.JpG texto.jpg (no picture) mapa.png (not listed)
//   fotos/antigas/velha.jpg     a picture in a folder
//   vazia/
// and a drive whose medium has gone (its folder does not exist).
struct Tree
{
    // The folder is deleted along with this member, after the body of ~Tree has run. The Tree must
    // therefore outlive the Harness that works in it.
    QTemporaryDir tmp;
    QString top, fotos, antigas, vazia, gone, previousFolder;

    Tree()
    {
        // The canonical path has links resolved. The tests compare paths as strings, so one folder
        // must not go by two names.
        top = QDir(tmp.path()).canonicalPath();
        fotos = top + "/fotos";
        antigas = fotos + "/antigas";
        vazia = top + "/vazia";
        // Named in the mount table below but never created, which is what makes this drive
        // unreadable.
        gone = top + "/sem_midia";
        // Creates fotos on the way, as the parent of antigas.
        QDir().mkpath(antigas);
        QDir().mkpath(vazia);
        writePicture(top + "/topo.jpg", {40, 30}, "JPG");
        writePicture(fotos + "/PRAIA.JPG", {120, 80}, "JPG");
        writePicture(fotos + "/serra.jpg", {60, 40}, "JPG");
        writePicture(fotos + "/Lago.JpG", {200, 100}, "JPG");
        writePicture(fotos + "/mapa.png", {50, 50}, "PNG");
        writePicture(antigas + "/velha.jpg", {30, 20}, "JPG");
        // The name fits the file list's pattern but the content is no image, so the file can be
        // chosen and not shown.
        writeText(fotos + "/texto.jpg", "isto não é uma imagem");
        // The system's own mount table format; the pseudo file system must not be offered.
        writeText(top + "/mounts", "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                   "2 1 0:5 / /proc rw - proc proc rw\n" +
                                       QStringLiteral("3 1 8:2 / %1 rw - ext4 /dev/sdb1 rw\n").arg(top).toUtf8() +
                                       QStringLiteral("4 1 8:3 / %1 rw - vfat /dev/sdc1 rw\n").arg(gone).toUtf8());
        // The mount table is set for the whole process and not for one form. It must be in place
        // before the program fills its drive list, and the destructor takes it back.
        rt::DriveListBox::setMountTable(top + "/mounts");
        previousFolder = QDir::currentPath();
        // The program starts in the current folder, so this decides which drive, folder and files
        // it opens on. The earlier folder is kept first for the destructor.
        QDir::setCurrent(fotos);
    }
    ~Tree()
    {
        // The process leaves the temporary folder before that is deleted, so the next test does
        // not start in a folder that no longer exists.
        QDir::setCurrent(previousFolder);
        rt::DriveListBox::setMountTable(QString());
    }
};

// Works for the folder and file lists, whose widgets are item views. The drive list is a combo
// box, for which the cast gives null; chooseDrive handles that one.
QAbstractItemView* viewOf(rt::Control& c) { return qobject_cast<QAbstractItemView*>(c.widget()); }

QStringList entries(QAbstractItemView* v)
{
    QStringList out;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        out << v->model()->index(r, 0).data().toString();
    return out;
}

int rowOf(QAbstractItemView* v, const QString& text)
{
    const int row = static_cast<int>(entries(v).indexOf(text));
    // Stops the whole run when the entry is missing, since going on with row -1 would click at a
    // meaningless point.
    if (row < 0)
        qFatal("no entry %s", qPrintable(text));
    return row;
}

QPoint entryPoint(QAbstractItemView* v, int row)
{
    const QModelIndex index = v->model()->index(row, 0);
    // The rectangle is relative to the visible area, so the entry has to be scrolled into view
    // first; otherwise the point could lie outside the viewport.
    v->scrollTo(index);
    return v->visualRect(index).center();
}

void clickEntry(Harness& h, rt::Control& c, const QString& text)
{
    QAbstractItemView* v = viewOf(c);
    h.click(v->viewport(), entryPoint(v, rowOf(v, text)));
}

void doubleClickEntry(Harness& h, rt::Control& c, const QString& text)
{
    QAbstractItemView* v = viewOf(c);
    // The point is worked out once, before the first click, and serves for both, as opening a
    // folder fills the list anew.
    const QPoint at = entryPoint(v, rowOf(v, text));
    h.click(v->viewport(), at);
    h.doubleClick(v->viewport(), at);
}

// Opens the drive list with the mouse and clicks the entry.
void chooseDrive(Harness& h, FrmVisualizador& f, const QString& drive)
{
    QComboBox* combo = f.drv_drive.combo();
    h.click(combo);
    QAbstractItemView* popup = combo->view();
    QVERIFY(popup->isVisible());
    const QPoint at = entryPoint(popup, combo->findText(drive));
    // The pointer travels over the entry before the click, as it does for a user.
    QTest::mouseMove(popup->viewport(), at + QPoint(2, 2));
    QTest::mouseMove(popup->viewport(), at);
    h.click(popup->viewport(), at);
    // The popup must have closed, which shows that the click landed on an entry and was taken as a
    // choice.
    QVERIFY(!popup->isVisible());
}

// In pixels, unlike Width and Height of the control, which are in twips.
QSize shownPixels(FrmVisualizador& f) { return f.img_imagem.widget()->size(); }

QColor shownColourAt(FrmVisualizador& f, QPoint at) { return f.img_imagem.widget()->grab().toImage().pixelColor(at); }

// Allows a difference below 40 in each channel, because JPEG compression and scaling shift the
// colours a little. Red and blue lie 255 apart in two channels and cannot be confused.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.blue() - b.blue()) < 40 && qAbs(a.green() - b.green()) < 40;
}
} // namespace

// Every test declares its Tree before its Harness: the program reads the mount table and the
// current folder when it starts, and it is gone again before the files are deleted.
class TestLumarco : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheCurrentFolderWithNoPicture()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        QCOMPARE(f.Caption(), QStringLiteral("Lumarco"));
        // Both "/" and the tree's top contain the current folder; the deeper of the two mounts
        // must be chosen.
        QCOMPARE(f.drv_drive.Drive(), t.top);
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        QCOMPARE(f.fil_imagem.Path(), t.fotos);
        QVERIFY(f.opt_original.Value());
        QVERIFY(f.img_imagem.picture().isNull());
        QCOMPARE(f.img_imagem.Width(), 2895);
        // The focus starts on the drive list, first in tab order.
        QCOMPARE(h.focusControl(), &f.drv_drive);
    }

    // Drive, folders, files, then the size options as one stop: the chosen one, whichever it is.
    void tabGoesThroughTheListsAndTheChosenSize()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        // Starting from the drive list, four presses of Tab visit these controls and come back to
        // the start.
        const std::vector<rt::Control*> forward{&f.dir_pastas, &f.fil_imagem, &f.opt_original, &f.drv_drive};
        for (rt::Control* c : forward) {
            h.key(Qt::Key_Tab);
            QCOMPARE(h.focusControl(), c);
        }
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.opt_original);
        // Choosing the other option moves the tab stop with it: going back from the drive list
        // must now land on opt_ajustar, not on opt_original.
        h.click(f.opt_ajustar);
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.drv_drive);
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.opt_ajustar);
        h.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(h.focusControl(), &f.fil_imagem);
        // Passing through the options with Tab has not changed the choice, so the area still has
        // the size set by opt_ajustar.
        QCOMPARE(f.img_imagem.Width(), 2898);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theDriveListOffersTheRootAndTheMountedFileSystems()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        QStringList drives;
        for (int i = 0; i < f.drv_drive.ListCount(); ++i)
            drives << f.drv_drive.List(i);
        // Of the four mounts in the table, proc is left out. The drive without a folder is offered
        // all the same; that it cannot be read shows when it is chosen.
        QCOMPARE(drives, (QStringList{"/", t.top, t.gone}));
        // A medium put in while the program runs is offered when the list next opens.
        QFile mounts(t.top + "/mounts");
        QVERIFY(mounts.open(QIODevice::Append));
        mounts.write(QStringLiteral("5 1 8:4 / %1 rw - vfat /dev/sdd1 rw\n").arg(t.vazia).toUtf8());
        mounts.close();
        h.click(f.drv_drive.combo());
        QVERIFY(f.drv_drive.combo()->view()->isVisible());
        QCOMPARE(f.drv_drive.ListCount(), 4);
        QCOMPARE(f.drv_drive.List(3), t.vazia);
        // Reading the table again adds an entry and must not disturb the drive already chosen.
        QCOMPARE(f.drv_drive.Drive(), t.top);
        // Escape closes the list without a choice, so the folder list must not move.
        h.key(Qt::Key_Escape);
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
    }

    void thePatternListsEveryCaseOfJpgAndNothingElse()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        // The pattern goes by the name alone: texto.jpg is listed although it holds no image, and
        // mapa.png is left out although it does.
        QCOMPARE(entries(viewOf(f.fil_imagem)), (QStringList{"Lago.JpG", "PRAIA.JPG", "serra.jpg", "texto.jpg"}));
        QCOMPARE(f.fil_imagem.FileName(), QString());
    }

    void theFolderListShowsTheWayDownAndTheSubfolders()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        // The list begins at the root and names each folder down to the current one, then its
        // subfolders. For /tmp/x/fotos that is "/", "tmp", "x", "fotos", "antigas".
        QStringList expected{"/"};
        for (const QString& part : t.fotos.split('/', Qt::SkipEmptyParts))
            expected << part;
        expected << "antigas";
        QCOMPARE(entries(viewOf(f.dir_pastas)), expected);
        // ListCount and List from 0 upwards cover just the subfolders, though the view shows the
        // folders above as well. Index -1 stands for the current folder.
        QCOMPARE(f.dir_pastas.ListCount(), 1);
        QCOMPARE(f.dir_pastas.List(0), t.antigas);
        QCOMPARE(f.dir_pastas.List(-1), t.fotos);
    }

    void aSingleClickOnAFolderOnlyHighlightsIt()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.dir_pastas, "antigas");
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        QCOMPARE(f.fil_imagem.Path(), t.fotos);
    }

    // clang-format off
    void openingAFolderMovesTheFileListAtOnce_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("folder");  // relative to the drive's top
        QTest::addColumn<QStringList>("files");
        QTest::newRow("down into a subfolder") << "antigas" << "/fotos/antigas" << QStringList{"velha.jpg"};
        // An empty entry stands for the name of the tree's top. That is a temporary folder whose
        // name is known only when the test runs, so the test body fills it in.
        QTest::newRow("up to the drive's top") << "" << "" << QStringList{"topo.jpg"};
    }
    // clang-format on

    void openingAFolderMovesTheFileListAtOnce()
    {
        QFETCH(QString, entry);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        doubleClickEntry(h, f.dir_pastas, entry.isEmpty() ? QFileInfo(t.top).fileName() : entry);
        QCOMPARE(f.dir_pastas.Path(), t.top + folder);
        QCOMPARE(f.fil_imagem.Path(), t.top + folder);
        QCOMPARE(entries(viewOf(f.fil_imagem)), files);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void enterOpensTheHighlightedFolder()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        h.key(Qt::Key_Tab);
        QCOMPARE(h.focusControl(), &f.dir_pastas);
        // The arrow moves the highlight from the current folder to its subfolder. The path stays
        // until Return opens it, which the checks before and after that key show.
        h.key(Qt::Key_Down);
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        h.key(Qt::Key_Return);
        QCOMPARE(f.dir_pastas.Path(), t.antigas);
        QCOMPARE(entries(viewOf(f.fil_imagem)), QStringList{"velha.jpg"});
    }

    void choosingADriveMovesBothListsThroughTheChain()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        chooseDrive(h, f, "/");
        QCOMPARE(f.drv_drive.Drive(), QStringLiteral("/"));
        QCOMPARE(f.dir_pastas.Path(), QStringLiteral("/"));
        QCOMPARE(f.fil_imagem.Path(), QStringLiteral("/"));
        QCOMPARE(entries(viewOf(f.dir_pastas)).first(), QStringLiteral("/"));
        // Back on the first drive, the lists return to where they were on it.
        chooseDrive(h, f, t.top);
        // The folder list has kept a place for each drive: choosing the drive again leads back to
        // fotos and not to the drive's top.
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        QCOMPARE(entries(viewOf(f.fil_imagem)), (QStringList{"Lago.JpG", "PRAIA.JPG", "serra.jpg", "texto.jpg"}));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void aDriveThatCannotBeReadIsReportedAndTheListsStay()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        // A picture is shown first, so that the checks at the end can tell a kept file and picture
        // from ones that were never there.
        clickEntry(h, f.fil_imagem, "PRAIA.JPG");
        // Prepared beforehand, because the box opens while chooseDrive is still clicking.
        h.answerNextBox("OK");
        chooseDrive(h, f, t.gone);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const auto& box = h.boxes().front();
        QCOMPARE(box.prompt, QStringLiteral("Ocorreu o seguinte erro: 68 - Dispositivo não disponível"));
        QCOMPARE(box.title, QStringLiteral("Lumarco"));
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.icon, 0);
        // The drive list stays on the drive that failed; only the folder and file lists keep their
        // old place.
        QCOMPARE(f.drv_drive.Drive(), t.gone);
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        QCOMPARE(f.fil_imagem.Path(), t.fotos);
        QCOMPARE(f.fil_imagem.FileName(), QStringLiteral("PRAIA.JPG"));
        QVERIFY(!f.img_imagem.picture().isNull());
        QVERIFY(f.Visible());
    }

    // A folder the user cannot open from the list, one they may not read or one gone since it
    // was listed, leaves the folder list, the file list and the picture where they were, with no
    // box; a folder gone is no longer listed.
    void aFolderThatCannotBeOpenedLeavesEverything_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("not to be read by the user") << false;
        QTest::newRow("removed since it was listed") << true;
    }
    void aFolderThatCannotBeOpenedLeavesEverything()
    {
        QFETCH(bool, gone);
        Tree t;
        const QString closed = t.fotos + "/fechada";
        // Made before the program starts, so that the folder list already holds the entry when the
        // folder is closed or removed.
        QVERIFY(QDir().mkpath(closed));
        writePicture(closed + "/dentro.jpg", {10, 10}, "JPG");
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.fil_imagem, "PRAIA.JPG");
        const QStringList files = entries(viewOf(f.fil_imagem));
        if (gone) {
            QVERIFY(QDir(closed).removeRecursively());
        } else {
            // Takes all permission bits away, so that an ordinary user can neither list nor enter
            // the folder.
            QVERIFY(QFile::setPermissions(closed, QFileDevice::Permissions()));
        }
        {
            // Permission bits do not stop root, so the attempt is made as an ordinary user. The
            // block ends that before the permissions are put back.
            rt::testing::AsUnprivilegedUser user;
            doubleClickEntry(h, f.dir_pastas, "fechada");
        }
        // Done before the checks, since a failing check leaves the test at once and the closed
        // folder might then not be deleted with the tree.
        if (!gone)
            QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(h.boxes().size(), std::size_t(0));
        QCOMPARE(f.dir_pastas.Path(), t.fotos);
        QCOMPARE(f.fil_imagem.Path(), t.fotos);
        QCOMPARE(entries(viewOf(f.fil_imagem)), files);
        QCOMPARE(f.fil_imagem.FileName(), QStringLiteral("PRAIA.JPG"));
        QCOMPARE(f.img_imagem.Width(), 1800);
        // The closed folder still exists and stays listed; the removed one must have dropped out
        // of the list.
        QCOMPARE(entries(viewOf(f.dir_pastas)).contains("fechada"), !gone);
        // The list goes on as before.
        doubleClickEntry(h, f.dir_pastas, "antigas");
        QCOMPARE(f.fil_imagem.Path(), t.antigas);
    }

    // "\" is a character of a name here like any other: a folder and pictures whose names hold
    // one open and show, also where the folder list runs up to the same names with "/".
    void namesWithABackslashOpenAndShow()
    {
        Tree t;
        // The doubled backslash is one character in the name: a single folder called praia\2006,
        // not 2006 inside praia.
        const QString odd = t.fotos + "/praia\\2006";
        QVERIFY(QDir().mkpath(odd));
        writePicture(odd + "/sol\\mar.jpg", {80, 60}, "JPG");
        writePicture(t.fotos + "/lua\\nova.jpg", {20, 10}, "JPG");
        // The same names read with "\" as a separator name other pictures, of other sizes.
        QVERIFY(QDir().mkpath(t.fotos + "/praia/2006/sol"));
        writePicture(t.fotos + "/praia/2006/sol/mar.jpg", {40, 40}, "JPG");
        QVERIFY(QDir().mkpath(t.fotos + "/lua"));
        writePicture(t.fotos + "/lua/nova.jpg", {40, 40}, "JPG");
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.fil_imagem, "lua\\nova.jpg");
        // 20 by 10 pixels give 300 by 150 twips. The picture at lua/nova.jpg is 40 by 40 and would
        // give 600, so the width tells which file was loaded.
        QCOMPARE(f.img_imagem.Width(), 300);
        QCOMPARE(f.img_imagem.Height(), 150);
        doubleClickEntry(h, f.dir_pastas, "praia\\2006");
        QCOMPARE(f.dir_pastas.Path(), odd);
        QCOMPARE(f.fil_imagem.Path(), odd);
        QCOMPARE(entries(viewOf(f.fil_imagem)), QStringList{"sol\\mar.jpg"});
        clickEntry(h, f.fil_imagem, "sol\\mar.jpg");
        // 80 by 60 pixels give 1200 by 900; the picture reached by reading the backslashes as
        // separators would again give 600.
        QCOMPARE(f.img_imagem.Width(), 1200);
        QCOMPARE(f.img_imagem.Height(), 900);
        QCOMPARE(h.boxes().size(), std::size_t(0));
    }

    void aClickedFileShowsAtItsOwnSizeInTwips_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("capitals") << "PRAIA.JPG" << 1800 << 1200;
        QTest::newRow("small letters") << "serra.jpg" << 900 << 600;
        // 200 pixels are 3000 twips, more than the 2895 the empty area starts with: at original
        // size the area grows with the picture.
        QTest::newRow("mixed, larger than the window") << "Lago.JpG" << 3000 << 1500;
    }

    void aClickedFileShowsAtItsOwnSizeInTwips()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.fil_imagem, file);
        QCOMPARE(f.fil_imagem.FileName(), file);
        QCOMPARE(f.img_imagem.Width(), width);
        QCOMPARE(f.img_imagem.Height(), height);
        QCOMPARE(shownPixels(f), QSize(width / 15, height / 15));
        // The upper left corner stays put; just the width and height follow the picture.
        QCOMPARE(f.img_imagem.Left(), 4200);
        QCOMPARE(f.img_imagem.Top(), 480);
    }

    void theArrowKeysShowEachPictureInTurn()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.fil_imagem, "Lago.JpG");
        QCOMPARE(f.img_imagem.Width(), 3000);
        h.key(Qt::Key_Down);
        QCOMPARE(f.fil_imagem.FileName(), QStringLiteral("PRAIA.JPG"));
        QCOMPARE(f.img_imagem.Width(), 1800);
        h.key(Qt::Key_Down);
        QCOMPARE(f.img_imagem.Width(), 900);
        // Not a picture: the previous one stays, and no box.
        h.key(Qt::Key_Down);
        QCOMPARE(f.fil_imagem.FileName(), QStringLiteral("texto.jpg"));
        QCOMPARE(f.img_imagem.Width(), 900);
        QVERIFY(!f.img_imagem.picture().isNull());
        h.key(Qt::Key_Up);
        QCOMPARE(f.fil_imagem.FileName(), QStringLiteral("serra.jpg"));
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void aPictureAtTheDrivesTopAndOneInAFolder()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        doubleClickEntry(h, f.dir_pastas, "antigas");
        clickEntry(h, f.fil_imagem, "velha.jpg");
        QCOMPARE(f.img_imagem.Width(), 450);
        // Goes up two levels at once, from antigas past fotos, which works because the list shows
        // the folders above the current one.
        doubleClickEntry(h, f.dir_pastas, QFileInfo(t.top).fileName());
        clickEntry(h, f.fil_imagem, "topo.jpg");
        QCOMPARE(f.img_imagem.Width(), 600);
        QCOMPARE(f.img_imagem.Height(), 450);
    }

    void ajustarScalesIntoTheFrameAndOriginalGoesBack()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        clickEntry(h, f.fil_imagem, "Lago.JpG");
        h.click(f.opt_ajustar);
        QVERIFY(f.img_imagem.Stretch());
        QCOMPARE(f.img_imagem.Width(), 2898);
        QCOMPARE(f.img_imagem.Height(), 2880);
        // Whole pixels only: 2898 / 15 is 193.2 and becomes 193, while 2880 / 15 is exactly 192.
        QCOMPARE(shownPixels(f), QSize(193, 192));
        // Scaled without keeping proportions: the blue half fills the right of the frame.
        QVERIFY(near(shownColourAt(f, {10, 180}), Qt::red));
        // The colours meet near column 96 of 193. Kept in proportion, the 200 by 100 picture would
        // be about 96 pixels high, and row 180 would lie outside it; finding both colours there
        // shows that the height is filled too.
        QVERIFY(near(shownColourAt(f, {185, 180}), Qt::blue));
        // The next picture is fitted too.
        clickEntry(h, f.fil_imagem, "serra.jpg");
        QCOMPARE(f.img_imagem.Width(), 2898);
        QVERIFY(near(shownColourAt(f, {185, 10}), Qt::blue));
        h.click(f.opt_original);
        QVERIFY(!f.img_imagem.Stretch());
        // The size comes from serra.jpg, chosen while fitting was on: 60 by 40 pixels, so 900 by
        // 600 twips.
        QCOMPARE(f.img_imagem.Width(), 900);
        QCOMPARE(f.img_imagem.Height(), 600);
        QCOMPARE(shownPixels(f), QSize(60, 40));
    }

    void ajustarWithNoPictureOnlyResizesTheEmptyArea()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        h.click(f.opt_ajustar);
        QCOMPARE(f.img_imagem.Width(), 2898);
        QCOMPARE(f.img_imagem.Height(), 2880);
        QVERIFY(f.img_imagem.picture().isNull());
        h.click(f.opt_original);
        // With no picture there is no own size to return to, so the area keeps the fitted 2898 and
        // does not go back to the 2895 of the start.
        QCOMPARE(f.img_imagem.Width(), 2898);
        QCOMPARE(h.unexpectedBoxes(), 0);
    }

    void theControlsSpeakToAssistiveTechnology()
    {
        Tree t;
        Harness h(programProject());
        FrmVisualizador& f = h.form<FrmVisualizador>();
        QCOMPARE(rt::testing::accessibleName(f.opt_ajustar.widget()), QStringLiteral("Ajustar"));
        QCOMPARE(rt::testing::accessibleName(f.fra_tamanho.widget()), QStringLiteral("Tamanho"));
        // The lists must be real Qt list widgets, for which Qt itself supplies the roles and
        // entries a screen reader asks for.
        QVERIFY(qobject_cast<QListWidget*>(f.fil_imagem.widget()));
        QVERIFY(qobject_cast<QListWidget*>(f.dir_pastas.widget()));
        // A picture shown is read as an image.
        clickEntry(h, f.fil_imagem, "serra.jpg");
        QAccessibleInterface* image = QAccessible::queryAccessibleInterface(f.img_imagem.widget());
        QVERIFY(image);
        QCOMPARE(image->text(QAccessible::Description), QStringLiteral("imagem"));
    }
};

RT_TEST_MAIN(TestLumarco)
#include "test_lumarco.moc"
