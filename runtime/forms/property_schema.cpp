#include "property_schema.h"

#include <QHash>

namespace rt {
namespace {
using Schema = QHash<QString, PropertyType>;

Schema merge(std::initializer_list<Schema> parts)
{
    Schema s;
    for (const Schema& p : parts)
        for (auto it = p.begin(); it != p.end(); ++it)
            s.insert(it.key(), it.value());
    return s;
}

const QHash<QString, Schema>& schemas()
{
    using T = PropertyType;
    static const QHash<QString, Schema> all = [] {
        const Schema common{{"Left", T::Integer},     {"Top", T::Integer},   {"Width", T::Integer},
                            {"Height", T::Integer},   {"Enabled", T::Truth}, {"Visible", T::Truth},
                            {"TabIndex", T::Integer}, {"Tag", T::Text},      {"ToolTipText", T::Text}};
        const Schema colours{{"BackColor", T::Colour}, {"ForeColor", T::Colour}, {"Font", T::Font}};
        const Schema focusable{{"TabStop", T::Truth}};
        const Schema caption{{"Caption", T::Text}};

        QHash<QString, Schema> k;
        k["Form"] = merge({colours, caption,
                           Schema{{"FillColor", T::Colour},
                                  {"Left", T::Integer},
                                      {"Top", T::Integer},
                                      {"Width", T::Integer},
                                      {"Height", T::Integer},
                                      {"Enabled", T::Truth},
                                      {"Visible", T::Truth},
                                      {"Tag", T::Text},
                                      {"BorderStyle", T::Integer},
                                      {"MaxButton", T::Truth},
                                      {"MinButton", T::Truth},
                                      {"ControlBox", T::Truth},
                                      {"StartUpPosition", T::Integer},
                                      {"KeyPreview", T::Truth},
                                      {"AutoRedraw", T::Truth},
                                      {"DrawStyle", T::Integer},
                                      {"WindowState", T::Integer},
                                      {"ScaleMode", T::Integer},
                                      {"MDIChild", T::Truth},
                                      {"ShowInTaskbar", T::Truth},
                                      {"Picture", T::Text}}});
        k["Label"] = merge({common, colours, caption,
                            Schema{{"AutoSize", T::Truth},
                                       {"Alignment", T::Integer},
                                       {"BackStyle", T::Integer},
                                       {"BorderStyle", T::Integer},
                                       {"WordWrap", T::Truth},
                                       {"UseMnemonic", T::Truth},
                                       {"DragMode", T::Integer}}});
        k["CommandButton"] = merge({common, colours, caption, focusable,
                                    Schema{{"Style", T::Integer},
                                               {"MaskColor", T::Colour},
                                               {"Default", T::Truth},
                                               {"Cancel", T::Truth},
                                               {"Picture", T::Text}}});
        k["Menu"] = Schema{{"Caption", T::Text},   {"Checked", T::Truth}, {"Enabled", T::Truth},
                           {"Visible", T::Truth},  {"Shortcut", T::Text}, {"Tag", T::Text},
                           {"WindowList", T::Truth}};
        k["Timer"] = Schema{{"Interval", T::Integer}, {"Enabled", T::Truth}, {"Tag", T::Text},
                            {"Left", T::Integer},     {"Top", T::Integer}};
        k["Image"] = merge({common, Schema{{"Stretch", T::Truth}, {"BorderStyle", T::Integer},
                                                {"Picture", T::Text}}});
        k["TextBox"] = merge({common, colours, focusable,
                              Schema{{"Text", T::Text},
                                         {"MaxLength", T::Integer},
                                         {"PasswordChar", T::Text},
                                         {"MultiLine", T::Truth},
                                         {"ScrollBars", T::Integer},
                                         {"Locked", T::Truth},
                                         {"Alignment", T::Integer},
                                         {"BorderStyle", T::Integer}}});
        k["OptionButton"] = merge({common, colours, caption, focusable,
                                   Schema{{"Value", T::Truth}, {"Style", T::Integer}, {"Alignment", T::Integer}}});
        k["CheckBox"] = merge({common, colours, caption, focusable,
                               Schema{{"Value", T::Integer}, {"Style", T::Integer}, {"Alignment", T::Integer}}});
        k["Frame"] = merge({common, colours, caption, Schema{{"BorderStyle", T::Integer}}});
        k["ListBox"] = merge({common, colours, focusable,
                              Schema{{"List", T::TextList},
                                         {"Sorted", T::Truth},
                                         {"IntegralHeight", T::Truth},
                                         {"MultiSelect", T::Integer},
                                         {"Columns", T::Integer}}});
        k["ComboBox"] = merge({common, colours, focusable,
                               Schema{{"Text", T::Text},
                                          {"List", T::TextList},
                                          {"Style", T::Integer},
                                          {"Sorted", T::Truth},
                                          {"Locked", T::Truth}}});
        k["DriveListBox"] = merge({common, colours, focusable});
        k["DirListBox"] = merge({common, colours, focusable, Schema{{"Path", T::Text}}});
        k["FileListBox"] = merge({common, colours, focusable, Schema{{"Path", T::Text}, {"Pattern", T::Text}}});
        k["PictureBox"] = merge({common, colours, focusable,
                                 Schema{{"Picture", T::Text}, {"BorderStyle", T::Integer}, {"AutoRedraw", T::Truth}}});
        k["MDIForm"] = Schema{{"Caption", T::Text},          {"BackColor", T::Colour}, {"Left", T::Integer},
                              {"Top", T::Integer},           {"Width", T::Integer},    {"Height", T::Integer},
                              {"Enabled", T::Truth},         {"Visible", T::Truth},    {"Tag", T::Text},
                              {"StartUpPosition", T::Integer}, {"WindowState", T::Integer}};
        k["MaskedEdit"] = merge({common, colours, focusable,
                                 Schema{{"InputMask", T::Text},
                                        {"PromptCharacter", T::Text},
                                        {"Text", T::Text},
                                        {"BorderStyle", T::Integer}}});
        k["Shape"] = Schema{{"Left", T::Integer},        {"Top", T::Integer},         {"Width", T::Integer},
                            {"Height", T::Integer},      {"Visible", T::Truth},       {"Tag", T::Text},
                            {"Shape", T::Integer},       {"BorderColor", T::Colour},  {"BorderWidth", T::Integer},
                            {"BorderStyle", T::Integer}, {"FillColor", T::Colour},    {"FillStyle", T::Integer},
                            {"BackColor", T::Colour},    {"BackStyle", T::Integer}};
        return k;
    }();
    return all;
}
} // namespace

bool isKnownKind(const QString& kind) { return schemas().contains(kind); }

bool propertyType(const QString& kind, const QString& property, PropertyType& type)
{
    const auto k = schemas().constFind(kind);
    if (k == schemas().constEnd())
        return false;
    const auto p = k->constFind(property);
    if (p == k->constEnd())
        return false;
    type = *p;
    return true;
}

QStringList knownKinds() { return schemas().keys(); }

bool isContainerKind(const QString& kind) { return kind == "Form" || kind == "MDIForm" || kind == "Frame" || kind == "Menu" || kind == "PictureBox"; }

} // namespace rt
