// The icon picker over a test atlas: clicks, both finds, the frame, the timer, the
// modal results and the icon fetch that the element rows take while it is hidden.

#include "ImageView.h"
#include "QtPrinters.h"
#include "TestIconAtlas.h"
#include "ViewMouse.h"
#include "selicon.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh picker, built only after the grid sizes, the selected cell and its
// rectangle are reset, so nothing an earlier test left in those globals reaches it.
class IconSelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The unit's state as the process starts it.
        IconCellWidth = IconCellHeight = IconRows = IconColumns = 0;
        SelCol = SelRow = 0;
        SelRect = CellRect();
        // The fixture's picker is built here, after the reset above; its scroll timer starts
        // running on construction, as the fresh picker in the first test shows.
        picker = std::make_unique<TIconSel>();
        // Its one-shot scroll is called directly where a test wants it.
        picker->Timer1->stop();
    }
    // Other suites draw rows, which read the loaded flag and the grid.
    void TearDown() override
    {
        // The picker goes first, while the globals it was built over still hold their test values;
        // the globals are cleared after it.
        picker.reset();
        // Only TearDown clears the loaded flag, so the next test's SetUp starts with it false, as
        // a new process would.
        IconAtlasLoaded = false;
        IconCellWidth = IconCellHeight = IconRows = IconColumns = 0;
        SelCol = SelRow = 0;
    }

    // Takes the atlas by value so it can fill in names without touching the caller's copy.
    void Load(TestAtlas atlas)
    {
        // An empty name list becomes one numbered name per cell, columns × rows. For example,
        // Large() gets 100 names, and cell 12 is "item_12.dds". An explicit list is kept as given,
        // even when it is shorter than the grid.
        if (atlas.names.isEmpty())
            atlas.names = NumberedIconNames(atlas.columns * atlas.rows);
        LoadTestAtlas(*picker, atlas);
    }

    // Ten columns of 128 × 100: larger than the view both ways.
    static TestAtlas Large() { return {10, 10, 128, 100, {}, 0}; }

    // The view point of an image point, at the view's present scroll position.
    QPoint ViewPoint(int x, int y) const { return {x - picker->im->ViewX(), y - picker->im->ViewY()}; }

    // Goes the way an element row does: a UTF find by name, which selects and scrolls, then a copy
    // of the view's selection. The result is therefore the named cell, cell 0 for an unknown name,
    // or whatever was already selected when no atlas is loaded.
    QImage Fetch(const QString& name)
    {
        picker->edit4->setText(name);
        picker->Button2Click();
        QImage picture;
        // Copies from the image, not the back buffer, which is why no red and white frame turns up
        // in a fetched picture.
        picker->im->CopySelectionToBitmap(picture);
        return picture;
    }

    std::unique_ptr<TIconSel> picker;
};

// Whether every pixel of the picture has the colour of the cell.
bool IsCell(const QImage& picture, int index)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != CellColour(index))
                return false;
    // The loops never run for an empty picture, so without this check a null image would count as
    // a match.
    return !picture.isNull();
}

