#pragma once

#include "controls/control.h"

#include <QStringList>

class QListWidget;

namespace rt {

// The folders of the way down to Path (the root first, each a step further in), then the
// subfolders of Path. A click or the arrow keys only highlight an entry (Click); a double-click
// or Enter opens it, which changes Path; an entry that cannot be opened leaves Path as it is,
// with no error. Every change of Path, by the user or by code, raises Change. At start Path is
// the process's current folder.
class DirListBox : public Control
{
public:
    DirListBox(Form* form, const ObjectDescription& description, QWidget* parent);
    ~DirListBox() override;

    static constexpr EventSet Events{event::Change,   event::Click, event::GotFocus,  event::LostFocus, event::KeyDown,
                                     event::KeyPress, event::KeyUp, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    QString Path() const { return path_; }
    // A drive's text moves to that drive's current folder (the one the list last showed there;
    // the process's current folder on its own drive; else the drive's top). A folder is taken
    // under the rule of localPath, a relative one from the process's current folder. A drive
    // that cannot be read raises 68, a missing folder 76, one that cannot be listed 75.
    void setPath(const QString& path);
    // Entries: ListCount subfolders of Path at 0 ..; the way down at -1 (Path itself), -2 ...
    int ListCount() const { return static_cast<int>(subfolders_.size()); }
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);
    QListWidget* list() const { return list_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    static QString checkedFolder(const QString& path);
    void moveTo(const QString& folder);
    void fill();
    void openRow(int row);
    int rowOf(int index) const;
    QListWidget* list_;
    QString path_;
    QStringList wayDown_;    // folders from the root down to path_, path_ included
    QStringList subfolders_; // full paths
};

} // namespace rt
