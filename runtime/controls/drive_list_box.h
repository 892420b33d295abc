#pragma once

#include "controls/control.h"

#include <QStringList>

class QComboBox;

namespace rt {

// A drop-down list of the drives. On a system without drive letters a drive is the root of
// the file system or the folder where another file system a user browses is mounted; its text
// is that folder ("/", "/media/pendrive"). Change is raised on every change of the selection,
// by the user or by code setting Drive.
class DriveListBox : public Control
{
public:
    DriveListBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Change,  event::GotFocus, event::LostFocus,
                                     event::KeyDown, event::KeyPress, event::KeyUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    QString Drive() const;
    // Selects the drive with that text, or the drive that holds that folder; none raises 68.
    void setDrive(const QString& drive);
    int ListIndex() const;
    int ListCount() const;
    QString List(int index) const;
    QComboBox* combo() const { return combo_; }

    // The drives as the system lists them now: the root first, then the other mounted file
    // systems that hold folders a user browses (pseudo file systems left out).
    static QStringList drives();
    // The drive that holds a local folder: the longest drive text that is a folder above it.
    static QString driveOf(const QString& localFolder, const QStringList& among = drives());
    // Each drive's current folder: the one a folder list last showed on it; at first the
    // process's current folder on its own drive, the drive's top on the others.
    static QString currentFolderOf(const QString& drive);
    static void rememberFolder(const QString& localFolder);
    // Tests hand a mount table of their own (the system's format); an empty name is the system's.
    static void setMountTable(const QString& file);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void fill();
    void refresh();
    QComboBox* combo_;
};

} // namespace rt