TEST_F(IconSelTest, StartsHiddenWithNoAtlasAndItsScrollTimerRunning)
{
    // Built separately because the fixture's picker has its timer stopped, and this test checks
    // the timer as construction leaves it.
    TIconSel fresh;
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Выбор иконки..."));
    EXPECT_EQ(fresh.size(), QSize(847, 462));
    EXPECT_EQ(fresh.im->geometry(), QRect(0, 57, 847, 405));
    EXPECT_TRUE(fresh.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(fresh.Timer1->isActive());
    EXPECT_EQ(fresh.Timer1->interval(), 200);
    EXPECT_FALSE(IconAtlasLoaded);
    EXPECT_TRUE(IconNames.isEmpty());
    EXPECT_TRUE(IconIndexByName.isEmpty());
    EXPECT_TRUE(fresh.Edit1->isReadOnly());
    EXPECT_TRUE(fresh.Edit2->isReadOnly());
    EXPECT_FALSE(fresh.edit4->isReadOnly());
    EXPECT_EQ(fresh.findChild<QPushButton*>(QStringLiteral("sBitBtn1"))->text(), QStringLiteral("Выбрать"));
}

TEST_F(IconSelTest, WithoutAnAtlasClicksFindsAndFrameDoNothingButTheTimerStillScrolls)
{
    // A picture in the view and a grid, but the loader has not finished.
    Load(Large());
    // Load sets the flag; clearing it afterwards leaves a picture and grid in the view but behaves
    // as if the loader were still busy.
    IconAtlasLoaded = false;
    SelCol = 3;
    SelRow = 2;
    picker->Edit1->setText(QStringLiteral("before"));
    picker->Edit2->setText(QStringLiteral("before"));
    // Taken before the clicks and finds, so that the later equality shows nothing was redrawn.
    const QImage plain = picker->im->BackBuffer();
    // With no atlas, no frame is drawn around the remembered cell.
    ASSERT_EQ(plain.pixelColor(3 * 128, 2 * 100 + 50), CellColour(23));

    // The press coordinates are view points; at scroll (0, 0) the point (75, 40) is also the image
    // point of cell 12.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 75, 40);
    picker->edit4->setText(QStringLiteral("item_5.dds"));
    picker->Button2Click();
    picker->Edit3->setText(QStringLiteral("item_5.dds"));
    picker->Button1Click();

    EXPECT_EQ(SelCol, 3);
    EXPECT_EQ(SelRow, 2);
    EXPECT_EQ(picker->Edit1->text(), QStringLiteral("before"));
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("before"));
    EXPECT_FALSE(picker->im->HasSelection());
    EXPECT_EQ(picker->im->ViewX(), 0);
    EXPECT_EQ(picker->im->BackBuffer(), plain);

    // Timer1Timer is called directly. It scrolls to the remembered cell's corner, (3 × 128, 2 ×
    // 100) = (384, 200), and stops the timer, so the scroll happens once.
    picker->Timer1->start();
    picker->Timer1Timer();
    EXPECT_EQ(picker->im->ViewX(), 3 * 128);
    EXPECT_EQ(picker->im->ViewY(), 2 * 100);
    EXPECT_FALSE(picker->Timer1->isActive());
}

TEST_F(IconSelTest, APressSelectsTheCellUnderItAndShowsItsName)
{
    // The default atlas has cells of 32 × 32, ten to a row: image point (75, 40) is column 75/32 =
    // 2, row 40/32 = 1, cell 1 × 10 + 2 = 12.
    Load({});
    picker->show();
    // A right-button press with Control selects just as a plain left press does.
    PressAt(*picker->im, ViewPoint(75, 40), Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(SelCol, 2);
    EXPECT_EQ(SelRow, 1);
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("item_12.dds"));
    EXPECT_EQ(picker->Edit1->text(), QStringLiteral("item_12.dds"));
    // SelRect is in view coordinates and holds right and bottom exclusive; Selection is the image
    // rectangle with its size.
    EXPECT_EQ(SelRect, (CellRect{64, 32, 96, 64}));
    EXPECT_EQ(picker->im->Selection(), QRect(64, 32, 32, 32));
    // A press fills the two name rows and leaves both find boxes empty.
    EXPECT_EQ(picker->Edit3->text(), QString());
    EXPECT_EQ(picker->edit4->text(), QString());
}

TEST_F(IconSelTest, APressOutsideTheNamedCellsIsIgnored)
{
    // 15 names for 80 cells, and more lines than names (a loader may list a name
    // twice): cell 14 is the last one a press takes.
    Load({10, 8, 32, 32, NumberedIconNames(15), 0});
    // The two extra lines name cells 15 and 16 under names already listed. The press on cell 15
    // below is still ignored, so the 15 loaded names bound the press, not the 17 lines.
    IconNames.append({QStringLiteral("item_0.dds=15"), QStringLiteral("item_1.dds=16")});
    SelCol = 7;
    SelRow = 6;
    const struct {
        int x, y;
    } ignored[] = {{0, 40}, {40, 0}, {320, 40}, {40, 256}, {-5, 40}, {40, -5}, {500, 40}, {5 * 32 + 1, 40}};
    for (const auto& press : ignored) {
        picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, press.x, press.y);
        EXPECT_EQ(SelCol, 7) << press.x << "," << press.y;
        EXPECT_EQ(SelRow, 6) << press.x << "," << press.y;
    }
    EXPECT_EQ(picker->Edit2->text(), QString());
    EXPECT_FALSE(picker->im->HasSelection());

    // Column 129/32 = 4, row 33/32 = 1: cell 14, the last named one.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 4 * 32 + 1, 33);
    EXPECT_EQ(SelCol, 4);
    EXPECT_EQ(SelRow, 1);
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("item_14.dds"));
}

