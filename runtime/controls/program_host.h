#pragma once
// What the forms and controls ask of the running program. The program (its forms, handlers, look
// and end) lives in the layer above, which supplies this when the runtime is loaded.

#include <QIcon>
#include <QString>
#include <functional>

class QStyle;

namespace rt {

class Form;

// A widget property: the programs' look draws a button carrying it with a flat face.
inline constexpr const char* flatFaceProperty = "rtFlatFace";

// Thrown by the end operation to leave every running handler at once; the runtime catches it.
struct EndRequest
{
};

class ProgramHost
{
public:
    // Whether the program has ended: its forms close with no further events. Asked several
    // times for every key, so a flag, which the program above sets as it starts and ends.
    bool ended() const { return ended_; }
    void setEnded(bool ended) { ended_ = ended; }
    // Runs a handler: an error it does not handle is shown and abandons that handler only.
    virtual void runHandler(const std::function<void()>& handler) = 0;
    virtual QString title() const = 0;
    // The suite icon as the toolkit draws it, and as the window system takes it.
    virtual QIcon programIcon() const = 0;
    virtual QIcon windowSystemIcon() const = 0;
    // A new instance of the style the programs' look is built on.
    virtual QStyle* newBaseStyle() const = 0;
    // The project's parent window, made, loaded and shown on first use.
    virtual Form& mdiParent() = 0;
    // A form has unloaded: the program forgets it (and ends with its last form).
    virtual void formUnloaded(Form* form) = 0;
    // The user closed a form's window.
    virtual void userClosed(Form* form) = 0;

protected:
    ~ProgramHost() = default;

private:
    bool ended_ = false;
};

ProgramHost& programHost();
void setProgramHost(ProgramHost& host);

} // namespace rt
