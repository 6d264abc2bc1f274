#pragma once
// The element selector: a dark, owner-drawn list of element IDs and names with a
// search box and find-next, returning the chosen element's ID as text.

#include "DialogForm.h"
#include "ElementOffset.h"
#include "ReportListView.h"
#include "Translation.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The rows in display order; the caller fills them and sets the view's item count.
extern std::vector<TElemList> ElemRows;
// The ID of the row chosen with OK, as unsigned decimal text.
extern QString SelectedElemId;
// Where the next search begins.
extern std::int32_t FindStart;

class TSelElem : public TDialogForm {
    Q_OBJECT
public:
    explicit TSelElem(QWidget* Parent = nullptr);

    TReportListView* lvts;
    QLineEdit* sEdit1;
    QLabel* sEdit1Label;
    QToolButton* sBitBtn2;
    QPushButton* sBitBtn1;
    QPushButton* sBitBtn23;
    TTranslation siLang_SelElem;

    void lvtsData(TListItem& Item);
    void lvtsCustomDrawItem(TReportListView* Sender, TListItem& Item, const TCustomDrawState& State, bool& DefaultDraw);
    void lvtsCustomDrawSubItem(TReportListView* Sender, TListItem& Item, int SubItem, const TCustomDrawState& State,
                               bool& DefaultDraw);
    void lvtsDblClick();
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sEdit1KeyUp(int Key, Qt::KeyboardModifiers Shift);

    // One search step from FindStart: selects the first row whose name holds the
    // search text, in any letter case.
    void FindItem();
    // Fills ElemRows with the rows of Names that belong to list List and shows them.
    void FillList(std::int32_t List, const std::vector<TElemList>& Names);
    // Selects and shows the first row of the element Id; clears the selection when none has it.
    void SelectId(std::int32_t Id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TSelElem* SelElem;