TEST_F(IconSelTest, APressOnAScrolledViewTakesTheImagePointUnderIt)
{
    Load(Large());
    picker->im->SetViewX(300);
    picker->im->SetViewY(150);
    // The view offset is added to the press: (10 + 300, 10 + 150) = (310, 160), which is column
    // 310/128 = 2, row 160/100 = 1.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 10, 10);
    // Image point (310, 160): column 2, row 1.
    EXPECT_EQ(SelCol, 2);
    EXPECT_EQ(SelRow, 1);
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("item_12.dds"));
    // The cell spans image x 256..384 and y 100..200; taking away the scroll gives view (-44, -50,
    // 84, 50).
    EXPECT_EQ(SelRect, (CellRect{256 - 300, 100 - 150, 384 - 300, 200 - 150}));
    EXPECT_EQ(picker->im->Selection(), QRect(256, 100, 128, 100));
    // The press does not scroll.
    EXPECT_EQ(picker->im->ViewX(), 300);
}

TEST_F(IconSelTest, NamesShowAsTheirGbkFormInTheMultibyteRow)
{
    Load({10, 8, 32, 32, {QStringLiteral("剑.dds"), QStringLiteral("ก.dds"), QStringLiteral("noname")}, 0});
    // Overwritten after loading, so this one line lacks the "=" that the other lines carry.
    IconNames[2] = QStringLiteral("noname");

    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5);
    EXPECT_EQ(SelCol, 0);  // x = 5 lies inside the picture, unlike x = 0
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("剑.dds"));
    EXPECT_EQ(picker->Edit1->text(), QStringLiteral("剑.dds"));

    // GBK has no Thai: the multibyte form loses the letter.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 40, 5);
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("ก.dds"));
    // Edit2 keeps the UTF name, while Edit1 shows it after a round trip through GBK.
    EXPECT_EQ(picker->Edit1->text(), QStringLiteral("?.dds"));

    // A line without "=" names nothing, but the cell is still selected.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 70, 5);
    EXPECT_EQ(SelCol, 2);
    EXPECT_EQ(picker->Edit1->text(), QString());
    EXPECT_EQ(picker->Edit2->text(), QString());
}

TEST_F(IconSelTest, TheMultibyteNameOfAClickFindsItsCellAgain)
{
    QStringList names = NumberedIconNames(30);
    names[23] = QStringLiteral("剑Sword.dds");
    Load({10, 3, 32, 32, names, 0});
    // Column 100/32 = 3, row 68/32 = 2: cell 23, whose name is copied into Edit1 in its multibyte
    // form.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 3 * 32 + 4, 2 * 32 + 4);
    // Cleared so that only the find below can set column 3, row 2 again.
    SelCol = SelRow = 0;

    // Upper case checks that the multibyte find ignores case, on a name that has passed through
    // the code page.
    picker->Edit3->setText(picker->Edit1->text().toUpper());
    picker->Button1Click();
    EXPECT_EQ(SelCol, 3);
    EXPECT_EQ(SelRow, 2);
}

TEST_F(IconSelTest, TheMultibyteFindTakesItsKeyThroughTheCodePage)
{
    // GBK cannot hold the Thai letter: on its way through the code page it turns into
    // "?", so the multibyte find lands on the cell of that name, the UTF find does not.
    QStringList names = NumberedIconNames(30);
    names[5] = QStringLiteral("ก.dds");
    names[7] = QStringLiteral("?.dds");
    names[9] = QStringLiteral("剑.dds");
    Load({10, 3, 32, 32, names, 0});
    const struct {
        const char* text;
        bool utf;
        int column;
    } cases[] = {{"ก.DDS", false, 7}, {"ก.DDS", true, 5}, {"剑.DDS", false, 9}, {"?.dds", false, 7}};
    for (const auto& find : cases) {
        SelCol = SelRow = 0;
        (find.utf ? picker->edit4 : picker->Edit3)->setText(QString::fromUtf8(find.text));
        find.utf ? picker->Button2Click() : picker->Button1Click();
        EXPECT_EQ(SelCol, find.column) << find.text << " utf " << find.utf;
    }
}

