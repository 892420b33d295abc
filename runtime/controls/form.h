#pragma once

#include "controls/both_ends_vector.h"
#include "controls/captions.h"
#include "controls/control.h"
#include "controls/control_array.h"
#include "controls/picture.h"

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

class QKeySequence;
class QMenuBar;
class QMdiSubWindow;

namespace rt {

class Form;
class Menu;
class CommandButton;
class Label;
class PrintSurface;

// The client area of a form's window: the size the form describes, which a sizable window
// may grow or shrink; the controls keep their places from its top left corner.
class ClientArea : public QWidget
{
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    void setDesignedSize(QSize size);
    // The size the user gave the window's client area, kept as the one it asks for.
    void followUserSize(QSize size);
    QSize sizeHint() const override { return designed_; }
    // What the form prints lies on the client area; it lives as long as the client does.
    PrintSurface* printSurface() const { return printSurface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Form;
    QSize designed_;
    PrintSurface* printSurface_ = nullptr;
};

// A form's window: its menu bar, made when the form first has a menu, above its client area.
// A plain window with a layout: the toolkit's main window brings docks and toolbars that no
// form has, and costs each program a sixth of a megabyte more to start.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(Form* form);
    ClientArea* client() const { return client_; }
    Form* form() const { return form_; }
    QMenuBar* menuBar();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Form;
    Form* form_;
    ClientArea* client_;
    QMenuBar* menuBar_ = nullptr;
};

// A form: the window, its controls, its menus. Each program's form is a subclass with its
// controls as members and one method per handled event.
class Form : public Control
{
public:
    // Builds the form from the description embedded as ":/forms/<name>.json".
    explicit Form(const QString& descriptionName);
    ~Form() override;

    QWidget* widget() const override;
    FormWindow* window() const { return window_; }
    static constexpr EventSet Events{event::Load,  event::Unload,    event::KeyPress,  event::KeyDown,
                                     event::KeyUp, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }

    // Looks up a control by name; a missing one or one of another kind fails at start-up.
    Control& controlNamed(const QString& name, short index = -1) const;
    template <class T> T& control(const QString& name) const
    {
        Control& c = controlNamed(name);
        if (auto* t = dynamic_cast<T*>(&c))
            return *t;
        throw std::logic_error(QStringLiteral("%1.%2 is a %3").arg(Name(), name, c.kind()).toStdString());
    }
    template <class T> ControlArray<T>& controlArray(const QString& name) const
    {
        if (auto* a = dynamic_cast<ControlArray<T>*>(arrayNamed(name)))
            return *a;
        throw std::logic_error(QStringLiteral("%1.%2 is no array of that kind").arg(Name(), name).toStdString());
    }
    std::vector<Control*> controls() const;

    // Binds a handler method: `on(cmd_ok, rt::event::Click, &FrmX::cmd_ok_Click)`. The compiler
    // holds it to the control's kind, which must raise the event, and to the event's signature
    // (events.h); a control array's handler takes the element's Index first.
    template <class K, EventId E, class F, class... A> void on(K& control, EventTag<E>, void (F::*method)(A...))
    {
        static_assert(std::is_base_of_v<Control, K>, "only a control raises events");
        constexpr bool raised = K::Events.contains(E);
        constexpr bool shaped = std::is_same_v<void(A...), typename EventSignature<E>::Handler>;
        static_assert(raised, "this kind of control raises no such event");
        static_assert(shaped, "the handler does not take what its event hands (events.h)");
        if constexpr (raised && shaped) {
            // An element of an array is bound through its array, whose handler takes the index.
            if (control.isArrayElement())
                throw std::logic_error(
                    QStringLiteral("the handler of %1 must take the index first").arg(control.Name()).toStdString());
            F* self = static_cast<F*>(this);
            control.bind(QLatin1String(eventName(E)), [self, method](EventArgs& e) {
                std::apply([&](auto&... a) { (self->*method)(a...); }, EventSignature<E>::arguments(e));
            });
        }
    }
    template <class K, EventId E, class F, class... A>
    void on(ControlArray<K>& array, EventTag<E>, void (F::*method)(A...))
    {
        constexpr bool raised = K::Events.contains(E);
        constexpr bool shaped = std::is_same_v<void(A...), WithIndex<typename EventSignature<E>::Handler>>;
        static_assert(raised, "this kind of control raises no such event");
        static_assert(shaped, "an array's handler takes the element's Index first, then what its event hands");
        if constexpr (raised && shaped) {
            F* self = static_cast<F*>(this);
            array.bindAll(QLatin1String(eventName(E)), [self, method](EventArgs& e) {
                std::apply([&](auto&... a) { (self->*method)(e.index, a...); }, EventSignature<E>::arguments(e));
            });
        }
    }

    // Runs Load; the runtime calls it once, right after construction.
    void load();
    bool isLoaded() const { return loaded_; }

    void Show();
    void Hide();
    bool Visible() const override;
    void setVisible(bool visible) override;
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    // Unloads the form: runs its Unload event, closes its window and forgets the instance.
    virtual void Unload();
    // A child window lives inside the project's parent window (an MDIForm).
    bool MDIChild() const { return mdiChild_; }

    QString Caption() const;
    void setCaption(const QString& caption);
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;
    Picture Icon() const;
    bool ShowInTaskbar() const { return showInTaskbar_; }
    int BorderStyle() const { return borderStyle_; }
    bool KeyPreview() const { return keyPreview_; }
    // A sizable border lets the user resize the window; the client area follows it.
    bool sizable() const { return borderStyle_ == 2 || borderStyle_ == 5; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }

