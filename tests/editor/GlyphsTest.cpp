// The editor dialogs' button pictures come from the glyph resources linked into the editor.

#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "selicon.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(EditorGlyphs, EveryPictureButtonShowsItsPicture)
{
    TExtFindForm find;
    TExtModForm modify;
    TExtReplForm replace;
    TExtSaveForm save;
    TIconSel picker;
    const struct {
        QWidget* form;
        const char* button;
        int size;
    } buttons[] = {
        {&find, "sBitBtn13", 32}, {&modify, "sBitBtn13", 32}, {&replace, "sBitBtn13", 32},
        {&save, "sBitBtn13", 32}, {&picker, "sBitBtn1", 32},  {&picker, "sBitBtn18", 16},
    };
    for (const auto& entry : buttons) {
        const auto* button = entry.form->findChild<QPushButton*>(QString::fromLatin1(entry.button));
        ASSERT_NE(button, nullptr) << entry.button;
        const QImage picture = button->icon().pixmap(entry.size, entry.size).toImage();
        ASSERT_FALSE(picture.isNull()) << entry.form->objectName().toStdString() << " " << entry.button;
        // Drawn on a transparent ground: the corner is clear, some pixels are not.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << entry.form->objectName().toStdString();
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 0) << entry.form->objectName().toStdString();
    }
}

}  // namespace