TEST_F(IconSelTest, UtfFindSelectsAndScrollsToTheNamedCell)
{
    QStringList names = NumberedIconNames(100);
    names[23] = QStringLiteral("sword.dds");
    names[99] = QStringLiteral("last.dds");
    Load({10, 10, 128, 100, names, 0});
    picker->Edit1->setText(QStringLiteral("kept"));
    picker->Edit2->setText(QStringLiteral("kept"));

    picker->edit4->setText(QStringLiteral("SWORD.DDS"));
    picker->Button2Click();
    // The find also ignores case, as "SWORD.DDS" finding "sword.dds" shows.
    EXPECT_EQ(SelCol, 3);
    EXPECT_EQ(SelRow, 2);
    // The find scrolls the cell's top-left corner to the view's origin, so SelRect starts at (0,
    // 0).
    EXPECT_EQ(picker->im->ViewX(), 3 * 128);
    EXPECT_EQ(picker->im->ViewY(), 2 * 100);
    EXPECT_EQ(SelRect, (CellRect{0, 0, 128, 100}));
    EXPECT_EQ(picker->im->Selection(), QRect(3 * 128, 2 * 100, 128, 100));

    // The last cell: scrolled as far as the range allows.
    picker->edit4->setText(QStringLiteral("last.dds"));
    picker->Button2Click();
    EXPECT_EQ(SelCol, 9);
    EXPECT_EQ(SelRow, 9);
    const QSize client = picker->im->ClientSize();
    // Scrolling stops at the picture size less the client size, so the last cell ends exactly at
    // the view's right and bottom edges.
    EXPECT_EQ(picker->im->ViewX(), 1280 - client.width());
    EXPECT_EQ(picker->im->ViewY(), 1000 - client.height());
    EXPECT_EQ(SelRect.right, client.width());
    EXPECT_EQ(SelRect.bottom, client.height());

    // A UTF find leaves both name rows alone; only a click fills them.
    EXPECT_EQ(picker->Edit1->text(), QStringLiteral("kept"));
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("kept"));
}

TEST_F(IconSelTest, FindsOfUnknownNamesAndNegativeIndexesSelectCellZero)
{
    Load(Large());
    // Planted after loading: a name that maps to a negative index.
    IconIndexByName.insert(QStringLiteral("broken.dds"), -4);
    const struct {
        const char* text;
        bool utf;
    } cases[] = {{"nothing.dds", true},  {"", true},  {"broken.dds", true},
                 {"nothing.dds", false}, {"", false}, {"broken.dds", false}};
    for (const auto& find : cases) {
        SelCol = 5;
        SelRow = 5;
        // Scrolled away first, so the expected (0, 0) shows each find scrolled back to cell 0.
        picker->im->SetViewX(400);
        picker->im->SetViewY(400);
        (find.utf ? picker->edit4 : picker->Edit3)->setText(QString::fromUtf8(find.text));
        find.utf ? picker->Button2Click() : picker->Button1Click();
        EXPECT_EQ(SelCol, 0) << find.text << " utf " << find.utf;
        EXPECT_EQ(SelRow, 0) << find.text << " utf " << find.utf;
        EXPECT_EQ(picker->im->ViewX(), 0) << find.text;
        EXPECT_EQ(picker->im->ViewY(), 0) << find.text;
        EXPECT_EQ(picker->im->Selection(), QRect(0, 0, 128, 100)) << find.text;
    }
}

TEST_F(IconSelTest, FrameIsDrawnInsideTheSelectedCellOnTheBackBufferOnly)
{
    Load({});
    // Selects cell 12, which covers image x 64..96 and y 32..64.
    picker->imMouseDown(Qt::LeftButton, Qt::NoModifier, 75, 40);
    const QImage buffer = picker->im->BackBuffer();
    const QColor white(255, 255, 255), red(255, 0, 0);
    // Pixel offsets 0 to 3 in from each edge are the four rings, white, red, white, red; offset 4
    // is the cell's own colour again.
    const QColor expected[] = {white, red, white, red, CellColour(12)};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(buffer.pixelColor(64 + k, 32 + 16), expected[k]) << "left " << k;
        EXPECT_EQ(buffer.pixelColor(64 + 16, 32 + k), expected[k]) << "top " << k;
        EXPECT_EQ(buffer.pixelColor(95 - k, 32 + 16), expected[k]) << "right " << k;
        EXPECT_EQ(buffer.pixelColor(64 + 16, 63 - k), expected[k]) << "bottom " << k;
    }
    // The pixels just outside the cell belong to cells 13 and 11 unchanged: the frame lies wholly
    // inside the selected cell.
    EXPECT_EQ(buffer.pixelColor(96, 48), CellColour(13));
    EXPECT_EQ(buffer.pixelColor(63, 48), CellColour(11));
    // The atlas image itself carries no frame.
    EXPECT_EQ(picker->im->Image().pixelColor(64, 48), CellColour(12));

    // With a negative column, a fresh read of the back buffer shows the cell's colour where the
    // outer white ring was.
    SelCol = -1;
    EXPECT_EQ(picker->im->BackBuffer().pixelColor(64, 48), CellColour(12));
}

