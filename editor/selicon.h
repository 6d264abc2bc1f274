#pragma once
// The icon picker: the icon atlas, one picture holding every item icon as a cell of a
// fixed grid, in an image view. A cell is picked by a click or by a find on its name;
// the selection lives in the unit-level variables below as soon as it is made. The
// element-row drawing fetches icons through the same window while it stays hidden:
// name into edit4, Button2Click(), then im->CopySelectionToBitmap(picture).
//
// The atlas comes from a loader outside this unit, which must, in this order: put the
// picture into im (its cells laid out from the top-left corner); set IconCellWidth,
// IconCellHeight (both > 0), IconColumns (> 0) and IconRows; fill IconNames with one
// "name=value" line per cell in cell order; put one IconIndexByName entry per cell
// name, keyed by the name lower-cased with LowerCaseUnits, valued with the cell index
// (so no more entries than IconNames has lines, every value a cell of the grid); and
// only then set IconAtlasLoaded. The handlers divide by the grid sizes and index
// IconNames on the strength of this.

#include "DialogForm.h"
#include "Translation.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class TImageView;

// Left, top, right and bottom, right and bottom exclusive.
struct CellRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const CellRect&) const = default;
};

// One line per atlas cell in cell-index order, "name=value"; a cell's name is the part
// before the first "=" (none: empty name).
extern QStringList IconNames;
// Lower-cased cell name to cell index; keys compared exactly.
extern QHash<QString, std::int32_t> IconIndexByName;
// Size of one cell in image pixels, and the grid.
extern std::int32_t IconCellWidth;
extern std::int32_t IconCellHeight;
extern std::int32_t IconRows;
extern std::int32_t IconColumns;
// The picture's size as the last cell placement took it.
extern std::int32_t AtlasWidth;
extern std::int32_t AtlasHeight;
// The selected cell, 0-based; a click or a find sets them.
extern std::int32_t SelCol;
extern std::int32_t SelRow;
// Set by the atlas loader only, once everything above is in place.
extern bool IconAtlasLoaded;
// The selected cell in view coordinates at the moment it was selected.
extern CellRect SelRect;

class TIconSel : public TDialogForm {
    Q_OBJECT
public:
    explicit TIconSel(QWidget* Parent = nullptr);
    ~TIconSel() override;

    QFrame* sPanel1;
    QLineEdit* Edit1;
    QLabel* Label5;
    QLineEdit* Edit3;
    QPushButton* Button1;
    QLineEdit* Edit2;
    QLabel* Label6;
    QLineEdit* edit4;
    QPushButton* Button2;
    QPushButton* sBitBtn1;
    QPushButton* sBitBtn18;
    QLabel* Label1;
    TImageView* im;
    QTimer* Timer1;
    TTranslation siLang_IconSel;

    // A press on the view (view coordinates): picks the cell under it and shows its name.
    void imMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // Frames the selected cell on the view's back buffer.
    void imDrawBackBuffer(QPainter& Canvas);
    // The atlas is always shown at 100 %.
    void imZoomIn(double& NewZoom);
    void imZoomOut(double& NewZoom);
    // Find by the multibyte name in Edit3.
    void Button1Click();
    // Find by the UTF-16 name in edit4; the element-row drawing's icon fetch runs it.
    void Button2Click();
    // Select (also a double-click on the view): OK.
    void sBitBtn1Click();
    // Close: Cancel.
    void sBitBtn18Click();
    // Scrolls the view to the selection once and switches the timer off.
    void Timer1Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void PlaceControls();
    void FindByKey(const QString& Key);
    QPoint CellToScreen(std::int32_t Column, std::int32_t Row);
    void SelectCell();
};

// Created hidden at start-up, destroyed at program end.
extern TIconSel* IconSel;
