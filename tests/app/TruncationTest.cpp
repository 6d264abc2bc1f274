/*
 * Cuts a small valid elements.data or path.data at every byte length, from empty to whole, and
 * runs GenerateItemNameList on each cut with the other file intact. Every shorter cut must give
 * exactly one message naming the byte where the file ended, and no items_ext.txt. The uncut run
 * must give the save message and the four expected lines.
 */
#include "GameFileWriter.h"
#include "ItemNames.h"
#include "MessageRecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using fixture::Item;
using fixture::List;

namespace {

// A small valid pair of files, cut at every byte length: each cut is refused with one
// message that says the file ends early, and no items_ext.txt is written.
class Truncation : public ::testing::Test {
protected:
    Truncation()
    {
        std::map<int, List> lists{{1, List{{Item{1, "one"}}}},
                                  {4, List{{Item{2, "^ff0000two", 10}, Item{3, "three", 11}}}},
                                  {23, List{{Item{4, "four"}}}},
                                  {56, List{{Item{5, "five"}}}},
                                  {230, List{{Item{6, "six"}}}}};
        // Extra bytes in lists 23 and 56 give the cuts more places to fall; both lists still yield
        // their lines.
        lists[23].extraBytes = "xyz";
        lists[56].extraBytes = "0123456789";
        elements = fixture::ElementFile(fixture::Version160, lists);
        // The second icon's folder is GBK text; only c.dds, after the backslash, reaches the
        // output.
        paths = fixture::PathFile(7, {{10, "a\\b.dds"}, {11, fixture::Gbk("图\\c.dds")}});
    }

    void ExpectEveryCutRefused(const QByteArray& whole, bool cutElements)
    {
        const QString out = dir.path() + "/";
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            fixture::WriteFile(dir.filePath("elements.data"), cutElements ? elements.left(length) : elements);
            fixture::WriteFile(dir.filePath("path.data"), cutElements ? paths : paths.left(length));
            // Removed before each cut, so a file left by an earlier length cannot pass for this
            // one's.
            QFile::remove(out + "items_ext.txt");
            MessageRecorder messages;
            TItemList items;
            OrvoPathData pathData;
            GenerateItemNameList(dir.filePath("elements.data"), dir.filePath("path.data"), out, items, pathData,
                                 messages.Sink());
            ASSERT_EQ(messages.texts.size(), 1) << "cut at " << length;
            if (length == whole.size()) {
                EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("Файл сохранен")))
                    << messages.texts[0].toStdString();
                EXPECT_EQ(fixture::ReadFile(out + "items_ext.txt"),
                          QByteArray("2|<font color=#ff0000>two</font>|b.dds|4\r\n3|three|c.dds|4\r\n4|four||23\r\n"
                                     "5|five||56\r\n"));
            } else {
                // The byte given is the cut length, for example a cut of 0 reports byte 0.
                EXPECT_TRUE(messages.texts[0].contains(QStringLiteral(" ends early, at byte %1: reading ").arg(length)))
                    << messages.texts[0].toStdString();
                EXPECT_FALSE(QFile::exists(out + "items_ext.txt")) << "cut at " << length;
            }
        }
    }

    QTemporaryDir dir;
    QByteArray elements, paths;
};

TEST_F(Truncation, ElementFileCutAtEveryLength)
{
    ExpectEveryCutRefused(elements, true);
}

TEST_F(Truncation, PathFileCutAtEveryLength)
{
    ExpectEveryCutRefused(paths, false);
}

}  // namespace
