#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace rt::testing {

// While it lives, the calling thread meets file permissions as a user without privileges
// does. Tests run as root here and in CI, and root reads, searches and writes whatever the
// permissions say: its effective capabilities for that are set aside, and taken back at the
// end. For anyone else it changes nothing. The runtime reads the file system on the thread
// that runs the forms, the one that makes this.
class AsUnprivilegedUser
{
public:
    AsUnprivilegedUser();
    ~AsUnprivilegedUser();
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    unsigned effective_[2] = {0, 0};
    bool changed_ = false;
};

// A run of one test function of this test program, alone, in a process of its own whose home,
// configuration, data, cache, state and runtime folders are new and empty but for the files
// seeded there (paths relative to a root that holds "home", "config", "data", "cache", "state"
// and "runtime"). What the process leaves behind is read once it has ended, so that what a
// program writes as it exits counts too.
struct SeparateRun
{
    int exitCode = -1;
    QString output;      // its standard output and error, for a failure's message
    QStringList changes; // "+ path", "- path", "~ path": made, removed, changed; folders too
};
SeparateRun runSeparately(const QString& testFunction, const QMap<QString, QByteArray>& seeded = {});

} // namespace rt::testing
