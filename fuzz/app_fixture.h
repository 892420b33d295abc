#pragma once
// For the targets that drive widgets: one application on the offscreen platform, with the
// runtime's look, made before the first input and kept for all of them.
#include "app/application.h"
#include "testing/harness.h"

#include <QApplication>

namespace fuzz {

// Never destroyed at exit: Qt's own globals may be gone by then. The corpus replay closes it.
inline QApplication*& application()
{
    static QApplication* app = nullptr;
    return app;
}

inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    application() = new QApplication(argc, argv);
    rt::Application::setUpLook();
    rt::Application::setTesting(true);
}

inline void closeApplication()
{
    delete application();
    application() = nullptr;
}

} // namespace fuzz
