#include "control.h"

#include "controls/form.h"
#include "controls/label.h"
#include "controls/program_host.h"
#include "forms/units.h"
#include "values/error.h"

#include <QWidget>
#include <bit>
#include <unordered_set>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rt {

namespace {
// Which control owns which widget. Asked several times for every key and mouse event, so a table
// rather than a property (which the toolkit would look up by name through the widget's class).
// Open addressing on the widget's address: entering and leaving it is a probe or two, also for
// every element an array loads and unloads, where the toolkit's hash took a hundred and more.
class Owners
{
public:
    Control* value(const QWidget* widget) const
    {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = home(widget);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.widget == widget)
                return s.owner;
            if (!s.widget)
                return nullptr;
        }
    }
    // Another control entered for the same widget takes its place.
    void insert(const QWidget* widget, Control* owner)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        std::size_t i = home(widget);
        while (slots_[i].widget && slots_[i].widget != widget)
            i = (i + 1) & mask();
        if (!slots_[i].widget)
            ++used_;
        slots_[i] = {widget, owner};
    }
    // Takes the widget out, if this control is the one entered for it.
    void erase(const QWidget* widget, const Control* owner)
    {
        if (slots_.empty())
            return;
        std::size_t i = home(widget);
        while (slots_[i].widget != widget) {
            if (!slots_[i].widget)
                return;
            i = (i + 1) & mask();
        }
        if (slots_[i].owner != owner)
            return;
        // The entries after it that probed past it move back, so that no probe stops short.
        for (std::size_t j = (i + 1) & mask(); slots_[j].widget; j = (j + 1) & mask()) {
            const std::size_t h = home(slots_[j].widget);
            const bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        --used_;
    }

private:
    struct Slot
    {
        const QWidget* widget = nullptr;
        Control* owner = nullptr;
    };
    std::size_t mask() const { return slots_.size() - 1; }
    // The address's bits mixed into the top ones, which index the table.
    std::size_t home(const QWidget* widget) const
    {
        return std::size_t((quintptr(widget) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow()
    {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(slots_.size());
        used_ = 0;
        for (const Slot& s : old)
            if (s.widget)
                insert(s.widget, s.owner);
    }
    std::vector<Slot> slots_; // a power of two long, at most half full
    std::size_t used_ = 0;
    int shift_ = 64;
};
// Never destroyed: forms may outlive the statics at the program's end.
Owners& owners()
{
    static auto* table = new Owners;
    return *table;
}
// The widget last found in the table and its owner: a key asks for the focused widget's several
// times (its shortcut check, its press, its release). Forgotten whenever the table changes.
const QWidget* lastAsked = nullptr;
Control* lastOwner = nullptr;

// Texts held once for all the controls that bear them, never destroyed: a kind's name, a
// control's name (16 bytes a control otherwise, also every element loaded at run time). The
// elements of an array come from one description, whose text is the one last found; the copy
// kept shares that text, which stays while it does.
class Interned
{
public:
    const QString* operator()(const QString& text)
    {
        if (last_ && last_->constData() == text.constData() && last_->size() == text.size())
            return last_;
        return last_ = &*texts_.insert(text).first;
    }

private:
    std::unordered_set<QString> texts_; // its elements stay where they are as it grows
    const QString* last_ = nullptr;
};
const QString* internedKind(const QString& kind)
{
    static auto* kinds = new Interned;
    return (*kinds)(kind);
}
const QString* internedName(const QString& name)
{
    static auto* names = new Interned;
    return (*names)(name);
}
} // namespace

Control::Control(Form* form, const ObjectDescription& d, KindColours colours)
    : form_(form), backColor_(colours.back), foreColor_(colours.fore), index_(d.index), name_(internedName(d.name)),
      kind_(internedKind(d.kind))
{
}

Control::~Control()
{
    for (Alive* a = alive_; a; a = a->next_)
        a->control_ = nullptr;
    forgetWidget();
    // An unloaded element's widget goes with it, in the one deferred deletion: out of the table
    // of owners first, so that nothing its destruction sends finds this half-gone control.
    if (deletesWidget_)
        delete widget_.data();
}

Control::Alive::~Alive()
{
    if (!control_)
        return;
    Alive** a = &control_->alive_;
    while (*a != this)
        a = &(*a)->next_;
    *a = next_;
}

void Control::forgetWidget()
{
    lastAsked = nullptr;
    if (!registered_)
        return;
    owners().erase(registered_, this);
    registered_ = nullptr;
}

void Control::bind(const QString& event, Handler handler)
{
    const std::optional<EventId> id = eventIdOf(event);
    if (!id)
        throw std::logic_error(QStringLiteral("%1 (a %2) raises no event %3").arg(Name(), kind(), event).toStdString());
    bind(*id, std::make_shared<const Handler>(std::move(handler)));
}

void Control::bind(EventId event, SharedHandler handler)
{
    if (!raisedEvents().contains(event))
        throw std::logic_error(QStringLiteral("%1 (a %2) raises no event %3")
                                   .arg(Name(), kind(), QLatin1String(eventName(event)))
                                   .toStdString());
    bound_ |= eventBit(event);
    if (!handlers_)
        handlers_ = std::make_unique<std::vector<std::pair<EventId, SharedHandler>>>();
    for (auto& [e, h] : *handlers_)
        if (e == event) {
            h = std::move(handler);
            return;
        }
    handlers_->emplace_back(event, std::move(handler));
}

bool Control::hasHandler(const QString& event) const
{
    const std::optional<EventId> id = eventIdOf(event);
    return id && hasHandler(*id);
}

bool Control::raise(EventId event, EventArgs& args)
{
    if (!(bound_ & eventBit(event)) || programHost().ended())
        return false;
    SharedHandler handler;
    for (const auto& [e, h] : *handlers_)
        if (e == event) {
            // Held here: the handler may unload this control or its form.
            handler = h;
            break;
        }
    args.index = Index();
    programHost().runHandler([&] { (*handler)(args); });
    return true;
}

bool Control::raise(EventId event)
{
    // Most events a control raises have no handler: nothing to hand it.
    if (!hasHandler(event))
        return false;
    EventArgs args;
    return raise(event, args);
}

bool Control::raise(const QString& event, EventArgs& args)
{
    // Only the bound events' names are worth comparing.
    if (!handlers_)
        return false;
    for (const auto& [e, h] : *handlers_)
        if (event == eventNameView(e))
            return raise(e, args);
    return false;
}

bool Control::raise(const QString& event)
{
    EventArgs args;
    return raise(event, args);
}

bool Control::Enabled() const { return widget_ ? !widget_->testAttribute(Qt::WA_ForceDisabled) : true; }

void Control::setEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::Visible() const { return widget_ ? !widget_->isHidden() : true; }

void Control::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
    // A hidden label names nothing.
    if (form_ && form_ != static_cast<QObject*>(this) && kind() == "Label"_L1)
        form_->labelChanged(static_cast<const Label*>(this));
}

void Control::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    geometryChanged();
    // A place decides which label names which field.
    if (form_ && form_ != static_cast<QObject*>(this))
        form_->placeChanged(this);
}

