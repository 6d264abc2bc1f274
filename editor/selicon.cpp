/*
 * Runs the icon picker. A top panel holds two read-only fields that show the clicked cell's name,
 * two find fields with their buttons, and Select and Close; an image view below it shows the
 * atlas. A press maps view coordinates to an image pixel, then to a grid cell and a cell index,
 * and shows that cell's name from IconNames. A find turns the typed text into a lower-cased key,
 * looks it up in IconIndexByName and sets SelCol and SelRow, then scrolls there and selects the
 * cell. Every redraw of the view frames SelCol and SelRow, so the unit-level variables are the one
 * state shared by all handlers and by the atlas loader.
 */
#include "selicon.h"

#include "CaseMapping.h"
#include "CodePage.h"
#include "DarkSkin.h"
#include "EditorText.h"
#include "GameText.h"
#include "Glyphs.h"
#include "ImageView.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

QStringList IconNames;
QHash<QString, std::int32_t> IconIndexByName;
std::int32_t IconCellWidth = 0;
std::int32_t IconCellHeight = 0;
std::int32_t IconRows = 0;
std::int32_t IconColumns = 0;
std::int32_t AtlasWidth = 0;
std::int32_t AtlasHeight = 0;
std::int32_t SelCol = 0;
std::int32_t SelRow = 0;
// False until the loader sets it; construction clears it again in FormCreate.
bool IconAtlasLoaded = false;
CellRect SelRect;
TIconSel* IconSel = nullptr;

namespace {

// The image view starts below this strip.
constexpr int PanelHeight = 57;
// The layout gave "Данные" 40 pixels for Tahoma; DejaVu Sans needs 41 and a fraction.
constexpr int DataLabelWidth = 42;

// Signed 32-bit products wrap instead of overflowing.
std::int32_t Times(std::int32_t a, std::int32_t b)
{
    // The product is taken in 64 bits and cut to 32 bits, so 70000 times 70000, which is
    // 4900000000, gives 605032704.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) * b);
}

// The part before the first "="; a line without one names nothing.
QString NamePart(const QString& line)
{
    // "sword=12" gives "sword", and "=12" gives an empty name.
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.left(separator);
}

// The widget has a parent, so Qt deletes it along with that parent; the object names match the
// keys of the translation rows.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = Make<QPushButton>(parent, name);
    button->setText(caption);
    button->setGeometry(place);
    // No button is the default one: Enter in a find field does not press anything.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& place, bool readOnly)
{
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setGeometry(place);
    edit->setReadOnly(readOnly);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint place)
{
    auto* label = Make<QLabel>(parent, name);
    label->setText(caption);
    label->move(place);
    // Labels are only positioned and then sized to fit their text.
    label->adjustSize();
    return label;
}

}  // namespace

