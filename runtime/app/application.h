#pragma once

#include "controls/program_host.h"
#include "values/error.h"

#include <QIcon>
#include <QString>
#include <functional>
#include <typeindex>
#include <vector>

class QStyle;

namespace rt {

class Form;

// One form of a project: how to make its instance.
struct FormType
{
    std::type_index type;
    std::function<Form*()> create;
    bool mdiParent = false; // the parent window of the project's child windows
};

template <class T> FormType formType()
{
    constexpr bool mdiParent = requires { T::isMdiParent; };
    return FormType{std::type_index(typeid(T)), [] { return static_cast<Form*>(new T()); }, mdiParent};
}

// What a program hands the runtime: its forms (the first is the startup form), title, version.
struct Project
{
    QString title;
    int major = 1;
    int minor = 0;
    int revision = 0;
    std::vector<FormType> forms;
};

// What the desktop knows an installed program by: the deliverable's name, which is its windows'
// class (a program's project title may be shared with another), and its desktop entry's name
// without ".desktop", which is its windows' application id. Docks group windows under an entry so.
struct DesktopIdentity
{
    QString name;
    QString desktopEntry;
};

// The running program: its forms, its handlers and its end.
class Application
{
public:
    // Makes the QApplication-wide settings (style, fonts, icon) and runs the project.
    static int run(int& argc, char** argv, const Project& project, const DesktopIdentity& identity = {});
    // Creates the startup form, runs its Load and shows it (also used by the test harness).
    static void start(const Project& project);
    static const Project& project();

    [[noreturn]] static void End();
    static bool ended();

    // Runs a handler: an error it does not handle is shown in the runtime's error box and
    // abandons that handler only; the program goes on.
    static void runHandler(const std::function<void()>& handler);
    static void showError(const RuntimeError& error);

    // The one instance of a form type, made and loaded on first use.
    template <class T> static T& instance() { return static_cast<T&>(instanceOf(std::type_index(typeid(T)))); }
    static Form& instanceOf(std::type_index type);
    // A new, separate instance of a form type, loaded; the runtime owns it like any other.
    template <class T> static T& newInstance() { return static_cast<T&>(newInstanceOf(std::type_index(typeid(T)))); }
    static Form& newInstanceOf(std::type_index type);
    // The project's parent window, made, loaded and shown on first use; a project without one
    // fails at start-up.
    static Form& mdiParent();
    static bool isLoaded(std::type_index type);
    static std::vector<Form*> loadedForms();

    // The suite icon as the toolkit draws it (a child window's title bar, an Image showing a form's
    // Icon), scaled where a size is missing.
    static QIcon programIcon();
    // The same pictures as the window system takes them, for top-level windows.
    static QIcon windowSystemIcon();
    static void setUpLook();
    // A new instance of the style the programs' look is built on.
    static QStyle* newBaseStyle();

    // Test support: an ended program does not leave the test process, and reset() forgets
    // every form so that the next test starts afresh.
    static void setTesting(bool testing);
    static bool testing();
    static void reset();

private:
    friend class ApplicationHost;
    static void formUnloaded(Form* form);
    static void userClosed(Form* form);
};

// The end operation, as handlers call it.
[[noreturn]] void End();

} // namespace rt
