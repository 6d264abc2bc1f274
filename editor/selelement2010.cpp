/*
 * Runs the element selector: a list view that holds no rows itself and asks lvtsData for each
 * row's texts by index from ElemRows, plus a search field, a find-next button, OK and Cancel. A
 * caller fills the rows with FillList and may preselect one with SelectId. Each key release in the
 * search field restarts FindItem from the top, while find-next continues from FindStart. OK or a
 * double-click copies the selected row's ID text into SelectedElemId and accepts the dialog, so
 * the caller reads the result from that variable.
 */
#include "selelement2010.h"

#include "BoundLabel.h"
#include "CaseMapping.h"
#include "CodePage.h"
#include "DarkSkin.h"
#include "ElementRowDrawing.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

std::vector<TElemList> ElemRows;
QString SelectedElemId;
// FindItem sets this to one past the row it found, and each key release in the search field sets
// it back to 0.
std::int32_t FindStart = 0;
TSelElem* SelElem = nullptr;

namespace {

// The row's name up to its first zero unit.
QString RowName(const TElemList& row)
{
    // With no zero unit, the whole fixed-size array becomes the name.
    const auto end = std::find(row.name.begin(), row.name.end(), u'\0');
    return QString::fromUtf16(row.name.data(), end - row.name.begin());
}

// The row's icon text up to its first zero byte, read in the system's ANSI code page.
QString RowIcon(const TElemList& row)
{
    // As with the name, a field with no zero byte is read in full.
    const auto end = std::find(row.icon.begin(), row.icon.end(), '\0');
    return DecodeCodePage(row.icon.data(), end - row.icon.begin(), SystemAnsiCodePage);
}

}  // namespace

TSelElem::TSelElem(QWidget* Parent)
    : TDialogForm(Parent),
      lvts(new TReportListView(this)),
      sEdit1(new QLineEdit(this)),
      sEdit1Label(new QLabel(QStringLiteral("Поиск"), this)),
      sBitBtn2(new QToolButton(this)),
      sBitBtn1(new QPushButton(QStringLiteral("Ок"), this)),
      sBitBtn23(new QPushButton(QStringLiteral("Отмена"), this)),
      siLang_SelElem(this, {QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Português"),
                            QStringLiteral("Chinese"), QStringLiteral("Spanish")})
{
    setObjectName(QStringLiteral("SelElem"));
    setWindowTitle(QStringLiteral("SelElem"));
    setFixedSize(406, 607);

    lvts->setObjectName(QStringLiteral("lvts"));
    lvts->setGeometry(0, 0, 406, 532);
    // The third column gets zero width; it receives the icon text that lvtsData puts second among
    // the sub-items.
    lvts->SetColumns({{QStringLiteral("ID"), 55}, {QStringLiteral("Name"), 327}, {QString(), 0}});
    QPalette palette = lvts->palette();
    palette.setColor(QPalette::Base, QColor(16, 16, 16));
    palette.setColor(QPalette::Text, Qt::white);
    lvts->setPalette(palette);
    // The view asks for a row's texts only when it needs them, so ElemRows must keep at least as
    // many rows as the item count FillList set.
    lvts->OnData = [this](TListItem& Item) { lvtsData(Item); };
    lvts->OnCustomDrawItem = [this](TReportListView* Sender, TListItem& Item, const TCustomDrawState& State,
                                    bool& DefaultDraw) { lvtsCustomDrawItem(Sender, Item, State, DefaultDraw); };
    lvts->OnCustomDrawSubItem = [this](TReportListView* Sender, TListItem& Item, int SubItem,
                                       const TCustomDrawState& State, bool& DefaultDraw) {
        lvtsCustomDrawSubItem(Sender, Item, SubItem, State, DefaultDraw);
    };
    // A double-click takes the same path as OK, including doing nothing when no row is selected.
    lvts->OnDblClick = [this] { sBitBtn1Click(); };

    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setGeometry(56, 538, 317, 24);
    // A size larger than the window's own font.
    QFont editFont = SkinFont();
    editFont.setPixelSize(editFont.pixelSize() + 2);
    sEdit1->setFont(editFont);
    QPalette editPalette = sEdit1->palette();
    editPalette.setColor(QPalette::Text, QColor(0xD5, 0xD5, 0xD5));
    sEdit1->setPalette(editPalette);
    // The filter lets key releases in the search field reach sEdit1KeyUp.
    sEdit1->installEventFilter(this);
    sEdit1Label->setObjectName(QStringLiteral("sEdit1Label"));
    PlaceBoundLabel(*sEdit1Label, *sEdit1, 4, 4);
    sEdit1Label->setBuddy(sEdit1);

    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setGeometry(373, 538, 28, 24);
    sBitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    sBitBtn2->setIconSize(QSize(16, 16));
    sBitBtn2->setToolTip(QStringLiteral("Искать далее"));
    connect(sBitBtn2, &QToolButton::clicked, this, &TSelElem::sBitBtn2Click);

    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setGeometry(5, 568, 190, 33);
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    sBitBtn1->setAutoDefault(false);
    connect(sBitBtn1, &QPushButton::clicked, this, &TSelElem::sBitBtn1Click);

    sBitBtn23->setObjectName(QStringLiteral("sBitBtn23"));
    sBitBtn23->setGeometry(200, 568, 201, 33);
    sBitBtn23->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    sBitBtn23->setAutoDefault(false);
    connect(sBitBtn23, &QPushButton::clicked, this, &QDialog::reject);
    SetCancelButton(sBitBtn23);

    siLang_SelElem.AddRow(QString(), {QStringLiteral("SelElem"), QStringLiteral("Select element"),
                                      QStringLiteral("Selecionar elemento"), QString(), QString()});
    siLang_SelElem.AddRow(QStringLiteral("sBitBtn1"),
                          {QStringLiteral("Ок"), QStringLiteral("Ok"), QStringLiteral("Ok"), QString(), QString()});
    siLang_SelElem.AddRow(QStringLiteral("sBitBtn23"), {QStringLiteral("Отмена"), QStringLiteral("Cancel"),
                                                        QStringLiteral("Cancelar"), QString(), QString()});
    siLang_SelElem.AddRow(QStringLiteral("sBitBtn2"),
                          {QStringLiteral("Искать далее"), QStringLiteral("Find next"),
                           QStringLiteral("Encontre o próximo"), QString(), QString()},
                          "toolTip");
    siLang_SelElem.AddRow(QStringLiteral("sEdit1Label"), {QStringLiteral("Поиск"), QStringLiteral("Find"),
                                                          QStringLiteral("Pesquisar"), QString(), QString()});
    // The columns are not widgets with object names, so their captions go through a setter that
    // takes the column index.
    siLang_SelElem.AddRow(
        {QStringLiteral("ID"), QString(), QString(), QString(), QString()},
        [this](const QString& caption) { lvts->SetColumnCaption(0, caption); }, QStringLiteral("ID"));
    siLang_SelElem.AddRow(
        {QStringLiteral("Name"), QStringLiteral("Name"), QStringLiteral("Nome"), QString(), QString()},
        [this](const QString& caption) { lvts->SetColumnCaption(1, caption); }, QStringLiteral("Name"));
    siLang_SelElem.SetActiveLanguage(1);
}

