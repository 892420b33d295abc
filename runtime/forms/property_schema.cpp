/*
 * Answers which object kinds a form description may name, which properties each accepts and of
 * what type. Small constant tables list property names with their types, and the table of kinds
 * combines them, so a set shared by many controls is written once. Type queries find the kind
 * first, then search its groups from last to first. There is no state that changes, so the queries
 * can come in any order. Whether a kind may hold other objects is decided apart from the tables,
 * by a fixed list of names.
 */
#include "property_schema.h"

#include <QLatin1StringView>
#include <array>
#include <span>

namespace rt {
namespace {
using namespace Qt::Literals::StringLiterals;
using enum PropertyType;

struct Property
{
    // A view, not a copy: the characters must outlive the table, as those of a string literal do.
    QLatin1StringView name;
    PropertyType type;
};
using Group = std::span<const Property>;

// Constant tables, not built at start: every description is checked against them.
constexpr Property common[] = {{"Left"_L1, Integer},     {"Top"_L1, Integer},   {"Width"_L1, Integer},
                               {"Height"_L1, Integer},   {"Enabled"_L1, Truth}, {"Visible"_L1, Truth},
                               {"TabIndex"_L1, Integer}, {"Tag"_L1, Text},      {"ToolTipText"_L1, Text}};
constexpr Property colours[] = {{"BackColor"_L1, Colour}, {"ForeColor"_L1, Colour}, {"Font"_L1, Font}};
constexpr Property focusable[] = {{"TabStop"_L1, Truth}};
constexpr Property caption[] = {{"Caption"_L1, Text}};

// Stands without the common group, so a form accepts neither TabIndex nor ToolTipText. A property
// added to the common group has to be added here too if forms are to take it.
constexpr Property form[] = {{"FillColor"_L1, Colour},
                             {"Left"_L1, Integer},
                             {"Top"_L1, Integer},
                             {"Width"_L1, Integer},
                             {"Height"_L1, Integer},
                             {"Enabled"_L1, Truth},
                             {"Visible"_L1, Truth},
                             {"Tag"_L1, Text},
                             {"BorderStyle"_L1, Integer},
                             {"MaxButton"_L1, Truth},
                             {"MinButton"_L1, Truth},
                             {"ControlBox"_L1, Truth},
                             {"StartUpPosition"_L1, Integer},
                             {"KeyPreview"_L1, Truth},
                             {"AutoRedraw"_L1, Truth},
                             {"DrawStyle"_L1, Integer},
                             {"WindowState"_L1, Integer},
                             {"ScaleMode"_L1, Integer},
                             {"MDIChild"_L1, Truth},
                             {"ShowInTaskbar"_L1, Truth},
                             {"Picture"_L1, Text}};
constexpr Property label[] = {{"AutoSize"_L1, Truth},      {"Alignment"_L1, Integer}, {"BackStyle"_L1, Integer},
                              {"BorderStyle"_L1, Integer}, {"WordWrap"_L1, Truth},    {"UseMnemonic"_L1, Truth},
                              {"DragMode"_L1, Integer}};
constexpr Property commandButton[] = {
    {"Style"_L1, Integer}, {"MaskColor"_L1, Colour}, {"Default"_L1, Truth}, {"Cancel"_L1, Truth}, {"Picture"_L1, Text}};
// A menu has no place or size: Left or Width on one is refused as an unknown property.
constexpr Property menu[] = {{"Caption"_L1, Text},    {"Checked"_L1, Truth}, {"Enabled"_L1, Truth},
                             {"Visible"_L1, Truth},   {"Shortcut"_L1, Text}, {"Tag"_L1, Text},
                             {"WindowList"_L1, Truth}};
// Left and Top are accepted, but Width and Height are not.
constexpr Property timer[] = {
    {"Interval"_L1, Integer}, {"Enabled"_L1, Truth}, {"Tag"_L1, Text}, {"Left"_L1, Integer}, {"Top"_L1, Integer}};
constexpr Property image[] = {{"Stretch"_L1, Truth}, {"BorderStyle"_L1, Integer}, {"Picture"_L1, Text}};
constexpr Property textBox[] = {{"Text"_L1, Text},         {"MaxLength"_L1, Integer},  {"PasswordChar"_L1, Text},
                                {"MultiLine"_L1, Truth},   {"ScrollBars"_L1, Integer}, {"Locked"_L1, Truth},
                                {"Alignment"_L1, Integer}, {"BorderStyle"_L1, Integer}};
// Value is a truth value here but a whole number for a check box, so it can't move into a shared
// group.
constexpr Property optionButton[] = {{"Value"_L1, Truth}, {"Style"_L1, Integer}, {"Alignment"_L1, Integer}};
constexpr Property checkBox[] = {{"Value"_L1, Integer}, {"Style"_L1, Integer}, {"Alignment"_L1, Integer}};
constexpr Property frame[] = {{"BorderStyle"_L1, Integer}};
constexpr Property listBox[] = {{"List"_L1, TextList},
                                {"Sorted"_L1, Truth},
                                {"IntegralHeight"_L1, Truth},
                                {"MultiSelect"_L1, Integer},
                                {"Columns"_L1, Integer}};
constexpr Property comboBox[] = {
    {"Text"_L1, Text}, {"List"_L1, TextList}, {"Style"_L1, Integer}, {"Sorted"_L1, Truth}, {"Locked"_L1, Truth}};
constexpr Property maskedEdit[] = {
    {"InputMask"_L1, Text}, {"PromptCharacter"_L1, Text}, {"Text"_L1, Text}, {"BorderStyle"_L1, Integer}};
// Complete in itself, like the form's list: Enabled, TabIndex and ToolTipText are not accepted for
// a shape.
constexpr Property shape[] = {{"Left"_L1, Integer},        {"Top"_L1, Integer},        {"Width"_L1, Integer},
                              {"Height"_L1, Integer},      {"Visible"_L1, Truth},      {"Tag"_L1, Text},
                              {"Shape"_L1, Integer},       {"BorderColor"_L1, Colour}, {"BorderWidth"_L1, Integer},
                              {"BorderStyle"_L1, Integer}, {"FillColor"_L1, Colour},   {"FillStyle"_L1, Integer},
                              {"BackColor"_L1, Colour},    {"BackStyle"_L1, Integer}};
constexpr Property dirListBox[] = {{"Path"_L1, Text}};
constexpr Property fileListBox[] = {{"Path"_L1, Text}, {"Pattern"_L1, Text}};
constexpr Property pictureBox[] = {{"Picture"_L1, Text}, {"BorderStyle"_L1, Integer}, {"AutoRedraw"_L1, Truth}};
// Takes BackColor without the rest of the colours group, so ForeColor and Font are refused.
constexpr Property mdiForm[] = {
    {"Caption"_L1, Text},  {"BackColor"_L1, Colour},        {"Left"_L1, Integer},       {"Top"_L1, Integer},
    {"Width"_L1, Integer}, {"Height"_L1, Integer},          {"Enabled"_L1, Truth},      {"Visible"_L1, Truth},
    {"Tag"_L1, Text},      {"StartUpPosition"_L1, Integer}, {"WindowState"_L1, Integer}};
// Not shown at run time: its place on the form is only where it was designed.
constexpr Property standardDialog[] = {{"Left"_L1, Integer},        {"Top"_L1, Integer},    {"Tag"_L1, Text},
                                       {"DialogTitle"_L1, Text},    {"FileName"_L1, Text},  {"Filter"_L1, Text},
                                       {"FilterIndex"_L1, Integer}, {"InitDir"_L1, Text},   {"FontName"_L1, Text},
                                       {"FontSize"_L1, Number},     {"FontBold"_L1, Truth}, {"FontItalic"_L1, Truth},
                                       {"Flags"_L1, Integer},       {"Color"_L1, Colour}};

struct Kind
{
    // Matched exactly, case included: "label" does not find "Label".
    QLatin1StringView name;
    std::array<Group, 5> groups; // a later group's entry stands over an earlier one's
};

// Kinds with fewer than five groups leave the remaining places as empty spans, which a search
// passes over. CommandButton, OptionButton and CheckBox fill all five, so a sixth group needs a
// larger array. If a name stood here twice, the first entry would be the one found.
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

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. Null means that no kind has this name.
const Kind* findKind(const QString& name)
{
    for (const Kind& k : kinds)
        if (k.name == name)
            return &k;
    return nullptr;
}
} // namespace

bool isKnownKind(const QString& kind) { return findKind(kind) != nullptr; }

// False covers both an unknown kind and a property the kind lacks; isKnownKind tells them apart.
// In both cases type keeps the value the caller gave it.
bool propertyType(const QString& kind, const QString& property, PropertyType& type)
{
    const Kind* k = findKind(kind);
    if (!k)
        return false;
    // Backwards, so that a kind's own group is asked before the shared ones and can give a shared
    // name another type. For a CheckBox, "Value" is found in the first group tried, while "Left"
    // is reached in the fifth, the common one.
    for (auto g = k->groups.rbegin(); g != k->groups.rend(); ++g)
        for (const Property& p : *g)
            if (p.name == property) {
                type = p.type;
                return true;
            }
    return false;
}

// Builds a new list at each call, in the order of the table.
QStringList knownKinds()
{
    QStringList names;
    for (const Kind& k : kinds)
        names.append(k.name);
    return names;
}

// Does not consult the table of kinds: a new kind that may hold objects must be named here as
// well, or it counts as one that can't. An unknown kind gives false.
bool isContainerKind(const QString& kind)
{
    return kind == "Form" || kind == "MDIForm" || kind == "Frame" || kind == "Menu" || kind == "PictureBox";
}

} // namespace rt
