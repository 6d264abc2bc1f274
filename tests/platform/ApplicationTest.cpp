#include "Application.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, TitleComesFromTheExecutableName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/tool/ScrivelOrvo", "Scrivelorvo"},
        {"/opt/tool/ScrivelOrvo.exe", "Scrivelorvo"},
        {"/opt/my.tools/SOME.Name.exe", "Some"},  // cut at the file name's first dot, not the folder's
        {"/opt/tool/xYZ", "xyz"},                 // the first letter keeps its case
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitleFor(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
}

}  // namespace
