// The extended replace dialog: it only ends, with OK from its button or Cancel from
// the close box, and keeps the choice of elements for its caller.

#include "ExtRepl.h"
#include "QtPrinters.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ExtReplDialog, TheButtonAlwaysClosesWithOkAndTheCloseBoxWithCancel)
{
    TExtReplForm form;
    EXPECT_EQ(form.ModTyp->ItemIndex(), 0);

    form.open();
    form.ModTyp->Item(1)->setChecked(true);
    form.sBitBtn13->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), mrOk);
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);

    form.open();
    EXPECT_EQ(form.ModTyp->ItemIndex(), 1);  // as the first showing left it
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), mrCancel);
}

}  // namespace
