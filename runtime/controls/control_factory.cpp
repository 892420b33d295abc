/*
 * Turns the kind name of a description into a control or a control array of the matching C++
 * class. Both functions look the name up in one table, whose rows pair a function making the
 * control with one making its array. The caller owns what is returned. A name without a row ends
 * in std::logic_error.
 */
#include "control_factory.h"

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/dir_list_box.h"
#include "controls/drive_list_box.h"
#include "controls/file_list_box.h"
#include "controls/frame.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/masked_edit.h"
#include "controls/menu.h"
#include "controls/option_button.h"
#include "controls/picture_box.h"
#include "controls/shape.h"
#include "controls/standard_dialog.h"
#include "controls/textbox.h"
#include "controls/timer.h"

#include <QHash>

namespace rt {

namespace {
// Both pointers are null by default, which is how a lookup of an unknown kind shows.
struct Maker
{
    std::unique_ptr<Control> (*control)(Form*, const ObjectDescription&, QWidget*) = nullptr;
    std::unique_ptr<ControlArrayBase> (*array)(const QString&) = nullptr;
};

// Each class in the table needs a constructor taking these three arguments.
template <class T> std::unique_ptr<Control> makeControl(Form* f, const ObjectDescription& d, QWidget* p)
{
    return std::make_unique<T>(f, d, p);
}

// An array is made as the array of its kind, so that the programs' typed view of it is its real type.
template <class T> std::unique_ptr<ControlArrayBase> makeArray(const QString& name)
{
    return std::make_unique<ControlArray<T>>(name);
}

// Takes both functions from the same T, so a row cannot pair a control with the array of another
// class; ControlArray casts its elements to T unchecked.
template <class T> constexpr Maker make = {&makeControl<T>, &makeArray<T>};

// Built at the first call and kept from then on. Names must match exactly, case included, and can
// differ from the class, as Shape does from ShapeControl.
const QHash<QString, Maker>& makers()
{
    static const QHash<QString, Maker> m{
        {"Label", make<Label>},
        {"CommandButton", make<CommandButton>},
        {"Timer", make<Timer>},
        {"Image", make<Image>},
        {"TextBox", make<TextBox>},
        {"OptionButton", make<OptionButton>},
        {"CheckBox", make<CheckBox>},
        {"Frame", make<Frame>},
        {"ListBox", make<ListBox>},
        {"ComboBox", make<ComboBox>},
        {"MaskedEdit", make<MaskedEdit>},
        {"Shape", make<ShapeControl>},
        {"DriveListBox", make<DriveListBox>},
        {"DirListBox", make<DirListBox>},
        {"FileListBox", make<FileListBox>},
        {"PictureBox", make<PictureBox>},
        {"StandardDialog", make<StandardDialog>},
    };
    return m;
}
} // namespace

std::unique_ptr<Control> createControl(Form* form, const ObjectDescription& d, QWidget* parentWidget)
{
    // value() gives a default Maker for a name not in the table, without adding it. Menu has no
    // row, so it is refused here.
    const Maker maker = makers().value(d.kind);
    if (!maker.control)
        throw std::logic_error(
            QStringLiteral("no control kind %1 (for %2)").arg(d.kind, d.displayName()).toStdString());
    return maker.control(form, d, parentWidget);
}

std::unique_ptr<ControlArrayBase> createControlArray(const QString& kind, const QString& name)
{
    // Answered before the lookup, since the table has no row for Menu: its arrays can be made
    // here, though createControl makes no single one.
    if (kind == QLatin1String("Menu"))
        return std::make_unique<ControlArray<Menu>>(name);
    const Maker maker = makers().value(kind);
    if (!maker.array)
        throw std::logic_error(QStringLiteral("no control kind %1 (for %2)").arg(kind, name).toStdString());
    return maker.array(name);
}

} // namespace rt
