#pragma once

#include <QString>

namespace rt {

// What the running program knows of itself.
struct App
{
    static QString Title();
    static int Major();
    static int Minor();
    static int Revision();
    static QString Path();    // the folder of the program file, no trailing separator but at the root
    static QString EXEName(); // the program file's name without its extension
    static qint32 ThreadID(); // the operating system's number for the program's thread
};

} // namespace rt
