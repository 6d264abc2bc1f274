/*
 * Defines the item selection's text, rows and values declared in sitem.h.
 */
#include "sitem.h"

QString ItemSelText;
std::vector<TElemList> ItemSelRows;
std::vector<std::int32_t> ItemSelValues;
