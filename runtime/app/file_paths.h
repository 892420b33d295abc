#pragma once

#include <QString>

namespace rt {

// The one rule for the paths that programs hand the runtime's file operations: "\" and "/"
// are the same separator, and a doubled separator counts once. A program that joins a folder
// and a file name with "\" (a root folder already ends in one) thus names the file it means.
// The result is a local path with "/" only; a trailing separator is kept only at the root.
QString localPath(const QString& path);

// Whether the folder exists and its entries can be listed.
bool isReadableFolder(const QString& localFolder);

} // namespace rt
