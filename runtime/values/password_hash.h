#pragma once

#include <QString>

namespace rt {

// Expected passwords are kept in the descriptions only as salted, slow hashes (Argon2id in
// its standard text form, "$argon2id$v=19$m=...,t=...,p=1$salt$hash"), never in the clear.

// How slow a hash is to check. Interactive (about 0.1 s and 64 MiB) for every program's
// setting; Lowest only for the descriptions that tests make, so that the suite stays fast.
enum class HashCost { Interactive, Lowest };

// The setting for a password: a new salt each time.
QString hashPassword(const QString& password, HashCost cost = HashCost::Interactive);

// Whether the typed text is the password whose hash the setting holds; the cost is the one
// written in the setting. A setting that is not such a hash matches nothing.
bool passwordMatches(const QString& setting, const QString& typed);

// The same check for a handler that reads the setting as a value: a setting that is not such
// a hash raises type mismatch (13), as a number setting that is not a number would.
bool verifyPassword(const QString& setting, const QString& typed);

// Whether the text has the form of a hash setting (its cost and salt readable).
bool isPasswordHash(const QString& setting);

} // namespace rt
