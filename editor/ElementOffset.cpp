#include "ElementOffset.h"

std::int32_t LangIndex = 2;
std::uint8_t IconSizeMode = 1;
bool SmoothIcons = true;
QString WarnIdText;
QString NoLinksText;
QStringList ClassNames;
QStringList EmoteTexts;
QImage IconBitmap1, IconBitmap2, IconBitmap3, IconBitmap4;
QImage IconWork1x, IconWork2x;
int RowImageListHeight = 16;
QHash<std::int32_t, std::int32_t> ItemQuality;
std::uint32_t GenerateOctetsMsg = 0;
std::uint32_t TooltipShowByIdMsg = 0;
std::uint32_t TooltipSetOwnerMsg = 0;
const FieldInfo* CurFieldInfo = nullptr;
TElemLang* ElemLang = nullptr;

void InitElementOffset()
{
}
