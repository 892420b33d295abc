#include "control_factory.h"

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/command_button.h"
#include "controls/frame.h"
#include "controls/list_box.h"
#include "controls/option_button.h"
#include "controls/textbox.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/timer.h"

#include <QHash>

namespace rt {

namespace {
using Maker = std::unique_ptr<Control> (*)(Form*, const ObjectDescription&, QWidget*);

template <class T> std::unique_ptr<Control> make(Form* f, const ObjectDescription& d, QWidget* p)
{
    return std::make_unique<T>(f, d, p);
}

const QHash<QString, Maker>& makers()
{
    static const QHash<QString, Maker> m{
        {"Label", &make<Label>},
        {"CommandButton", &make<CommandButton>},
        {"Timer", &make<Timer>},
        {"Image", &make<Image>},
        {"TextBox", &make<TextBox>},
        {"OptionButton", &make<OptionButton>},
        {"CheckBox", &make<CheckBox>},
        {"Frame", &make<Frame>},
        {"ListBox", &make<ListBox>},
        {"ComboBox", &make<ComboBox>},
    };
    return m;
}
} // namespace

std::unique_ptr<Control> createControl(Form* form, const ObjectDescription& d, QWidget* parentWidget)
{
    const Maker maker = makers().value(d.kind);
    if (!maker)
        throw std::logic_error(QStringLiteral("no control kind %1 (for %2)").arg(d.kind, d.displayName()).toStdString());
    return maker(form, d, parentWidget);
}

} // namespace rt
