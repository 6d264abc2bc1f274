/*
 * Unit-tests three helpers of the item name list: which list numbers are accepted, how an icon's
 * file name is taken from the path table, and how a stored name is cleaned for output. Entry
 * builds a zeroed TItemEntry around a UTF-16 name.
 */
#include "ItemNames.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TItemEntry Entry(const QString& name, std::int32_t pathId = 0, std::uint16_t list = 4, std::uint32_t id = 1)
{
    TItemEntry item{};
    item.id = id;
    // Copies at most 32 units of two bytes each; a longer name is cut there.
    std::memcpy(item.name, name.utf16(), static_cast<std::size_t>(std::min<qsizetype>(name.size(), 32)) * 2);
    item.path_id = pathId;
    item.list = list;
    return item;
}

TEST(IsListAllowed, AcceptsTheTableAndListsThirtyNineAndNinetyFive)
{
    for (const int list : {39, 95, 226, 4, 7, 160})
        EXPECT_TRUE(IsListAllowed(list)) << list;
    for (const int list : {1, 230, 0, -4, 38, 96, 133, 65535})
        EXPECT_FALSE(IsListAllowed(list)) << list;
    int accepted = 0;
    // Counting every list from 1 to 230 pins the table's size, so adding or dropping a list fails
    // here.
    for (int list = 1; list <= 230; ++list)
        accepted += IsListAllowed(list);
    EXPECT_EQ(accepted, 94);
}

TEST(GetIconFileName, TakesTheLowerCasedFileNameAfterTheLastBackslashOrColon)
{
    OrvoPathData paths;
    paths.data = {{1, "icons\\weapons\\Sword.DDS"},
                  {2, "Icons/Weapons/Axe.DDS"},
                  {3, "C:Shield.Dds"},
                  {4, "a\\b:c\\МЕЧ.dds"},
                  {5, "folder\\"},
                  {0, "zero.dds"}};
    // Only backslash and colon split: forward slashes stay in the name, a trailing backslash
    // leaves nothing, and an ID not in the table gives an empty name.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "sword.dds"}, {2, "icons/weapons/axe.dds"}, {3, "shield.dds"}, {4, "меч.dds"}, {5, ""},
        {0, ""},  // ID 0 means no icon, even when the table has it
        {9, ""},
    };
    for (const auto& [pathId, name] : cases)
        EXPECT_EQ(GetIconFileName(Entry("x", pathId), paths), QString::fromUtf8(name)) << pathId;
}

TEST(CleanItemName, TrimsEscapesAndTurnsColourCodesIntoFontTags)
{
    // A caret opens a font tag whose colour is the next up to six characters, closed at the end. A
    // second code nests another tag but adds no second close when it repeats the first exactly,
    // case included. Escaping happens first, so ^zz" takes part of &quot;.
    const std::pair<QString, QString> cases[] = {
        {"Plain", "Plain"},
        {"", ""},
        {" \t\r\n\x01 ", ""},
        {"\t ^00ff00 Go \t", "<font color=#00ff00> Go</font>"},
        {"<b>&", "&lt;b&gt;&amp;"},
        {"a|b", "a!b"},
        {"a\r\nb\nc\rd", "a b c\rd"},
        {"^ff0000Red Sword", "<font color=#ff0000>Red Sword</font>"},
        {"^ff0000A^00ff00B", "<font color=#ff0000>A<font color=#00ff00>B</font></font>"},
        {"^ff0000A^ff0000B", "<font color=#ff0000>A<font color=#ff0000>B</font>"},
        {"^FF0000A^ff0000B", "<font color=#FF0000>A<font color=#ff0000>B</font></font>"},
        {"Name^12", "Name<font color=#12></font>"},
        {"Name^", "Name<font color=#></font>"},
        {"^zz\"x", "<font color=#zz&quo>t;x</font>"},
        // A caret inside a code is carried into the tag and rewritten in a later pass.
        {"^ab^cdefX", "<font color=#ab<font color=#cde>fX></font></font>"},
        {"x\x7f", "x\x7f"},
    };
    for (const auto& [stored, cleaned] : cases)
        EXPECT_EQ(CleanItemName(Entry(stored)), cleaned) << stored.toStdString();
}

}  // namespace
