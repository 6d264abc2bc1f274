/*
 * Paints one element-list row by hand in place of the list view's default drawing.
 * DrawElemListItem reads the caption as an ID and sizes the row and the font from IconSizeMode
 * through RowFont. It loads up to four icons through the icon picker into the shared IconBitmap
 * globals and fills the background. It then writes each sub-item with PaintOfCell's colour and
 * FitText's shortening, followed by the caption, the focus frame and the icons. LoadIconBitmap
 * fills IconWork2x just before Downscale2x reads it.
 */
#include "ElementRowDrawing.h"

#include "FormatSettings.h"
#include "GameText.h"
#include "ImageView.h"
#include "selicon.h"

#include <QLineEdit>
#include <QPainter>

namespace {

constexpr TColor RowBackground = 0x00101010;
constexpr TColor SelectedBackground = 0x007A4818;
constexpr TColor MarkedBackground = 0x00101060;
constexpr TColor MarkedSelectedBackground = 0x007A4858;
constexpr TColor ModeBackground = 0x00800000;
constexpr TColor CaptionColour = 0x00A0A0A0;
constexpr TColor FocusFrameColour = 0x00FF9933;

// TColor holds red in the low byte, green in the next byte and blue in bits 16 to 23; the top byte
// is dropped.
QColor ToQColor(TColor colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The ID in the caption; false when it is neither "----" nor a signed 32-bit number.
bool CaptionId(const QString& caption, std::int32_t& id)
{
    if (caption == QLatin1String("----")) {
        id = 0;
        return true;
    }
    return TryStrToInt(caption, id);
}

// The icon size of the row, with the row height and font height that go with it.
int IconSize()
{
    // No icons are drawn while the picker's atlas is unloaded, and any IconSizeMode above 2 gives
    // 32.
    if (!IconAtlasLoaded || IconSizeMode == 0)
        return 0;
    return IconSizeMode == 1 ? 16 : IconSizeMode == 2 ? 24 : 32;
}

// Text in the colour, on the row's brush, its cell's top-left corner at (x, y).
void TextOut(QPainter& canvas, int x, int y, const QString& text, TColor colour, const QColor& brush)
{
    const QFontMetrics metrics(canvas.font());
    // Only the text's own extent, one line high, is refilled, so the rest of the cell keeps the
    // row fill.
    canvas.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brush);
    canvas.setPen(ToQColor(colour));
    canvas.drawText(x, y + metrics.ascent(), text);
}

// Stretching repeats or drops whole pixels; it never blends.
void StretchDraw(QPainter& canvas, const QRect& target, const QImage& picture)
{
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.drawImage(target, picture);
    canvas.restore();
}

}  // namespace

QFont RowFont(const QFont& Base, int CellHeight)
{
    // Every painted row asks, nearly always with the same font and height: the last
    // answer is kept until one of them changes. The resolve mask counts as well, since
    // it decides what a painter takes from its device.
    static QFont lastBase;
    static int lastCellHeight = -1;
    static QFont lastFont;
    if (CellHeight == lastCellHeight && Base == lastBase && Base.resolveMask() == lastBase.resolveMask())
        return lastFont;

    QFont font = Base;
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Like text written straight onto a device context: no smoothing of the glyph edges.
    font.setStyleStrategy(QFont::NoAntialias);
    // A pixel size is the em, smaller than the cell that holds a line of text.
    for (int pixels = CellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= CellHeight)
            break;
    }
    lastBase = Base;
    lastCellHeight = CellHeight;
    lastFont = font;
    return font;
}

void FitText(QString& Text, int MaxWidth, const QFontMetrics& Metrics)
{
    if (Text.isEmpty() || Metrics.horizontalAdvance(Text) <= MaxWidth)
        return;
    QString kept = Text;
    // Removes one character per pass. Once every character is gone the result is "..." alone, even
    // if that still overflows.
    do {
        kept.chop(1);
        Text = kept + QLatin1String("...");
    } while (Metrics.horizontalAdvance(Text) > MaxWidth && !kept.isEmpty());
}

