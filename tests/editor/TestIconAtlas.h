#pragma once
// An icon atlas for the picker's tests, loaded the way the program's loader must:
// picture, grid sizes, one "name=value" line per cell, the lower-cased names with their
// cell indexes, and the loaded flag last. Each cell is filled with a colour of its own.

#include <QColor>
#include <QImage>
#include <QStringList>

class TIconSel;

struct TestAtlas {
    int columns = 10;
    int rows = 8;
    int cellWidth = 32;
    int cellHeight = 32;
    // Names of cells 0, 1, ...; fewer names than cells leave the rest unnamed.
    QStringList names;
    // Cuts the picture to this width when above 0 (the last column then lies partly
    // beyond its right edge).
    int imageWidth = 0;
    // Each cell a one-pixel checkerboard of its colour and black: a 2 x 2 box filter
    // makes it the colour at half strength, dropping pixels keeps whole ones.
    bool checkered = false;
};

// "item_0.dds", "item_1.dds", ... for every cell of the grid.
QStringList NumberedIconNames(int Count);

// The colour that fills cell Index (every other pixel of it in a checkered atlas).
QColor CellColour(int Index);

QImage MakeAtlasImage(const TestAtlas& Atlas);

void LoadTestAtlas(TIconSel& Picker, const TestAtlas& Atlas);
