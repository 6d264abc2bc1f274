#pragma once
// Painting one row of an element list in the editor's dark style: background by
// selection, mark and mode; cells coloured by quality, colour code or mode; the ID in
// grey; a focus frame; up to four icons from the icon picker's atlas.

#include "EditorText.h"
#include "ElementOffset.h"
#include "ReportListView.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

#include <cstdint>

void DrawElemListItem(TReportListView* ListView, TListItem& Item, const TCustomDrawState& State, bool& DefaultDraw,
                      std::int32_t Mode, const ChangeItemList& Marks, const QString& IconPath1,
                      const QString& IconPath2, const QString& IconPath3, const QString& IconPath4);

// The row font: Base, plain, its character cells CellHeight pixels high (the largest
// size whose cells fit), without smoothing of the glyph edges.
QFont RowFont(const QFont& Base, int CellHeight);

// Shortens Text so that it fits MaxWidth: the longest proper prefix that fits with
// "..." after it, or "..." when none does. An empty text stays empty.
void FitText(QString& Text, int MaxWidth, const QFontMetrics& Metrics);

// A cell's text and colour: the row's quality colour Q wins and leaves the text as it
// is; else the first colour code ("^" and up to six characters) colours the cell and
// is removed; else the mode's colour, else white.
struct CellPaint {
    QString text;
    TColor colour;
};
CellPaint PaintOfCell(const QString& Text, TColor Quality, std::int32_t Mode);

// Fetches the icon named by Path's file name from the icon picker into Target, smoothed
// to Size x Size when SmoothIcons is on and Size is below 32. False for an empty path or "0".
bool LoadIconBitmap(const QString& Path, QImage& Target, int Size);

// The 2 x 2 box filter: each byte of Target's 24-bit pixel (x, y), over SizeRef's size,
// becomes the truncated mean of that byte in IconWork2x's pixels (2x..2x+1, 2y..2y+1).
void Downscale2x(const QImage& SizeRef, QImage& Target);