CellPaint PaintOfCell(const QString& Text, TColor Quality, std::int32_t Mode)
{
    // A non-white quality colour wins, so any colour code in the text is shown as typed.
    if (Quality != White)
        return {Text, Quality};
    const qsizetype caret = Text.indexOf(QLatin1Char('^'));
    if (caret >= 0) {
        // Takes up to six characters, fewer at the end of the text: "ab^FF0000cd" gives the code
        // "FF0000" and the text "abcd".
        const QString code = Text.mid(caret + 1, 6);
        QString text = Text;
        text.remove(caret, 1 + code.size());
        // A code that is no colour leaves the cell white.
        TColor colour = White;
        TryHexToColor(code, colour);
        return {text, colour};
    }
    if (Mode == 2)
        return {Text, 0x0050DCFF};
    if (Mode >= 3 && Mode <= 5)
        return {Text, 0x000060FF};
    return {Text, White};
}

void Downscale2x(const QImage& SizeRef, QImage& Target)
{
    // Each output pixel averages a 2 x 2 block of IconWork2x at 3 bytes a pixel, so IconWork2x
    // must be at least twice SizeRef in each direction. For example, bytes 10, 20, 30 and 41 give
    // 101 / 4 = 25.
    for (int y = 0; y < SizeRef.height(); ++y) {
        const uchar* upper = IconWork2x.constScanLine(2 * y);
        const uchar* lower = IconWork2x.constScanLine(2 * y + 1);
        uchar* out = Target.scanLine(y);
        for (int x = 0; x < SizeRef.width(); ++x) {
            for (int byte = 0; byte < 3; ++byte) {
                const int left = 6 * x + byte;
                const int sum = upper[left] + upper[left + 3] + lower[left] + lower[left + 3];
                out[3 * x + byte] = static_cast<uchar>(sum / 4);
            }
        }
    }
}

bool LoadIconBitmap(const QString& Path, QImage& Target, int Size)
{
    if (Path.isEmpty() || Path == QLatin1String("0"))
        return false;
    // The picker is driven as a user would drive it: Path from GamePathNameStart onward goes into
    // its edit and Button2Click runs.
    IconSel->edit4->setText(Path.mid(GamePathNameStart(Path)));
    IconSel->Button2Click();
    // The view holds its picture at 24 bits, and so is the copy.
    IconSel->im->CopySelectionToBitmap(Target);
    if (SmoothIcons && Size < 32) {
        IconWork2x = QImage(2 * Size, 2 * Size, QImage::Format_RGB888);
        IconWork2x.fill(Qt::black);
        {
            QPainter work(&IconWork2x);
            StretchDraw(work, IconWork2x.rect(), Target);
        }
        // IconWork1x only supplies Downscale2x's size. Target is replaced by a fresh image that
        // Downscale2x fills completely.
        IconWork1x = QImage(Size, Size, QImage::Format_RGB888);
        Target = QImage(Size, Size, QImage::Format_RGB888);
        Downscale2x(IconWork1x, Target);
    }
    return true;
}

