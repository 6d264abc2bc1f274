// The dark skin as a user sees it: check boxes and radio buttons of a dialog are
// rendered and their colours read back from the pixels, not from the palette.

#include "DialogForm.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double Channel(int Value)
{
    const double c = Value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio as WCAG defines them.
double Luminance(QRgb Colour)
{
    return 0.2126 * Channel(qRed(Colour)) + 0.7152 * Channel(qGreen(Colour)) + 0.0722 * Channel(qBlue(Colour));
}

double Contrast(QRgb A, QRgb B)
{
    const double a = Luminance(A);
    const double b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What a rendered check box or radio button shows.
struct RenderedButton {
    QImage image;
    QRect indicator;
    QRect label;
    QRgb background = 0;
};

RenderedButton Render(QAbstractButton& Button)
{
    RenderedButton shown;
    shown.image = Button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionButton option;
    option.initFrom(&Button);
    option.text = Button.text();
    const bool radio = qobject_cast<QRadioButton*>(&Button) != nullptr;
    shown.indicator = Button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &Button);
    shown.label = Button.style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                 &option, &Button);
    // The colour most pixels have is what the button stands on.
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.image.height(); ++y)
        for (int x = 0; x < shown.image.width(); ++x)
            ++counts[shown.image.pixel(x, y)];
    shown.background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    return shown;
}

// The highest contrast against Against of the pixels of Area.
double StrongestContrast(const RenderedButton& Shown, QRect Area, QRgb Against)
{
    double strongest = 1;
    Area &= Shown.image.rect();
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            strongest = std::max(strongest, Contrast(Shown.image.pixel(x, y), Against));
    return strongest;
}

// How well the indicator's outline stands out: the weakest of its four sides, each
// side read where it crosses the indicator's middle row or column (a circle's
// outline too), three pixels deep.
double OutlineContrast(const RenderedButton& Shown)
{
    const QRect box = Shown.indicator;
    const QPoint middle = box.center();
    const QRect sides[] = {
        QRect(box.left(), middle.y(), 3, 1),
        QRect(box.right() - 2, middle.y(), 3, 1),
        QRect(middle.x(), box.top(), 1, 3),
        QRect(middle.x(), box.bottom() - 2, 1, 3),
    };
    double weakest = 1e9;
    for (const QRect& side : sides)
        weakest = std::min(weakest, StrongestContrast(Shown, side, Shown.background));
    return weakest;
}

// The middle third of the indicator, where the mark goes.
QRect MarkArea(QRect Indicator)
{
    return QRect(Indicator.left() + Indicator.width() / 3, Indicator.top() + Indicator.height() / 3,
                 std::max(1, Indicator.width() / 3), std::max(1, Indicator.height() / 3));
}

// The dialog a user meets: the program's dialog base, with one button of each state.
class DarkSkinTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog_);
        for (const bool radio : {false, true})
            for (const bool enabled : {true, false})
                for (const bool checked : {false, true}) {
                    QAbstractButton* button =
                        radio ? static_cast<QAbstractButton*>(new QRadioButton(QStringLiteral("Искать"), &dialog_))
                              : new QCheckBox(QStringLiteral("Искать"), &dialog_);
                    // Loose radio buttons of one parent exclude each other: keep each on its own.
                    button->setAutoExclusive(false);
                    button->setChecked(checked);
                    button->setEnabled(enabled);
                    layout->addWidget(button);
                    buttons_[radio][enabled][checked] = button;
                }
        dialog_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    }

    RenderedButton Shown(bool Radio, bool Enabled, bool Checked) { return Render(*buttons_[Radio][Enabled][Checked]); }

    TDialogForm dialog_{nullptr};
    QAbstractButton* buttons_[2][2][2] = {};
};

TEST_F(DarkSkinTest, IndicatorsStandOutFromTheWindowAndShowTheirStateAtAGlance)
{
    for (const bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "radio button" : "check box");
        const RenderedButton unchecked = Shown(radio, true, false);
        const RenderedButton checked = Shown(radio, true, true);
        // The dark window stays.
        EXPECT_EQ(unchecked.background, qRgb(0x2F, 0x2F, 0x2F));
        ASSERT_FALSE(unchecked.indicator.isEmpty());

        EXPECT_GE(OutlineContrast(unchecked), 3.0);
        EXPECT_GE(OutlineContrast(checked), 3.0);
        // The mark: against what the unchecked indicator shows in the same place.
        const QRgb emptyMiddle = unchecked.image.pixel(unchecked.indicator.center());
        EXPECT_GE(StrongestContrast(checked, MarkArea(checked.indicator), emptyMiddle), 3.0);
        EXPECT_LT(StrongestContrast(unchecked, MarkArea(unchecked.indicator), emptyMiddle), 1.5);
    }
}

TEST_F(DarkSkinTest, DisabledButtonsLookDisabled)
{
    for (const bool radio : {false, true})
        for (const bool checked : {false, true}) {
            SCOPED_TRACE(radio ? "radio button" : "check box");
            SCOPED_TRACE(checked ? "checked" : "unchecked");
            const RenderedButton enabled = Shown(radio, true, checked);
            const RenderedButton disabled = Shown(radio, false, checked);
            // Fainter outline and label, yet the outline still there.
            EXPECT_LT(OutlineContrast(disabled) * 1.5, OutlineContrast(enabled));
            EXPECT_GT(OutlineContrast(disabled), 1.5);
            EXPECT_LT(StrongestContrast(disabled, disabled.label, disabled.background) * 1.5,
                      StrongestContrast(enabled, enabled.label, enabled.background));
            if (checked) {
                const RenderedButton disabledEmpty = Shown(radio, false, false);
                const QRgb emptyMiddle = disabledEmpty.image.pixel(disabledEmpty.indicator.center());
                // A disabled checked button still shows that it is checked.
                EXPECT_GT(StrongestContrast(disabled, MarkArea(disabled.indicator), emptyMiddle), 1.5);
                EXPECT_LT(StrongestContrast(disabled, MarkArea(disabled.indicator), emptyMiddle),
                          StrongestContrast(enabled, MarkArea(enabled.indicator), emptyMiddle));
            }
        }
}

}  // namespace
