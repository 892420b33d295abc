/*
 * Gives tests two ways to meet the file system as an ordinary user would. A scope object clears
 * permission-overriding capabilities from the calling thread and puts them back when it ends. A
 * separate run starts this same executable again with its user folders moved under a temporary
 * root. It snapshots that root after seeding and again once the child has ended, and the
 * difference between the two maps is the list of changes.
 */
#include "file_system.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rt::testing {

namespace {
// Both capability numbers are below 32 (1 and 2, so the mask is 6), which is why only the first
// data word is tested and cleared.
constexpr unsigned overridingPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's own capabilities (pid 0), read or set.
bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    // Version 3 of this interface spreads 64 capability bits over two structs, hence the array of
    // two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
} // namespace

AsUnprivilegedUser::AsUnprivilegedUser()
{
    __user_cap_data_struct data[2]{};
    // Returning here leaves changed_ false, so the destructor restores nothing.
    if (!capabilities(data, false) || !(data[0].effective & overridingPermissions))
        return;
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    // Only the effective set loses the bits. They stay in the permitted set, without which the
    // destructor could not raise them again.
    data[0].effective &= ~overridingPermissions;
    changed_ = capabilities(data, true);
    if (!changed_)
        qFatal("could not set aside the capabilities that override file permissions");
}

AsUnprivilegedUser::~AsUnprivilegedUser()
{
    if (!changed_)
        return;
    // Read afresh, because the call sets all three sets at once: permitted and inheritable go back
    // as they stand now.
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false))
        return;
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    capabilities(data, true);
}

namespace {
// Every file and folder below root, each with what tells a change: its kind, size, time and
// content.
QMap<QString, QByteArray> contents(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Links to folders are listed but not entered, as FollowSymlinks is not given.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir top(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray state;
        // Tested before isDir(), which follows links and would record a link to a folder as a
        // folder.
        if (info.isSymLink()) {
            state = "link " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            // No time is kept for a folder, or a file made inside it would report the folder as
            // changed too.
            state = "folder";
        } else {
            QFile f(path);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (f.open(QIODevice::ReadOnly))
                hash.addData(&f);
            // With the time included, a file rewritten with the same bytes still counts as
            // changed.
            state = "file " + QByteArray::number(info.size()) + ' ' +
                    QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ' + hash.result().toHex();
        }
        out.insert(top.relativeFilePath(path), state);
    }
    return out;
}

// Paired by index with userVariables below; both must keep the same order and length.
const QStringList userFolders{QStringLiteral("home"),  QStringLiteral("config"), QStringLiteral("data"),
                              QStringLiteral("cache"), QStringLiteral("state"),  QStringLiteral("runtime")};
const char* const userVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                     "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
} // namespace

SeparateRun runSeparately(const QString& testFunction, const QMap<QString, QByteArray>& seeded)
{
    SeparateRun run;
    QTemporaryDir root;
    if (!root.isValid()) {
        run.output = QStringLiteral("no temporary folder");
        return run;
    }
    const QDir top(root.path());
    for (const QString& folder : userFolders)
        top.mkpath(folder);
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    QFile::setPermissions(top.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (auto it = seeded.cbegin(); it != seeded.cend(); ++it) {
        const QString path = top.filePath(it.key());
        top.mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size()) {
            run.output = QStringLiteral("could not seed ") + it.key();
            return run;
        }
    }
    // Taken after seeding, so seeded files are not reported as made.
    const QMap<QString, QByteArray> before = contents(root.path());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (qsizetype i = 0; i < userFolders.size(); ++i)
        environment.insert(QString::fromLatin1(userVariables[i]), top.filePath(userFolders[i]));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {testFunction});
    // After two minutes the child is killed; the second wait then lets it end before its output
    // and folders are read.
    if (!process.waitForFinished(120000))
        process.kill();
    process.waitForFinished();
    run.output = QString::fromLocal8Bit(process.readAll());
    // A crash or the kill gives -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;

    const QMap<QString, QByteArray> after = contents(root.path());
    // A child that writes config/a.ini into the empty config folder yields "+ config/a.ini" alone.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            run.changes << QStringLiteral("+ ") + it.key();
        else if (before.value(it.key()) != it.value())
            run.changes << QStringLiteral("~ ") + it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            run.changes << QStringLiteral("- ") + it.key();
    return run;
}

} // namespace rt::testing