    // Printing: a line at the print position (twips) in the form's font and ForeColor, then the
    // position moves to the start of the next line. The form keeps no copy (see NOTES.md).
    void Print(const QString& text = QString());
    void Cls();
    int CurrentX() const { return currentX_; }
    void setCurrentX(int twips) { currentX_ = twips; }
    int CurrentY() const { return currentY_; }
    void setCurrentY(int twips) { currentY_ = twips; }
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool keep);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style) { drawStyle_ = style; }

    // Controls that take part in the tab order, sorted by tab position.
    std::vector<Control*> tabOrder() const;
    // The stops Tab visits now: what can take the focus, an option group once (its chosen
    // button, else its first in tab order).
    std::vector<Control*> tabStops() const;
    void focusFirstControl();
    void focusNext(bool backwards);
    // The control that has the focus as the handlers saw it arrive (GotFocus raised).
    // During LostFocus it is already the control the focus moved to.
    Control* ActiveControl() const { return inTransition_ ? intendedFocus() : settled_.data(); }
    // The control the window's focus is on, or will be on once the window is active.
    Control* intendedFocus() const;
    // The runtime's focus bookkeeping: raises LostFocus of the control that had the focus,
    // then GotFocus of the one that has it, unless a LostFocus handler took the focus back.
    void focusArrived(Control* control);

    // The enabled, visible command button whose Default (Cancel) is true, if any.
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;
    // The control that Alt with this letter reaches: one whose caption marks it with "&", or
    // for a label or frame, the first control after it in tab order that can take the focus.
    Control* accessKeyTarget(QChar letter) const;
    // Moves the focus there and, for buttons, options and check boxes, clicks it.
    void useAccessKey(Control* target);

    // The label that names a control without a caption of its own, as a reader of the form
    // sees it: in the same container, standing at its left on the same row, else just above.
    Label* labelOf(const Control* control) const;
    // Gives each control without a caption of its own its label's caption as accessible name.
    // Applied when the form is built and shown; a form that creates controls at run time
    // calls it too.
    void updateAccessibleNames();
    // A control was placed or moved: its own name follows; a label's place renames the fields
    // it named or may name now.
    void placeChanged(Control* control);
    // A label was moved, shown, hidden, given another caption or unloaded: the fields it named
    // and those it may name now are named again, the others keep their names.
    void labelChanged(const Label* label);
    // A control's tab position changed from one to another.
    void tabIndexChanged(int from, int to);

    // The menu bar items, in order.
    QMenuBar* menuBar() const;
    // Opens a menu's items as a pop-up at the pointer and returns once one is chosen (its Click
    // has run) or the pop-up is dismissed.
    void PopupMenu(Menu& menu);
    // The enabled, visible menu item whose Shortcut is this key, if any.
    Menu* menuItemWithShortcut(const QKeySequence& key) const;
    // Whether the form has menus at all (a menu item always stands in its window's menu bar).
    bool hasMenus() const;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override;
    QWidget* fontWidget() const override;
    // The form's colours wait for its controls (the constructor sets them after building those):
    // a control made under a coloured client would take its colours as its own.
    void descriptionApplied() override {}

private:
    Form(const QString& descriptionName, const ObjectDescription& description);
    friend class FormWindow;
    friend class ClientArea;
    void clientResizedByUser(QSize pixels);
    friend class Application;
    friend class MDIForm;
    friend class Menu;
    void userClose();
    void buildChildren(const ObjectDescription& parent, Control* container, QWidget* parentWidget);
    void buildMenu(const ObjectDescription& d, Menu* parentMenu);
    ControlArrayBase* arrayNamed(const QString& name) const;
    void addToArray(Control* element, const ObjectDescription& description);
    // Control arrays at run time: what ControlArrayBase::Load and Unload do once checked.
    friend class ControlArrayBase;
    Control& loadElement(ControlArrayBase& array, short index);
    // The element is already out of its array.
    void unloadElement(Control* element);
    // The highest tab position of the form's controls, kept so that loading an element does not
    // look at every control.
    int lastTabIndex() const;
    void applyWindowFlags();
    void placeWindow();
    void fitWindowToClient();
    void applyPalette() override;
    // The desktop's colours changed: every system colour of the form and its controls is read
    // again.
    void desktopColoursChanged();
    void updateAccessibleName(Control& control);

    QString descriptionName_;
    FormWindow* window_ = nullptr;
    // An array unloaded from its first element up takes each out near the front of these.
    BothEndsVector<std::unique_ptr<Control>> controls_;
    BothEndsVector<Label*> labels_; // those of controls_ that are labels, in the same order
    // Those of controls_ that take the focus and have a widget: what a label may name.
    BothEndsVector<Control*> fields_;
    std::map<QString, std::unique_ptr<ControlArrayBase>> arrays_;
    std::vector<Menu*> menuBarItems_; // the menu bar's items in order, hidden ones too
    // lastTabIndex(), once it is known; looked for again when the control holding it leaves it.
    mutable int lastTab_ = -1;
    mutable bool lastTabKnown_ = false;
    int borderStyle_ = 2;
    bool maxButton_ = true;
    bool minButton_ = true;
    bool controlBox_ = true;
    bool showInTaskbar_ = true;
    int startUpPosition_ = 3;
    bool keyPreview_ = false;
    PrintSurface* printSurface_ = nullptr;
    int currentX_ = 0, currentY_ = 0;
    bool autoRedraw_ = false;
    int drawStyle_ = 0;
    QPointer<Control> settled_;
    bool inTransition_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
    bool built_ = false;
    bool mdiChild_ = false;
    QPointer<QMdiSubWindow> mdiFrame_; // a child window's frame inside its parent
};

} // namespace rt
