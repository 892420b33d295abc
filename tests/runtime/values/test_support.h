#pragma once

#include "values/error.h"

#include <QtTest>

// Number of the runtime error that f raises, 0 when it raises none.
template <typename F> int errorOf(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
