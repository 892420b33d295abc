/*
 * Checks what the window tells of its own program: name, title, folder and process number. One
 * case copies this test's executable to chosen folders and names, then runs the copy with an
 * environment variable set; there report() writes the labels' texts to a file, which the parent
 * reads back through readReport(). The same variable makes the other cases skip themselves in a
 * copy. Those cases run the program in this process.
 */
#include "frm_app.h"
#include "testing/harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

rt::Project programProject();

using rt::testing::Harness;

namespace {
// A copy of this test, started under another name from another folder, starts the program
// and writes what its window shows into the file named by this variable.
const char* const reportVariable = "APLICACAO_REPORT";

// The fields follow the order of the lines that report() writes; a change here must be made there
// and in readReport() too.
struct Shown
{
    QString nome, titulo, dir, id;
    int dirLines = 0;
};

// A missing file or line leaves empty strings and 0, so it is the caller's comparisons that fail.
Shown readReport(const QString& file)
{
    QFile f(file);
    Shown s;
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    s.nome = lines.value(0);
    s.titulo = lines.value(1);
    s.dir = lines.value(2);
    s.id = lines.value(3);
    s.dirLines = lines.value(4).toInt();
    return s;
}

// How many lines the folder takes in its fixed-size label.
int linesOf(rt::Label& l)
{
    // The height of 10000 leaves room for the text to wrap at the label's own width; the height it
    // takes, divided by the line spacing, gives the lines as a whole number.
    QWidget* w = l.widget();
    const QFontMetrics m(w->font());
    const QRect r = m.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, l.Caption());
    return r.height() / m.lineSpacing();
}
} // namespace

class TestAplicacao : public QObject
{
    Q_OBJECT

private slots:
    // Run in the copy only: starts the program and reports its window.
    void report()
    {
        // Without the variable this is the ordinary run, which has no file to write to.
        const QString file = qEnvironmentVariable(reportVariable);
        if (file.isEmpty())
            QSKIP("run by the copies that the other cases start");
        Harness h(programProject());
        FrmApp& f = h.form<FrmApp>();
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QStringList{f.lbl_nome.Caption(), f.lbl_titulo.Caption(), f.lbl_dir.Caption(), f.lbl_id.Caption(),
                              QString::number(linesOf(f.lbl_dir))}
                      .join('\n')
                      .toUtf8());
    }

    // clang-format off
    void aCopyShowsItsOwnNameAndFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("delivered name") << "programas" << "Aplicação" << "Aplicação";
        QTest::newRow("renamed") << "outra pasta" << "Cópia de Aplicação" << "Cópia de Aplicação";
        QTest::newRow("with an extension") << "bin" << "identidade.bin" << "identidade";
        QTest::newRow("a long folder")
            << "uma pasta com um nome muito comprido/e mais uma pasta dentro dela/e outra ainda"
            << "Aplicação" << "Aplicação";
    }
    // clang-format on

    void aCopyShowsItsOwnNameAndFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, name);
        if (!qEnvironmentVariable(reportVariable).isEmpty())
            QSKIP("a copy reports only");
        QTemporaryDir tmp;
        // The folder is compared as text below, so symbolic links in the temporary path are
        // resolved first.
        const QString dir = QDir(tmp.path()).canonicalPath() + "/" + folder;
        QVERIFY(QDir().mkpath(dir));
        const QString copy = dir + "/" + file;
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(reportVariable, tmp.path() + "/shown");
        // With this platform plugin the copy needs no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        // Started from yet another folder: the folder shown is the program file's, not the current one.
        p.setWorkingDirectory(tmp.path());
        // The argument names the one case that the copy runs.
        p.start(copy, {"report"});
        QVERIFY(p.waitForStarted());
        // Taken while the copy runs: processId() gives 0 once it has ended.
        const qint64 pid = p.processId();
        QVERIFY(p.waitForFinished(60000));
        // A failed check in report() would give another exit code, so the file is read only after
        // it passed.
        QCOMPARE(p.exitCode(), 0);
        const Shown s = readReport(tmp.path() + "/shown");
        QCOMPARE(s.nome, name);
        QCOMPARE(s.titulo, QStringLiteral("Aplicação"));
        QCOMPARE(s.dir, dir);
        // The program's one thread is its main thread, whose number is the process's.
        QCOMPARE(s.id, QString::number(pid));
        // The row with a folder of 79 characters is the only one over 40, so wrapping is checked
        // there alone; the others have 11 at most.
        if (folder.size() > 40)
            QCOMPARE(s.dirLines, 2);
    }

    // Here the expected values come straight from QCoreApplication, with no copy or report
    // between.
    void theWindowInThisProcess()
    {
        if (!qEnvironmentVariable(reportVariable).isEmpty())
            QSKIP("a copy reports only");
        Harness h(programProject());
        FrmApp& f = h.form<FrmApp>();
        QCOMPARE(f.Caption(), QStringLiteral("Aplicação"));
        QCOMPARE(f.lbl_nome.Caption(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(f.lbl_dir.Caption(), QCoreApplication::applicationDirPath());
        QVERIFY(!f.lbl_dir.Caption().endsWith('/'));
        QCOMPARE(f.lbl_id.Caption(), QString::number(QCoreApplication::applicationPid()));
        // Each value stands to the right of its caption, on the same line.
        for (auto [caption, value] : {std::pair{&f.lbl_appnome, &f.lbl_nome},
                                      {&f.lbl_apptitulo, &f.lbl_titulo},
                                      {&f.lbl_appdir, &f.lbl_dir},
                                      {&f.lbl_appid, &f.lbl_id}}) {
            // A caption may end at 2400 but not beyond, since its value begins there.
            QVERIFY(caption->Left() + caption->Width() <= 2400);
            QCOMPARE(value->Left(), 2400);
            QCOMPARE(value->Top(), caption->Top());
        }
        QCOMPARE(rt::testing::accessibleName(f.cmd_sair.widget()), QStringLiteral("Sair"));
        QCOMPARE(rt::testing::accessibleName(f.lbl_titulo.widget()), QStringLiteral("Aplicação"));
    }

    void sairEndsTheProgram()
    {
        if (!qEnvironmentVariable(reportVariable).isEmpty())
            QSKIP("a copy reports only");
        Harness h(programProject());
        h.click(h.form<FrmApp>().cmd_sair);
        QVERIFY(h.ended());
    }

    // Closing the window must end the program just as the button does in the case before.
    void theCloseBoxEndsTheProgram()
    {
        if (!qEnvironmentVariable(reportVariable).isEmpty())
            QSKIP("a copy reports only");
        Harness h(programProject());
        h.closeWindow(h.form<FrmApp>());
        QVERIFY(h.ended());
    }
};

RT_TEST_MAIN(TestAplicacao)
#include "test_aplicacao.moc"