TIconSel::TIconSel(QWidget* Parent)
    : TDialogForm(Parent, Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint),
      siLang_IconSel(this, {QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Português"),
                            QStringLiteral("Chinese"), QStringLiteral("Spanish")})
{
    setObjectName(QStringLiteral("IconSel"));
    setWindowTitle(QStringLiteral("Выбор иконки..."));
    resize(847, 462);

    sPanel1 = Make<QFrame>(this, "sPanel1");
    sPanel1->setFrameShape(QFrame::NoFrame);
    // Read-only because a press on the view fills it; Edit3 beside it takes the text for Button1's
    // find.
    Edit1 = MakeEdit(sPanel1, "Edit1", {8, 4, 193, 21}, true);
    // One pixel left of the layout's 202, right after Edit1: in DejaVu Sans the text
    // needs the 63 pixels up to Edit3.
    Label5 = MakeLabel(sPanel1, "Label5", QStringLiteral("мультибайт"), {201, 7});
    Edit3 = MakeEdit(sPanel1, "Edit3", {264, 4, 193, 21}, false);
    Button1 = MakeButton(sPanel1, "Button1", QStringLiteral("Найти"), {461, 4, 75, 20});
    Edit2 = MakeEdit(sPanel1, "Edit2", {8, 29, 193, 21}, true);
    Label6 = MakeLabel(sPanel1, "Label6", QStringLiteral("UTF"), {218, 31});
    edit4 = MakeEdit(sPanel1, "edit4", {264, 28, 193, 21}, false);
    Button2 = MakeButton(sPanel1, "Button2", QStringLiteral("Найти"), {461, 28, 75, 20});
    sBitBtn1 = MakeButton(sPanel1, "sBitBtn1", QStringLiteral("Выбрать"), {541, 5, 114, 41});
    sBitBtn1->setIcon(Glyph(QStringLiteral("Select.png")));
    sBitBtn1->setIconSize({32, 32});
    sBitBtn18 = MakeButton(sPanel1, "sBitBtn18", QStringLiteral("Закрыть"), {658, 5, 114, 41});
    sBitBtn18->setIcon(Glyph(QStringLiteral("Close.png")));
    sBitBtn18->setIconSize({16, 16});
    QFont smaller = SkinFont();
    smaller.setPixelSize(8);  // the form's font is one size up
    sBitBtn18->setFont(smaller);
    Label1 = Make<QLabel>(sPanel1, "Label1");
    Label1->setText(QStringLiteral("Данные"));
    // PlaceControls pins this label to the panel's right edge on every resize.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);

    im = Make<TImageView>(this, "im");
    im->SetCutSelectionAtBorders(true);
    im->SetAnimatedSelection(true);
    im->OnMouseDown = [this](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
        imMouseDown(Button, Shift, X, Y);
    };
    im->OnDblClick = [this] { sBitBtn1Click(); };
    im->OnDrawBackBuffer = [this](QPainter& Canvas) { imDrawBackBuffer(Canvas); };
    // Both zoom handlers force 100 %, which SelectCell's arithmetic relies on.
    im->OnZoomIn = [this](double& NewZoom) { imZoomIn(NewZoom); };
    im->OnZoomOut = [this](double& NewZoom) { imZoomOut(NewZoom); };

    setTabOrder(Edit1, Edit3);
    setTabOrder(Edit3, sBitBtn1);
    setTabOrder(sBitBtn1, Button1);
    setTabOrder(Button1, sBitBtn18);
    setTabOrder(sBitBtn18, Button2);
    setTabOrder(Button2, Edit2);
    setTabOrder(Edit2, edit4);
    setTabOrder(edit4, im);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { sBitBtn1Click(); });
    connect(sBitBtn18, &QPushButton::clicked, this, [this] { sBitBtn18Click(); });

    // The timer is started at the end of construction and stops itself at its first timeout, so it
    // scrolls the view to the selection only once, 200 ms later.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    const QStringList findTexts{QStringLiteral("Найти"), QStringLiteral("Find"), QStringLiteral("Encontrar"), QString(),
                                QString()};
    // The empty key makes this row the window title.
    siLang_IconSel.AddRow(QString(), {QStringLiteral("Выбор иконки..."), QStringLiteral("Selec icon..."),
                                      QStringLiteral("Selecione o ícone..."), QString(), QString()});
    siLang_IconSel.AddRow(QStringLiteral("Button1"), findTexts);
    siLang_IconSel.AddRow(QStringLiteral("Button2"), findTexts);
    siLang_IconSel.AddRow(QStringLiteral("Label1"), {QStringLiteral("Данные"), QStringLiteral("Data"),
                                                     QStringLiteral("Dados"), QString(), QString()});
    siLang_IconSel.AddRow(QStringLiteral("Label5"), {QStringLiteral("мультибайт"), QStringLiteral("multibyte"),
                                                     QStringLiteral("multibyte"), QString(), QString()});
    siLang_IconSel.AddRow(QStringLiteral("Label6"),
                          {QStringLiteral("UTF"), QStringLiteral("UTF"), QStringLiteral("UTF"), QString(), QString()});
    siLang_IconSel.AddRow(QStringLiteral("sBitBtn1"), {QStringLiteral("Выбрать"), QStringLiteral("Select"),
                                                       QStringLiteral("Selecione"), QString(), QString()});
    siLang_IconSel.AddRow(QStringLiteral("sBitBtn18"), {QStringLiteral("Закрыть"), QStringLiteral("Close"),
                                                        QStringLiteral("Fechar"), QString(), QString()});
    // The dialogs keep Russian; nothing switches this table.
    siLang_IconSel.SetActiveLanguage(1);

    // Placed here too: a hidden dialog gets no resize event, and the icon fetch
    // scrolls the view within its size while the dialog has never been shown.
    PlaceControls();
    // FormCreate empties the names and clears IconAtlasLoaded, so the atlas must be loaded after
    // the dialog is built or it would be discarded.
    FormCreate();
    Timer1->start();
}

