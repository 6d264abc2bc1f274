/*
 * Checks the start-up state the program builds. CreateElemLang fills the language texts for the
 * language LangIndex picks. The tests cover that choice, its bounds check, and the number format,
 * message ids and list pairs that InitElementOffset sets up. These texts are globals, so the
 * fixture rebuilds them after each test.
 */
#include "ElemLang.h"
#include "ElementOffset.h"
#include "Errors.h"
#include "FormatSettings.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Runs CreateElemLang for another language and restores the program's afterwards.
class ElemLangTest : public testing::Test {
protected:
    void TearDown() override
    {
        // LangIndex counts from 1, so 2 picks "English", the second name in LangNames;
        // CreateElemLang must run again because only that call refills the global texts.
        LangIndex = 2;
        CreateElemLang();
    }
};

TEST_F(ElemLangTest, StartsInEnglishWithItsTexts)
{
    // The test program ran the start-up, as the program does.
    ASSERT_NE(ElemLang, nullptr);
    EXPECT_EQ(ElemLang->LangNames, (QStringList{"Русский", "English", "Portugues", "Chinese"}));
    // ActiveLanguage reports the same number LangIndex holds, 2, not the list position 1.
    EXPECT_EQ(ElemLang->ActiveLanguage(), 2);
    EXPECT_EQ(WarnIdText, QStringLiteral("<font color=\"#ff0000\"><b>Please note!</b></font><br>ID <b>%d</b> already "
                                         "in use in the following items:<br><br>%s"));
    EXPECT_EQ(NoLinksText, QStringLiteral("<font color=\"#909090\">Links are not found...</font>"));
    ASSERT_EQ(ClassNames.size(), 13);
    EXPECT_EQ(ClassNames.first(), "Blade");
    EXPECT_EQ(ClassNames.last(), "Craft");
    ASSERT_EQ(EmoteTexts.size(), 11);
    // Entry 0 is an empty text, so the ten emotes proper sit at 1 to 10.
    EXPECT_EQ(EmoteTexts[0], "");
    EXPECT_EQ(EmoteTexts[1], "happily shouts");
    EXPECT_EQ(EmoteTexts[10], "madly screams");
}

TEST_F(ElemLangTest, LaterLanguageChangesDoNotRunTheHandler)
{
    WarnIdText = QStringLiteral("left alone");
    // Setting the language afterwards leaves the global texts as they were; only CreateElemLang
    // refills them.
    ElemLang->SetActiveLanguage(1);
    EXPECT_EQ(WarnIdText, QStringLiteral("left alone"));
}

TEST_F(ElemLangTest, EachLanguageHasItsOwnTexts)
{
    LangIndex = 1;
    CreateElemLang();
    EXPECT_EQ(ClassNames.first(), QStringLiteral("Воин"));
    EXPECT_EQ(EmoteTexts[10], QStringLiteral("[в гневе]"));
    LangIndex = 3;
    CreateElemLang();
    EXPECT_EQ(NoLinksText, QStringLiteral("<font color=\"#909090\">Nenhuma conexão encontrada...</font>"));
    EXPECT_EQ(ClassNames[4], QStringLiteral("Bárbaro"));

    // Chinese has no texts at all.
    LangIndex = 4;
    CreateElemLang();
    EXPECT_TRUE(WarnIdText.isEmpty());
    EXPECT_TRUE(NoLinksText.isEmpty());
    EXPECT_TRUE(ClassNames.isEmpty());
    EXPECT_TRUE(EmoteTexts.isEmpty());
}

TEST_F(ElemLangTest, ALanguageIndexOutsideTheListStopsTheStartUp)
{
    // 0 lies before the first of the four languages and 5 after the last; the message gives the
    // position counted from 0, index - 1, so -1 and 4.
    for (const int index : {0, 5}) {
        LangIndex = index;
        try {
            CreateElemLang();
            ADD_FAILURE() << "language " << index << " was accepted";
        } catch (const EError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("List index out of bounds (%1)").arg(index - 1));
        }
    }
}

TEST(ElementOffset, StartUpSettingsAreInForce)
{
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(FormatDecimal(1.5, 1, 1), QStringLiteral("1,5"));
    // The two tooltip message ids follow the generated id directly, one and two above it.
    EXPECT_EQ(TooltipShowByIdMsg, GenerateOctetsMsg + 1);
    EXPECT_EQ(TooltipSetOwnerMsg, GenerateOctetsMsg + 2);
    EXPECT_GE(GenerateOctetsMsg, 0xC000u);
    EXPECT_TRUE(ItemQuality.isEmpty());
    EXPECT_EQ(IconSizeMode, 1);
    EXPECT_TRUE(SmoothIcons);
    // Every pair in ListPairs holds two different lists, and the first one starts empty.
    for (const TListPair& pair : ListPairs) {
        ASSERT_TRUE(pair.first && pair.second);
        EXPECT_NE(pair.first, pair.second);
        EXPECT_TRUE(pair.first->isEmpty());
    }

    // A pair made again gets lists of its own.
    TListPair pair;
    InitListPair(pair);
    pair.first->append(nullptr);
    const auto used = pair.first;
    // InitListPair puts a new list into the pair rather than emptying the old one, which still
    // holds the entry appended above.
    InitListPair(pair);
    EXPECT_TRUE(pair.first->isEmpty());
    EXPECT_NE(pair.first, used);

    // A second start-up changes nothing.
    const std::uint32_t before = GenerateOctetsMsg;
    // Clearing ClassNames shows whether the second start-up rebuilt the texts: it stays empty, and
    // the message id keeps its value.
    ClassNames.clear();
    InitElementOffset();
    EXPECT_EQ(GenerateOctetsMsg, before);
    EXPECT_TRUE(ClassNames.isEmpty());
    // This test has no fixture, so it brings back the English texts itself.
    LangIndex = 2;
    CreateElemLang();
}

}  // namespace
