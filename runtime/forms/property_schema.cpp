#include "property_schema.h"

#include <QLatin1StringView>
#include <array>
#include <span>

namespace rt {
namespace {
using T = PropertyType;

struct Property
{
    QLatin1StringView name;
    PropertyType type;
};
using Group = std::span<const Property>;

// Constant tables, not built at start: every description is checked against them.
constexpr Property common[] = {{QLatin1StringView("Left"), T::Integer},     {QLatin1StringView("Top"), T::Integer},
                               {QLatin1StringView("Width"), T::Integer},    {QLatin1StringView("Height"), T::Integer},
                               {QLatin1StringView("Enabled"), T::Truth},    {QLatin1StringView("Visible"), T::Truth},
                               {QLatin1StringView("TabIndex"), T::Integer}, {QLatin1StringView("Tag"), T::Text},
                               {QLatin1StringView("ToolTipText"), T::Text}};
constexpr Property colours[] = {{QLatin1StringView("BackColor"), T::Colour},
                                {QLatin1StringView("ForeColor"), T::Colour},
                                {QLatin1StringView("Font"), T::Font}};
constexpr Property focusable[] = {{QLatin1StringView("TabStop"), T::Truth}};
constexpr Property caption[] = {{QLatin1StringView("Caption"), T::Text}};

constexpr Property form[] = {
    {QLatin1StringView("FillColor"), T::Colour},      {QLatin1StringView("Left"), T::Integer},
    {QLatin1StringView("Top"), T::Integer},           {QLatin1StringView("Width"), T::Integer},
    {QLatin1StringView("Height"), T::Integer},        {QLatin1StringView("Enabled"), T::Truth},
    {QLatin1StringView("Visible"), T::Truth},         {QLatin1StringView("Tag"), T::Text},
    {QLatin1StringView("BorderStyle"), T::Integer},   {QLatin1StringView("MaxButton"), T::Truth},
    {QLatin1StringView("MinButton"), T::Truth},       {QLatin1StringView("ControlBox"), T::Truth},
    {QLatin1StringView("StartUpPosition"), T::Integer}, {QLatin1StringView("KeyPreview"), T::Truth},
    {QLatin1StringView("AutoRedraw"), T::Truth},      {QLatin1StringView("DrawStyle"), T::Integer},
    {QLatin1StringView("WindowState"), T::Integer},   {QLatin1StringView("ScaleMode"), T::Integer},
    {QLatin1StringView("MDIChild"), T::Truth},        {QLatin1StringView("ShowInTaskbar"), T::Truth},
    {QLatin1StringView("Picture"), T::Text}};
constexpr Property label[] = {{QLatin1StringView("AutoSize"), T::Truth},       {QLatin1StringView("Alignment"), T::Integer},
                              {QLatin1StringView("BackStyle"), T::Integer},    {QLatin1StringView("BorderStyle"), T::Integer},
                              {QLatin1StringView("WordWrap"), T::Truth},       {QLatin1StringView("UseMnemonic"), T::Truth},
                              {QLatin1StringView("DragMode"), T::Integer}};
constexpr Property commandButton[] = {{QLatin1StringView("Style"), T::Integer}, {QLatin1StringView("MaskColor"), T::Colour},
                                      {QLatin1StringView("Default"), T::Truth}, {QLatin1StringView("Cancel"), T::Truth},
                                      {QLatin1StringView("Picture"), T::Text}};
constexpr Property menu[] = {{QLatin1StringView("Caption"), T::Text},  {QLatin1StringView("Checked"), T::Truth},
                             {QLatin1StringView("Enabled"), T::Truth}, {QLatin1StringView("Visible"), T::Truth},
                             {QLatin1StringView("Shortcut"), T::Text}, {QLatin1StringView("Tag"), T::Text},
                             {QLatin1StringView("WindowList"), T::Truth}};
constexpr Property timer[] = {{QLatin1StringView("Interval"), T::Integer}, {QLatin1StringView("Enabled"), T::Truth},
                              {QLatin1StringView("Tag"), T::Text},         {QLatin1StringView("Left"), T::Integer},
                              {QLatin1StringView("Top"), T::Integer}};
constexpr Property image[] = {{QLatin1StringView("Stretch"), T::Truth}, {QLatin1StringView("BorderStyle"), T::Integer},
                              {QLatin1StringView("Picture"), T::Text}};
constexpr Property textBox[] = {{QLatin1StringView("Text"), T::Text},        {QLatin1StringView("MaxLength"), T::Integer},
                                {QLatin1StringView("PasswordChar"), T::Text}, {QLatin1StringView("MultiLine"), T::Truth},
                                {QLatin1StringView("ScrollBars"), T::Integer}, {QLatin1StringView("Locked"), T::Truth},
                                {QLatin1StringView("Alignment"), T::Integer}, {QLatin1StringView("BorderStyle"), T::Integer}};
constexpr Property optionButton[] = {{QLatin1StringView("Value"), T::Truth}, {QLatin1StringView("Style"), T::Integer},
                                     {QLatin1StringView("Alignment"), T::Integer}};
constexpr Property checkBox[] = {{QLatin1StringView("Value"), T::Integer}, {QLatin1StringView("Style"), T::Integer},
                                 {QLatin1StringView("Alignment"), T::Integer}};
constexpr Property frame[] = {{QLatin1StringView("BorderStyle"), T::Integer}};
constexpr Property listBox[] = {{QLatin1StringView("List"), T::TextList},      {QLatin1StringView("Sorted"), T::Truth},
                                {QLatin1StringView("IntegralHeight"), T::Truth}, {QLatin1StringView("MultiSelect"), T::Integer},
                                {QLatin1StringView("Columns"), T::Integer}};
constexpr Property comboBox[] = {{QLatin1StringView("Text"), T::Text},    {QLatin1StringView("List"), T::TextList},
                                 {QLatin1StringView("Style"), T::Integer}, {QLatin1StringView("Sorted"), T::Truth},
                                 {QLatin1StringView("Locked"), T::Truth}};
constexpr Property maskedEdit[] = {{QLatin1StringView("InputMask"), T::Text}, {QLatin1StringView("PromptCharacter"), T::Text},
                                   {QLatin1StringView("Text"), T::Text},      {QLatin1StringView("BorderStyle"), T::Integer}};
constexpr Property shape[] = {
    {QLatin1StringView("Left"), T::Integer},        {QLatin1StringView("Top"), T::Integer},
    {QLatin1StringView("Width"), T::Integer},       {QLatin1StringView("Height"), T::Integer},
    {QLatin1StringView("Visible"), T::Truth},       {QLatin1StringView("Tag"), T::Text},
    {QLatin1StringView("Shape"), T::Integer},       {QLatin1StringView("BorderColor"), T::Colour},
    {QLatin1StringView("BorderWidth"), T::Integer}, {QLatin1StringView("BorderStyle"), T::Integer},
    {QLatin1StringView("FillColor"), T::Colour},    {QLatin1StringView("FillStyle"), T::Integer},
    {QLatin1StringView("BackColor"), T::Colour},    {QLatin1StringView("BackStyle"), T::Integer}};
constexpr Property dirListBox[] = {{QLatin1StringView("Path"), T::Text}};
constexpr Property fileListBox[] = {{QLatin1StringView("Path"), T::Text}, {QLatin1StringView("Pattern"), T::Text}};
constexpr Property pictureBox[] = {{QLatin1StringView("Picture"), T::Text}, {QLatin1StringView("BorderStyle"), T::Integer},
                                   {QLatin1StringView("AutoRedraw"), T::Truth}};
constexpr Property mdiForm[] = {
    {QLatin1StringView("Caption"), T::Text},          {QLatin1StringView("BackColor"), T::Colour},
    {QLatin1StringView("Left"), T::Integer},          {QLatin1StringView("Top"), T::Integer},
    {QLatin1StringView("Width"), T::Integer},         {QLatin1StringView("Height"), T::Integer},
    {QLatin1StringView("Enabled"), T::Truth},         {QLatin1StringView("Visible"), T::Truth},
    {QLatin1StringView("Tag"), T::Text},              {QLatin1StringView("StartUpPosition"), T::Integer},
    {QLatin1StringView("WindowState"), T::Integer}};
// Not shown at run time: its place on the form is only where it was designed.
constexpr Property standardDialog[] = {
    {QLatin1StringView("Left"), T::Integer},        {QLatin1StringView("Top"), T::Integer},
    {QLatin1StringView("Tag"), T::Text},            {QLatin1StringView("DialogTitle"), T::Text},
    {QLatin1StringView("FileName"), T::Text},       {QLatin1StringView("Filter"), T::Text},
    {QLatin1StringView("FilterIndex"), T::Integer}, {QLatin1StringView("InitDir"), T::Text},
    {QLatin1StringView("FontName"), T::Text},       {QLatin1StringView("FontSize"), T::Number},
    {QLatin1StringView("FontBold"), T::Truth},      {QLatin1StringView("FontItalic"), T::Truth},
    {QLatin1StringView("Flags"), T::Integer},       {QLatin1StringView("Color"), T::Colour}};

struct Kind
{
    QLatin1StringView name;
    std::array<Group, 5> groups; // a later group's entry stands over an earlier one's
};

constexpr Kind kinds[] = {
    {QLatin1StringView("Form"), {{colours, caption, form}}},
    {QLatin1StringView("Label"), {{common, colours, caption, label}}},
    {QLatin1StringView("CommandButton"), {{common, colours, caption, focusable, commandButton}}},
    {QLatin1StringView("Menu"), {{menu}}},
    {QLatin1StringView("Timer"), {{timer}}},
    {QLatin1StringView("Image"), {{common, image}}},
    {QLatin1StringView("TextBox"), {{common, colours, focusable, textBox}}},
    {QLatin1StringView("OptionButton"), {{common, colours, caption, focusable, optionButton}}},
    {QLatin1StringView("CheckBox"), {{common, colours, caption, focusable, checkBox}}},
    {QLatin1StringView("Frame"), {{common, colours, caption, frame}}},
    {QLatin1StringView("ListBox"), {{common, colours, focusable, listBox}}},
    {QLatin1StringView("ComboBox"), {{common, colours, focusable, comboBox}}},
    {QLatin1StringView("MaskedEdit"), {{common, colours, focusable, maskedEdit}}},
    {QLatin1StringView("Shape"), {{shape}}},
    {QLatin1StringView("DriveListBox"), {{common, colours, focusable}}},
    {QLatin1StringView("DirListBox"), {{common, colours, focusable, dirListBox}}},
    {QLatin1StringView("FileListBox"), {{common, colours, focusable, fileListBox}}},
    {QLatin1StringView("PictureBox"), {{common, colours, focusable, pictureBox}}},
    {QLatin1StringView("MDIForm"), {{mdiForm}}},
    {QLatin1StringView("StandardDialog"), {{standardDialog}}},
};

const Kind* findKind(const QString& name)
{
    for (const Kind& k : kinds)
        if (k.name == name)
            return &k;
    return nullptr;
}
} // namespace

bool isKnownKind(const QString& kind) { return findKind(kind) != nullptr; }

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

bool isContainerKind(const QString& kind) { return kind == "Form" || kind == "MDIForm" || kind == "Frame" || kind == "Menu" || kind == "PictureBox"; }

} // namespace rt
