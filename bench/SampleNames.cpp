/*
 * Builds random item names and icon paths from fixed word tables, with every draw taken from the
 * caller's SampleRandom so that a seed reproduces them. MakeItemName starts from BaseName and
 * applies a fixed sequence of chance-based changes, and each change draws only when it is reached.
 * FillNameField then lays the result into a record's 64-byte field in UTF-16LE. MakeIconPath picks
 * a file name and one of five path shapes.
 */
#include "SampleNames.h"

#include <array>

namespace {

// Picks one entry uniformly with N as the bound, so every array must be nonempty.
template <std::size_t N>
QString Pick(SampleRandom& random, const std::array<const char16_t*, N>& words)
{
    return QString::fromUtf16(words[random.Below(static_cast<std::uint32_t>(N))]);
}

const std::array<const char16_t*, 12> LatinAdjectives = {
    u"Ancient", u"Blazing", u"Frost",  u"Jade",    u"Shadow", u"Celestial",
    u"Rusty",   u"Mystic",  u"Dragon", u"Phoenix", u"Iron",   u"Sacred",
};
const std::array<const char16_t*, 12> LatinNouns = {
    u"Sword", u"Blade", u"Helm",  u"Ring",  u"Potion", u"Scroll",
    u"Bow",   u"Staff", u"Armor", u"Boots", u"Amulet", u"Pet Egg",
};
const std::array<const char16_t*, 10> CyrillicNouns = {
    u"Меч", u"Шлем", u"Кольцо", u"Зелье", u"Свиток", u"Посох", u"Лук", u"Доспех", u"Сапоги", u"Амулет",
};
const std::array<const char16_t*, 8> CyrillicOf = {
    u"древних", u"тени", u"огня", u"льда", u"дракона", u"феникса", u"небес", u"ярости",
};
const std::array<const char16_t*, 8> ChinesePrefixes = {
    u"天龙", u"玄铁", u"青云", u"紫霞", u"烈焰", u"寒冰", u"神圣", u"幽冥",
};
const std::array<const char16_t*, 10> ChineseNouns = {
    u"剑", u"刀", u"戒指", u"药水", u"卷轴", u"法杖", u"弓", u"护甲", u"靴子", u"宠物蛋",
};
// Characters the generation escapes, replaces or turns into spaces.
const std::array<const char16_t*, 9> Awkward = {
    u" | ", u"<", u">", u" & ", u"\"", u"\r\n", u"\n", u"|", u"&amp;",
};

QString ColourCode(SampleRandom& random)
{
    static const char16_t digits[] = u"0123456789abcdefABCDEF";
    QString code = QStringLiteral("^");
    // A fifth of codes draw from all 22 digits and may hold capitals; the rest use only 0-9 and
    // a-f.
    const bool upper = random.Percent(20);
    for (int i = 0; i < 6; ++i)
        code += QChar(digits[random.Below(upper ? 22 : 16)]);
    return code;
}

QString BaseName(SampleRandom& random)
{
    // 45 % a Latin adjective and noun, 25 % a Cyrillic noun and genitive, and 30 % a Chinese
    // prefix and noun with no space.
    const std::uint32_t kind = random.Below(100);
    if (kind < 45)
        return Pick(random, LatinAdjectives) + QLatin1Char(' ') + Pick(random, LatinNouns);
    if (kind < 70)
        return Pick(random, CyrillicNouns) + QLatin1Char(' ') + Pick(random, CyrillicOf);
    return Pick(random, ChinesePrefixes) + Pick(random, ChineseNouns);
}

}  // namespace

