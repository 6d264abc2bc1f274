/*
 * Drives the element picker dialog TSelElem directly and through simulated input, checking what it
 * shows and what it leaves in the shared ElemRows, SelectedElemId and FindStart. Row builds the
 * fixed-size records, Show hands them to the list, and Type fills the search box and raises the
 * key release that runs a search. Each test gets a fresh dialog, and the fixture's destructor
 * resets the three shared values so no test sees another's rows or choice. Modal runs are driven
 * by a zero-delay timer that acts inside exec's event loop.
 */
#include "QtPrinters.h"
#include "selelement2010.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Copies at most 256 UTF-16 units of the name and 128 icon bytes; a name of exactly 256 units
// fills the field with no zero after it, and the first test reads such a name back whole.
TElemList Row(std::uint32_t id, const QString& name, const QByteArray& icon = {})
{
    TElemList row;
    row.id = id;
    std::copy_n(reinterpret_cast<const char16_t*>(name.utf16()), std::min<qsizetype>(name.size(), 256),
                row.name.begin());
    std::copy_n(icon.constData(), std::min<qsizetype>(icon.size(), 128), row.icon.begin());
    return row;
}

class SelElemTest : public testing::Test {
protected:
    SelElemTest() : dialog(std::make_unique<TSelElem>()) {}
    ~SelElemTest() override
    {
        ElemRows.clear();
        SelectedElemId.clear();
        FindStart = 0;
    }
    void Show(const std::vector<TElemList>& rows)
    {
        // ElemRows is filled before the count is set, since the list shows its rows from it by
        // index.
        ElemRows = rows;
        dialog->lvts->SetItemCount(static_cast<int>(rows.size()));
    }
    // Types the text into the search box; its key release runs the search.
    void Type(const QString& text)
    {
        dialog->sEdit1->setText(text);
        dialog->sEdit1KeyUp(Qt::Key_A, Qt::NoModifier);
    }

    std::unique_ptr<TSelElem> dialog;
};

TEST_F(SelElemTest, RowsShowTheIdUnsignedTheNameAndTheIconText)
{
    QString longName(256, QLatin1Char('n'));
    // The zero unit ends the shown name, so "hidden" must not appear; the icon bytes likewise stop
    // at their zero, dropping "junk".
    QString cutName = QStringLiteral("0123456789") + QChar(0) + QStringLiteral("hidden");
    Show({Row(0xFFFFFFFF, "Max"), Row(7, longName), Row(8, cutName, QByteArray("icons\\a.dds\0junk", 16))});
    const TListItem max = dialog->lvts->Item(0);
    EXPECT_EQ(max.Caption, "4294967295");
    EXPECT_EQ(max.SubItems, (QStringList{"Max", ""}));
    EXPECT_EQ(dialog->lvts->Item(1).SubItems[0], longName);
    EXPECT_EQ(dialog->lvts->Item(2).SubItems, (QStringList{"0123456789", "icons\\a.dds"}));
    EXPECT_EQ(dialog->lvts->ColumnWidth(2), 0) << "the icon text is never seen";
}

TEST_F(SelElemTest, OkStoresTheSelectedIdAndCloses)
{
    Show({Row(1, "a"), Row(0xFFFFFFFF, "Max")});
    dialog->lvts->SetItemIndex(1);
    int result = -1;
    // exec blocks in its own event loop, so the click is queued to run inside it.
    QTimer::singleShot(0, dialog.get(), [this] { dialog->sBitBtn1->click(); });
    result = dialog->exec();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(SelectedElemId, "4294967295");

    // Cancel leaves the last choice alone.
    dialog->lvts->SetItemIndex(0);
    QTimer::singleShot(0, dialog.get(), [this] { dialog->sBitBtn23->click(); });
    EXPECT_EQ(dialog->exec(), mrCancel);
    EXPECT_EQ(SelectedElemId, "4294967295");
}

TEST_F(SelElemTest, OkWithoutASelectedRowDoesNothing)
{
    Show({});
    Type("a");
    bool stillOpen = false;
    QTimer::singleShot(0, dialog.get(), [this, &stillOpen] {
        dialog->sBitBtn1Click();
        stillOpen = dialog->isVisible();
        // OK left the dialog open, so reject closes it and lets exec return.
        dialog->reject();
    });
    dialog->exec();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(SelectedElemId.isEmpty());
    EXPECT_EQ(dialog->lvts->ItemIndex(), -1);
}

