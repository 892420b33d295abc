/*
 * Title and version come from the project stored by Application::start; paths come from Qt, and
 * the thread number from Linux.
 */
#include "app_object.h"

#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sys/syscall.h>
#include <unistd.h>

namespace rt {

QString App::Title() { return Application::project().title; }

int App::Major() { return Application::project().major; }

int App::Minor() { return Application::project().minor; }

int App::Revision() { return Application::project().revision; }

QString App::Path() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

// Only the last suffix is dropped: "a.b.exe" gives "a.b".
QString App::EXEName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

// Gives the calling thread's number, which on the main thread equals the process id.
qint32 App::ThreadID() { return static_cast<qint32>(::syscall(SYS_gettid)); }

} // namespace rt