QString MakeItemName(SampleRandom& random)
{
    QString name = BaseName(random);
    if (random.Percent(30))
        name += QStringLiteral(" +%1").arg(random.Between(1, 12));
    if (random.Percent(25))
        name.prepend(ColourCode(random));
    // Below(size) places the insert before an existing unit, never at the end.
    if (random.Percent(5))
        name.insert(random.Below(static_cast<std::uint32_t>(name.size())), ColourCode(random));
    if (random.Percent(1))
        name += QStringLiteral("^ff");  // a code cut short by the field's end
    if (random.Percent(4))
        name.insert(random.Below(static_cast<std::uint32_t>(name.size())), Pick(random, Awkward));
    if (random.Percent(3))
        name.prepend(random.Percent(50) ? QStringLiteral("  ") : QStringLiteral("\t"));
    if (random.Percent(3))
        name += random.Percent(50) ? QStringLiteral(" ") : QStringLiteral("\r\n");
    // BaseName is never empty, so the doubling ends: a 10-unit name grows to 20, then 40, and is
    // cut to 32.
    if (random.Percent(1)) {
        // A name that fills the whole field, with no zero unit after it.
        while (name.size() < NameUnits)
            name += name;
    }
    // The cut can split an earlier colour code or awkward text.
    return name.left(NameUnits);
}

void FillNameField(unsigned char* field, const QString& name, SampleRandom& random)
{
    const qsizetype units = std::min<qsizetype>(name.size(), NameUnits);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = name[i].unicode();
        field[2 * i] = static_cast<unsigned char>(unit);
        field[2 * i + 1] = static_cast<unsigned char>(unit >> 8);
    }
    // Bytes 2*units and 2*units+1 are always 0, the terminating unit, and only after them may 10 %
    // of fields get random bytes. "Bow" fills bytes 0 to 5 and zeros bytes 6 and 7. A name of
    // NameUnits units leaves no room, so no terminator is written.
    const bool leftovers = random.Percent(10);
    for (qsizetype i = 2 * units; i < 2 * NameUnits; ++i)
        field[i] = (leftovers && i >= 2 * units + 2) ? static_cast<unsigned char>(random.Next()) : 0;
}

QString MakeIconPath(SampleRandom& random, int number)
{
    static const std::array<const char16_t*, 10> latinIcons = {
        u"Weapon_Sword",    u"Weapon_Bow", u"Armor_Helm", u"Armor_Boots",  u"Potion_Red",
        u"Scroll_Teleport", u"Ring_Gold",  u"Pet_Egg",    u"Material_Ore", u"Fashion_Hat",
    };
    static const std::array<const char16_t*, 8> chineseFolders = {
        u"武器", u"防具", u"药品", u"宠物", u"材料", u"时装", u"任务物品", u"饰品",
    };
    // The file part is drawn on every call, even for shapes that do not use it, so every shape
    // consumes that draw. Number 1234 gives suffix 34, and number 7 gives 07.
    const QString file = Pick(random, latinIcons) + QStringLiteral("%1").arg(number % 100, 2, 10, QLatin1Char('0'));
    // 55 % a plain iconset .dds, 20 % an upper-case .DDS under a Chinese folder, 15 % a Chinese
    // name with the full number, 8 % a model .ecm, and 2 % a bare file name.
    const std::uint32_t kind = random.Below(100);
    if (kind < 55)
        return QStringLiteral("surfaces\\iconset\\") + file + QStringLiteral(".dds");
    if (kind < 75)
        return QStringLiteral("Surfaces\\图标\\") + Pick(random, chineseFolders) + QLatin1Char('\\') + file +
               QStringLiteral(".DDS");
    if (kind < 90)
        return QStringLiteral("surfaces\\iconset\\") + Pick(random, chineseFolders) + QLatin1Char('\\') +
               Pick(random, ChinesePrefixes) + Pick(random, ChineseNouns) + QStringLiteral("%1.dds").arg(number);
    if (kind < 98)
        return QStringLiteral("models\\items\\") + Pick(random, chineseFolders) +
               QStringLiteral("\\Item%1.ecm").arg(number);
    return QStringLiteral("icon%1.dds").arg(number);  // no folder at all
}