TIconSel::~TIconSel()
{
    // Only the names and the index are emptied; IconAtlasLoaded keeps its value.
    FormDestroy();
}

void TIconSel::FormCreate()
{
    IconNames = QStringList();
    IconIndexByName = QHash<QString, std::int32_t>();
    IconAtlasLoaded = false;
}

void TIconSel::FormDestroy()
{
    IconNames = QStringList();
    IconIndexByName = QHash<QString, std::int32_t>();
}

void TIconSel::PlaceControls()
{
    // At the initial 847 by 462 size, the panel is 847 by 57, the label takes the panel's last 42
    // pixels, and the view is 847 by 405; a shorter window gives the view height 0.
    sPanel1->setGeometry(0, 0, width(), PanelHeight);
    Label1->setGeometry(sPanel1->width() - DataLabelWidth, 0, DataLabelWidth, PanelHeight);
    im->setGeometry(0, PanelHeight, width(), std::max(0, height() - PanelHeight));
}

QPoint TIconSel::CellToScreen(std::int32_t Column, std::int32_t Row)
{
    // The picture's size is read again on each call, since it can change when the atlas is loaded.
    AtlasWidth = im->ImageWidth();
    AtlasHeight = im->ImageHeight();
    // A column or row one past the last maps to the picture's right or bottom edge.
    const int x = im->XBmp2Scr(Column == IconColumns ? AtlasWidth : Times(Column, IconCellWidth));
    const int y = im->YBmp2Scr(Row == IconRows ? AtlasHeight : Times(Row, IconCellHeight));
    return {x, y};
}

void TIconSel::SelectCell()
{
    // Both the selection and SelRect use the view's current scroll position, so they must be set
    // again after the view scrolls.
    const QPoint corner = CellToScreen(SelCol, SelRow);
    // Cell size in image pixels added to view coordinates: the zoom stays at 100 %.
    const CellRect cell{corner.x(), corner.y(), corner.x() + IconCellWidth, corner.y() + IconCellHeight};
    im->Select(cell.left, cell.top, cell.right, cell.bottom);
    SelRect = cell;
}

void TIconSel::imMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // Before the atlas is loaded, the cell sizes may still be 0, and the divisions below would
    // fail.
    if (!IconAtlasLoaded)
        return;
    const int bx = im->XScr2Bmp(X);
    const int by = im->YScr2Bmp(Y);
    // Image column 0 and row 0 count as outside, like the edges beyond the picture.
    if (!(bx > 0 && by > 0 && bx < im->ImageWidth() && by < im->ImageHeight()))
        return;
    // With 32 by 32 cells and 10 columns, pixel (70, 40) lies in column 2 and row 1, which is
    // index 12.
    const std::int32_t col = bx / IconCellWidth;
    const std::int32_t row = by / IconCellHeight;
    // The index is computed in 64 bits so that a large row count cannot overflow it.
    const std::int64_t index = static_cast<std::int64_t>(row) * IconColumns + col;
    // The bound is the number of index entries, so presses on the empty cells after the last name
    // are ignored.
    if (index < 0 || index >= IconIndexByName.size())
        return;
    // value() gives an empty string past the end of the list.
    const QString name = NamePart(IconNames.value(index));
    // The name is converted to the game code page's bytes and those bytes are read in the system
    // code page, so Edit1 shows the bytes as the system displays them; Button1Click reverses these
    // two steps.
    const QByteArray bytes = WideToAnsiCodePage(name, GameCodePage);
    Edit1->setText(DecodeCodePage(bytes.constData(), bytes.size(), SystemAnsiCodePage));
    Edit2->setText(name);
    SelCol = col;
    SelRow = row;
    SelectCell();
    // Redrawing moves the frame that imDrawBackBuffer paints to the new cell.
    im->Refresh();
}

