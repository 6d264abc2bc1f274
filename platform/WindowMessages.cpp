/*
 * Hands out one number per case-folded name from a process-wide table, starting at 0xC000 and
 * counting up in order of first registration.
 */
#include "WindowMessages.h"

#include <QHash>

std::uint32_t RegisterWindowMessage(const QString& Name)
{
    static QHash<QString, std::uint32_t> registered;
    // Names are matched without regard to case.
    const QString key = Name.toCaseFolded();
    const auto found = registered.constFind(key);
    if (found != registered.constEnd())
        return found.value();
    const auto number = static_cast<std::uint32_t>(0xC000 + registered.size());
    registered.insert(key, number);
    return number;
}
