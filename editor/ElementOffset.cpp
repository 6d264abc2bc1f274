/*
 * Defines the process-wide state declared in the header and the start-up that fills it.
 * InitElementOffset sets the decimal separator, clears the row-drawing images and the quality
 * table, gives every list pair fresh lists, registers three window messages, and loads the string
 * table through CreateElemLang.
 */
#include "ElementOffset.h"

#include "FormatSettings.h"
#include "WindowMessages.h"

std::int32_t LangIndex = 2;
std::uint8_t IconSizeMode = 1;
bool SmoothIcons = true;
QImage IconBitmap1, IconBitmap2, IconBitmap3, IconBitmap4;
QImage IconWork1x, IconWork2x;
TImageList RowImageList(16);
QHash<std::int32_t, std::int32_t> ItemQuality;
std::uint32_t GenerateOctetsMsg = 0;
std::uint32_t TooltipShowByIdMsg = 0;
std::uint32_t TooltipSetOwnerMsg = 0;
const FieldInfo* CurFieldInfo = nullptr;
std::array<TListPair, 10> ListPairs;

void InitListPair(TListPair& Pair)
{
    Pair.first = std::make_shared<QList<void*>>();
    Pair.second = std::make_shared<QList<void*>>();
}

void CreateElemLang()
{
    LoadElemLang(LangIndex);
}

void InitElementOffset()
{
    // A function-local flag, so repeated calls from any caller leave the registered message ids
    // and list pairs as they are.
    static bool done = false;
    if (done)
        return;
    done = true;

    // There is no leak report at exit on this platform to switch off.
    SetDecimalSeparator(QLatin1Char(','));

    // The row drawing's bitmaps start empty; it sizes them itself.
    IconBitmap1 = IconWork1x = IconBitmap2 = IconBitmap3 = IconBitmap4 = IconWork2x = QImage();
    RowImageList.SetHeight(16);
    ItemQuality.clear();

    for (TListPair& pair : ListPairs)
        InitListPair(pair);

    GenerateOctetsMsg = RegisterWindowMessage(QStringLiteral("WM_GENERATE_OCTETS"));
    TooltipShowByIdMsg = RegisterWindowMessage(QStringLiteral("WM_TOOLTIP_SHOW_BY_ID"));
    TooltipSetOwnerMsg = RegisterWindowMessage(QStringLiteral("WM_TOOLTIP_SET_OWNER"));

    // Runs after every other step; done is already set, so an EError raised here is not followed
    // by a second load on a later call.
    CreateElemLang();
}
