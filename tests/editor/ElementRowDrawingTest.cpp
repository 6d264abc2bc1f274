/*
 * Checks how element rows are painted. PaintOfCell picks a cell's shown text and colour from a ^
 * code, the item quality or the mode. FitText, RowFont and Downscale2x are checked on their own.
 * The fixture then paints one row through DrawElemListItem into an image and checks pixels at
 * known places. The icons, size mode, smoothing, qualities and row height are globals shared with
 * the painting, and the fixture's destructor puts them back.
 */
#include "ElementRowDrawing.h"
#include "QtPrinters.h"
#include "TestIconAtlas.h"
#include "selicon.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ElementRowCell, ColourComesFromQualityCodeOrMode)
{
    struct Case {
        QString text;
        TColor quality;
        std::int32_t mode;
        QString shown;
        TColor colour;
    };
    // A code's six digits rrggbb land with red in the lowest byte, so ^ff0000 gives 0x000000FF.
    // The first ^ and up to six characters after it are dropped even when they are no hex or fewer
    // than six ("Sword^12" shows "Sword"), and only the first code counts. A quality other than
    // White keeps the code as text and wins. Modes 2, 3 and 5 have colours of their own, and a
    // code overrides them.
    const Case cases[] = {
        {"^ff0000Sword", White, 0, "Sword", 0x000000FF},
        {"^zzzzzzSword", White, 0, "Sword", White},
        {"Sword^12", White, 0, "Sword", White},
        {"a^ff0000b^00ff00c", White, 0, "ab^00ff00c", 0x000000FF},
        {"^ff0000Sword", 0x00FEFFFF, 0, "^ff0000Sword", 0x00FEFFFF},
        {"Sword", White, 0, "Sword", White},
        {"Sword", White, 1, "Sword", White},
        {"Sword", White, 6, "Sword", White},
        {"Sword", White, 100, "Sword", White},
        {"Sword", White, 2, "Sword", 0x0050DCFF},
        {"Sword", White, 3, "Sword", 0x000060FF},
        {"Sword", White, 5, "Sword", 0x000060FF},
        {"^00ff00Sword", White, 2, "Sword", 0x0000FF00},
    };
    for (const Case& c : cases) {
        const CellPaint cell = PaintOfCell(c.text, c.quality, c.mode);
        EXPECT_EQ(cell.text, c.shown) << c.text.toStdString() << " mode " << c.mode;
        EXPECT_EQ(cell.colour, c.colour) << c.text.toStdString() << " mode " << c.mode;
    }
}

TEST(ElementRowCell, FitTextKeepsTheLongestPrefixThatFitsWithDots)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("A rather long element name");

    // Giving exactly the text's own width must keep it whole, so the fit test allows equality.
    QString exact = text;
    FitText(exact, metrics.horizontalAdvance(text), metrics);
    EXPECT_EQ(exact, text) << "a text exactly as wide as allowed stays";

    QString cut = text;
    // The cut keeps the longest prefix whose width with "..." appended still fits the limit.
    FitText(cut, metrics.horizontalAdvance(QStringLiteral("A rather...")), metrics);
    EXPECT_EQ(cut, QStringLiteral("A rather..."));

    // For widths too small even for the dots, and for zero or negative widths, a text still
    // becomes "..." while an empty text stays empty.
    for (const int width : {2, 0, -5}) {
        QString tiny = text;
        FitText(tiny, width, metrics);
        EXPECT_EQ(tiny, QStringLiteral("...")) << width;
        QString empty;
        FitText(empty, width, metrics);
        EXPECT_EQ(empty, QString()) << width;
    }
}

TEST(ElementRowCell, RowFontCellsAreAsHighAsAsked)
{
    const QFont base(QStringLiteral("DejaVu Sans"));
    for (const int cell : {14, 16, 17, 18}) {
        // RowFont gives the largest pixel size whose height is at most the cell: one pixel more
        // must exceed it.
        const QFont font = RowFont(base, cell);
        EXPECT_LE(QFontMetrics(font).height(), cell) << cell;
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), cell) << cell;
        EXPECT_FALSE(font.bold());
    }
    // Another base at the same height is another font.
    EXPECT_EQ(RowFont(QFont(QStringLiteral("DejaVu Serif")), 18).family(), QStringLiteral("DejaVu Serif"));
}

