#include "property_schema.h"

#include <QLatin1StringView>
#include <array>
#include <span>

namespace rt {
namespace {
using namespace Qt::Literals::StringLiterals;
using T = PropertyType;

struct Property
{
    QLatin1StringView name;
    PropertyType type;
};
using Group = std::span<const Property>;

// Constant tables, not built at start: every description is checked against them.
constexpr Property common[] = {
    {"Left"_L1, T::Integer},     {"Top"_L1, T::Integer},   {"Width"_L1, T::Integer},
    {"Height"_L1, T::Integer},   {"Enabled"_L1, T::Truth}, {"Visible"_L1, T::Truth},
    {"TabIndex"_L1, T::Integer}, {"Tag"_L1, T::Text},      {"ToolTipText"_L1, T::Text}};
constexpr Property colours[] = {
    {"BackColor"_L1, T::Colour}, {"ForeColor"_L1, T::Colour}, {"Font"_L1, T::Font}};
constexpr Property focusable[] = {{"TabStop"_L1, T::Truth}};
constexpr Property caption[] = {{"Caption"_L1, T::Text}};

constexpr Property form[] = {{"FillColor"_L1, T::Colour},
                             {"Left"_L1, T::Integer},
                             {"Top"_L1, T::Integer},
                             {"Width"_L1, T::Integer},
                             {"Height"_L1, T::Integer},
                             {"Enabled"_L1, T::Truth},
                             {"Visible"_L1, T::Truth},
                             {"Tag"_L1, T::Text},
                             {"BorderStyle"_L1, T::Integer},
                             {"MaxButton"_L1, T::Truth},
                             {"MinButton"_L1, T::Truth},
                             {"ControlBox"_L1, T::Truth},
                             {"StartUpPosition"_L1, T::Integer},
                             {"KeyPreview"_L1, T::Truth},
                             {"AutoRedraw"_L1, T::Truth},
                             {"DrawStyle"_L1, T::Integer},
                             {"WindowState"_L1, T::Integer},
                             {"ScaleMode"_L1, T::Integer},
                             {"MDIChild"_L1, T::Truth},
                             {"ShowInTaskbar"_L1, T::Truth},
                             {"Picture"_L1, T::Text}};
constexpr Property label[] = {{"AutoSize"_L1, T::Truth},    {"Alignment"_L1, T::Integer},
                              {"BackStyle"_L1, T::Integer}, {"BorderStyle"_L1, T::Integer},
                              {"WordWrap"_L1, T::Truth},    {"UseMnemonic"_L1, T::Truth},
                              {"DragMode"_L1, T::Integer}};
constexpr Property commandButton[] = {{"Style"_L1, T::Integer},
                                      {"MaskColor"_L1, T::Colour},
                                      {"Default"_L1, T::Truth},
                                      {"Cancel"_L1, T::Truth},
                                      {"Picture"_L1, T::Text}};
constexpr Property menu[] = {{"Caption"_L1, T::Text},    {"Checked"_L1, T::Truth}, {"Enabled"_L1, T::Truth},
                             {"Visible"_L1, T::Truth},   {"Shortcut"_L1, T::Text}, {"Tag"_L1, T::Text},
                             {"WindowList"_L1, T::Truth}};
constexpr Property timer[] = {{"Interval"_L1, T::Integer},
                              {"Enabled"_L1, T::Truth},
                              {"Tag"_L1, T::Text},
                              {"Left"_L1, T::Integer},
                              {"Top"_L1, T::Integer}};
constexpr Property image[] = {
    {"Stretch"_L1, T::Truth}, {"BorderStyle"_L1, T::Integer}, {"Picture"_L1, T::Text}};
constexpr Property textBox[] = {{"Text"_L1, T::Text},          {"MaxLength"_L1, T::Integer},
                                {"PasswordChar"_L1, T::Text},  {"MultiLine"_L1, T::Truth},
                                {"ScrollBars"_L1, T::Integer}, {"Locked"_L1, T::Truth},
                                {"Alignment"_L1, T::Integer},  {"BorderStyle"_L1, T::Integer}};
constexpr Property optionButton[] = {
    {"Value"_L1, T::Truth}, {"Style"_L1, T::Integer}, {"Alignment"_L1, T::Integer}};
constexpr Property checkBox[] = {
    {"Value"_L1, T::Integer}, {"Style"_L1, T::Integer}, {"Alignment"_L1, T::Integer}};
constexpr Property frame[] = {{"BorderStyle"_L1, T::Integer}};
constexpr Property listBox[] = {{"List"_L1, T::TextList},
                                {"Sorted"_L1, T::Truth},
                                {"IntegralHeight"_L1, T::Truth},
                                {"MultiSelect"_L1, T::Integer},
                                {"Columns"_L1, T::Integer}};
constexpr Property comboBox[] = {{"Text"_L1, T::Text},
                                 {"List"_L1, T::TextList},
                                 {"Style"_L1, T::Integer},
                                 {"Sorted"_L1, T::Truth},
                                 {"Locked"_L1, T::Truth}};
constexpr Property maskedEdit[] = {{"InputMask"_L1, T::Text},
                                   {"PromptCharacter"_L1, T::Text},
                                   {"Text"_L1, T::Text},
                                   {"BorderStyle"_L1, T::Integer}};
constexpr Property shape[] = {
    {"Left"_L1, T::Integer},        {"Top"_L1, T::Integer},        {"Width"_L1, T::Integer},
    {"Height"_L1, T::Integer},      {"Visible"_L1, T::Truth},      {"Tag"_L1, T::Text},
    {"Shape"_L1, T::Integer},       {"BorderColor"_L1, T::Colour}, {"BorderWidth"_L1, T::Integer},
    {"BorderStyle"_L1, T::Integer}, {"FillColor"_L1, T::Colour},   {"FillStyle"_L1, T::Integer},
    {"BackColor"_L1, T::Colour},    {"BackStyle"_L1, T::Integer}};
constexpr Property dirListBox[] = {{"Path"_L1, T::Text}};
constexpr Property fileListBox[] = {{"Path"_L1, T::Text}, {"Pattern"_L1, T::Text}};
constexpr Property pictureBox[] = {
    {"Picture"_L1, T::Text}, {"BorderStyle"_L1, T::Integer}, {"AutoRedraw"_L1, T::Truth}};
constexpr Property mdiForm[] = {{"Caption"_L1, T::Text},       {"BackColor"_L1, T::Colour},
                                {"Left"_L1, T::Integer},       {"Top"_L1, T::Integer},
                                {"Width"_L1, T::Integer},      {"Height"_L1, T::Integer},
                                {"Enabled"_L1, T::Truth},      {"Visible"_L1, T::Truth},
                                {"Tag"_L1, T::Text},           {"StartUpPosition"_L1, T::Integer},
                                {"WindowState"_L1, T::Integer}};
// Not shown at run time: its place on the form is only where it was designed.
constexpr Property standardDialog[] = {
    {"Left"_L1, T::Integer},        {"Top"_L1, T::Integer},    {"Tag"_L1, T::Text},
    {"DialogTitle"_L1, T::Text},    {"FileName"_L1, T::Text},  {"Filter"_L1, T::Text},
    {"FilterIndex"_L1, T::Integer}, {"InitDir"_L1, T::Text},   {"FontName"_L1, T::Text},
    {"FontSize"_L1, T::Number},     {"FontBold"_L1, T::Truth}, {"FontItalic"_L1, T::Truth},
    {"Flags"_L1, T::Integer},       {"Color"_L1, T::Colour}};

struct Kind
{
    QLatin1StringView name;
    std::array<Group, 5> groups; // a later group's entry stands over an earlier one's
};

constexpr Kind kinds[] = {
    {"Form"_L1, {{colours, caption, form}}},
    {"Label"_L1, {{common, colours, caption, label}}},
    {"CommandButton"_L1, {{common, colours, caption, focusable, commandButton}}},
    {"Menu"_L1, {{menu}}},
    {"Timer"_L1, {{timer}}},
    {"Image"_L1, {{common, image}}},
    {"TextBox"_L1, {{common, colours, focusable, textBox}}},
    {"OptionButton"_L1, {{common, colours, caption, focusable, optionButton}}},
    {"CheckBox"_L1, {{common, colours, caption, focusable, checkBox}}},
    {"Frame"_L1, {{common, colours, caption, frame}}},
    {"ListBox"_L1, {{common, colours, focusable, listBox}}},
    {"ComboBox"_L1, {{common, colours, focusable, comboBox}}},
    {"MaskedEdit"_L1, {{common, colours, focusable, maskedEdit}}},
    {"Shape"_L1, {{shape}}},
    {"DriveListBox"_L1, {{common, colours, focusable}}},
    {"DirListBox"_L1, {{common, colours, focusable, dirListBox}}},
    {"FileListBox"_L1, {{common, colours, focusable, fileListBox}}},
    {"PictureBox"_L1, {{common, colours, focusable, pictureBox}}},
    {"MDIForm"_L1, {{mdiForm}}},
    {"StandardDialog"_L1, {{standardDialog}}},
};

const Kind* findKind(const QString& name)
{
    for (const Kind& k : kinds)
        if (k.name == name)
            return &k;
    return nullptr;
}
} // namespace

bool isKnownKind(const QString& kind)
{
    return findKind(kind) != nullptr;
}

bool propertyType(const QString& kind, const QString& property, PropertyType& type)
{
    const Kind* k = findKind(kind);
    if (!k)
        return false;
    for (auto g = k->groups.rbegin(); g != k->groups.rend(); ++g)
        for (const Property& p : *g)
            if (p.name == property) {
                type = p.type;
                return true;
            }
    return false;
}

QStringList knownKinds()
{
    QStringList names;
    for (const Kind& k : kinds)
        names.append(k.name);
    return names;
}

bool isContainerKind(const QString& kind)
{
    return kind == "Form" || kind == "MDIForm" || kind == "Frame" || kind == "Menu" || kind == "PictureBox";
}

} // namespace rt
