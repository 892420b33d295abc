/*
 * Runs a program's statements under its error modes: each helper calls what it is given and, on a
 * RuntimeError, copies the number and text into the one shared Err object before it goes on.
 */
#include "error_modes.h"

namespace rt {

ErrObject& Err()
{
    // A success does not clear it, so an earlier error stays readable until Clear() or the next
    // error.
    static ErrObject err;
    return err;
}

namespace {
void record(const RuntimeError& e)
{
    Err().Number = e.Number();
    Err().Description = e.Description();
}
} // namespace

bool ResumeNext(const std::function<void()>& statement)
{
    try {
        statement();
        return true;
    } catch (const RuntimeError& e) {
        record(e);
        return false;
    }
}

bool ResumeNextCondition(const std::function<bool()>& condition)
{
    try {
        return condition();
    } catch (const RuntimeError& e) {
        record(e);
        return true;
    }
}

void OnErrorGoTo(const std::function<void()>& body, const std::function<void()>& errorBlock)
{
    try {
        body();
    } catch (const RuntimeError& e) {
        record(e);
        // An error raised in here is not caught again; it goes to the caller.
        errorBlock();
    }
}

} // namespace rt
