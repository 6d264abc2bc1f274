#pragma once
// The binding-flags dialog: eighteen check boxes, one per binding or restriction
// flag of an item, packed into the low 18 bits of ProctypeMask by the OK button.

#include "DialogForm.h"
#include "Translation.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;

constexpr int ProctypeFlagCount = 18;
using ProctypeFlags = std::array<bool, ProctypeFlagCount>;

// The mask of the last accept; 0 until the first one.
extern std::int32_t ProctypeMask;

// Element n sets bit n; bits 18 to 31 stay clear.
std::int32_t PackProctypeFlags(ProctypeFlags Flags);

class TProctypeForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TProctypeForm(QWidget* Parent = nullptr);

    QGroupBox* sGroupBox1;
    // sCheckBox1 to sCheckBox18: element n - 1 is sCheckBoxn, the box of bit n - 1.
    std::array<QCheckBox*, ProctypeFlagCount> sCheckBox{};
    QPushButton* sBitBtn1;
    TTranslation siLang_ProctypeForm;

    // Ticks box n + 1 exactly when bit n of a is set, so that a caller can show
    // an item's current mask; bits above 17 are ignored.
    void SetValues(std::int32_t a);

    // The accept: stores the ticked boxes in ProctypeMask and ends with OK.
    void sBitBtn1Click();
};

// Created hidden at start-up, destroyed at program end.
extern TProctypeForm* ProctypeForm;