void Control::setAccessibleName(const QString& name)
{
    QWidget* w = widget();
    if (w && w->accessibleName() != name)
        w->setAccessibleName(name);
}

void Control::geometryChanged()
{
    if (widget_)
        widget_->setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_), twipsToPixels(height_));
}

Control::Rare& Control::rare()
{
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    return *rare_;
}

const QString& Control::Tag() const
{
    static const QString none;
    return rare_ ? rare_->tag : none;
}

void Control::setTag(const QString& tag)
{
    if (rare_ || !tag.isEmpty())
        rare().tag = tag;
}

const FontSpec& Control::fontSpec() const
{
    // Never destroyed: forms may outlive the statics at the program's end.
    static const auto* standard = new FontSpec;
    return rare_ ? rare_->font : *standard;
}

void Control::setTabIndex(int index)
{
    const int from = tabIndex_;
    tabIndex_ = index;
    if (form_ && form_ != static_cast<QObject*>(this))
        form_->tabIndexChanged(from, index);
}

bool Control::canTakeFocusNow() const
{
    if (!takesFocus() || !widget_)
        return false;
    return widget_->isEnabled() && widget_->isVisibleTo(widget_->window());
}

void Control::SetFocus()
{
    if (!canTakeFocusNow())
        throw RuntimeError(5, QStringLiteral("Chamada de procedimento ou argumento inválido: %1 não pode "
                                             "receber o foco")
                                  .arg(Name()));
    widget_->setFocus(Qt::OtherFocusReason);
}

