#include "file_paths.h"

#include <QDir>
#include <dirent.h>

namespace rt {

QString localPath(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        const bool separator = c == QLatin1Char('\\') || c == QLatin1Char('/');
        if (separator && out.endsWith(QLatin1Char('/')))
            continue;
        out += separator ? QLatin1Char('/') : c;
    }
    if (out.size() > 1 && out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

bool isReadableFolder(const QString& localFolder)
{
    // Opened, not only looked at: a folder that exists but cannot be listed is no use to a list.
    DIR* dir = ::opendir(QFile::encodeName(localFolder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

} // namespace rt
