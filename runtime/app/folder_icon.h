#pragma once

#include <QIcon>

namespace rt {

// The folder pictures of a folder list when the user has no icon theme of their own: drawn,
// sharp at any size. Looking the names up in the fallback theme, which holds only programs'
// own icons, costs a start several milliseconds and finds nothing.
QIcon drawnFolderIcon(bool open);

// Whether the desktop names an icon theme beyond the fallback one.
bool userHasIconTheme();

} // namespace rt