TEST(ElementRowIcons, BoxFilterTruncatesTheMean)
{
    const std::pair<std::array<int, 4>, int> cases[] = {
        {{1, 2, 2, 2}, 1}, {{255, 255, 255, 254}, 254}, {{255, 255, 255, 255}, 255}, {{0, 0, 0, 3}, 0}};
    // Each 2x2 block of IconWork2x becomes one target pixel holding the mean, truncated. For
    // example, 1+2+2+2 = 7, and 7/4 gives 1; 1019/4 gives 254.
    for (const auto& [bytes, mean] : cases) {
        IconWork2x = QImage(2, 2, QImage::Format_RGB888);
        const int at[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i)
            IconWork2x.setPixel(at[i][0], at[i][1], qRgb(bytes[i], 7, 200));
        QImage target(1, 1, QImage::Format_RGB888);
        Downscale2x(QImage(1, 1, QImage::Format_RGB888), target);
        EXPECT_EQ(qRed(target.pixel(0, 0)), mean);
        EXPECT_EQ(qGreen(target.pixel(0, 0)), 7);
        EXPECT_EQ(qBlue(target.pixel(0, 0)), 200);
    }
}

// One row painted into a picture, as the view paints it.
class ElementRowPainting : public testing::Test {
protected:
    ElementRowPainting()
    {
        // The three columns add up to 305 pixels, the width of the row's DisplayRect in Paint.
        view.SetColumns({{"ID", 55}, {"Name", 150}, {"More", 100}});
        view.resize(400, 100);
        view.OnCustomDrawItem = [this](TReportListView* Sender, TListItem& Item, const TCustomDrawState& State,
                                       bool& DefaultDraw) {
            // The handler passes the fixture's mode, marks and four icon paths, so a test sets
            // those fields before calling Paint.
            DrawElemListItem(Sender, Item, State, DefaultDraw, mode, marks, paths[0], paths[1], paths[2], paths[3]);
        };
    }
    ~ElementRowPainting() override
    {
        IconAtlasLoaded = false;
        IconSel = nullptr;
        IconSizeMode = 1;
        SmoothIcons = true;
        ItemQuality.clear();
        // The row height is shared with every view that paints rows: back to its start-up value.
        RowImageList.SetHeight(16);
    }

    // Paints the row; false when the drawing left it to the view.
    bool Paint(const QString& caption, const QStringList& cells, bool selected = false, bool focused = false)
    {
        picture = QImage(400, 40, QImage::Format_RGB32);
        // Magenta marks every pixel the drawing never touched.
        picture.fill(Qt::magenta);
        TListItem item;
        item.Index = 0;
        item.Caption = caption;
        item.SubItems = cells;
        item.Selected = selected;
        item.DisplayRect = QRect(0, 0, 305, rowHeight);
        TCustomDrawState state;
        state.Focused = focused;
        bool defaultDraw = true;
        QPainter painter(&picture);
        view.CustomDrawItem(painter, item, state, defaultDraw);
        // DrawElemListItem clears DefaultDraw when it paints the row itself, so true here means it
        // did.
        return !defaultDraw;
    }
    // The alpha byte is masked off so pixels compare as plain 0xRRGGBB.
    QRgb At(int x, int y) const { return picture.pixel(x, y) & 0xFFFFFF; }
    // Where the first ink of a text written at x lies: glyphs may start after their
    // origin, so the offset is measured by writing the text once on its own.
    int InkStart(int x, QChar first, int cellHeight) const
    {
        const QFont font = RowFont(view.font(), cellHeight);
        QImage scratch(40, 40, QImage::Format_RGB32);
        scratch.fill(Qt::black);
        {
            QPainter painter(&scratch);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(0, QFontMetrics(font).ascent(), QString(first));
        }
        // The scan goes column by column, so the first column holding any white pixel is the ink
        // offset.
        for (int column = 0; column < scratch.width(); ++column)
            for (int y = 0; y < scratch.height(); ++y)
                if ((scratch.pixel(column, y) & 0xFFFFFF) == 0xFFFFFF)
                    return x + column;
        return x;
    }
    // The smallest rectangle that holds every pixel of the colour right of `from`.
    static QRect InkBox(const QImage& drawn, QRgb colour, int from)
    {
        QRect box;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = from; x < drawn.width(); ++x)
                if ((drawn.pixel(x, y) & 0xFFFFFF) == colour)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // The leftmost column at or after `from` in which the row holds the colour.
    int FirstColumnWith(QRgb colour, int from) const
    {
        for (int x = from; x < picture.width(); ++x)
            for (int y = 0; y < 20; ++y)
                if (At(x, y) == colour)
                    return x;
        return -1;
    }

    TReportListView view;
    std::int32_t mode = 0;
    int rowHeight = 20;
    ChangeItemList marks;
    QString paths[4];
    QImage picture;
};

