/*
 * Checks how the runtime deals with files: paths written with backslashes, pictures loaded from
 * disk, name patterns, and the lists of drives, folders and files. Each test that needs files
 * builds its own tree in a temporary folder. Since the lists start in the process's current
 * folder, a test makes that folder current before it creates the Harness, closes the harness by
 * ending an inner block, and only then puts the old folder back. The mount table and the icon
 * theme belong to the whole process as well and are restored in the same way. Errors are compared
 * by number, through errorOf.
 */
#include "app/folder_icon.h"
#include "controls/dir_list_box.h"
#include "controls/drive_list_box.h"
#include "controls/file_list_box.h"
#include "controls/image.h"
#include "controls/picture.h"
#include "controls/picture_box.h"
#include "testing/file_system.h"
#include "testing/harness.h"
#include "values/file_paths.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>

using rt::testing::errorOf;
using rt::testing::Harness;

namespace {
// Keeps a record of the events its lists raise. The folder list does not drive the file list here:
// each test moves them separately, so an event can only come from the list the test touched.
class FrmPastas : public rt::Form
{
public:
    FrmPastas() : rt::Form(u"frm_pastas"_qs)
    {
        on(dir_pastas, rt::event::Change, &FrmPastas::dir_pastas_Change);
        on(fil_arquivos, rt::event::Click, &FrmPastas::fil_arquivos_Click);
        on(fil_arquivos, rt::event::PathChange, &FrmPastas::fil_arquivos_PathChange);
        on(fil_arquivos, rt::event::PatternChange, &FrmPastas::fil_arquivos_PatternChange);
    }
    rt::DirListBox& dir_pastas = control<rt::DirListBox>(u"dir_pastas"_qs);
    rt::FileListBox& fil_arquivos = control<rt::FileListBox>(u"fil_arquivos"_qs);
    // Holds the path as it reads inside each Change event, so one comparison covers how many
    // events came, in what order, and that Path was already new by then.
    QStringList changes;
    int clicks = 0;
    // Both kinds of event go into one list, which also shows their order relative to each other.
    QStringList fileListChanges;
    void dir_pastas_Change() { changes << dir_pastas.Path(); }
    void fil_arquivos_Click() { ++clicks; }
    void fil_arquivos_PathChange() { fileListChanges << "Path " + fil_arquivos.Path(); }
    void fil_arquivos_PatternChange() { fileListChanges << "Pattern " + fil_arquivos.Pattern(); }
};

rt::Project fixture() { return {u"Pastas"_qs, 1, 0, 0, {rt::formType<FrmPastas>()}}; }

// Needs no handlers: its controls take their picture while the form loads, so the picture file
// must exist before the harness is created.
class FrmFiguras : public rt::Form
{
public:
    FrmFiguras() : rt::Form(u"frm_figuras"_qs) {}
    rt::Image& img_figura = control<rt::Image>(u"img_figura"_qs);
    rt::PictureBox& pic_figura = control<rt::PictureBox>(u"pic_figura"_qs);
};

// Creates the file or replaces what it held; empty bytes give an empty file. The QFile closes when
// the function returns, so the contents are on disk for the caller. A failed QVERIFY here leaves
// only this function, and the calling test goes on although it is marked as failed.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The smallest GIF: one pixel.
const QByteArray onePixelGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
} // namespace

