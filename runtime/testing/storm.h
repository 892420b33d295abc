#pragma once

#include "app/application.h"

#include <QStringList>

namespace rt::testing {

// A storm of random real input: keys and mouse clicks sent through the window system's path to
// whatever window is active, every modal box answered at random, the clock moved now and then.
// A program that ends through its own end operation is started again and the storm goes on,
// until the events or the restarts are spent.
// Returns 0 when the program came through; a crash, a hang or a sanitizer report never returns.
struct StormFigures
{
    int events = 0;
    int restarts = 0;
    int boxesAnswered = 0;
    int offers = 0; // texts another program put on the clipboard or in the selection
};
// Answers are texts a box asking for one is sometimes given instead of random keys.
StormFigures runStorm(const Project& project, quint32 seed, int events, int restarts, const QStringList& answers = {});

} // namespace rt::testing

// The storm's main: seed and number of events from the command line or the environment
// (STORM_SEED, STORM_EVENTS, STORM_RESTARTS; STORM_ANSWERS, texts separated by "|"); the seed is printed so that a
// failing run can be repeated.
int rtStormMain(int argc, char** argv, const rt::Project& project);