Control* Control::fromWidget(const QWidget* widget)
{
    // An entry outlives a widget its parent deleted first, until its control goes: a widget
    // made later at that address is not the control's.
    if (widget && widget == lastAsked && lastOwner->widget_.data() == widget)
        return lastOwner;
    const Owners& table = owners();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (Control* c = table.value(w); c && c->widget_.data() == w) {
            if (w == widget) {
                lastAsked = w;
                lastOwner = c;
            }
            return c;
        }
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void Control::setWidget(QWidget* widget)
{
    forgetWidget();
    widget_ = widget;
    registered_ = widget;
    owners().insert(widget, this);
    lastAsked = nullptr;
    // The widget bears no object name: nothing reads it (a control is found through the table of
    // owners, a screen reader reads the accessible name), and a name would cost every widget,
    // also each element loaded at run time, the name and a block of the toolkit's extra data.
}

void Control::applyDescription(const ObjectDescription& d, const Loaded* loaded)
{
    int l = left_, t = top_, w = width_, h = height_;
    if (loaded) {
        setEnabled(loaded->enabled);
        setVisible(false);
        setTabIndex(loaded->tabIndex);
    }
    for (auto it = d.properties.begin(); it != d.properties.end(); ++it) {
        const QString& key = it.key();
        if (key == "Left"_L1)
            l = it->toInt();
        else if (key == "Top"_L1)
            t = it->toInt();
        else if (key == "Width"_L1)
            w = it->toInt();
        else if (key == "Height"_L1)
            h = it->toInt();
        else if (!loaded || (key != "Enabled"_L1 && key != "Visible"_L1 && key != "TabIndex"_L1))
            applyProperty(key, *it);
    }
    if (loaded) {
        l = loaded->left;
        t = loaded->top;
        w = loaded->width;
        h = loaded->height;
    }
    // A control without a font of its own is in the default face, not in its container's.
    if (!d.has(QStringLiteral("Font")))
        applyFont();
    Move(l, t, w, h);
    described_ = true;
    descriptionApplied();
}

void Control::applyProperty(const QString& name, const QVariant& value)
{
    if (name == "Enabled"_L1)
        setEnabled(value.toBool());
    else if (name == "Visible"_L1)
        setVisible(value.toBool());
    else if (name == "TabIndex"_L1)
        setTabIndex(value.toInt());
    else if (name == "TabStop"_L1)
        setTabStop(value.toBool());
    else if (name == "Tag"_L1)
        setTag(value.toString());
    else if (name == "Font"_L1)
        setFontSpec(value.value<FontSpec>());
    else if (name == "BackColor"_L1)
        setBackColor(value.toUInt());
    else if (name == "ForeColor"_L1)
        setForeColor(value.toUInt());
    else if (name == "ToolTipText"_L1) {
        if (widget_)
            widget_->setToolTip(value.toString());
    }
}

void Control::setBackColor(quint32 colour)
{
    backColor_ = colour;
    updateColours();
}

void Control::setForeColor(quint32 colour)
{
    foreColor_ = colour;
    updateColours();
}

namespace {
[[noreturn]] void refuseFontValue() { throw RuntimeError::invalidPropertyValue(); }
} // namespace

void Control::setFontSpec(const FontSpec& font)
{
    if (font.name.trimmed().isEmpty())
        refuseFontValue();
    // The comparison is written so that NaN is refused too.
    if (!(font.size > 0 && font.size <= 2048))
        refuseFontValue();
    rare().font = font;
    applyFont();
}

// Asked when read, not when set: the font database's answer brings in the toolkit's texts, and
// a face drawn in a few sizes is drawn in the nearest anyway.
float Control::FontSize() const { return static_cast<float>(nearestFontSize(fontSpec())); }

void Control::setFontName(const QString& face)
{
    FontSpec f = fontSpec();
    f.name = face;
    setFontSpec(f);
}

void Control::setFontSize(float points)
{
    FontSpec f = fontSpec();
    f.size = static_cast<double>(points);
    setFontSpec(f);
}

void Control::setFontBold(bool bold)
{
    rare().font.bold = bold;
    applyFont();
}

void Control::setFontItalic(bool italic)
{
    rare().font.italic = italic;
    applyFont();
}

void Control::setFontUnderline(bool underline)
{
    rare().font.underline = underline;
    applyFont();
}

void Control::setFontStrikethru(bool strikeout)
{
    rare().font.strikeout = strikeout;
    applyFont();
}

void Control::applyFont()
{
    if (QWidget* w = fontWidget()) {
        const QFont font = fontFromSpec(fontSpec());
        if (!keepsOwnFont() || w->testAttribute(Qt::WA_SetFont) || w->font() != font)
            w->setFont(font);
    }
    fontChanged();
}

} // namespace rt
