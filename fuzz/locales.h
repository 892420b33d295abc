#pragma once
// The regional settings the value targets read and write in: the suite's own and a few that
// differ in separators, date order and designators.
#include "values/regional_settings.h"

#include <array>
#include <cstdint>
#include <optional>

namespace fuzz {

inline const char* chooseLocale(uint8_t which)
{
    static constexpr std::array names{"pt_BR", "en_US", "en_GB", "C",     "de_DE",
                                      "fr_FR", "ja_JP", "ar_EG", "hi_IN", "ru_RU"};
    static std::array<std::optional<rt::RegionalSettings>, names.size()> made;
    static size_t current = names.size();
    const size_t i = which % names.size();
    if (i != current) {
        if (!made[i])
            made[i] = rt::RegionalSettings::forLocale(QString::fromLatin1(names[i]));
        rt::RegionalSettings::set(*made[i]);
        current = i;
    }
    return names[i];
}

} // namespace fuzz
