// Where the find, modify and replace dialogs put their controls, and how the radio
// groups of every dialog draw their frames.

#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Placed {
    const char* control;
    QRect at;
};

// The modify dialog follows the screen's text size; its layout is given for 96 dpi.
QRect ScaledFor96Dpi(const QRect& at)
{
    const double factor = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    const auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
    return {scaled(at.x()), scaled(at.y()), scaled(at.width()), scaled(at.height())};
}

void ExpectLayout(const QWidget& dialog, QSize client, const std::vector<Placed>& controls)
{
    EXPECT_EQ(dialog.size(), client);
    for (const Placed& placed : controls) {
        const auto* control = dialog.findChild<QWidget*>(QLatin1String(placed.control));
        ASSERT_NE(control, nullptr) << placed.control;
        EXPECT_EQ(control->geometry(), placed.at) << placed.control;
    }
}

TEST(FieldDialogLayout, ControlsStandWhereTheLayoutPutsThem)
{
    const TExtFindForm find;
    ExpectLayout(find, {240, 124},
                 {{"DecimalCombo", {91, 4, 44, 21}},
                  {"DecimalEdit", {136, 4, 100, 21}},
                  {"FloatCombo", {91, 4, 44, 21}},
                  {"FloatEdit", {136, 4, 100, 21}},
                  {"TextCombo", {38, 4, 80, 21}},
                  {"TextEdit", {118, 4, 118, 21}},
                  {"FindTyp", {4, 26, 232, 50}},
                  {"sBitBtn13", {4, 82, 232, 41}}});

    const TExtModForm modify;
    ExpectLayout(modify, ScaledFor96Dpi({0, 0, 544, 101}).size(),
                 {{"Combo1", ScaledFor96Dpi({91, 20, 44, 21})},
                  {"Edit1", ScaledFor96Dpi({136, 20, 100, 21})},
                  {"Combo2", ScaledFor96Dpi({91, 20, 44, 21})},
                  {"Edit2", ScaledFor96Dpi({136, 20, 100, 21})},
                  {"Edit3", ScaledFor96Dpi({106, 10, 130, 21})},
                  {"Edit4", ScaledFor96Dpi({106, 33, 130, 21})},
                  {"ModTyp", ScaledFor96Dpi({241, 4, 298, 50})},
                  {"sBitBtn13", ScaledFor96Dpi({8, 58, 528, 41})}});

    const TExtReplForm replace;
    ExpectLayout(replace, {368, 129},
                 {{"ModTyp", {1, 2, 363, 50}}, {"sLabel1", {1, 54, 363, 30}}, {"sBitBtn13", {1, 86, 363, 41}}});
}

TEST(FieldDialogLayout, TheTextLabelEndsWhereTheComparisonListBegins)
{
    // "Текст" stands 80 pixels before its edit, just left of the comparison list.
    const TExtFindForm find;
    const QLabel& label = *find.TextEditBoundLabel;
    EXPECT_EQ(label.text(), QStringLiteral("Текст"));
    EXPECT_EQ(label.geometry().right() + 1, find.TextCombo->x());
    EXPECT_EQ(label.y(), find.TextEdit->y());
    EXPECT_EQ(label.height(), find.TextEdit->height());
    EXPECT_EQ(label.alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

// The first pixel row, from the top, of the group's own frame along its right-hand
// part, where neither the caption nor an item text lies.
int FrameTop(const TRadioGroup& group)
{
    QImage drawn(group.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    const_cast<TRadioGroup&>(group).render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = group.width() - 4;
    const QRgb background = drawn.pixel(x, 0);
    for (int y = 0; y < drawn.height(); ++y)
        if (drawn.pixel(x, y) != background)
            return y;
    return -1;
}

TEST(RadioGroupFrames, EveryGroupsFrameRunsAboveItsFirstItem)
{
    const TExtFindForm find;
    const TExtModForm modify;
    const TExtReplForm replace;
    const TExtSaveForm save;
    const TExportReplaceForm exportReplace;
    const TRadioGroup* groups[] = {find.FindTyp,  modify.ModTyp,         replace.ModTyp,
                                   save.SaveType, exportReplace.IdParam, exportReplace.ModTyp};
    for (const TRadioGroup* group : groups) {
        SCOPED_TRACE((group->window()->objectName() + QLatin1Char('.') + group->objectName()).toStdString());
        const int frameTop = FrameTop(*group);
        ASSERT_GE(frameTop, 0);
        const QAbstractButton* first = group->Item(0);
        EXPECT_LT(frameTop, first->y()) << "the frame line crosses the first item";
        const QAbstractButton* last = group->Item(group->Count() - 1);
        EXPECT_LE(last->geometry().bottom(), group->height() - 2) << "the last item stands inside the frame";
    }
}

}  // namespace
