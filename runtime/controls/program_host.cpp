/*
 * Holds the program's host by pointer; set it before asking.
 */
#include "program_host.h"

namespace rt {

namespace {
ProgramHost* current = nullptr;
}

ProgramHost& programHost() { return *current; }

void setProgramHost(ProgramHost& host) { current = &host; }

} // namespace rt
