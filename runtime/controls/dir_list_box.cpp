/*
 * Shows one folder as a list, the chain of folders from the root down to it followed by its
 * subfolders, and moves to another on request. A path set by code and a row opened by the user are
 * checked in different ways but both end in moveTo, which replaces path_, rebuilds the rows and
 * raises Change. The rows stand in the same order as wayDown_ followed by subfolders_, so row
 * numbers and list indexes differ by the length of the way down. Each row's depth travels as item
 * data to the delegate that indents it.
 */
#include "dir_list_box.h"

#include "controls/drive_list_box.h"
#include "controls/list_box.h"
#include "controls/program_host.h"
#include "forms/units.h"
#include "values/error.h"
#include "values/file_paths.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace rt {

namespace {
constexpr int depthRole = Qt::UserRole + 1;
constexpr int indentPixels = 10;

// Each entry stands a step further in than the folder above it.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        // Only the left edge moves, so a deeper row has less width for its text: depth 3 starts 30
        // pixels in.
        o.rect.setLeft(o.rect.left() + indentPixels * index.data(depthRole).toInt());
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize s = QStyledItemDelegate::sizeHint(option, index);
        return {s.width() + indentPixels * index.data(depthRole).toInt(), s.height()};
    }
};

class DirWidget : public QListWidget
{
public:
    DirWidget(std::function<void(int)> open, QWidget* parent) : QListWidget(parent), open_(std::move(open)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // With no current row the key goes on to the base class, so open_ gets a valid row.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentRow() >= 0) {
            open_(currentRow());
            return;
        }
        QListWidget::keyPressEvent(e);
    }

private:
    std::function<void(int)> open_;
};

} // namespace

DirListBox::DirListBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), list_(new DirWidget([this](int row) { openRow(row); }, parent))
{
    setWidget(list_);
    list_->setItemDelegate(new IndentDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setFocusPolicy(Qt::StrongFocus);
    // Qt may take one row's size for the rest; the indent changes widths only, so the heights
    // still agree.
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    path_ = QDir::currentPath();
    addShownFolder(path_);
    fill();
    // This signal also follows arrow keys and setListIndex, so each of them raises Click when the
    // row changes.
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { raise(QStringLiteral("Click")); });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem* item) { openRow(list_->row(item)); });
}

DirListBox::~DirListBox() { removeShownFolder(path_); }

void DirListBox::setPath(const QString& path)
{
    // Only an exact drive text takes the drive route. "/" is such a text, so with "/home/docs"
    // remembered for it, setting "/" goes to "/home/docs" and not to the root.
    const QStringList drives = DriveListBox::drives();
    if (!drives.contains(path)) {
        moveTo(checkedFolder(path));
        return;
    }
    QString folder = DriveListBox::currentFolderOf(path);
    if (!isReadableFolder(folder) && folder != path) // the drive's remembered folder went away
        folder = path;
    if (!isReadableFolder(folder))
        throw RuntimeError::deviceUnavailable();
    moveTo(folder);
}

QString DirListBox::checkedFolder(const QString& path)
{
    // Cleaning gives a folder one spelling, which the comparison in moveTo needs. From
    // "/home/docs", a localPath result of "../pics" becomes "/home/pics".
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(localPath(path)));
    if (!QFileInfo(folder).isDir())
        throw RuntimeError::pathNotFound();
    if (!isReadableFolder(folder))
        throw RuntimeError::pathFileAccess();
    return folder;
}

void DirListBox::moveTo(const QString& folder)
{
    // Setting the folder already shown neither reads it again nor raises Change.
    if (folder == path_)
        return;
    // This must run while path_ still holds the old folder. Change comes last, so that its handler
    // finds the path, both lists and the rows in agreement.
    removeShownFolder(path_);
    path_ = folder;
    addShownFolder(path_);
    DriveListBox::rememberFolder(folder);
    fill();
    raise(QStringLiteral("Change"));
}

void DirListBox::fill()
{
    wayDown_.clear();
    // Climbs by parent: "/home/docs" gives "/", "/home", "/home/docs". The second test stops at a
    // path that is its own parent, which would otherwise loop forever.
    for (QString f = path_;; f = QFileInfo(f).path()) {
        wayDown_.prepend(f);
        if (f == QLatin1String("/") || QFileInfo(f).path() == f)
            break;
    }
    subfolders_.clear();
    const QDir dir(path_);
    // Hidden folders stay out because QDir::Hidden is not asked for.
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), ListBox::sortsBefore);
    for (const QString& n : names)
        subfolders_ << dir.absoluteFilePath(n);

    // Clearing and selecting below would otherwise emit currentRowChanged and raise Click for a
    // mere rebuild.
    const QSignalBlocker block(list_);
    list_->clear();
    const QIcon open = list_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = list_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < wayDown_.size(); ++i) {
        const QString& f = wayDown_[i];
        // The root shows its whole path, since the file name of "/" is empty.
        auto* item = new QListWidgetItem(open, i == 0 ? f : QFileInfo(f).fileName());
        item->setData(depthRole, i);
        item->setToolTip(f);
        list_->addItem(item);
    }
    for (const QString& f : subfolders_) {
        auto* item = new QListWidgetItem(closed, QFileInfo(f).fileName());
        item->setData(depthRole, static_cast<int>(wayDown_.size()));
        item->setToolTip(f);
        list_->addItem(item);
    }
    // The open folder is the highlighted one.
    list_->setCurrentRow(static_cast<int>(wayDown_.size()) - 1);
    list_->scrollToItem(list_->currentItem());
}

// Does no range check; callers do. With three folders on the way down, -1 is row 2, -3 is row 0
// and 0 is row 3.
int DirListBox::rowOf(int index) const
{
    // -1 is Path itself, -2 the folder above it ...; 0 .. the subfolders.
    return static_cast<int>(wayDown_.size()) + index;
}

QString DirListBox::List(int index) const
{
    const int row = rowOf(index);
    if (row < 0 || row >= wayDown_.size() + subfolders_.size())
        return QString();
    return row < wayDown_.size() ? wayDown_[row] : subfolders_[row - wayDown_.size()];
}

int DirListBox::ListIndex() const { return list_->currentRow() - static_cast<int>(wayDown_.size()); }

void DirListBox::setListIndex(int index)
{
    const int row = rowOf(index);
    if (row < 0 || row >= list_->count())
        throw RuntimeError::invalidPropertyValue();
    list_->setCurrentRow(row);
}

// List returns an empty text for a row that does not exist, which ends the call here. Opening the
// row of Path itself passes the checks but changes nothing, as moveTo returns at once.
void DirListBox::openRow(int row)
{
    const QString folder = List(row - static_cast<int>(wayDown_.size()));
    if (folder.isEmpty())
        return;
    // The entry is the folder as the list read it from the file system, never a path to read
    // again under the separator rule. An entry is always a folder, even the root, never a
    // drive's current folder. One that cannot be opened now (gone since it was listed, or not
    // to be read by this user) is the user's mishap, not the program's error: the list stays
    // on its folder and shows afresh what is there, with a beep and no box.
    if (!QFileInfo(folder).isDir() || !isReadableFolder(folder)) {
        QApplication::beep();
        fill();
        return;
    }
    programHost().runHandler([&] { moveTo(folder); });
}

void DirListBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Path"))
        setPath(value.toString());
    else if (name == QLatin1String("Font"))
        list_->setFont(fontFromSpec(value.value<FontSpec>()));
    else
        Control::applyProperty(name, value);
}

} // namespace rt
