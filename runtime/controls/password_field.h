#pragma once

namespace rt {

// A password field (a line edit that masks what it shows) tells assistive technology nothing but
// its mask: left alone, the toolkit's text-change events would carry every typed character, and
// the whole text when it is cleared, in clear to any program listening on the desktop's
// accessibility bus. Each control or box that masks a field calls this; it takes effect once, for
// every such field of the program.
void keepPasswordsOffTheAccessibilityBus();

} // namespace rt
