#include "file_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <dirent.h>
#include <optional>

namespace rt {

namespace {
bool isSeparator(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// Every "\" a separator: the reading of a path that names nothing on disk.
QString plainPath(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        const bool separator = isSeparator(c);
        if (separator && out.endsWith(QLatin1Char('/')))
            continue;
        out += separator ? QLatin1Char('/') : c;
    }
    if (out.size() > 1 && out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

QStringList& shownFolders()
{
    static QStringList folders;
    return folders;
}

QString joined(const QString& folder, QStringView name)
{
    if (folder.isEmpty())
        return name.toString();
    return folder.endsWith(QLatin1Char('/')) ? folder + name.toString() : folder + QLatin1Char('/') + name.toString();
}

// The rest of a path below a folder (empty: the current one), a name at a time, each the
// longest that lies there: a "\" inside a name on disk stays, the others separate. "/" is
// never part of a name. Nothing when no reading names something that exists.
std::optional<QString> below(const QString& folder, QStringView rest)
{
    qsizetype start = 0;
    while (start < rest.size() && isSeparator(rest[start]))
        ++start;
    rest = rest.mid(start);
    if (rest.isEmpty())
        return folder;
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    const qsizetype limit = slash < 0 ? rest.size() : slash;
    QList<qsizetype> ends{limit};
    for (qsizetype i = limit - 1; i > 0; --i)
        if (rest[i] == QLatin1Char('\\'))
            ends << i;
    for (const qsizetype end : ends) {
        const QString candidate = joined(folder, rest.left(end));
        QStringView after = rest.mid(end);
        while (!after.isEmpty() && isSeparator(after.front()))
            after = after.mid(1);
        const QFileInfo info(candidate);
        if (after.isEmpty()) {
            if (info.exists())
                return candidate;
        } else if (info.isDir()) {
            if (auto found = below(candidate, after))
                return found;
        }
    }
    return std::nullopt;
}
} // namespace

QString localPath(const QString& path)
{
    if (!path.contains(QLatin1Char('\\')))
        return plainPath(path);
    // A folder a list shows is taken as it stands, the longest one the path begins with: the
    // program joined a name to it.
    QString from;
    for (const QString& f : shownFolders())
        if (f.size() > from.size() && path.startsWith(f) &&
            (path.size() == f.size() || isSeparator(path[f.size()]) || f.endsWith(QLatin1Char('/'))))
            from = f;
    if (!from.isEmpty() && QFileInfo(from).isDir())
        if (auto found = below(from, QStringView(path).mid(from.size())))
            return *found;
    if (auto found = below(isSeparator(path.front()) ? QStringLiteral("/") : QString(), path))
        return *found;
    return plainPath(path);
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

void addShownFolder(const QString& localFolder) { shownFolders() << localFolder; }

void removeShownFolder(const QString& localFolder) { shownFolders().removeOne(localFolder); }

} // namespace rt
