// Where the dialogs put their controls, whether their texts fit, and how the radio
// groups of every dialog draw their frames.

#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "RadioGroup.h"
#include "proctype.h"
#include "selelement2010.h"
#include "selicon.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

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

// The pixels that Text, laid out in Box with Flags, covers, in Box's coordinates,
// found by drawing it unclipped: a glyph may reach beyond its box or its advance (the
// left stroke of "Д"), and that is where a cut shows.
QRect InkOf(const QFont& font, const QRect& box, int flags, const QString& text)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.horizontalAdvance(text) + 4 * metrics.height();
    QImage canvas(box.size().grownBy({margin, margin, margin, margin}), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(margin, margin), box.size()), flags | Qt::TextDontClip, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink.translated(box.left() - margin, box.top() - margin);
}

// The text of a label, check box or radio button, in its own coordinates; the room it
// has there: the whole control, except the indicator of a check box or radio button;
// and what of the control shows: the indicator and the text as far as the room goes.
// No text gives no ink.
struct TextPlace {
    QRect ink;
    QRect room;
    QRect shown;
};

TextPlace PlaceOfText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return {};
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect ink = InkOf(label->font(), box, flags, label->text());
        return {ink, label->rect(), ink & label->rect()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyle& style = *button->style();
    const QRect box =
        style.subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QRect indicator =
        style.subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QRect room(QPoint(indicator.right() + 1, 0), button->rect().bottomRight());
    if (button->text().isEmpty())
        return {QRect(), room, indicator};
    const QRect ink =
        InkOf(button->font(), box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button->text());
    return {ink, room, indicator | (ink & room)};
}

bool ShowsText(const QWidget& control)
{
    return qobject_cast<const QLabel*>(&control) || qobject_cast<const QCheckBox*>(&control) ||
           qobject_cast<const QRadioButton*>(&control);
}

std::string Describe(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

QString Describe(const QWidget& control)
{
    return control.window()->objectName() + QLatin1Char('.') + control.objectName() + QStringLiteral(" \"") +
           control.property("text").toString() + QLatin1Char('"');
}

QRect InWindow(const QWidget& widget, const QRect& rect)
{
    return rect.translated(widget.mapTo(widget.window(), QPoint()));
}

// Every visible label, check box and radio button of Dialog, as it is shown: its text
// drawn in its font, inside its rectangle and clear of every visible control around
// it (a panel or group that the control stands on does not count).
void ExpectTextsFit(QWidget& dialog)
{
    dialog.show();
    QCoreApplication::processEvents();
    QList<const QWidget*> visible;
    QHash<const QWidget*, TextPlace> texts;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog))
            continue;
        visible.append(widget);
        if (ShowsText(*widget))
            texts.insert(widget, PlaceOfText(*widget));
    }
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const QWidget& control = *text.key();
        if (text->ink.isNull())
            continue;
        const std::string name = Describe(control).toStdString();
        EXPECT_EQ(QFontInfo(control.font()).family(), QStringLiteral("DejaVu Sans")) << name;
        EXPECT_TRUE(text->room.contains(text->ink))
            << name << " draws " << Describe(text->ink) << " in " << Describe(text->room);
        const QRect ink = InWindow(control, text->ink);
        const QRect placed = InWindow(control, control.rect());
        for (const QWidget* other : visible) {
            if (other == &control || other->isAncestorOf(&control) || control.isAncestorOf(other))
                continue;
            const QRect around = InWindow(*other, other->rect());
            if (around.contains(placed))
                continue;
            // Of a label, check box or radio button only what shows: its row may run on
            // under a control that stands over it.
            const QRect occupied = texts.contains(other) ? InWindow(*other, texts.value(other).shown) : around;
            EXPECT_FALSE(ink.intersects(occupied)) << name << " runs into " << Describe(*other).toStdString();
        }
    }
    dialog.hide();
}

TEST(DialogTexts, EveryTextFitsItsControlAndKeepsClearOfItsNeighbours)
{
    {
        TIconSel picker;
        ExpectTextsFit(picker);
    }
    {
        TProctypeForm flags;
        ExpectTextsFit(flags);
    }
    {
        TExtReplForm replace;
        ExpectTextsFit(replace);
    }
    {
        TExtSaveForm save;
        ExpectTextsFit(save);
    }
    {
        TSelElem selector;
        ExpectTextsFit(selector);
    }
    {
        TExportReplaceForm exportReplace;
        ExpectTextsFit(exportReplace);
    }
    // The find and modify dialogs show the inputs of one field kind at a time.
    const std::uint8_t findKind = FindKind;
    const std::uint8_t modKind = ModKind;
    for (std::uint8_t kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(testing::Message() << "field kind " << int(kind));
        FindKind = kind;
        ModKind = kind;
        TExtFindForm find;
        find.CheckType();
        ExpectTextsFit(find);
        TExtModForm modify;
        modify.CheckType();
        ExpectTextsFit(modify);
    }
    FindKind = findKind;
    ModKind = modKind;
}

TEST(IconPickerLayout, FieldsButtonsAndLabelsStandWithinTwoPixelsOfTheLayout)
{
    const TIconSel picker;
    const Placed controls[] = {
        {"Edit1", {8, 4, 193, 21}},       {"Label5", {202, 7, 0, 0}},       {"Edit3", {264, 4, 193, 21}},
        {"Button1", {461, 4, 75, 20}},    {"Edit2", {8, 29, 193, 21}},      {"Label6", {218, 31, 0, 0}},
        {"edit4", {264, 28, 193, 21}},    {"Button2", {461, 28, 75, 20}},   {"sBitBtn1", {541, 5, 114, 41}},
        {"sBitBtn18", {658, 5, 114, 41}}, {"Label1", {847 - 40, 0, 40, 57}}};
    for (const Placed& placed : controls) {
        const auto* control = picker.findChild<QWidget*>(QLatin1String(placed.control));
        ASSERT_NE(control, nullptr) << placed.control;
        const QRect at = control->geometry();
        EXPECT_LE(std::abs(at.x() - placed.at.x()), 2) << placed.control;
        EXPECT_LE(std::abs(at.y() - placed.at.y()), 2) << placed.control;
        // Labels take the size of their text.
        if (placed.at.width() > 0) {
            EXPECT_LE(std::abs(at.width() - placed.at.width()), 2) << placed.control;
            EXPECT_LE(std::abs(at.height() - placed.at.height()), 2) << placed.control;
        }
    }
    EXPECT_EQ(picker.Label1->geometry().right(), picker.sPanel1->width() - 1) << "Label1 keeps to the right edge";
}

}  // namespace