void TSelElem::lvtsData(TListItem& Item)
{
    // Item.Index is not checked; FillList sets the item count to ElemRows.size(), which keeps it
    // in range.
    const TElemList& row = ElemRows[static_cast<std::size_t>(Item.Index)];
    // The caption is the ID in decimal, and sBitBtn1Click hands it back as the result.
    Item.Caption = QString::number(row.id);
    Item.SubItems = {RowName(row), RowIcon(row)};
}

void TSelElem::lvtsCustomDrawItem(TReportListView* Sender, TListItem& Item, const TCustomDrawState& State,
                                  bool& DefaultDraw)
{
    DrawElemListItem(Sender, Item, State, DefaultDraw, 0, ChangeItemList(), QString(), QString(), QString(), QString());
}

// The view draws no sub-items itself; the row is drawn only by lvtsCustomDrawItem.
void TSelElem::lvtsCustomDrawSubItem(TReportListView*, TListItem&, int, const TCustomDrawState&, bool& DefaultDraw)
{
    DefaultDraw = false;
}

void TSelElem::lvtsDblClick()
{
    sBitBtn1Click();
}

void TSelElem::sBitBtn1Click()
{
    const int index = lvts->ItemIndex();
    // Without a selection OK does nothing and the dialog stays open.
    if (index < 0)
        return;
    SelectedElemId = lvts->Item(index).Caption;
    accept();
}

void TSelElem::sBitBtn2Click()
{
    FindItem();
}

void TSelElem::sEdit1KeyUp(int, Qt::KeyboardModifiers)
{
    // Every key release, arrow keys included, restarts the search at the first row, so the
    // selection follows the text as it is typed.
    FindStart = 0;
    FindItem();
}

bool TSelElem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sEdit1 && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        sEdit1KeyUp(key->key(), key->modifiers());
    }
    // The event is always passed on, so the field still handles the key itself.
    return QDialog::eventFilter(watched, event);
}

void TSelElem::FindItem()
{
    // Both sides are upper-cased unit by unit, which makes the substring test ignore letter case.
    const QString wanted = UpperCaseUnits(sEdit1->text());
    // An empty field changes neither the selection nor FindStart.
    if (wanted.isEmpty())
        return;
    const auto count = static_cast<std::int32_t>(ElemRows.size());
    // The search does not wrap. With names Sword, Axe and Long sword and the text "sword", steps
    // select rows 0 and 2 with FindStart 1 and 3, and a third step finds nothing and leaves
    // everything as it was.
    for (std::int32_t i = std::max(FindStart, 0); i < count; ++i) {
        if (!UpperCaseUnits(RowName(ElemRows[static_cast<std::size_t>(i)])).contains(wanted))
            continue;
        lvts->SetItemIndex(i);
        lvts->MakeVisible(i);
        FindStart = i + 1;
        return;
    }
}

void TSelElem::FillList(std::int32_t List, const std::vector<TElemList>& Names)
{
    ElemRows.clear();
    // Kept rows stay in the order they have in Names.
    std::copy_if(Names.begin(), Names.end(), std::back_inserter(ElemRows),
                 [List](const TElemList& row) { return row.list == List; });
    lvts->SetItemCount(static_cast<int>(ElemRows.size()));
}

void TSelElem::SelectId(std::int32_t Id)
{
    const auto found = std::find_if(ElemRows.begin(), ElemRows.end(),
                                    [Id](const TElemList& row) { return row.id == static_cast<std::uint32_t>(Id); });
    if (found == ElemRows.end()) {
        // Index -1 leaves no row selected.
        lvts->SetItemIndex(-1);
        return;
    }
    const int index = static_cast<int>(found - ElemRows.begin());
    lvts->SetItemIndex(index);
    lvts->MakeVisible(index);
}
