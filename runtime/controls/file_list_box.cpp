/*
 * Keeps a list box filled with the files of one folder whose names match a pattern. Setting either
 * value stores it, has Refresh read, filter and sort the folder again, and then raises an event if
 * the value differs. Refresh does nothing until the control's description is applied;
 * descriptionApplied then makes the first reading.
 */
#include "file_list_box.h"

#include "values/error.h"
#include "values/file_paths.h"

#include <QDir>
#include <algorithm>

namespace rt {

FileListBox::FileListBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : ListBox(form, d, parent), path_(QDir::currentPath())
{
    addShownFolder(path_);
}

FileListBox::~FileListBox() { removeShownFolder(path_); }

// The folder is read once its described Path and Pattern are both known, not for each.
void FileListBox::descriptionApplied()
{
    ListBox::descriptionApplied();
    Refresh();
}

namespace {
// "*" any run of characters, "?" any one, everything else itself, without regard to case.
bool wildcardMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        // A star first stands for nothing; its place and the current name position are kept for a
        // retry.
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it. For "a.b.jpg" and "*.jpg", the first "." fits but "b" is not "j", so the star
            // grows until it covers "a.b".
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}
} // namespace

bool FileListBox::matches(const QString& name, const QString& pattern)
{
    // An empty pattern yields no parts and so matches no file.
    for (const QString& one : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = one.trimmed();
        // "*.*" is every file, with an extension or without.
        if (p == QLatin1String("*.*") || wildcardMatch(name, p))
            return true;
    }
    return false;
}

void FileListBox::setPath(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(localPath(path)));
    if (!QFileInfo(folder).isDir())
        throw RuntimeError::pathNotFound();
    if (!isReadableFolder(folder))
        throw RuntimeError::pathFileAccess();
    // Compared before path_ is overwritten. Setting the same folder still reads it again, but
    // raises no PathChange.
    const bool changed = folder != path_;
    removeShownFolder(path_);
    path_ = folder;
    addShownFolder(path_);
    Refresh();
    if (changed)
        raise(QStringLiteral("PathChange"));
}

void FileListBox::setPattern(const QString& pattern)
{
    const bool changed = pattern != pattern_;
    pattern_ = pattern;
    Refresh();
    if (changed)
        raise(QStringLiteral("PatternChange"));
}

void FileListBox::Refresh()
{
    if (!described())
        return;
    QStringList names;
    for (const QString& n : QDir(path_).entryList(QDir::Files))
        if (matches(n, pattern_))
            names << n;
    std::sort(names.begin(), names.end(), sortsBefore);
    // A new list has nothing selected.
    Clear();
    for (const QString& n : names)
        AddItem(n);
}

void FileListBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Pattern"))
        setPattern(value.toString());
    else if (name == QLatin1String("Path"))
        setPath(value.toString());
    else
        ListBox::applyProperty(name, value);
}

} // namespace rt
