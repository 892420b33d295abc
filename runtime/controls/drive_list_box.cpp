/*
 * Works out which mounted file systems count as drives, tells which drive holds a folder, and
 * offers the drives in a combo box. The static functions read the mount table anew whenever they
 * need the drives and share one process-wide map of each drive's last shown folder, which
 * DirListBox feeds and consults. The control fills its rows at construction and again before each
 * opening of the list, with signals blocked, so that only a change of selection raises Change.
 */
#include "drive_list_box.h"

#include "controls/list_box.h"
#include "forms/units.h"
#include "values/error.h"
#include "values/file_paths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

namespace rt {

namespace {
QString& mountTable()
{
    static QString file;
    return file;
}

// Mount points in the table escape blanks and a few other characters as octal "\040".
QString unescapeMountPoint(const QByteArray& field)
{
    // Bytes are collected first and decoded together at the end, because a character of the name
    // may span several bytes.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // "/media/my\040disk" becomes "/media/my disk", as octal 040 is 32, a blank. A backslash
        // without three octal digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

// Compares the whole type name. A root file system of a listed type, such as overlay, is still
// offered, since drives puts "/" in without asking here.
bool isPseudoFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> pseudo{
        "proc",       "sysfs",    "devtmpfs",        "devpts",      "cgroup",  "cgroup2",    "pstore",
        "securityfs", "debugfs",  "tracefs",         "configfs",    "fusectl", "mqueue",     "hugetlbfs",
        "bpf",        "autofs",   "binfmt_misc",     "efivarfs",    "nsfs",    "rpc_pipefs", "selinuxfs",
        "ramfs",      "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "tmpfs",   "overlay",    "shm"};
    return pseudo.contains(type);
}

// Folders of the system itself, never a place a user keeps pictures.
bool isSystemFolder(const QString& mountPoint)
{
    for (const char* top : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib", "/etc"}) {
        const QString t = QLatin1String(top);
        // The added slash keeps "/devices" from counting as part of "/dev".
        if (mountPoint == t || mountPoint.startsWith(t + QLatin1Char('/'))) {
            // Removable media mounted for a user live under /run/media.
            return !mountPoint.startsWith(QLatin1String("/run/media/"));
        }
    }
    return false;
}

bool isBelow(const QString& folder, const QString& drive)
{
    // The root needs its own case: the general test would look for a leading "//". That test's
    // slash keeps "/media/ab" from lying below "/media/a".
    if (drive == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == drive || folder.startsWith(drive + QLatin1Char('/'));
}

// Keyed by drive text, as driveOf returns it; one map serves the whole process.
QMap<QString, QString>& currentFolders()
{
    static QMap<QString, QString> folders;
    return folders;
}
} // namespace

void DriveListBox::setMountTable(const QString& file)
{
    mountTable() = file;
    // The remembered folders were filed under the drives of the previous table.
    currentFolders().clear();
}

QString DriveListBox::currentFolderOf(const QString& drive)
{
    // A remembered folder is returned without a look at the disk; DirListBox::setPath checks that
    // it can still be read.
    if (const auto it = currentFolders().constFind(drive); it != currentFolders().constEnd())
        return *it;
    const QString here = QDir::currentPath();
    return driveOf(here) == drive ? here : drive;
}

// The key depends on what is mounted at the time: "/media/stick/a" is filed under "/media/stick"
// while that is a drive, and under "/" when no drive lies above it.
void DriveListBox::rememberFolder(const QString& localFolder) { currentFolders()[driveOf(localFolder)] = localFolder; }

QStringList DriveListBox::drives()
{
    QStringList out{QStringLiteral("/")};
    QFile table(mountTable().isEmpty() ? QStringLiteral("/proc/self/mountinfo") : mountTable());
    // Without a readable table the root is the only drive.
    if (!table.open(QIODevice::ReadOnly))
        return out;
    // Each line: id parent major:minor root mount-point options [optional fields] - type source ...
    const QList<QByteArray> lines = table.readAll().split('\n');
    QStringList others;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields varies, so the type is found from the lone "-". In "50 20
        // 8:17 / /media/stick rw shared:9 - ext4 ..." the mount point is field 4, the dash field 7
        // and the type field 8. The empty piece after the last newline fails the size test.
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QString mountPoint = unescapeMountPoint(fields[4]);
        if (mountPoint == QLatin1String("/") || isPseudoFileSystem(fields[dash + 1]) || isSystemFolder(mountPoint))
            continue;
        // A file mounted over a file (a container's settings) is no drive.
        if (QFileInfo(mountPoint).exists() && !QFileInfo(mountPoint).isDir())
            continue;
        // A folder can be mounted over more than once; it is listed once.
        if (!others.contains(mountPoint))
            others << mountPoint;
    }
    // The root is not sorted with the others, so it stays first.
    std::sort(others.begin(), others.end(), ListBox::sortsBefore);
    return out + others;
}

QString DriveListBox::driveOf(const QString& localFolder, const QStringList& among)
{
    // The root is the answer when nothing longer fits, even for an empty list. With "/media" and
    // "/media/stick" both drives, "/media/stick/a" belongs to the longer one.
    QString best = QStringLiteral("/");
    for (const QString& d : among)
        if (isBelow(localFolder, d) && d.size() > best.size())
            best = d;
    return best;
}

namespace {
// The drives are read again each time the list opens: a medium put in meanwhile is offered.
class DriveCombo : public QComboBox
{
public:
    DriveCombo(std::function<void()> beforeOpening, QWidget* parent)
        : QComboBox(parent), beforeOpening_(std::move(beforeOpening))
    {
    }
    void showPopup() override
    {
        beforeOpening_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforeOpening_;
};
} // namespace

DriveListBox::DriveListBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), combo_(new DriveCombo([this] { refresh(); }, parent))
{
    setWidget(combo_);
    combo_->setEditable(false);
    combo_->setFocusPolicy(Qt::StrongFocus);
    fill();
    QObject::connect(combo_, &QComboBox::currentIndexChanged, this, [this] { raise(QStringLiteral("Change")); });
}

void DriveListBox::fill()
{
    // The same list fills the combo and goes to driveOf, so the drive found is one of the rows;
    // "/" is among them at least.
    const QStringList list = drives();
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(list);
    // At start the drive of the process's current folder.
    combo_->setCurrentIndex(static_cast<int>(list.indexOf(driveOf(QDir::currentPath(), list))));
}

void DriveListBox::refresh()
{
    QStringList list = drives();
    const QString current = combo_->currentText();
    // The chosen drive stays chosen, even one that has gone: choosing is the user's.
    if (!current.isEmpty() && !list.contains(current))
        list << current;
    // Clearing and selecting again would otherwise raise Change although the choice is the same.
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(list);
    combo_->setCurrentIndex(static_cast<int>(list.indexOf(current)));
}

QString DriveListBox::Drive() const { return combo_->currentText(); }

void DriveListBox::setDrive(const QString& drive)
{
    // Works on the rows as they stand, not on a fresh reading of the table, because the result
    // must be a row number. A text that is no row is taken as a folder, whose existence is not
    // checked: "/home/docs" selects "/" when no longer drive holds it.
    int at = combo_->findText(drive);
    if (at < 0) {
        QStringList list;
        for (int i = 0; i < combo_->count(); ++i)
            list << combo_->itemText(i);
        const QString folder = localPath(drive);
        if (folder.startsWith(QLatin1Char('/')))
            at = static_cast<int>(list.indexOf(driveOf(folder, list)));
    }
    if (at < 0)
        throw RuntimeError::deviceUnavailable();
    // Selecting the row already chosen emits nothing, so no Change follows.
    combo_->setCurrentIndex(at);
}

int DriveListBox::ListIndex() const { return combo_->currentIndex(); }

int DriveListBox::ListCount() const { return combo_->count(); }

QString DriveListBox::List(int index) const
{
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}

void DriveListBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Font"))
        combo_->setFont(fontFromSpec(value.value<FontSpec>()));
    else
        Control::applyProperty(name, value);
}

} // namespace rt
