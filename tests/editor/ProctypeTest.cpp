// The binding-flags dialog: the boxes packed into the mask by OK, the ways the
// dialog ends, and the boxes' order.

#include "QtPrinters.h"
#include "proctype.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

class ProctypeDialog : public testing::Test {
protected:
    void TearDown() override { ProctypeMask = savedMask; }

    // Shows the dialog modally and, once it is up, does what the user does.
    int Show(const std::function<void()>& user)
    {
        QTimer::singleShot(0, &form, [this, user] {
            shownModally = QApplication::activeModalWidget() == &form;
            user();
        });
        return form.exec();
    }

    void Tick(std::initializer_list<int> boxNumbers)
    {
        for (QCheckBox* box : form.sCheckBox)
            box->setChecked(false);
        for (const int number : boxNumbers)
            form.sCheckBox[static_cast<std::size_t>(number - 1)]->setChecked(true);
    }

    // Sends a key to a widget the way typing there does: what it leaves goes to its parents.
    static void Press(QWidget* target, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    static constexpr std::int32_t Untouched = -12345;  // no dialog writes a negative mask
    const std::int32_t savedMask = ProctypeMask;
    TProctypeForm form;
    bool shownModally = false;
};

TEST_F(ProctypeDialog, OkPacksTheTickedBoxesIntoTheLowBitsOfTheMask)
{
    const struct {
        const char* name;
        std::initializer_list<int> boxes;
        std::int32_t mask;
    } cases[] = {
        {"none", {}, 0},
        {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 262143},
        {"first", {1}, 1},
        {"last", {18}, 131072},
        // The two boxes with one Russian caption are two bits.
        {"eighth", {8}, 128},
        {"fifteenth", {15}, 16384},
        {"mixed", {2, 10, 17}, (1 << 1) | (1 << 9) | (1 << 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProctypeMask = Untouched;
        const int result = Show([&] {
            Tick(c.boxes);
            form.sBitBtn1->click();
        });
        EXPECT_TRUE(shownModally);
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(ProctypeMask, c.mask);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(ProctypePacking, ElementNSetsBitNAndNothingAbove17)
{
    ProctypeFlags flags{};
    EXPECT_EQ(PackProctypeFlags(flags), 0);
    for (std::size_t bit = 0; bit < flags.size(); ++bit) {
        SCOPED_TRACE(bit);
        ProctypeFlags one{};
        one[bit] = true;
        EXPECT_EQ(PackProctypeFlags(one), std::int32_t{1} << bit);
    }
    flags.fill(true);
    EXPECT_EQ(PackProctypeFlags(flags), 0x3FFFF);
}

TEST_F(ProctypeDialog, TheCloseBoxCancelsAndKeepsTheMask)
{
    // Before any accept the mask is still its start value.
    ProctypeMask = 0;
    int result = Show([&] {
        Tick({1, 5});
        form.close();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(ProctypeMask, 0);

    // After an accept, a cancelled showing leaves that accept's mask; the boxes
    // keep what the user left.
    Show([&] {
        Tick({3});
        form.sBitBtn1->click();
    });
    ASSERT_EQ(ProctypeMask, 4);
    result = Show([&] {
        Tick({4, 18});
        form.close();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(ProctypeMask, 4);
    EXPECT_TRUE(form.sCheckBox[3]->isChecked());
    EXPECT_TRUE(form.sCheckBox[17]->isChecked());
}

TEST_F(ProctypeDialog, EnterOnABoxPressesOkAndEscDoesNothing)
{
    bool openAfterEsc = false;
    const int result = Show([&] {
        Tick({6});
        form.sCheckBox[11]->setFocus();
        Press(form.sCheckBox[11], Qt::Key_Escape);
        openAfterEsc = form.isVisible();
        Press(form.sCheckBox[11], Qt::Key_Return);
        // A dialog that ignored Enter would still be open here.
        if (form.isVisible())
            form.close();
    });
    EXPECT_TRUE(openAfterEsc);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(ProctypeMask, 1 << 5);
}

TEST_F(ProctypeDialog, SetValuesTicksTheBoxesOfTheMaskBits)
{
    const struct {
        std::int32_t values;
        std::int32_t mask;
    } cases[] = {
        {0, 0},
        {1, 1},
        {(1 << 7) | (1 << 14), (1 << 7) | (1 << 14)},
        {0x3FFFF, 0x3FFFF},
        // Bits above the eighteen boxes have no box.
        {-1, 0x3FFFF},
        {1 << 18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        Tick({1, 9, 18});
        form.SetValues(c.values);
        Show([&] { form.sBitBtn1->click(); });
        EXPECT_EQ(ProctypeMask, c.mask);
    }
}

TEST_F(ProctypeDialog, TheBoxesAreInTheGroupInBitAndTabOrderWithTheirCaptions)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Флаги привязки..."));
    EXPECT_EQ(form.size(), QSize(512, 226));
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.sBitBtn1->isDefault());
    EXPECT_EQ(form.sGroupBox1->title(), QStringLiteral("Выберите запреты"));

    // Tab goes from box to box in bit order, then to the button.
    QWidget* widget = form.findChild<QCheckBox*>(QStringLiteral("sCheckBox1"));
    ASSERT_NE(widget, nullptr);
    for (int number = 1; number <= ProctypeFlagCount; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(widget, form.sCheckBox[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(widget->objectName(), QStringLiteral("sCheckBox%1").arg(number));
        EXPECT_EQ(widget->parentWidget(), form.sGroupBox1);
        EXPECT_FALSE(form.sCheckBox[static_cast<std::size_t>(number - 1)]->isChecked());
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    EXPECT_EQ(widget, form.sBitBtn1);

    EXPECT_EQ(form.sCheckBox[7]->text(), QStringLiteral("Нельзя поместить на общий склад"));
    EXPECT_EQ(form.sCheckBox[14]->text(), form.sCheckBox[7]->text());
    EXPECT_EQ(form.sCheckBox[15]->text(), QStringLiteral("Текст \"предмет привязан\""));
    // The translation table tells the two apart.
    form.siLang_ProctypeForm.SetActiveLanguage(2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Proctype editor..."));
    EXPECT_EQ(form.sGroupBox1->title(), QStringLiteral("Select options"));
    EXPECT_EQ(form.sCheckBox[7]->text(), QStringLiteral("Can unbind"));
    EXPECT_EQ(form.sCheckBox[14]->text(), QStringLiteral("No put in user trash"));
    form.siLang_ProctypeForm.SetActiveLanguage(1);
    EXPECT_EQ(form.sCheckBox[14]->text(), QStringLiteral("Нельзя поместить на общий склад"));
}

}  // namespace
