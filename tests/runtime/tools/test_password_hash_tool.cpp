/*
 * Runs the command-line tool as a child process and checks the setting it prints by handing it to
 * the library's own isPasswordHash and passwordMatches. A table drives the runs with piped input
 * and covers exit codes, line ends and number handling. A second test feeds malformed settings
 * straight to the library without starting the tool. The last test gives the tool a
 * pseudo-terminal as its standard input, because echo can only be observed on a terminal.
 */
#include "values/error.h"
#include "values/password_hash.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// The command reads the password from standard input and prints the setting that checks it.
class TestPasswordHashTool : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void makesASettingThatChecksThePassword_data()
    {
        // Rows with a nonzero status leave the last two columns null, since the test returns
        // before it uses them.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("matches");    // what the printed setting accepts
        QTest::addColumn<QString>("refuses");    // and something it does not
        const QStringList low{u"--lowest-cost"_qs};
        QTest::newRow("text") << low << QByteArray("94\n") << 0 << u"94"_qs << u"94 "_qs;
        // The leading blank belongs to the password, so the same text without it must be refused.
        QTest::newRow("text with blanks, no line end") << low << QByteArray(" a b") << 0 << u" a b"_qs << u"a b"_qs;
        QTest::newRow("a line ended by CR LF") << low << QByteArray("segredo\r\n") << 0 << u"segredo"_qs << u"segredo\r"_qs;
        QTest::newRow("number") << QStringList{u"--number"_qs, u"--lowest-cost"_qs} << QByteArray("586\n") << 0 << u"586"_qs << u"0586"_qs;
        // A number is hashed in its plain decimal form: typed as 0586, it is accepted as 586 and
        // refused as 0586.
        QTest::newRow("number with leading zeros") << QStringList{u"--lowest-cost"_qs, u"--number"_qs} << QByteArray("0586\n") << 0 << u"586"_qs << u"0586"_qs;
        QTest::newRow("negative number") << QStringList{u"--number"_qs, u"--lowest-cost"_qs} << QByteArray("-32768\n") << 0 << u"-32768"_qs << u"32768"_qs;
        QTest::newRow("the largest number") << QStringList{u"--number"_qs, u"--lowest-cost"_qs} << QByteArray("32767\n") << 0 << u"32767"_qs << u"-32767"_qs;
        // 32768 is one past the signed 16-bit maximum. Bad input exits with 1, while an unknown
        // option exits with 2.
        QTest::newRow("number beyond 16 bits") << QStringList{u"--number"_qs, u"--lowest-cost"_qs} << QByteArray("32768\n") << 1 << QString() << QString();
        QTest::newRow("not a number") << QStringList{u"--number"_qs, u"--lowest-cost"_qs} << QByteArray("abc\n") << 1 << QString() << QString();
        QTest::newRow("unknown option") << QStringList{u"--senha=94"_qs} << QByteArray("94\n") << 2 << QString() << QString();
        // Without the test option, the interactive cost that every program's setting has.
        QTest::newRow("the interactive cost") << QStringList() << QByteArray("94\n") << 0 << u"94"_qs << u"95"_qs;
    }
    // clang-format on

    void makesASettingThatChecksThePassword()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, typed);
        QFETCH(int, status);
        QFETCH(QString, matches);
        QFETCH(QString, refuses);
        QProcess tool;
        // The build must define PASSWORD_HASH_TOOL as a string literal, because QStringLiteral
        // accepts nothing else.
        tool.start(QStringLiteral(PASSWORD_HASH_TOOL), arguments);
        QVERIFY(tool.waitForStarted());
        tool.write(typed);
        // Closing the channel gives the tool end of file, which is what ends the password in the
        // row that has no line end.
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(60000));
        // The exit code is meaningful only after a normal exit, so a crash is ruled out first.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), status);
        const QString out = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        // A failed run must leave standard output empty, so that a script capturing it never takes
        // an error message for a setting.
        if (status != 0) {
            QCOMPARE(out, QString());
            QVERIFY(!tool.readAllStandardError().isEmpty());
            return;
        }
        QVERIFY2(rt::isPasswordHash(out), qPrintable(out));
        const bool lowest = arguments.contains(u"--lowest-cost"_qs);
        // Only the cost prefix is compared as text; the remainder is checked by matching a
        // password against it.
        QVERIFY2(out.startsWith(lowest ? u"$argon2id$v=19$m=8,t=1,p=1$"_qs : u"$argon2id$v=19$m=65536,t=2,p=1$"_qs),
                 qPrintable(out));
        QVERIFY(rt::passwordMatches(out, matches));
        QVERIFY(!rt::passwordMatches(out, refuses));
    }

    // A setting that is not such a hash matches nothing, and checking against it as a value is a
    // type mismatch; its cost parameters must read as numbers.
    void settingsThatAreNoHash()
    {
        const QString good = rt::hashPassword(u"94"_qs, rt::HashCost::Lowest);
        QVERIFY(rt::isPasswordHash(good));
        // Swapping the digit for a letter keeps the length and layout, so only the unreadable cost
        // can cause the refusal.
        QString badCost = good;
        badCost.replace(u"m=8,"_qs, u"m=x,"_qs);
        QString otherKind = good;
        otherKind.replace(u"$argon2id$"_qs, u"$argon2i$"_qs);
        // As long as the library's buffer for a setting, with no room for its end.
        QVERIFY(good.size() < 128);
        // The check above keeps the padding count positive; the result is exactly 128 characters
        // long.
        const QString tooLong = good + QString(128 - good.size(), u'A');
        for (const QString& setting : {QString(), u"94"_qs, badCost, otherKind, tooLong}) {
            QVERIFY2(!rt::isPasswordHash(setting), qPrintable(setting));
            QVERIFY(!rt::passwordMatches(setting, u"94"_qs));
            // Stays 0 when nothing is raised, which fails the comparison with 13, the type
            // mismatch.
            int raised = 0;
            try {
                rt::verifyPassword(setting, u"94"_qs);
            } catch (const rt::RuntimeError& e) {
                raised = e.Number();
            }
            QCOMPARE(raised, 13);
        }
    }

    // Typed on a terminal, the password is not echoed, and the terminal echoes again afterwards.
    void onATerminalTheTypingIsNotShown()
    {
        int master = -1, slave = -1;
        QVERIFY(openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        // Without O_NONBLOCK the read at the end would wait forever when the terminal has echoed
        // nothing.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        // Terminal settings belong to the device and not to a process, so the change made by the
        // tool is visible through this descriptor.
        const auto echoing = [&] {
            termios t{};
            tcgetattr(slave, &t);
            return bool(t.c_lflag & ECHO);
        };
        QVERIFY(echoing());
        QProcess tool;
        // The tool opens the same terminal by its path and gets it as standard input.
        tool.setStandardInputFile(QString::fromLocal8Bit(ttyname(slave)));
        tool.start(QStringLiteral(PASSWORD_HASH_TOOL), {u"--lowest-cost"_qs});
        QVERIFY(tool.waitForStarted());
        QDeadlineTimer quiet(30000);
        // Typing has to wait until echo is off; bytes written earlier would be echoed by the
        // terminal itself and fail the check below.
        while (echoing() && !quiet.hasExpired())
            QTest::qWait(5);
        QVERIFY2(!echoing(), "the tool did not turn the echo off");
        QVERIFY(::write(master, "94\n", 3) == 3);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(rt::passwordMatches(QString::fromUtf8(tool.readAllStandardOutput()).trimmed(), u"94"_qs));
        // It asked for the password, beside the setting it writes.
        QVERIFY(tool.readAllStandardError().startsWith("Password: "));
        // Reading one byte less than the zeroed buffer holds keeps it terminated, as the failure
        // message needs.
        char seen[256] = {};
        const ssize_t got = ::read(master, seen, sizeof seen - 1);
        // A result of zero or less means that nothing was echoed, which also passes.
        QVERIFY2(got <= 0 || !QByteArray(seen, int(got)).contains("94"), seen);
        QVERIFY(echoing());
        ::close(master);
        ::close(slave);
    }
};

QTEST_GUILESS_MAIN(TestPasswordHashTool)
#include "test_password_hash_tool.moc"