void TIconSel::imDrawBackBuffer(QPainter& Canvas)
{
    // Nothing is framed before the atlas is loaded or while the selection is negative.
    if (!IconAtlasLoaded || SelCol < 0 || SelRow < 0)
        return;
    Canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    const QPoint corner = CellToScreen(SelCol, SelRow);
    // White, red, white, red from the outside in: a 4-pixel border inside the cell.
    for (int k = 0; k < 4; ++k) {
        const int left = corner.x() + k;
        const int top = corner.y() + k;
        const int right = corner.x() + IconCellWidth - k;
        const int bottom = corner.y() + IconCellHeight - k;
        // A small cell gets fewer rings: a 6-pixel-wide cell has width 0 at k 3, so the loop stops
        // after three rings.
        if (right <= left || bottom <= top)
            break;
        const QColor colour = k % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 0, 0);
        // Right and bottom exclusive, as four one-pixel strips: a stroked outline loses
        // its bottom-right corner pixel when it starts left of the buffer.
        Canvas.fillRect(left, top, right - left, 1, colour);
        Canvas.fillRect(left, bottom - 1, right - left, 1, colour);
        Canvas.fillRect(left, top, 1, bottom - top, colour);
        Canvas.fillRect(right - 1, top, 1, bottom - top, colour);
    }
}

void TIconSel::imZoomIn(double& NewZoom)
{
    NewZoom = 100;
}

void TIconSel::imZoomOut(double& NewZoom)
{
    NewZoom = 100;
}

void TIconSel::FindByKey(const QString& Key)
{
    // An unknown key yields 0 and selects cell 0; the first branch runs only when an entry holds a
    // negative index.
    const std::int32_t index = IconIndexByName.value(Key, 0);
    if (index < 0) {
        SelCol = 0;
        SelRow = 0;
    } else {
        // Index 23 with 10 columns gives row 2 and column 3; IconColumns must be above 0, which
        // the loaded check in both find buttons ensures.
        SelRow = index / IconColumns;
        SelCol = index - SelRow * IconColumns;
    }
    im->Refresh();
    // Scrolling comes before SelectCell because the selection's view position depends on the
    // scroll position.
    im->SetViewX(Times(SelCol, IconCellWidth));
    im->SetViewY(Times(SelRow, IconCellHeight));
    SelectCell();
}

void TIconSel::Button1Click()
{
    if (!IconAtlasLoaded)
        return;
    // Undoes what the click shows in Edit1, so that its text copied here finds the cell.
    const QByteArray bytes = EncodeCodePage(Edit3->text(), SystemAnsiCodePage);
    FindByKey(LowerCaseUnits(AnsiToWideCodePage(bytes, GameCodePage)));
}

void TIconSel::Button2Click()
{
    if (!IconAtlasLoaded)
        return;
    // The typed UTF-16 text is only lower-cased to match the keys; the icon fetch in the
    // element-row drawing reaches the selection through this path.
    FindByKey(LowerCaseUnits(edit4->text()));
}

void TIconSel::sBitBtn1Click()
{
    accept();
}

void TIconSel::sBitBtn18Click()
{
    reject();
}

void TIconSel::Timer1Timer()
{
    // This scrolls to the cell that the selection variables hold when the timer fires, since a
    // find or the loader may have set them after construction.
    im->SetViewX(Times(SelCol, IconCellWidth));
    im->SetViewY(Times(SelRow, IconCellHeight));
    im->Refresh();
    Timer1->stop();
}

void TIconSel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Runs after the base handler on every resize to keep the panel, the label and the view fitted
    // to the window.
    PlaceControls();
}