TEST_F(IconSelTest, EveryRingOfTheFrameKeepsItsCornersWhereTheCellIsCutByTheViewsEdge)
{
    // 40 × 30 cells of 39 × 37: the last cell's find scrolls the view as far as it goes,
    // so that the cells at its top-left corner stick out past its left and top edges.
    Load({40, 30, 39, 37, {}, 0});
    picker->edit4->setText(QStringLiteral("item_1199.dds"));
    picker->Button2Click();
    const QSize client = picker->im->ClientSize();
    // The picture is 40 × 39 = 1560 by 30 × 37 = 1110 pixels; cell 1199 is the last, so the view
    // is scrolled as far as it goes.
    ASSERT_EQ(picker->im->ViewX(), 1560 - client.width());
    ASSERT_EQ(picker->im->ViewY(), 1110 - client.height());
    // The view position of the left edge of the column cut by the view's left edge. For example, a
    // scroll of 1000 gives -(1000 mod 39) = -25.
    const int cutLeft = -(picker->im->ViewX() % 39);
    const int cutTop = -(picker->im->ViewY() % 37);
    // More than 3 pixels cut, so all four rings at that corner lie outside the view and only the
    // visible sides are checked.
    ASSERT_LT(cutLeft, -3);
    ASSERT_LT(cutTop, -3);

    const struct {
        const char* cell;
        QPoint press;
        QPoint corner;
    } cases[] = {
        {"cut by the left and the top edge", {3, 3}, {cutLeft, cutTop}},
        {"cut by the top edge", {cutLeft + 39 + 3, 3}, {cutLeft + 39, cutTop}},
        {"cut by the left edge", {3, cutTop + 37 + 3}, {cutLeft, cutTop + 37}},
        {"inside the view", {cutLeft + 39 + 3, cutTop + 37 + 3}, {cutLeft + 39, cutTop + 37}},
    };
    const QColor ringColour[] = {Qt::white, Qt::red, Qt::white, Qt::red};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        PressAt(*picker->im, c.press);
        const CellRect cell{c.corner.x(), c.corner.y(), c.corner.x() + 39, c.corner.y() + 37};
        ASSERT_EQ(SelRect, cell);
        const QImage buffer = picker->im->BackBuffer();
        const auto expectAt = [&buffer](int x, int y, const QColor& colour) {
            // Points with a negative coordinate lie outside the view and are skipped; this is what
            // lets the cut cells be checked at all.
            if (x >= 0 && y >= 0) {
                EXPECT_EQ(buffer.pixelColor(x, y).name(), colour.name()) << "at " << x << ", " << y;
            }
        };
        // Ring k runs from (left + k, top + k) to (right - k, bottom - k), right and
        // bottom exclusive.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "ring " << k);
            expectAt(cell.left + k, cell.top + k, ringColour[k]);
            expectAt(cell.right - 1 - k, cell.top + k, ringColour[k]);
            expectAt(cell.left + k, cell.bottom - 1 - k, ringColour[k]);
            expectAt(cell.right - 1 - k, cell.bottom - 1 - k, ringColour[k]);
        }
        const int index = (SelRow * 40) + SelCol;
        // Offset 4 in from the right and bottom, just inside the innermost ring, shows the cell's
        // own colour.
        expectAt(cell.right - 5, cell.bottom - 5, CellColour(index));
        // Right of the cell lies cell index + 1, and below it index + 40, one row of 40 further
        // on.
        expectAt(cell.right, cell.bottom - 1, CellColour(index + 1));
        expectAt(cell.right - 1, cell.bottom, CellColour(index + 40));
    }
}

