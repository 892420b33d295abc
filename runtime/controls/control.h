#pragma once

#include "controls/events.h"
#include "forms/form_description.h"
#include "forms/units.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

namespace rt {

class Form;
class Label;

using Handler = std::function<void(EventArgs&)>;
// Shared, not copied: the elements of an array all hold their array's, and a handler being run
// is held by the raise running it while it unloads its control.
using SharedHandler = std::shared_ptr<const Handler>;

// The colours a kind is drawn in until its description or code names others.
struct KindColours
{
    quint32 back;
    quint32 fore;
};
// Forms and what shows a caption on them: the button face and its text.
inline constexpr KindColours captionColours{SystemColour::ButtonFace, SystemColour::ButtonText};
// Where the user types or chooses: the window background and its text.
inline constexpr KindColours fieldColours{SystemColour::WindowBackground, SystemColour::WindowText};
// Codes of the keys a handler most often looks for: the same as character (KeyPress) and as key
// code (KeyDown, KeyUp).
enum : short { KeyBackspace = 8, KeyEnter = 13, KeyEsc = 27 };
// Buttons as the mouse events hand them, summed when several are down.
enum MouseButton : short { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// A control of a form: owns its Qt widget (if it has one) and exposes the properties and
// events of its kind in the units of the descriptions (twips, colour values, truth values).
class Control : public QObject
{
public:
    Control(Form* form, const ObjectDescription& description, KindColours colours = captionColours);
    ~Control() override;

    const QString& Name() const { return *name_; }
    short Index() const { return index_.value_or(-1); }
    bool isArrayElement() const { return index_.has_value(); }
    const QString& kind() const { return *kind_; }
    Form& parentForm() const { return *form_; }
    Control* container() const { return container_; }
    virtual QWidget* widget() const { return widget_; }

    // The events this kind raises (each kind's `Events`); binding a handler to any other is a
    // compile error, and binding one by name a start-up error.
    virtual EventSet raisedEvents() const { return {}; }
    void bind(const QString& event, Handler handler);
    void bind(EventId event, SharedHandler handler);
    bool hasHandler(EventId event) const { return (bound_ & eventBit(event)) != 0; }
    bool hasHandler(const QString& event) const;
    // No handler any more: an element unloaded hears nothing while its objects wait to go.
    void forgetHandlers()
    {
        handlers_.reset();
        bound_ = 0;
    }
    // Runs the bound handler, if any, through the runtime's handler guard.
    bool raise(EventId event, EventArgs& args);
    bool raise(EventId event);
    bool raise(const QString& event, EventArgs& args);
    bool raise(const QString& event);
    // Tells, after a handler ran, whether the control is still there: a handler may unload it
    // or its form. Kept on the stack; for every key, cheaper than a QPointer.
    class Alive
    {
    public:
        explicit Alive(Control* c) : control_(c), next_(c->alive_) { c->alive_ = this; }
        ~Alive();
        Alive(const Alive&) = delete;
        Alive& operator=(const Alive&) = delete;
        explicit operator bool() const { return control_ != nullptr; }

    private:
        Control* control_;
        Alive* next_;
        friend class Control;
    };

    virtual bool Enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool Visible() const;
    virtual void setVisible(bool visible);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips) { Move(twips, top_, width_, height_); }
    void setTop(int twips) { Move(left_, twips, width_, height_); }
    void setWidth(int twips) { Move(left_, top_, twips, height_); }
    void setHeight(int twips) { Move(left_, top_, width_, twips); }
    virtual void Move(int left, int top, int width, int height);

    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool stop) { tabStop_ = stop; }
    const QString& Tag() const;
    void setTag(const QString& tag);

    // Whether one more typed character fits (a text box's MaxLength, with the selection replaced).
    virtual bool roomForTyping() const { return true; }
    // Whether this control can ever take the focus (labels, frames, timers and menus cannot).
    virtual bool takesFocus() const { return false; }
    bool canTakeFocusNow() const;
    void SetFocus();

    // The name a screen reader gives a control that has no caption of its own: its label's,
    // given by the form. A kind whose focus lies in an inner part names that part as well.
    virtual void setAccessibleName(const QString& name);

    // The control that owns a widget, if any.
    static Control* fromWidget(const QWidget* widget);