TEST_F(ElementRowPainting, BackgroundFollowsSelectionMarksAndMode)
{
    struct Case {
        bool selected, marked;
        std::int32_t mode;
        QRgb background;
    };
    const Case cases[] = {
        {false, false, 0, 0x101010}, {true, false, 0, 0x18487A},  {false, true, 0, 0x601010},
        {true, true, 0, 0x58487A},   {true, true, 100, 0x000080}, {false, false, 100, 0x000080},
    };
    for (const Case& c : cases) {
        mode = c.mode;
        // The marked case passes a list whose first entry is true, for the row at index 0.
        marks = c.marked ? ChangeItemList{true} : ChangeItemList{};
        ASSERT_TRUE(Paint("7", {"x"}, c.selected));
        // Selected rows use 0x18487A, marked ones 0x601010, and both together 0x58487A. Mode 100
        // gives 0x000080 whatever the selection or marks.
        EXPECT_EQ(At(300, 18), c.background) << c.selected << c.marked << c.mode;
        EXPECT_EQ(At(310, 10), 0xFF00FFu) << "nothing beyond the row";
    }
}

TEST_F(ElementRowPainting, CaptionsThatAreNoNumberAreLeftToTheView)
{
    // An empty text, "12a" and 2147483648 (one above the largest 32-bit int) are not read as
    // numbers, so the view draws the row itself.
    for (const char* caption : {"", "12a", "2147483648"}) {
        EXPECT_FALSE(Paint(QString::fromLatin1(caption), {"x"})) << caption;
        EXPECT_EQ(At(100, 10), 0xFF00FFu) << caption;
    }
    EXPECT_TRUE(Paint("----", {"x"}));
    EXPECT_NE(FirstColumnWith(0xA0A0A0, 0), -1) << "the caption ---- is drawn in grey";
    EXPECT_EQ(view.SmallImages(), &RowImageList);
    EXPECT_EQ(RowImageList.Height(), 14) << "no atlas: rows 14 pixels high";
}

TEST_F(ElementRowPainting, CellsStartAfterTheirColumnsAndTakeTheirColours)
{
    // A quality entry for the caption's ID colours every cell 0xFF6000, so the green code in the
    // second cell draws no green.
    ItemQuality = {{9, 4}};
    ASSERT_TRUE(Paint("9", {"WWW", "^00ff00WWW"}));
    // The quality colour wins in every cell, the code stays as text.
    EXPECT_EQ(FirstColumnWith(0xFF6000, 0), InkStart(55 + 3, 'W', 14));
    EXPECT_EQ(FirstColumnWith(0x00FF00, 0), -1);
    ItemQuality.clear();

    ASSERT_TRUE(Paint("9", {"WWW", "^00ff00WWW"}));
    EXPECT_EQ(FirstColumnWith(0xFFFFFF, 0), InkStart(55 + 3, 'W', 14));
    EXPECT_EQ(FirstColumnWith(0x00FF00, 0), InkStart(55 + 150 + 3, 'W', 14));
    // The numeric caption is drawn in grey at 3 pixels into the ID column.
    EXPECT_EQ(FirstColumnWith(0xA0A0A0, 0), InkStart(3, '9', 14));

    // A column 5 pixels wide is skipped, and the next one still starts after it.
    view.SetColumns({{"ID", 55}, {"Name", 5}, {"More", 100}});
    ASSERT_TRUE(Paint("9", {"WWW", "WWW"}));
    EXPECT_EQ(FirstColumnWith(0xFFFFFF, 0), InkStart(55 + 5 + 3, 'W', 14));
}

TEST_F(ElementRowPainting, FocusedRowsGetAFrame)
{
    // Selection alone gives no frame: the top edge keeps the selection colour.
    ASSERT_TRUE(Paint("1", {"x"}, true, false));
    EXPECT_EQ(At(150, 0), 0x18487Au);
    ASSERT_TRUE(Paint("1", {"x"}, true, true));
    // With focus, the frame runs along all four edges of the 305 by 20 row.
    for (const QPoint edge : {QPoint(150, 0), QPoint(150, 19), QPoint(0, 10), QPoint(304, 10)})
        EXPECT_EQ(At(edge.x(), edge.y()), 0x3399FFu) << edge.x() << "," << edge.y();
}

