// The export/replace dialog: its first state, the only-new option and what the
// caller reads back after each way of ending it.

#include "ExportReplace.h"
#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ExportReplaceDialog : public testing::Test {
protected:
    // Shows the dialog modally and, once it is up, does what the user does.
    int Show(const std::function<void()>& user)
    {
        QTimer::singleShot(0, &form, [this, user] {
            shownModally = QApplication::activeModalWidget() == &form;
            user();
        });
        return form.exec();
    }

    TExportReplaceForm form;
    bool shownModally = false;
};

TEST_F(ExportReplaceDialog, TheFirstShowingOffersItsStartValuesAndTheStartButtonReturnsThem)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Экспорт / замена элементов во второй файл"));
    EXPECT_EQ(form.size(), QSize(493, 201));
    ASSERT_EQ(form.IdParam->Count(), 4);
    EXPECT_EQ(form.IdParam->Item(3)->text(), QStringLiteral("Экспорт: добавлять с заменой всех ID"));
    ASSERT_EQ(form.ModTyp->Count(), 2);
    EXPECT_EQ(form.newidLabel->text(), QStringLiteral("новый ID начинать с"));
    EXPECT_EQ(form.newidLabel->buddy(), form.newid);
    EXPECT_LE(form.newidLabel->geometry().right(), form.newid->x());

    bool startState = false;
    const int result = Show([&] {
        startState = form.IdParam->ItemIndex() == 3 && form.ModTyp->ItemIndex() == 0 &&
                     form.newid->text() == QStringLiteral("28000") && !form.ExportNewCheck->isChecked() &&
                     !form.ExportNewCheck->isEnabled() && !form.PassBlankCheck->isChecked() &&
                     !form.PassBlankCheck->isEnabled();
        form.sBitBtn13->click();
    });
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(startState);
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.IdParam->ItemIndex(), 3);
    EXPECT_EQ(form.ModTyp->ItemIndex(), 0);
    EXPECT_EQ(form.newid->text(), QStringLiteral("28000"));
    EXPECT_FALSE(form.ExportNewCheck->isChecked());
    EXPECT_FALSE(form.PassBlankCheck->isChecked());
}

TEST_F(ExportReplaceDialog, OnlyNewMovesToAllElementsAndGatesSkipEmpty)
{
    // Nothing in the dialog enables the option: its caller does.
    form.ExportNewCheck->click();
    EXPECT_FALSE(form.ExportNewCheck->isChecked());
    form.ExportNewCheck->setEnabled(true);

    form.ExportNewCheck->click();
    EXPECT_TRUE(form.ExportNewCheck->isChecked());
    EXPECT_TRUE(form.PassBlankCheck->isEnabled());
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);

    form.PassBlankCheck->click();
    ASSERT_TRUE(form.PassBlankCheck->isChecked());
    // The user may go back to the selected elements; the dialog lets them.
    form.ModTyp->Item(0)->click();
    EXPECT_EQ(form.ModTyp->ItemIndex(), 0);
    EXPECT_TRUE(form.ExportNewCheck->isChecked());
    form.ModTyp->Item(1)->click();

    form.ExportNewCheck->click();
    EXPECT_FALSE(form.ExportNewCheck->isChecked());
    EXPECT_FALSE(form.PassBlankCheck->isEnabled());
    EXPECT_TRUE(form.PassBlankCheck->isChecked());
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);

    // A caller restoring the option by hand gets the same consistent state.
    form.ModTyp->SetItemIndex(0);
    form.ExportNewCheck->setChecked(true);
    EXPECT_TRUE(form.PassBlankCheck->isEnabled());
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);
}

TEST_F(ExportReplaceDialog, TheCallerReadsTheUsersChoicesAsTheyStandAfterOk)
{
    form.ExportNewCheck->setEnabled(true);
    const int result = Show([&] {
        form.IdParam->Item(1)->click();
        form.ExportNewCheck->click();
        form.PassBlankCheck->click();
        form.newid->setText(QStringLiteral("12a,5 "));
        form.sBitBtn13->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(form.IdParam->ItemIndex(), 1);
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);
    EXPECT_TRUE(form.ExportNewCheck->isChecked());
    EXPECT_TRUE(form.PassBlankCheck->isChecked());
    // Not a number, and returned as typed.
    EXPECT_EQ(form.newid->text(), QStringLiteral("12a,5 "));

    // The next showing starts where this one ended.
    bool keptState = false;
    Show([&] {
        keptState = form.IdParam->ItemIndex() == 1 && form.PassBlankCheck->isEnabled() &&
                    form.newid->text() == QStringLiteral("12a,5 ");
        form.sBitBtn13->click();
    });
    EXPECT_TRUE(keptState);
}

TEST_F(ExportReplaceDialog, OnlyTheCloseBoxCancelsEscAndEnterDoNothing)
{
    bool openAfterEsc = false;
    bool openAfterEnter = false;
    const int result = Show([&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.newid, &escape);
        openAfterEsc = form.isVisible();
        // Enter in the ID field must not start the export.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form.newid, &enter);
        openAfterEnter = form.isVisible();
        form.close();
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
