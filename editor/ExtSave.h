#pragma once
// The save-by-field dialog: writes one field of the element records of one list into
// "list<number>_export.txt", in one of three versions that it shows beforehand.
//
// A caller sets the inputs below (and CurFieldInfo), calls RefreshExample on
// ExtSaveForm and shows it modally; the dialog writes the file itself and always ends
// with Cancel (mrCancel), whether or not it wrote.

#include "DialogForm.h"
#include "ElementOffset.h"

#include <QList>
#include <QPlainTextEdit>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TRadioGroup;

// The element records of one list, owned by the caller. Each starts with the
// element's ID as a little-endian 32-bit word and must be long enough for the field.
extern QList<const std::uint8_t*> Records;
// Indexes into Records of the selected elements, in export order; an index outside
// Records is skipped.
extern SelItemList SelIndexes;
// Byte sizes of the record's fields in record order.
extern SelItemList FieldSizes;
// 1-based position of the exported field among the record's fields.
extern std::int32_t FieldDepth;
// List number of the records: the file name, and lists 7 and 84 have a third version.
extern std::int32_t SaveListNo;
// Working cursor: the start of a record, then its exported field.
extern const std::uint8_t* CurRecord;

// Moves CurRecord from a record's start to the exported field: forward by the first
// FieldDepth - 1 entries of FieldSizes. Returns false, leaving CurRecord where it is,
// when FieldSizes has fewer entries than that.
bool AdvanceToField();

// The exported field of the record at CurRecord as text, after "ID<TAB>" when AddId
// is set; an unknown type code, no field descriptor or too few field sizes give an
// empty value. Leaves CurRecord at the field.
QString FormatFieldValue(bool AddId);
// The same, with the ID when the dialog's AddIDCheck is checked.
QString FormatFieldValue();

// A read-only memo that keeps its text as lines, so that an empty last line counts.
class TExtSaveMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TExtSaveMemo(QWidget* Parent);
    const QStringList& Lines() const { return lines_; }
    // Replaces the whole text in one step, without redrawing in between.
    void SetLines(const QStringList& Lines);

private:
    QStringList lines_;
};

class TExtSaveForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TExtSaveForm(QWidget* Parent = nullptr);

    TExtSaveMemo* Format1Example;
    TRadioGroup* SaveType;  // 0 the selected elements, 1 all elements
    QCheckBox* AddIDCheck;
    TExtSaveMemo* Format2Example;
    TExtSaveMemo* Format3Example;
    QRadioButton* FormatSel1;
    QRadioButton* FormatSel2;
    QRadioButton* FormatSel3;
    QPushButton* sBitBtn13;
    QCheckBox* NoDoubleCheck;

    // Rebuilds the three versions from the inputs and the option controls.
    void RefreshExample();
    // Click on SaveType, AddIDCheck or NoDoubleCheck.
    void AddIDCheckClick();
    // The write button: saves the chosen version, reports the path and closes.
    void sBitBtn13Click();

    // Where the export file goes; the program's folder when empty (the default).
    void SetOutputFolder(const QString& Folder) { outputFolder_ = Folder; }
    QString ExportFileName() const;

private:
    QString outputFolder_;
};

// Created hidden at start-up, destroyed at program end.
extern TExtSaveForm* ExtSaveForm;
