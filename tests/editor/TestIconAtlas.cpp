/*
 * Paints a grid atlas cell by cell with CellColour and installs it in a TIconSel's image view
 * together with the shared grid sizes, name lines and lower-cased name index the picker reads.
 */
#include "TestIconAtlas.h"

#include "CaseMapping.h"
#include "ImageView.h"
#include "selicon.h"

#include <QPainter>

QStringList NumberedIconNames(int Count)
{
    QStringList names;
    for (int index = 0; index < Count; ++index)
        names.append(QStringLiteral("item_%1.dds").arg(index));
    return names;
}

QColor CellColour(int Index)
{
    // Red runs 0 to 255 along the cells and green steps once per 256 cells from 60, so cell 300 is
    // (44, 61, 200); colours repeat only after 256 × 196 cells.
    return QColor(Index % 256, 60 + (Index / 256) % 196, 200);
}

QImage MakeAtlasImage(const TestAtlas& Atlas)
{
    const int width = Atlas.imageWidth > 0 ? Atlas.imageWidth : Atlas.columns * Atlas.cellWidth;
    QImage image(width, Atlas.rows * Atlas.cellHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int row = 0; row < Atlas.rows; ++row) {
        for (int column = 0; column < Atlas.columns; ++column) {
            painter.fillRect(column * Atlas.cellWidth, row * Atlas.cellHeight, Atlas.cellWidth, Atlas.cellHeight,
                             CellColour(row * Atlas.columns + column));
        }
    }
    painter.end();
    if (Atlas.checkered) {
        // Starts at x = 1 on even rows and x = 0 on odd ones, blackening each pixel where x + y is
        // odd.
        for (int y = 0; y < image.height(); ++y)
            for (int x = (y + 1) % 2; x < image.width(); x += 2)
                image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

void LoadTestAtlas(TIconSel& Picker, const TestAtlas& Atlas)
{
    // Cleared first so the picker never sees the new picture with the old grid or names.
    IconAtlasLoaded = false;
    Picker.im->SetImage(MakeAtlasImage(Atlas));
    IconCellWidth = Atlas.cellWidth;
    IconCellHeight = Atlas.cellHeight;
    IconColumns = Atlas.columns;
    IconRows = Atlas.rows;
    IconNames.clear();
    IconIndexByName.clear();
    for (int index = 0; index < Atlas.names.size(); ++index) {
        IconNames.append(Atlas.names[index] + QStringLiteral("=") + QString::number(index));
        IconIndexByName.insert(LowerCaseUnits(Atlas.names[index]), index);
    }
    IconAtlasLoaded = true;
}
