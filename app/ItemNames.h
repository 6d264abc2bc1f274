#pragma once
// Generation of items_ext.txt: one line per element of an accepted list whose ID
// was not written before, with its display name, icon file name and list number.

#include "ElementsOrvo.h"
#include "ListFilter.h"
#include "MessageSink.h"

#include <QString>

// The icon's file name, lower case, from PathData; empty when the item has none.
QString GetIconFileName(const TItemEntry& Item, const OrvoPathData& PathData);

// The item's name as written to items_ext.txt: trimmed, escaped for HTML, colour
// codes turned into font tags, no "|" and no line feed left.
QString CleanItemName(const TItemEntry& Item);

// The whole run: checks the two names, reads PathFileName into PathData and
// ElemFileName into ItemList, writes OutputFolder/items_ext.txt and shows the result.
// Every outcome is shown through ShowMessage; only failing to create or write the
// output raises an error. PathData is replaced by a successful read and holds the
// dictionary only (ReadPathDictionary), the one part of the table that is used; it is
// released as soon as path.data is known to hold all its entries, so that a file its
// headers refuse leaves it as it was. ItemList is released before the reads.
void GenerateItemNameList(const QString& ElemFileName, const QString& PathFileName, const QString& OutputFolder,
                          TItemList& ItemList, OrvoPathData& PathData, const MessageSink& ShowMessage);
