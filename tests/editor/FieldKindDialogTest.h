#pragma once
// The fixture the find and modify dialogs share: both are set up by a field-kind
// variable that the caller sets before showing them, show their messages through the
// message box, and end with OK from their button or stay open.

#include "FormatSettings.h"
#include "MessageBox.h"
#include "MessageRecorder.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

template <typename Form, std::uint8_t* Kind>
class FieldKindDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(QLatin1Char(','));  // the editor support's start-up setting
        SetMessageBoxSink(messages.Sink());
        form = std::make_unique<Form>();
    }
    void TearDown() override
    {
        SetMessageBoxSink({});
        *Kind = 0;
    }

    // Shows the dialog for a field kind, as a caller does, without a modal loop.
    void ShowFor(int kind)
    {
        *Kind = static_cast<std::uint8_t>(kind);
        form->open();
    }

    void ExpectStillOpen() const
    {
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->result(), 0);
    }
    void ExpectClosedWithOk() const
    {
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), mrOk);
    }

    MessageRecorder messages;
    std::unique_ptr<Form> form;
};
