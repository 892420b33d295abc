#pragma once

// Answers to the toolkit's standard dialogs as a user gives them: a colour typed, a font chosen
// from its lists, a file dialog read and a name typed into it. Given to Harness::answerNextBox.

#include "testing/harness.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <functional>

namespace rt::testing {

// The colour dialog's field for the colour as "#rrggbb": the one field not inside a spin box.
inline QLineEdit* colourNameField(QDialog& d)
{
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            return e;
    return nullptr;
}

// Chooses a colour as a user types it into the colour dialog.
inline std::function<void(QDialog&)> typeColour(const QString& name)
{
    return [name](QDialog& d) {
        QVERIFY(qobject_cast<QColorDialog*>(&d));
        QLineEdit* field = colourNameField(d);
        QVERIFY(field);
        Harness::retype(field, name);
    };
}

struct FontDialogSeen
{
    QString size;
    QString family;
};

// The font dialog's three lists (family, style, size) and their fields, in the order it makes
// them; the sample field aside.
inline std::function<void(QDialog&)> chooseFont(FontDialogSeen& seen, const QString& family, const QString& style,
                                                const QString& size)
{
    return [&seen, family, style, size](QDialog& d) {
        QVERIFY(qobject_cast<QFontDialog*>(&d));
        const auto lists = d.findChildren<QListView*>();
        auto fields = d.findChildren<QLineEdit*>();
        fields.removeIf([](QLineEdit* e) { return e->objectName() == u"qt_fontDialog_sampleEdit"_qs; });
        QCOMPARE(lists.size(), 3);
        QCOMPARE(fields.size(), 3);
        seen.family = fields[0]->text();
        seen.size = fields[2]->text();
        if (!family.isEmpty())
            Harness::clickItem(lists[0], family);
        if (!style.isEmpty())
            Harness::clickItem(lists[1], style);
        if (!size.isEmpty())
            Harness::retype(fields[2], size);
    };
}

struct FileDialogSeen
{
    QString title;
    QStringList filters;
    QString name;
    QString folder;
};

// What a file dialog offers; then, given a name, that name typed and taken with Enter.
inline std::function<void(QDialog&)> fileDialog(FileDialogSeen& seen, const QString& typedName = QString())
{
    return [&seen, typedName](QDialog& d) {
        auto* f = qobject_cast<QFileDialog*>(&d);
        QVERIFY(f);
        seen.title = f->windowTitle();
        seen.filters = f->nameFilters();
        seen.folder = f->directory().absolutePath();
        auto* nameField = f->findChild<QLineEdit*>(u"fileNameEdit"_qs);
        QVERIFY(nameField);
        seen.name = nameField->text();
        if (typedName.isNull())
            return;
        // A user types once the folder is listed (the dialog reads it in a thread, and picks
        // out the file it offered when the listing comes).
        auto* listing = f->findChild<QFileSystemModel*>();
        QVERIFY(listing);
        const QModelIndex shown = listing->index(f->directory().absolutePath());
        QTRY_VERIFY(listing->rowCount(shown) > 0 || QDir(f->directory()).isEmpty());
        Harness::retype(nameField, typedName);
        // Enter takes the typed name, as a user ends the entry; a first Enter may only close
        // the list of matching names that pops up under the field.
        QTest::keyClick(nameField, Qt::Key_Return);
        Harness::processEvents();
        if (f->isVisible()) {
            QTest::keyClick(nameField, Qt::Key_Return);
            Harness::processEvents();
        }
    };
}

} // namespace rt::testing
