#pragma once

#include "values/error.h"

#include <functional>

namespace rt {

// The error object: the last error caught by an armed mode.
struct ErrObject
{
    int Number = 0;
    QString Description;
    void Clear()
    {
        Number = 0;
        Description.clear();
    }
    [[noreturn]] void Raise(int number, const QString& description) const { throw RuntimeError(number, description); }
};
ErrObject& Err();

// Resume-next mode, one statement at a time: an error in the statement is recorded in Err and
// the statement is skipped. Returns false if it failed.
bool ResumeNext(const std::function<void()>& statement);
// A condition under resume-next: a failing condition counts as true, so the Then branch runs.
bool ResumeNextCondition(const std::function<bool()>& condition);

// Handler mode: runs the body; an error jumps to the error block with Err set.
void OnErrorGoTo(const std::function<void()>& body, const std::function<void()>& errorBlock);

} // namespace rt