TEST_F(SelElemTest, SearchGoesOnAfterEachHitAndStartsOverOnAKeyRelease)
{
    std::vector<TElemList> rows;
    for (std::uint32_t i = 0; i < 10; ++i)
        rows.push_back(Row(100 + i, QStringLiteral("Item %1").arg(i)));
    rows[3] = Row(103, "Long SWORD");
    rows[7] = Row(107, QStringLiteral("мечи и Swords"));
    Show(rows);

    // Rows 3 and 7 both contain "sword" in other letter cases; the first hit sets FindStart to the
    // row after it, 3 + 1 = 4.
    Type("sWoRd");
    EXPECT_EQ(dialog->lvts->ItemIndex(), 3);
    EXPECT_EQ(FindStart, 4);
    dialog->sBitBtn2->click();
    EXPECT_EQ(dialog->lvts->ItemIndex(), 7);
    EXPECT_EQ(FindStart, 8);
    // No row after 8 matches, so both the selection and FindStart stay.
    dialog->sBitBtn2->click();
    EXPECT_EQ(dialog->lvts->ItemIndex(), 7) << "no wrap-around";
    EXPECT_EQ(FindStart, 8);
    // A Shift release is a key release too and restarts the search from row 0.
    dialog->sEdit1KeyUp(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(dialog->lvts->ItemIndex(), 3);

    // Letter case is ignored for Cyrillic too.
    Type(QStringLiteral("МЕЧИ"));
    EXPECT_EQ(dialog->lvts->ItemIndex(), 7);

    // An empty text searches nothing.
    Type("");
    // The selection stays on the last hit while FindStart goes back to 0.
    EXPECT_EQ(dialog->lvts->ItemIndex(), 7);
    EXPECT_EQ(FindStart, 0);
}

TEST_F(SelElemTest, AHitScrollsOnlyAsFarAsNeeded)
{
    std::vector<TElemList> rows;
    for (std::uint32_t i = 0; i < 200; ++i)
        rows.push_back(Row(i, i == 150 ? QStringLiteral("needle") : QStringLiteral("hay %1").arg(i)));
    Show(rows);
    dialog->resize(406, 607);
    // Lays the rows out at once so visualRect gives real positions before any painting.
    dialog->lvts->doItemsLayout();
    QScrollBar* scroll = dialog->lvts->verticalScrollBar();
    const auto rowAt = [this](int index) { return dialog->lvts->visualRect(dialog->lvts->model()->index(index, 0)); };

    // A hit far below scrolls it into view.
    Type("needle");
    EXPECT_EQ(dialog->lvts->ItemIndex(), 150);
    EXPECT_TRUE(rowAt(150).intersects(dialog->lvts->viewport()->rect()));

    // A hit on a row that already shows in part leaves the view where it is.
    scroll->setValue(0);
    int partly = 0;
    // Stops at the last row whose top still lies inside the viewport.
    while (rowAt(partly + 1).top() < dialog->lvts->viewport()->height())
        ++partly;
    ASSERT_GT(rowAt(partly).bottom(), dialog->lvts->viewport()->height() - 1) << "the last row shows only in part";
    // Only this row contains "other", so the search cannot land on row 150 again.
    rows[partly] = Row(partly, "other needle");
    Show(rows);
    scroll->setValue(0);
    Type("other");
    EXPECT_EQ(dialog->lvts->ItemIndex(), partly);
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(SelElemTest, SpacesAreSearchedLikeAnyText)
{
    Show({Row(1, "a b"), Row(2, "a   b")});
    // Three spaces are not trimmed or collapsed: they match only "a   b", row 1, not the single
    // space of row 0.
    Type("   ");
    EXPECT_EQ(dialog->lvts->ItemIndex(), 1);
}

TEST_F(SelElemTest, ShownInTheFirstLanguageWithTheOthersAtHand)
{
    const auto header = [this](int column) {
        return dialog->lvts->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(dialog->windowTitle(), "SelElem");
    EXPECT_EQ(dialog->sBitBtn1->text(), QStringLiteral("Ок"));
    EXPECT_EQ(header(1), "Name");
    // Switching language retitles the window, buttons, tool tip and headers at once.
    dialog->siLang_SelElem.SetActiveLanguage(3);
    EXPECT_EQ(dialog->windowTitle(), "Selecionar elemento");
    EXPECT_EQ(dialog->sBitBtn23->text(), "Cancelar");
    EXPECT_EQ(dialog->sBitBtn2->toolTip(), QStringLiteral("Encontre o próximo"));
    EXPECT_EQ(header(0), "ID") << "no text of its own: the design text stays";
    EXPECT_EQ(header(1), "Nome");
}

TEST_F(SelElemTest, FillListAndSelectId)
{
    std::vector<TElemList> names = {Row(1, "one"), Row(2, "two"), Row(3, "three")};
    names[0].list = 4;
    names[1].list = 5;
    names[2].list = 4;
    // Only rows of list 4 are kept, IDs 1 and 3, in their given order.
    dialog->FillList(4, names);
    ASSERT_EQ(ElemRows.size(), 2u);
    EXPECT_EQ(dialog->lvts->ItemCount(), 2);
    // ID 3 is the second kept row; ID 2 belongs to list 5, so selecting it leaves no row selected.
    dialog->SelectId(3);
    EXPECT_EQ(dialog->lvts->ItemIndex(), 1);
    dialog->SelectId(2);
    EXPECT_EQ(dialog->lvts->ItemIndex(), -1);
}

TEST_F(SelElemTest, RowsArePaintedByTheElementRowDrawing)
{
    Show({Row(1, "one"), Row(2, "two")});
    dialog->lvts->SetItemIndex(1);
    dialog->resize(406, 607);
    const QImage shot = dialog->lvts->grab().toImage();
    const QRect second = dialog->lvts->visualRect(dialog->lvts->model()->index(1, 0));
    ASSERT_TRUE(second.isValid());
    // x = 380 on the second row's centre line, mapped into the view's own coordinates so it
    // indexes the grabbed image.
    const QPoint inViewport = dialog->lvts->viewport()->mapTo(dialog->lvts, QPoint(380, second.center().y()));
    EXPECT_EQ(shot.pixel(inViewport) & 0xFFFFFF, 0x18487Au) << "the selected row's background";
    // The first painting gave the view the shared image list; its height lays the rows out.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->lvts->visualRect(dialog->lvts->model()->index(1, 0)).height(), 14);
}

// The dialog as the user meets it: shown, with rows to pick from.
class SelElemShownTest : public SelElemTest {
protected:
    void SetUp() override
    {
        // IDs 200 to 209 with only row 6 naming a sword; "earlier" tells a stored choice from
        // none.
        std::vector<TElemList> rows;
        for (std::uint32_t i = 0; i < 10; ++i)
            rows.push_back(Row(200 + i, QStringLiteral("Item %1").arg(i)));
        rows[6] = Row(206, "Long Sword");
        Show(rows);
        SelectedElemId = QStringLiteral("earlier");
        dialog->show();
        // Waiting for exposure gives the rows real geometry for the mouse and key events.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QPoint RowCentre(int index) const
    {
        // Column 1 is the name column, so the point lies inside a row's text.
        return dialog->lvts->visualRect(dialog->lvts->model()->index(index, 1)).center();
    }
};

TEST_F(SelElemShownTest, ALeftDoubleClickOnARowChoosesItOtherButtonsDoNot)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseDClick(dialog->lvts->viewport(), button, Qt::NoModifier, RowCentre(2));
        EXPECT_TRUE(dialog->isVisible()) << button;
        EXPECT_EQ(SelectedElemId, "earlier") << button;
    }
    QTest::mouseDClick(dialog->lvts->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(4));
    EXPECT_FALSE(dialog->isVisible());
    // Row 4 holds ID 204; the left double-click stores it and closes like OK.
    EXPECT_EQ(SelectedElemId, "204");
}

TEST_F(SelElemShownTest, TypingIntoTheSearchBoxSelectsTheFirstMatchingRow)
{
    dialog->sEdit1->setFocus();
    // Each typed letter's release searches afresh; after "sWo" row 6 is the only hit, so FindStart
    // is 7.
    QTest::keyClicks(dialog->sEdit1, QStringLiteral("sWo"));
    EXPECT_EQ(dialog->lvts->ItemIndex(), 6);
    EXPECT_EQ(FindStart, 7);
    // Any key release starts over from the top.
    dialog->sBitBtn2->click();
    EXPECT_EQ(FindStart, 7);
    // FindStart is moved by hand so the next release can show it is recomputed from the top, back
    // to 7.
    FindStart = 9;
    QTest::keyClick(dialog->sEdit1, Qt::Key_Left);
    EXPECT_EQ(FindStart, 7);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SelElemShownTest, EscInTheSearchBoxCancels)
{
    dialog->lvts->SetItemIndex(3);
    dialog->sEdit1->setFocus();
    QTest::keyClick(dialog->sEdit1, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(SelectedElemId, "earlier");
}

}  // namespace
