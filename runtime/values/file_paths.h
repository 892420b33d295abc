#pragma once

#include <QString>

namespace rt {

// The one rule for the paths that programs hand the runtime's file operations: "\" and "/"
// are the same separator, and a doubled separator counts once. A program that joins a folder
// and a file name with "\" (a root folder already ends in one) thus names the file it means.
// But "\" is also a legal character of a name on this system, and the names a program joins
// come from the file system: a "\" that belongs to a name on disk is kept as it stands. A path
// that begins with a folder a list shows is read from that folder on; the rest, a name at a
// time, with the longest name that exists first. A path that names nothing on disk gets the
// plain reading. The result is a local path with "/" as its separators; a trailing one is kept
// only at the root.
QString localPath(const QString& path);

// Whether the folder exists and its entries can be listed.
bool isReadableFolder(const QString& localFolder);

// The folders the folder and file lists show at the moment, as read from the file system (so
// also with "\" in their names). Each list adds its folder when it moves there and takes it
// away when it moves on or goes.
void addShownFolder(const QString& localFolder);
void removeShownFolder(const QString& localFolder);

} // namespace rt