    // What an element made at run time takes from its array's pattern instead of the description:
    // where the pattern stands now and whether it is enabled; it starts hidden, at this tab position.
    struct Loaded
    {
        bool enabled;
        int left, top, width, height;
        int tabIndex;
    };
    // Applies the described properties; kinds override applyProperty for their own.
    void applyDescription(const ObjectDescription& description, const Loaded* loaded = nullptr);

    // The font of the whole control. A size of 0 or below, or beyond 2048 points, and an
    // empty face are refused (error 380); a face no installed font bears keeps its name and is
    // drawn in the default face; a font with fixed sizes shows the nearest one it has.
    const FontSpec& fontSpec() const;
    void setFontSpec(const FontSpec& font);
    QString FontName() const { return fontSpec().name; }
    void setFontName(const QString& face);
    // The size the face is drawn in: a face made in a few sizes only takes the nearest.
    float FontSize() const;
    void setFontSize(float points);
    bool FontBold() const { return fontSpec().bold; }
    void setFontBold(bool bold);
    bool FontItalic() const { return fontSpec().italic; }
    void setFontItalic(bool italic);
    bool FontUnderline() const { return fontSpec().underline; }
    void setFontUnderline(bool underline);
    bool FontStrikethru() const { return fontSpec().strikeout; }
    void setFontStrikethru(bool strikeout);

protected:
    void setWidget(QWidget* widget);
    void setContainer(Control* container) { container_ = container; }
    virtual void applyProperty(const QString& name, const QVariant& value);
    // After the whole description is applied: a kind whose properties together decide what it
    // shows reads it once, then; before, described() is false. By default its colours are set.
    virtual void descriptionApplied() { applyPalette(); }
    bool described() const { return described_; }

    // The colours of every kind that shows them (BackColor and ForeColor); a kind makes public
    // those it has.
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 colour);
    // The control's colours on its widget, from its colour properties and whatever else of its
    // own decides them. Kinds call updateColours(), never this.
    virtual void applyPalette() {}
    // Sets the colours again once the whole description is applied: before, they are not all
    // known yet, and the description sets them once, at its end.
    void updateColours()
    {
        if (described_)
            applyPalette();
    }
    virtual void geometryChanged();
    // The widget that shows the control's text (a form's client area, for a form).
    virtual QWidget* fontWidget() const { return widget(); }
    // After the font changed: a kind that sizes itself to its text fits again.
    virtual void fontChanged() {}
    // Sets the control's font on its widget. A kind whose widget calls it again whenever a
    // container's font reaches it (keepsOwnFont) is not told a font it already has from its
    // container: telling lays out what it shows anew.
    void applyFont();
    virtual bool keepsOwnFont() const { return false; }

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    static constexpr std::uint32_t eventBit(EventId event) { return std::uint32_t(1) << unsigned(event); }

    Form* form_;
    // The events in handlers_, one bit each: most events a control raises have no handler, and
    // asking here costs a key press nothing.
    std::uint32_t bound_ = 0;
    quint32 backColor_;
    quint32 foreColor_;
    int tabIndex_ = 0;
    std::optional<short> index_;
    bool described_ = false;
    // Set when an element is unloaded: its widget is deleted with it, not on its own.
    bool deletesWidget_ = false;
    bool tabStop_ = true;
    Control* container_ = nullptr;
    // The label whose caption names the control for assistive technology, if one does.
    const Label* namingLabel_ = nullptr;
    // One text for each name, and for each kind, held for all its controls.
    const QString* name_;
    const QString* kind_;
    QPointer<QWidget> widget_;
    // The widget entered as this control's in the table of owners, kept also once it is gone
    // (widget_ is then null) so that its entry can be taken out.
    const QWidget* registered_ = nullptr;
    void forgetWidget();
    // Made when the first handler is bound: most controls, labels above all, have none.
    std::unique_ptr<std::vector<std::pair<EventId, SharedHandler>>> handlers_;
    Alive* alive_ = nullptr;
    // What most controls are never given, a tag and a font of their own, made when first set:
    // held in every control, they cost each, also every element loaded at run time, 64 bytes.
    struct Rare
    {
        QString tag;
        FontSpec font;
    };
    std::unique_ptr<Rare> rare_;
    Rare& rare();
    friend class Form;
};

} // namespace rt
