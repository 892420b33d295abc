#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace rt {

// What an event hands its handler. `code` is the key code or character code that a handler
// may change (0 discards a key), or the cancel flag of a closing form.
struct EventArgs
{
    short index = -1;
    short code = 0;
    short shift = 0;
    short button = 0;
    float x = 0;
    float y = 0;
    QString text; // a text the event hands (the character a masked entry refused)
};

// Every event a control kind may raise.
enum class EventId : std::uint8_t {
    Click,
    DblClick,
    Change,
    GotFocus,
    LostFocus,
    KeyPress,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseMove,
    MouseUp,
    Load,
    Unload,
    Timer,
    DropDown,
    PathChange,
    PatternChange,
    EntryError,
    Count
};

// Each event's name and the parameters of its handler, in the order the handler takes them,
// with what the runtime hands each of them. A handler of a control array takes the element's
// index first (`WithIndex`). A reference is a value the handler may change for the runtime.
template <EventId> struct EventSignature
{
    using Handler = void();
    static std::tuple<> arguments(EventArgs&) { return {}; }
};

template <> struct EventSignature<EventId::KeyPress>
{
    using Handler = void(short& KeyAscii);
    static auto arguments(EventArgs& e) { return std::tie(e.code); }
};

template <> struct EventSignature<EventId::KeyDown>
{
    using Handler = void(short& KeyCode, short Shift);
    static auto arguments(EventArgs& e) { return std::tie(e.code, e.shift); }
};
template <> struct EventSignature<EventId::KeyUp> : EventSignature<EventId::KeyDown>
{
};

// MouseDown and MouseUp hand the button that changed, MouseMove the buttons held; X and Y
// in twips within the control.
template <> struct EventSignature<EventId::MouseDown>
{
    using Handler = void(short Button, short Shift, float X, float Y);
    static auto arguments(EventArgs& e) { return std::tie(e.button, e.shift, e.x, e.y); }
};
template <> struct EventSignature<EventId::MouseMove> : EventSignature<EventId::MouseDown>
{
};
template <> struct EventSignature<EventId::MouseUp> : EventSignature<EventId::MouseDown>
{
};

// The character a masked entry refused and the position it was typed at.
template <> struct EventSignature<EventId::EntryError>
{
    using Handler = void(const QString& Refused, short Position);
    static auto arguments(EventArgs& e) { return std::tie(std::as_const(e.text), e.code); }
};

template <class Handler> struct WithIndexOf;
template <class... P> struct WithIndexOf<void(P...)>
{
    using type = void(short Index, P...);
};
template <class Handler> using WithIndex = typename WithIndexOf<Handler>::type;

// The name the descriptions, the runtime and its messages give an event.
constexpr const char* eventName(EventId id)
{
    constexpr const char* names[] = {"Click",   "DblClick", "Change",    "GotFocus",   "LostFocus",     "KeyPress",
                                     "KeyDown", "KeyUp",    "MouseDown", "MouseMove",  "MouseUp",       "Load",
                                     "Unload",  "Timer",    "DropDown",  "PathChange", "PatternChange", "EntryError"};
    static_assert(std::size(names) == std::size_t(EventId::Count));
    return names[std::size_t(id)];
}

namespace detail {
// The names with their lengths, for comparing against a name given at run time.
template <std::size_t... I> constexpr auto eventNameViews(std::index_sequence<I...>)
{
    return std::array<QLatin1StringView, sizeof...(I)>{QLatin1StringView(eventName(EventId(I)))...};
}
inline constexpr auto eventNames = eventNameViews(std::make_index_sequence<std::size_t(EventId::Count)>());
} // namespace detail

inline QLatin1StringView eventNameView(EventId id) { return detail::eventNames[std::size_t(id)]; }

// The event a name gives, if it names one.
inline std::optional<EventId> eventIdOf(QStringView name)
{
    for (std::size_t i = 0; i < std::size_t(EventId::Count); ++i)
        if (name == detail::eventNames[i])
            return EventId(i);
    return std::nullopt;
}

// An event as a handler's binding names it: `on(cmd_ok, rt::event::Click, &FrmX::cmd_ok_Click)`.
template <EventId Id> struct EventTag
{
    static constexpr EventId id = Id;
    constexpr operator EventId() const { return Id; }
};

namespace event {
inline constexpr EventTag<EventId::Click> Click;
inline constexpr EventTag<EventId::DblClick> DblClick;
inline constexpr EventTag<EventId::Change> Change;
inline constexpr EventTag<EventId::GotFocus> GotFocus;
inline constexpr EventTag<EventId::LostFocus> LostFocus;
inline constexpr EventTag<EventId::KeyPress> KeyPress;
inline constexpr EventTag<EventId::KeyDown> KeyDown;
inline constexpr EventTag<EventId::KeyUp> KeyUp;
inline constexpr EventTag<EventId::MouseDown> MouseDown;
inline constexpr EventTag<EventId::MouseMove> MouseMove;
inline constexpr EventTag<EventId::MouseUp> MouseUp;
inline constexpr EventTag<EventId::Load> Load;
inline constexpr EventTag<EventId::Unload> Unload;
inline constexpr EventTag<EventId::Timer> Timer;
inline constexpr EventTag<EventId::DropDown> DropDown;
inline constexpr EventTag<EventId::PathChange> PathChange;
inline constexpr EventTag<EventId::PatternChange> PatternChange;
inline constexpr EventTag<EventId::EntryError> EntryError;
} // namespace event

// The events a control kind raises; each kind declares its own as `Events`, which the
// compiler checks every binding against.
class EventSet
{
public:
    constexpr EventSet() = default;
    constexpr EventSet(std::initializer_list<EventId> ids)
    {
        for (EventId id : ids)
            bits_ |= bit(id);
    }
    constexpr bool contains(EventId id) const { return (bits_ & bit(id)) != 0; }
    bool contains(const QString& name) const
    {
        for (std::size_t i = 0; i < std::size_t(EventId::Count); ++i)
            if (contains(EventId(i)) && name == QLatin1String(eventName(EventId(i))))
                return true;
        return false;
    }
    constexpr EventSet operator|(EventSet other) const
    {
        EventSet s;
        s.bits_ = bits_ | other.bits_;
        return s;
    }

private:
    static constexpr std::uint32_t bit(EventId id) { return std::uint32_t(1) << unsigned(id); }
    std::uint32_t bits_ = 0;
};

} // namespace rt