TEST_F(ElementRowPainting, LoadedIconsSitBeforeTheFirstCellWithoutGaps)
{
    TIconSel picker;
    TestAtlas atlas;
    atlas.cellWidth = atlas.cellHeight = 16;
    atlas.names = {"none.dds", "sword.dds", "x.dds"};
    // The atlas cells are 16 pixels square, so the row takes icons, and a height, of 16.
    LoadTestAtlas(picker, atlas);
    IconSel = &picker;
    paths[0] = "";
    // A path is matched by its file name after the last backslash or colon. The empty path and "0"
    // draw no icon.
    paths[1] = "a\\b\\sword.dds";
    paths[2] = "0";
    paths[3] = "c:x.dds";

    ASSERT_TRUE(Paint("5", {"WWW"}));
    EXPECT_EQ(RowImageList.Height(), 16);
    const QRgb sword = CellColour(1).rgb() & 0xFFFFFF;
    const QRgb x = CellColour(2).rgb() & 0xFFFFFF;
    // The two icons start at 55 and 55 + 17, each 16 pixels wide; the text begins at 55 + 35.
    EXPECT_EQ(At(55, 0), sword);
    EXPECT_EQ(At(55 + 15, 15), sword);
    EXPECT_EQ(At(55 + 17, 0), x);
    EXPECT_EQ(At(55 + 17 + 15, 15), x);
    // The first cell's text starts after both icons.
    EXPECT_EQ(FirstColumnWith(0xFFFFFF, 55 + 34), InkStart(55 + 35, 'W', 16));

    // No icon paths: the row has icon size but no icons, and texts start at their column.
    paths[1] = paths[3] = "";
    ASSERT_TRUE(Paint("5", {"WWW"}));
    EXPECT_EQ(FirstColumnWith(0xFFFFFF, 0), InkStart(55 + 3, 'W', 16));
}

TEST_F(ElementRowPainting, IconsBelow32PixelsAreSmoothedWithTheBoxFilter)
{
    // Cells twice the icon size in a checkerboard: smoothing gives every pixel the
    // colour at half strength, a plain reduction keeps whole pixels of it or of black.
    const QRgb colour = CellColour(1).rgb() & 0xFFFFFF;
    // Half strength is each channel divided by 2 with integer division.
    const QRgb half = qRgb(qRed(colour) / 2, qGreen(colour) / 2, qBlue(colour) / 2) & 0xFFFFFF;
    const struct {
        std::uint8_t sizeMode;
        int size;
        bool smooth;
        bool smoothed;
    } cases[] = {{1, 16, true, true}, {2, 24, true, true}, {2, 24, false, false}, {3, 32, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " smoothing " << c.smooth);
        TIconSel picker;
        TestAtlas atlas;
        atlas.cellWidth = atlas.cellHeight = 2 * c.size;
        atlas.names = {"none.dds", "sword.dds"};
        atlas.checkered = true;
        LoadTestAtlas(picker, atlas);
        IconSel = &picker;
        IconSizeMode = c.sizeMode;
        SmoothIcons = c.smooth;
        rowHeight = c.size;
        paths[0] = "sword.dds";

        ASSERT_TRUE(Paint("5", {"WWW"}));
        EXPECT_EQ(RowImageList.Height(), c.size);
        int smoothedPixels = 0, wholePixels = 0;
        for (int y = 0; y < c.size; ++y) {
            for (int x = 55; x < 55 + c.size; ++x) {
                smoothedPixels += At(x, y) == half;
                wholePixels += At(x, y) == colour || At(x, y) == 0;
            }
        }
        const int pixels = c.size * c.size;
        // Depending on the case, every icon pixel must be the half colour, or every one must be
        // the full colour or black.
        EXPECT_EQ(c.smoothed ? smoothedPixels : wholePixels, pixels);
        EXPECT_EQ(At(55 + c.size, c.size / 2), 0x101010u) << "the icon ends after its size";
    }
}

TEST_F(ElementRowPainting, TheFontAndTheTextsLineFollowTheIconSize)
{
    // Icon size, row font cell: 14 without icons, else size / 8 + 14; with icons the
    // text line is centred on the row.
    const struct {
        std::uint8_t sizeMode;
        int size;
        int cell;
    } cases[] = {{0, 0, 14}, {1, 16, 16}, {2, 24, 17}, {3, 32, 18}};
    // Setting IconAtlasLoaded without any IconSel gives rows of icon size with no icons drawn.
    IconAtlasLoaded = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        IconSizeMode = c.sizeMode;
        // Without icons the row stays 14 high, the same as the no-atlas case.
        rowHeight = c.size > 0 ? c.size : 14;
        ASSERT_TRUE(Paint("5", {"WWW"}));
        EXPECT_EQ(RowImageList.Height(), rowHeight);

        const QFont font = RowFont(view.font(), c.cell);
        const QFontMetrics metrics(font);
        // Icon rows centre the text line, clamped at 0; a row without icons writes it from the
        // top.
        const int top = c.size > 0 ? std::max(0, (rowHeight - metrics.height()) / 2) : 0;
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(55 + 3, top + metrics.ascent(), QStringLiteral("WWW"));
        }
        // Only ink from column 55 rightwards is compared, which leaves out the grey caption.
        EXPECT_EQ(InkBox(picture, 0xFFFFFF, 55), InkBox(expected, 0xFFFFFF, 55));
    }
}

}  // namespace