// The tests reach the runtime in two ways: through static functions such as localPath, matches and
// drives, which need no form, and through the lists of a form inside a Harness.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void thePathRule_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("local");
        // In these literals two backslashes stand for one, so the text given here is a slash, a
        // backslash and the name. A run of separators of either kind becomes a single slash.
        QTest::newRow("a root joined with \\") << "/\\foto.jpg" << "/foto.jpg";
        QTest::newRow("a folder joined with \\") << "/home/ana\\foto.jpg" << "/home/ana/foto.jpg";
        QTest::newRow("only backslashes") << "\\home\\ana\\foto.jpg" << "/home/ana/foto.jpg";
        QTest::newRow("doubled separators") << "/home//ana\\\\foto.jpg" << "/home/ana/foto.jpg";
        // A separator at the end is dropped, except in the next row, where it is the whole path
        // and stays as the root.
        QTest::newRow("a trailing separator") << "/home/ana\\" << "/home/ana";
        QTest::newRow("the root") << "\\" << "/";
        // A name with no separator passes through as it is: no folder is put before it and its
        // case is kept, which matters where file names are case-sensitive.
        QTest::newRow("a bare name") << "BRAZIL.GIF" << "BRAZIL.GIF";
        QTest::newRow("relative") << "fotos\\\\praia.jpg" << "fotos/praia.jpg";
    }
    // clang-format on
    void thePathRule()
    {
        QFETCH(QString, given);
        QFETCH(QString, local);
        QCOMPARE(rt::localPath(given), local);
    }

    // A "\" in a name on disk stays in it, the others separate. Where both readings name
    // something, a path that begins with the folder the lists show goes on from that folder.
    // clang-format off
    void backslashesInNamesOnDisk_data()
    {
        QTest::addColumn<QString>("shown"); // the folder the lists show, below the top
        QTest::addColumn<QString>("given"); // what the program hands, after the top
        QTest::addColumn<QString>("local");
        // Two readings exist on disk: b.jpg inside folder a, and a file at the top whose own name
        // is a\b.jpg. The path begins with the folder shown, a, so the rest is read from there and
        // gives a/b.jpg. In the next row the lists show the top folder, and the same letters mean
        // the file with the backslash in its name.
        QTest::newRow("a file in the folder shown, beside a name with the same start")
            << "/a" << "/a\\b.jpg" << "/a/b.jpg";
        QTest::newRow("that name, from the folder above") << "" << "\\a\\b.jpg" << "/a\\b.jpg";
        QTest::newRow("a file in a folder shown whose name holds one") << "/c\\d" << "/c\\d\\e.jpg" << "/c\\d/e.jpg";
        // Folder f\g exists and no folder f does, so the longest name found on disk wins and only
        // the second backslash separates.
        QTest::newRow("no list there: the longest name on disk") << "" << "/f\\g\\h.jpg" << "/f\\g/h.jpg";
        QTest::newRow("doubled separators around it") << "" << "\\\\f\\g\\\\h.jpg" << "/f\\g/h.jpg";
        // With nothing on disk to decide by, the plain rule of thePathRule applies.
        QTest::newRow("nothing of it on disk: each one separates") << "" << "\\x\\y.jpg" << "/x/y.jpg";
    }
    // clang-format on
    void backslashesInNamesOnDisk()
    {
        QFETCH(QString, shown);
        QFETCH(QString, given);
        QFETCH(QString, local);
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        // The folders come first, because opening a file for writing does not create the folder it
        // lies in. A backslash is an ordinary character in a file name here, so "c\\d" makes one
        // folder, not two.
        for (const char* folder : {"a", "c\\d", "f\\g"})
            QVERIFY(QDir(top).mkpath(folder));
        for (const char* file : {"a/b.jpg", "a\\b.jpg", "c\\d/e.jpg", "f\\g/h.jpg"})
            write(top + "/" + file, "");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(top);
        {
            Harness h(fixture());
            FrmPastas& f = h.form<FrmPastas>();
            // Both lists are moved, so they agree on which folder is shown.
            f.dir_pastas.setPath(top + shown);
            f.fil_arquivos.setPath(top + shown);
            // Makes sure the list itself kept the backslash in a name such as c\d; otherwise the
            // comparison below would start from another folder.
            QCOMPARE(f.dir_pastas.Path(), top + shown);
            // Called while the form is still loaded, since the reading depends on the folder its
            // lists show.
            QCOMPARE(rt::localPath(top + given), top + local);
        }
        QDir::setCurrent(previous);
    }

    void loadPictureReadsTheCommonFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << "a.jpg" << QByteArray("JPG");
        QTest::newRow("PNG") << "a.png" << QByteArray("PNG");
        QTest::newRow("BMP") << "a.bmp" << QByteArray("BMP");
        // Qt reads GIF but does not write it, so an empty format tells the test to write the
        // prepared bytes instead of saving an image.
        QTest::newRow("GIF") << "a.gif" << QByteArray();
        // The contents must decide the format, not the suffix.
        QTest::newRow("a PNG named .jpg") << "b.jpg" << QByteArray("PNG");
    }
    void loadPictureReadsTheCommonFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/" + name;
        if (format.isEmpty()) {
            write(path, onePixelGif);
        } else {
            // Width and height differ, so a size read the wrong way round would show.
            QImage image(7, 5, QImage::Format_RGB32);
            image.fill(Qt::green);
            // The format is passed explicitly. Left to the suffix, the PNG named .jpg would be
            // saved as a JPEG and that row would test nothing new.
            QVERIFY(image.save(path, format.constData()));
        }
        // Every slash is turned into a backslash, so the load also goes through the runtime's path
        // rule.
        const rt::Picture p = rt::LoadPicture(QString(path).replace('/', '\\'));
        QVERIFY(!p.isNull());
        QCOMPARE(p.naturalSize(), format.isEmpty() ? QSize(1, 1) : QSize(7, 5));
    }

    // A picture named in a description, from the current folder, is shown by an image and by a
    // picture box alike.
    void aDescribedPictureIsShown()
    {
        QTemporaryDir tmp;
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(tmp.path() + "/figura.bmp", "BMP"));
        const QString previous = QDir::currentPath();
        // Set before the harness is created, because the picture is named without a folder and is
        // looked for from the current one while the form loads.
        QDir::setCurrent(tmp.path());
        {
            Harness h({u"Figuras"_qs, 1, 0, 0, {rt::formType<FrmFiguras>()}});
            FrmFiguras& f = h.form<FrmFiguras>();
            QCOMPARE(f.img_figura.picture().naturalSize(), QSize(7, 5));
            QCOMPARE(f.pic_figura.picture().naturalSize(), QSize(7, 5));
            // Draws the control and reads the point at the middle of a 7 by 5 picture, so a
            // picture that is held but never painted fails too. BMP loses no colour, which allows
            // an exact comparison.
            const QImage shown = f.pic_figura.widget()->grab().toImage();
            QCOMPARE(shown.pixelColor(3, 2), QColor(Qt::green));
        }
        QDir::setCurrent(previous);
    }

    void loadPictureErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        // 53 stands for a file that is not there, and a folder counts as that too. 481 means the
        // file could be read but holds no picture, as an empty one does, and 75 means it could not
        // be opened.
        QTest::newRow("missing") << "nada.gif" << 53;
        QTest::newRow("a folder") << "pasta" << 53;
        QTest::newRow("not a picture") << "texto.jpg" << 481;
        QTest::newRow("empty") << "vazio.gif" << 481;
        QTest::newRow("unreadable") << "fechado.gif" << 75;
    }
    void loadPictureErrors()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        QTemporaryDir tmp;
        QDir(tmp.path()).mkdir("pasta");
        write(tmp.path() + "/texto.jpg", "texto");
        write(tmp.path() + "/vazio.gif", "");
        write(tmp.path() + "/fechado.gif", "GIF89a");
        // Removes every permission. The first bytes would otherwise pass for the start of a GIF,
        // so only the refusal to open it can lead to 75.
        QFile::setPermissions(tmp.path() + "/fechado.gif", {});
        // The superuser can open a file whatever its permissions, so the unreadable row only works
        // as an ordinary user. The object is created after the files are written and stays in
        // force until the test returns.
        rt::testing::AsUnprivilegedUser user;
        QCOMPARE(errorOf([&] { rt::LoadPicture(tmp.path() + "\\" + name); }), error);
    }

    // clang-format off
    void patternsMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("listed");
        QTest::newRow("capitals") << "PRAIA.JPG" << "*.Jpg" << true;
        QTest::newRow("small") << "praia.jpg" << "*.Jpg" << true;
        QTest::newRow("mixed") << "Praia.jPg" << "*.Jpg" << true;
        QTest::newRow("another extension") << "praia.png" << "*.Jpg" << false;
        QTest::newRow("jpg inside the name") << "praia.jpg.txt" << "*.Jpg" << false;
        // Read literally, *.* would ask for a dot, and LEIAME has none. It still has to match, as
        // the pattern for all files.
        QTest::newRow("everything") << "LEIAME" << "*.*" << true;
        QTest::newRow("second of two") << "a.BMP" << "*.gif;*.bmp" << true;
        QTest::newRow("one character") << "foto1.png" << "foto?.png" << true;
        QTest::newRow("one character, not two") << "foto12.png" << "foto?.png" << false;
        QTest::newRow("a star in the middle") << "praia-de-sol.gif" << "praia*sol.gif" << true;
        // Taking the first possible match is not enough. After "a", the first star must take the
        // second "a", and the second star must take the first ".gif" so that the last one is left
        // for the end of the pattern.
        QTest::newRow("a star that must stretch") << "aab.gif.gif" << "a*b*.gif" << true;
        // The name runs out while the pattern still asks for an "f", so a match on the beginning
        // alone does not count.
        QTest::newRow("nothing left for the end") << "praia.gi" << "*.gif" << false;
        QTest::newRow("a whole name") << "LEIAME" << "leiame" << true;
        // The blank after the semicolon belongs to neither pattern; kept, it would ask for names
        // that begin with a blank.
        QTest::newRow("blanks around a pattern") << "a.gif" << "*.bmp; *.gif" << true;
        // Case is ignored beyond ASCII as well: Á and á are the same letter here.
        QTest::newRow("accented capitals") << "ÁGUA.PNG" << "água.*" << true;
        QTest::newRow("one character") << "a1.gif" << "a?.gif" << true;
    }
    // clang-format on
    void patternsMatchWithoutRegardToCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, listed);
        QCOMPARE(rt::FileListBox::matches(name, pattern), listed);
    }

    void theDrivesComeFromTheMountTable()
    {
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        QDir(top).mkpath("com espaço");
        write(top + "/arquivo", "");
        write(top + "/mounts", QStringLiteral("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                              "2 1 0:5 / /proc rw - proc proc rw\n"
                                              "3 1 0:6 / /sys/fs/cgroup rw - cgroup2 cgroup rw\n"
                                              "4 1 0:7 / /dev/shm rw - tmpfs tmpfs rw\n"
                                              "5 1 8:2 / %1/com\\040espaço rw shared:1 - ext4 /dev/sdb1 rw\n"
                                              "6 1 8:3 / %1/arquivo rw - ext4 /dev/sda1 rw\n"
                                              "7 1 8:4 / /run/media/ana/PENDRIVE rw - vfat /dev/sdc1 rw\n"
                                              "8 1 8:5 / /run/user/1000 rw - ext4 /dev/sdc2 rw\n"
                                              // lines cut short are passed over
                                              "9 1 8:6 / /mnt/sem-tipo rw -\n"
                                              "10 1\n"
                                              "11 1 8:7 / /mnt/sem-traço rw ext4 /dev/sdd1 rw\n")
                                   .arg(top)
                                   .toUtf8());
        rt::DriveListBox::setMountTable(top + "/mounts");
        const QStringList drives = rt::DriveListBox::drives();
        // Reset before the first comparison, because the table is shared by the process and a
        // failed QCOMPARE leaves the test at once.
        rt::DriveListBox::setMountTable(QString());
        QCOMPARE(drives, (QStringList{"/", "/run/media/ana/PENDRIVE", top + "/com espaço"}));
        QCOMPARE(rt::DriveListBox::driveOf(top + "/com espaço/fotos", drives), top + "/com espaço");
        // "com espaçoso" starts with the same letters as the drive "com espaço" but does not lie
        // in it. The comparison must end at a separator, so the folder falls to the root.
        QCOMPARE(rt::DriveListBox::driveOf(top + "/com espaçoso", drives), QStringLiteral("/"));
    }

    // Names that differ only in case come in one order in every list, capitals first, whatever
    // order the system hands them in.
    void namesThatDifferOnlyInCaseComeInOneOrder()
    {
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        // The table holds the small-letter name before the capital one and Fotos between them, so
        // a list that kept the order of the table would fail.
        write(top + "/mounts", "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                               "2 1 8:2 / /run/media/ana/pendrive rw - vfat /dev/sdb1 rw\n"
                               "3 1 8:3 / /run/media/ana/Fotos rw - vfat /dev/sdc1 rw\n"
                               "4 1 8:4 / /run/media/ana/PENDRIVE rw - vfat /dev/sdd1 rw\n");
        rt::DriveListBox::setMountTable(top + "/mounts");
        const QStringList drives = rt::DriveListBox::drives();
        rt::DriveListBox::setMountTable(QString());
        QCOMPARE(drives,
                 (QStringList{"/", "/run/media/ana/Fotos", "/run/media/ana/PENDRIVE", "/run/media/ana/pendrive"}));

        // Created in mixed order. The test needs a file system that keeps "a" and "A" apart.
        for (const char* n : {"b", "A", "B", "a"})
            QDir(top).mkdir(n);
        for (const char* n : {"b.gif", "A.GIF", "B.gif", "a.gif"})
            write(top + "/" + n, "");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(top);
        {
            Harness h(fixture());
            FrmPastas& f = h.form<FrmPastas>();
            // The folder list gives whole paths and the file list bare names, so only the folders
            // are cut down to their last part.
            QStringList folders, files;
            for (int i = 0; i < f.dir_pastas.ListCount(); ++i)
                folders << QFileInfo(f.dir_pastas.List(i)).fileName();
            for (int i = 0; i < f.fil_arquivos.ListCount(); ++i)
                files << f.fil_arquivos.List(i);
            QCOMPARE(folders, (QStringList{"A", "a", "B", "b"}));
            QCOMPARE(files, (QStringList{"A.GIF", "a.gif", "B.gif", "b.gif"}));
            // A sorted list box puts an added entry by the same rule.
            QStringList entries;
            // Each name goes where placeOf puts it among those already there: b alone, then A
            // before it, then B between the two, then a right after A. The result is A, a, B, b.
            for (const char* n : {"b", "A", "B", "a"})
                entries.insert(rt::ListBox::placeOf(QString::fromLatin1(n), -1, int(entries.size()), true,
                                                    [&](int i) { return entries.at(i); }),
                               QString::fromLatin1(n));
            QCOMPARE(entries, (QStringList{"A", "a", "B", "b"}));
        }
        QDir::setCurrent(previous);
    }

    // Deep down a long way, the open folder is scrolled into sight.
    void theOpenFolderIsInSight()
    {
        QTemporaryDir tmp;
        QString deep = QDir(tmp.path()).canonicalPath();
        // Fourteen levels, one inside the other, give more rows than the list is meant to show at
        // once, so the last one has to be scrolled to.
        for (int i = 0; i < 14; ++i)
            deep += u"/pasta%1"_qs.arg(i);
        QVERIFY(QDir().mkpath(deep));
        // From the start, in a program started down there, and after moving there from code.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(deep);
        {
            Harness h(fixture());
            FrmPastas& f = h.form<FrmPastas>();
            auto* shown = qobject_cast<QListWidget*>(f.dir_pastas.widget());
            QVERIFY(shown);
            // The first pass checks the list as it opened. The second goes to the root and back,
            // since setting the folder already open would be no change and would leave the scroll
            // position as it was.
            for (int move = 0; move < 2; ++move) {
                if (move == 1) {
                    f.dir_pastas.setPath(u"/"_qs);
                    f.dir_pastas.setPath(deep);
                }
                // Pending layout and scrolling have to be done before a row is measured.
                h.processEvents();
                // The rectangle is relative to the visible area, so the two limits below mean that
                // the whole row can be seen and not just a part of it.
                const QRect open = shown->visualItemRect(shown->currentItem());
                QVERIFY2(open.top() >= 0 && open.bottom() < shown->viewport()->height(),
                         qPrintable(u"row at %1, %2 tall, in a view %3 tall"_qs.arg(open.y())
                                        .arg(open.height())
                                        .arg(shown->viewport()->height())));
            }
        }
        QDir::setCurrent(previous);
    }

    // Drive from code chooses a drive of the list, or the drive that holds a folder; one that is
    // not there is error 68 and leaves the choice as it was.
    void theDriveIsChosenFromCode()
    {
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        QDir(top).mkpath("disco/fotos");
        write(top + "/mounts", QStringLiteral("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                              "5 1 8:2 / %1/disco rw - ext4 /dev/sdb1 rw\n")
                                   .arg(top)
                                   .toUtf8());
        // The table is in place before the form is made and is put back only after the harness is
        // gone.
        rt::DriveListBox::setMountTable(top + "/mounts");
        {
            Harness h(fixture());
            // The form keeps no member for this control, so it is fetched by name.
            auto& d = h.form<FrmPastas>().control<rt::DriveListBox>(u"drv_unidade"_qs);
            d.setDrive(top + "/disco");
            QCOMPARE(d.Drive(), top + "/disco");
            // The root sorts first and takes index 0, which leaves 1 for disco.
            QCOMPARE(d.ListIndex(), 1);
            d.setDrive(u"/"_qs);
            QCOMPARE(d.ListIndex(), 0);
            // The folder given is no drive itself, so the drive that contains it is chosen. The
            // longer match wins over the root, which contains it as well.
            d.setDrive(top + "/disco/fotos");
            QCOMPARE(d.Drive(), top + "/disco");
            QCOMPARE(errorOf([&] { d.setDrive(u"Q:"_qs); }), 68);
            QCOMPARE(d.Drive(), top + "/disco");
        }
        rt::DriveListBox::setMountTable(QString());
    }

    void theFolderListRaisesChangeAndRefusesWhatCannotBeRead()
    {
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        QDir(top).mkpath("a/b");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(top);
        {
            Harness h(fixture());
            FrmPastas& f = h.form<FrmPastas>();
            QCOMPARE(f.dir_pastas.Path(), top);
            // One single and one doubled backslash; Path must come back with plain slashes.
            f.dir_pastas.setPath(top + "\\a\\\\b");
            QCOMPARE(f.dir_pastas.Path(), top + "/a/b");
            // A relative folder from the process's current one.
            f.dir_pastas.setPath("a");
            // The list stood in a/b, so taking "a" from there would have asked for a/b/a, which
            // does not exist.
            QCOMPARE(f.dir_pastas.Path(), top + "/a");
            // The same folder again is no change.
            f.dir_pastas.setPath(top + "/a/");
            // Three moves and two events: the last one differed only by its final slash.
            QCOMPARE(f.changes, (QStringList{top + "/a/b", top + "/a"}));
            f.dir_pastas.setPath(top);
            // The error is raised before anything changes, so the list still shows the folder it
            // had.
            QCOMPARE(errorOf([&] { f.dir_pastas.setPath(top + "/nada"); }), 76);
            QCOMPARE(f.dir_pastas.Path(), top);
            QCOMPARE(errorOf([&] { f.fil_arquivos.setPath(top + "/nada"); }), 76);
            QCOMPARE(f.fil_arquivos.Path(), top);
            // Its entries: the subfolders from 0, the way down from -1; nothing beyond either.
            QCOMPARE(f.dir_pastas.ListCount(), 1);
            QCOMPARE(f.dir_pastas.List(0), top + "/a");
            QCOMPARE(f.dir_pastas.List(-1), top);
            QCOMPARE(f.dir_pastas.List(1), QString());
            QCOMPARE(f.dir_pastas.List(-1000), QString());
            // ListIndex only within its entries.
            QCOMPARE(errorOf([&] { f.dir_pastas.setListIndex(1); }), 380);
            QCOMPARE(errorOf([&] { f.dir_pastas.setListIndex(-1000); }), 380);
            // What it shows after all those moves: the way down to Path and its subfolder, each once.
            int wayDown = 0;
            // Counts the entries from the open folder up to the root. For /tmp/x they are -1 for
            // /tmp/x, -2 for /tmp and -3 for /, after which List gives an empty text. That makes
            // 3, and with the one subfolder 4 rows.
            while (!f.dir_pastas.List(-(wayDown + 1)).isEmpty())
                ++wayDown;
            auto* shown = qobject_cast<QListWidget*>(f.dir_pastas.widget());
            QVERIFY(shown);
            QCOMPARE(shown->count(), wayDown + 1);
            QCOMPARE(shown->item(shown->count() - 1)->text(), u"a"_qs);
            // Pointing at an entry shows its whole path.
            QCOMPARE(shown->item(0)->toolTip(), u"/"_qs);
            // The rows run the other way from the negative indexes: row 0 is the root and the open
            // folder is the last before its subfolders.
            QCOMPARE(shown->item(wayDown - 1)->toolTip(), top);
            QCOMPARE(shown->item(shown->count() - 1)->toolTip(), top + "/a");
            // Each step down is drawn further in: the subfolder's entry starts right of the root's.
            const QImage image = shown->viewport()->grab().toImage();
            // Finds the leftmost column where something is drawn in a row, or -1 for a blank row.
            // The ground colour is taken near the right edge of the same row, beyond the text, so
            // it holds for a row with its own background too.
            const auto inkFrom = [&](int row) {
                const QRect r = shown->visualItemRect(shown->item(row));
                const QColor base = image.pixelColor(image.width() - 2, r.center().y());
                for (int x = 0; x < image.width(); ++x)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        if (image.pixelColor(x, y) != base)
                            return x;
                return -1;
            };
            QVERIFY(inkFrom(0) >= 0);
            // The margin of 10 pixels keeps a small difference between the pictures or letters of
            // two rows from passing for an indent.
            QVERIFY2(inkFrom(shown->count() - 1) > inkFrom(0) + 10,
                     qPrintable(u"%1 against %2"_qs.arg(inkFrom(shown->count() - 1)).arg(inkFrom(0))));
            // From the keyboard: Enter opens the entry chosen, the first (the root) as well.
            f.dir_pastas.setPath(top);
            shown->setFocus();
            // End goes to the last row, the subfolder, and Home further down to the root. Moving
            // the selection opens nothing by itself; Enter does.
            h.key(Qt::Key_End);
            h.key(Qt::Key_Return);
            QCOMPARE(f.dir_pastas.Path(), top + "/a");
            h.key(Qt::Key_Home);
            h.key(Qt::Key_Return);
            QCOMPARE(f.dir_pastas.Path(), u"/"_qs);
        }
        QDir::setCurrent(previous);
    }

    // A folder list's pictures: the user's icon theme's folders when there is one, else folders
    // of the runtime's own, an open one on the way down and a closed one for each subfolder.
    void theFolderListShowsFolderPictures()
    {
        // The themes get a folder of their own. Placed under top, they would appear as a second
        // subfolder and shift the rows counted from the end.
        QTemporaryDir tmp, themesDir;
        const QString top = QDir(tmp.path()).canonicalPath();
        QDir(top).mkpath("a");
        const QString themes = themesDir.path();
        QDir(themes).mkpath("Tema/16x16/places");
        write(themes + "/Tema/index.theme",
              "[Icon Theme]\nName=Tema\nDirectories=16x16/places\n\n[16x16/places]\nSize=16\nType=Fixed\n");
        // One plain colour for each picture lets a single pixel tell which of the two was used.
        const auto solid = [&](const QString& name, QColor c) {
            QImage im(16, 16, QImage::Format_ARGB32);
            im.fill(c);
            QVERIFY(im.save(themes + "/Tema/16x16/places/" + name + ".png"));
        };
        solid("folder", Qt::red);
        solid("folder-open", Qt::blue);
        // Theme name and search paths hold for the whole process, so they are kept here and put
        // back at the end.
        const QString previousTheme = QIcon::themeName();
        const QStringList previousPaths = QIcon::themeSearchPaths();

        Harness h(fixture());
        FrmPastas& f = h.form<FrmPastas>();
        auto* shown = qobject_cast<QListWidget*>(f.dir_pastas.widget());
        QVERIFY(shown);
        // Brings each row's picture to one size and pixel format, so that two of them can be
        // compared directly.
        const auto picture = [&](int row) {
            return shown->item(row)->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // Counts the fully opaque pixels. A 16 by 16 picture has 256, and asking for more than 60
        // rules out an empty or barely drawn one.
        const auto opaque = [](const QImage& im) {
            int n = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    n += qAlpha(im.pixel(x, y)) == 255;
            return n;
        };
        // With no theme, and with the toolkit's fallback theme, the folders have to be the
        // runtime's own.
        for (const QString& theme : {QString(), QIcon::fallbackThemeName()}) {
            QIcon::setThemeName(theme);
            f.dir_pastas.setPath(top);
            // The last row is the subfolder "a", which is closed, and the one before it is the
            // open folder itself.
            const QImage open = picture(shown->count() - 2), closed = picture(shown->count() - 1);
            QVERIFY2(opaque(open) > 60 && opaque(closed) > 60, qPrintable(theme));
            QVERIFY(open != closed);
            // A folder has its back and tab filled, not only its front.
            QCOMPARE(qAlpha(open.pixel(3, 4)), 255);
            QCOMPARE(qAlpha(closed.pixel(3, 4)), 255);
            // Both are the runtime's own, drawn alike, not one of them the toolkit's.
            const auto own = [](bool opened) {
                return rt::drawnFolderIcon(opened)
                    .pixmap(QSize(16, 16))
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32);
            };
            QCOMPARE(open, own(true));
            QCOMPARE(closed, own(false));
        }
        // The search path comes first, so that the theme can be found when its name is set.
        QIcon::setThemeSearchPaths({themes});
        QIcon::setThemeName(u"Tema"_qs);
        // Going into the subfolder and back makes the list build its rows again with the new
        // theme. Setting top alone would be no change.
        f.dir_pastas.setPath(top + "/a");
        f.dir_pastas.setPath(top);
        QCOMPARE(picture(shown->count() - 2).pixelColor(8, 8), QColor(Qt::blue));
        QCOMPARE(picture(shown->count() - 1).pixelColor(8, 8), QColor(Qt::red));
        QIcon::setThemeSearchPaths(previousPaths);
        QIcon::setThemeName(previousTheme);
    }

    void theFileListFollowsItsFolderAndClicksOnEverySelection()
    {
        QTemporaryDir tmp;
        const QString top = QDir(tmp.path()).canonicalPath();
        // Listed by name without regard to case: "a" before "B".
        for (const char* n : {"B.GIF", "a.gif", "c.bmp", "d.png", ".oculto.gif"})
            write(top + "/" + n, "");
        // A folder whose name fits the pattern for pictures. It must not be listed, because it is
        // not a file.
        QDir(top).mkdir("pasta.gif");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(top);
        {
            Harness h(fixture());
            FrmPastas& f = h.form<FrmPastas>();
            // Of the six entries on disk, the hidden file, the folder and d.png are left out; the
            // last falls outside the pattern the list starts with.
            QCOMPARE(f.fil_arquivos.ListCount(), 3);
            QCOMPARE(f.fil_arquivos.List(0), QStringLiteral("a.gif"));
            QCOMPARE(f.fil_arquivos.List(1), QStringLiteral("B.GIF"));
            QCOMPARE(f.fil_arquivos.List(2), QStringLiteral("c.bmp"));
            h.click(f.fil_arquivos);
            h.key(Qt::Key_Home);
            // The click and the Home key may raise Click events of their own, so only those after
            // this point are counted.
            const int before = f.clicks;
            h.key(Qt::Key_Down);
            h.key(Qt::Key_Down);
            QCOMPARE(f.clicks, before + 2);
            QCOMPARE(f.fil_arquivos.FileName(), QStringLiteral("c.bmp"));
            f.fil_arquivos.setPattern("*.PNG");
            QCOMPARE(f.fil_arquivos.ListCount(), 1);
            // The file chosen before is no longer listed, so nothing is chosen and FileName is
            // empty, although d.png is now there.
            QCOMPARE(f.fil_arquivos.FileName(), QString());
            // Each change is told once; setting what is already there tells nothing.
            f.fil_arquivos.setPattern("*.PNG");
            f.fil_arquivos.setPath(top + "/pasta.gif");
            f.fil_arquivos.setPath(top + "/pasta.gif/");
            QCOMPARE(f.fil_arquivos.ListCount(), 0);
            f.fil_arquivos.setPath(top);
            // Five calls and three events: the repeated pattern and the same folder with a final
            // slash change nothing.
            QCOMPARE(f.fileListChanges, QStringList({"Pattern *.PNG", "Path " + top + "/pasta.gif", "Path " + top}));
        }
        QDir::setCurrent(previous);
    }
};

RT_TEST_MAIN(TestFiles)
#include "test_files.moc"
