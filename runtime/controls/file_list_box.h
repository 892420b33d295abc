#pragma once

#include "controls/list_box.h"

namespace rt {

// The files of the folder Path whose names match Pattern ("*.jpg", several joined by ";"),
// matched without regard to case, in name order; hidden files are left out. As a list box,
// Click follows every change of the selection, by mouse or arrow keys. At start Path is the
// process's current folder and Pattern "*.*".
class FileListBox : public ListBox
{
public:
    FileListBox(Form* form, const ObjectDescription& description, QWidget* parent);
    ~FileListBox() override;

    static constexpr EventSet Events = ListBox::Events | EventSet{event::PathChange, event::PatternChange};
    EventSet raisedEvents() const override { return Events; }

    QString Path() const { return path_; }
    // Under the rule of localPath, a relative folder from the process's current one; a missing
    // folder raises 76, one that cannot be listed 75, and the list stays as it was.
    void setPath(const QString& path);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // The selected file's name without its folder; "" with none.
    QString FileName() const { return Text(); }
    // Re-reads the folder.
    void Refresh();
    static bool matches(const QString& name, const QString& pattern);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void descriptionApplied() override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace rt