void DrawElemListItem(TReportListView* ListView, TListItem& Item, const TCustomDrawState& State, bool& DefaultDraw,
                      std::int32_t Mode, const ChangeItemList& Marks, const QString& IconPath1,
                      const QString& IconPath2, const QString& IconPath3, const QString& IconPath4)
{
    // A report view's row height follows its small-image list, so the shared list is attached here
    // and resized below.
    if (!ListView->SmallImages())
        ListView->SetSmallImages(&RowImageList);
    std::int32_t id = 0;
    // Rows whose caption is no ID keep DefaultDraw as the caller gave it.
    if (!CaptionId(Item.Caption, id))
        return;
    QPainter& canvas = *ListView->Canvas();

    const int size = IconSize();
    // Rows without icons are 14 pixels high. The font cell is 14 plus one pixel per 8 of icon
    // size, so 24-pixel icons give 17.
    const int rowHeight = size > 0 ? size : 14;
    if (RowImageList.Height() != rowHeight)
        RowImageList.SetHeight(rowHeight);
    const QFont font = RowFont(ListView->font(), size > 0 ? size / 8 + 14 : 14);
    canvas.setFont(font);
    const QFontMetrics metrics(font);

    int loaded = 0;
    bool slotLoaded[4] = {false, false, false, false};
    if (size > 0) {
        const QString* paths[4] = {&IconPath1, &IconPath2, &IconPath3, &IconPath4};
        QImage* bitmaps[4] = {&IconBitmap1, &IconBitmap2, &IconBitmap3, &IconBitmap4};
        for (int slot = 0; slot < 4; ++slot) {
            // Every painted row reloads its icons, overwriting the same four shared bitmaps.
            slotLoaded[slot] = LoadIconBitmap(*paths[slot], *bitmaps[slot], size);
            loaded += slotLoaded[slot];
        }
    }

    const bool marked = !Marks.empty() && Item.Index >= 0 && static_cast<std::size_t>(Item.Index) < Marks.size() &&
                        Marks[static_cast<std::size_t>(Item.Index)];
    const TColor plain = marked ? MarkedBackground : RowBackground;
    const TColor selected = marked ? MarkedSelectedBackground : SelectedBackground;
    const QColor brush = ToQColor(Mode == 100 ? ModeBackground : Item.Selected ? selected : plain);
    const QRect row = Item.DisplayRect;
    canvas.fillRect(row, brush);
    DefaultDraw = false;

    int top = 0;
    if (size > 0)
        top = std::max(0, (row.height() - metrics.height()) / 2);
    const TColor quality = QualityColor(id);

    int edge = 0;
    // Sub-item i is drawn in column i + 1, so edge adds column i's width first and then stands at
    // that column's left side. Columns of 5 pixels or less are skipped.
    for (int subItem = 0; subItem < Item.SubItems.size(); ++subItem) {
        edge += ListView->ColumnWidth(subItem);
        const int columnWidth = ListView->ColumnWidth(subItem + 1);
        if (columnWidth <= 5)
            continue;
        CellPaint cell = PaintOfCell(Item.SubItems[subItem], quality, Mode);
        FitText(cell.text, columnWidth - size - 2, metrics);
        // The first sub-item makes room for the icons, which are drawn later from column 1's left
        // side: two 16-pixel icons put its text 17 x 2 + 1 = 35 pixels in.
        const int x = subItem == 0 && loaded > 0 ? row.left() + edge + (size + 1) * loaded + 1 : row.left() + edge + 3;
        TextOut(canvas, x, row.top() + top, cell.text, cell.colour, brush);
    }

    QString caption = Item.Caption;
    FitText(caption, ListView->ColumnWidth(0) - 3, metrics);
    TextOut(canvas, row.left() + 3, row.top() + top, caption, CaptionColour, brush);

    if (State.Focused) {
        canvas.setPen(ToQColor(FocusFrameColour));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(row.adjusted(0, 0, -1, -1));
    }

    // Icons are drawn last, over the text and the frame, packed to the left in slot order and
    // skipping slots that failed to load.
    if (loaded > 0) {
        const QImage* bitmaps[4] = {&IconBitmap1, &IconBitmap2, &IconBitmap3, &IconBitmap4};
        int k = 0;
        for (int slot = 0; slot < 4; ++slot) {
            if (!slotLoaded[slot])
                continue;
            const int left = row.left() + ListView->ColumnWidth(0) + (size + 1) * k;
            StretchDraw(canvas, QRect(left, row.top(), size, size), *bitmaps[slot]);
            ++k;
        }
    }
}
