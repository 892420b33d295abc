#pragma once

class QObject;

namespace rt {

// For the start-up benchmark: with FORMS_EXIT_ON_FIRST_SHOW set, the process ends as soon as its
// first window has been exposed on the screen, so that start-up time can be measured from outside.
void exitOnFirstShowIfAsked(QObject* application);

} // namespace rt