TEST_F(IconSelTest, AnyZoomRequestLeavesTheAtlasAt100Percent)
{
    Load(Large());
    picker->show();
    WheelAt(*picker->im, {50, 50}, 1, Qt::ControlModifier);
    // A Control wheel turn in either direction leaves the zoom at 100 percent.
    EXPECT_DOUBLE_EQ(picker->im->Zoom(), 100.0);
    WheelAt(*picker->im, {50, 50}, -3, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(picker->im->Zoom(), 100.0);
}

TEST_F(IconSelTest, SelectAndDoubleClickEndWithOkCloseAndCloseBoxWithCancel)
{
    Load({});
    picker->show();
    DoubleClickAt(*picker->im, ViewPoint(75, 40));
    EXPECT_EQ(SelCol, 2);
    EXPECT_EQ(SelRow, 1);
    EXPECT_EQ(picker->result(), mrOk);
    EXPECT_FALSE(picker->isVisible());

    picker->show();
    // sBitBtn18 cancels, sBitBtn1 accepts.
    picker->sBitBtn18->click();
    EXPECT_EQ(picker->result(), mrCancel);

    picker->show();
    picker->sBitBtn1->click();
    EXPECT_EQ(picker->result(), mrOk);

    picker->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(picker.get(), &escape);
    // Escape does not close the picker; only the close box ends it with Cancel below.
    EXPECT_TRUE(picker->isVisible());
    picker->close();
    EXPECT_EQ(picker->result(), mrCancel);
    // The choice stays for the caller.
    EXPECT_EQ(SelCol, 2);
    EXPECT_EQ(picker->Edit2->text(), QStringLiteral("item_12.dds"));
}

TEST_F(IconSelTest, OnlyTheLeftButtonsDoubleClickEndsTheDialog)
{
    Load({});
    picker->show();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SelCol = SelRow = 0;
        // Right and middle double-clicks select the cell but leave the dialog open.
        DoubleClickAt(*picker->im, ViewPoint(75, 40), button);
        EXPECT_TRUE(picker->isVisible()) << button;
        EXPECT_EQ(SelCol, 2) << "its presses still select, as every button's do";
    }
    // Image point (40, 40) is column 1; a left double-click there closes the dialog with that cell
    // chosen.
    DoubleClickAt(*picker->im, ViewPoint(40, 40));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(SelCol, 1);
}

TEST_F(IconSelTest, IconFetchCopiesTheNamedCellWhileTheDialogStaysHidden)
{
    Load(Large());
    // The mixed-case name still finds cell 23.
    const QImage sword = Fetch(QStringLiteral("Item_23.DDS"));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(sword.size(), QSize(128, 100));
    // The copy is 24-bit RGB, the cell's full 128 × 100.
    EXPECT_EQ(sword.format(), QImage::Format_RGB888);
    EXPECT_TRUE(IsCell(sword, 23));  // no frame in it
    EXPECT_EQ(picker->edit4->text(), QStringLiteral("Item_23.DDS"));
    EXPECT_EQ(picker->im->ViewX(), 3 * 128);

    // An unknown name falls back to cell 0 and scrolls back to the origin.
    EXPECT_TRUE(IsCell(Fetch(QStringLiteral("not_in_atlas.dds")), 0));
    EXPECT_EQ(picker->im->ViewX(), 0);
}

TEST_F(IconSelTest, IconFetchOfACellCutByThePictureEdgeCopiesWhatLiesInside)
{
    // The last field, 310, ends the picture 10 pixels short of the grid. Cell 9 spans x 288..320,
    // but only 288..310, 22 pixels, lie inside the picture.
    Load({10, 8, 32, 32, {}, 10 * 32 - 10});
    const QImage last = Fetch(QStringLiteral("item_9.dds"));
    EXPECT_EQ(last.size(), QSize(22, 32));
    EXPECT_TRUE(IsCell(last, 9));
}

TEST_F(IconSelTest, IconFetchWithoutAnAtlasCopiesWhateverTheViewHoldsSelected)
{
    Load({});
    IconAtlasLoaded = false;
    // Selects cell 1 at x 32..64; the find by name does nothing without an atlas, so this
    // selection is what gets copied.
    picker->im->Select(32, 0, 64, 32);
    EXPECT_TRUE(IsCell(Fetch(QStringLiteral("item_5.dds")), 1));
}

}  // namespace
