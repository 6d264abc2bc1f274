#pragma once
// The element editor's support unit: process-wide settings, the string table, the
// shared drawing objects, registered window messages and the editor's row types.

#include "ElemLang.h"
#include "ImageList.h"
#include "pckutils.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The active user-interface language, 1-based in the language list; 2 is English.
extern std::int32_t LangIndex;
// Icon size of element rows: 0 none, 1 16 pixels, 2 24 pixels, 3 32 pixels.
extern std::uint8_t IconSizeMode;
// Icons below 32 pixels are drawn at twice their size and reduced by 2 x 2 averaging.
extern bool SmoothIcons;

// 256 UTF-16 units; a text ends at its first zero unit or fills the array.
using BigWideArray = std::array<char16_t, 256>;
// 128 bytes of byte text; a text ends at its first zero byte or fills the array.
using TextArray = std::array<char, 128>;

// One row of the element editor's lists.
struct TElemList {
    std::uint32_t id = 0;
    BigWideArray name{};
    TextArray icon{};
    std::uint8_t list = 0;
    std::uint32_t rid = 0;
    std::int32_t show_level = 0;
    std::int32_t numinlist = 0;
    std::int64_t offset = 0;
};

struct HintData {
    bool show = false;
    QString hint;
};

// Selected row indexes or field sizes.
using SelItemList = std::vector<std::int32_t>;
// One change mark per row.
using ChangeItemList = std::vector<bool>;

// The shared drawing objects of the element-row drawing, made at start-up.
extern QImage IconBitmap1, IconBitmap2, IconBitmap3, IconBitmap4;
extern QImage IconWork1x, IconWork2x;
// The small-image list the row drawing gives to list views; its height is their row
// height (16 pixels by default).
extern TImageList RowImageList;

// Element ID to quality code (1 to 7); nothing in this program fills it.
extern QHash<std::int32_t, std::int32_t> ItemQuality;

// Ids of the three registered window messages.
extern std::uint32_t GenerateOctetsMsg;
extern std::uint32_t TooltipShowByIdMsg;
extern std::uint32_t TooltipSetOwnerMsg;

// The descriptor of the field that the save-by-field dialog exports; the dialog reads
// only its type code.
struct FieldInfo {
    std::int32_t type = 0;
};
extern const FieldInfo* CurFieldInfo;

// Two lists that travel together; start-up gives each of its list pairs two new ones.
struct TListPair {
    std::shared_ptr<QList<void*>> first;
    std::shared_ptr<QList<void*>> second;
};
// Gives the pair two new empty lists in place of whatever it held.
void InitListPair(TListPair& Pair);
extern std::array<TListPair, 10> ListPairs;

// Builds ElemLang in the language LangIndex and fills the four text globals of the
// string table. Raises EError when a resource is missing or LangIndex names no language.
void CreateElemLang();

// The unit's start-up: the decimal separator becomes ",", the shared objects are made,
// the messages registered and the string table loaded in the language LangIndex.
// Runs once; a second call does nothing. Raises EError when a resource is missing or
// LangIndex names no language.
void InitElementOffset();
