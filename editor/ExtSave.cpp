/*
 * Builds the save-by-field dialog and the helpers that turn one field of each element record into
 * a line of text. Callers fill the shared inputs and call RefreshExample, which walks the chosen
 * records with the cursor CurRecord, formats each through FormatFieldValue and fills the three
 * example memos. Every option click runs RefreshExample again. The write button writes the lines
 * held by the memo of the checked format.
 */
#include "ExtSave.h"

#include "Application.h"
#include "DarkSkin.h"
#include "DialogSupport.h"
#include "ExtSaveFields.h"
#include "Glyphs.h"
#include "HtmlText.h"
#include "MessageBox.h"
#include "OrvoApplication.h"
#include "RadioGroup.h"
#include "TextFileWriter.h"

#include <QCheckBox>
#include <QCollator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <vector>

QList<const std::uint8_t*> Records;
SelItemList SelIndexes;
SelItemList FieldSizes;
std::int32_t FieldDepth = 0;
std::int32_t SaveListNo = 0;
const std::uint8_t* CurRecord = nullptr;
TExtSaveForm* ExtSaveForm = nullptr;

bool AdvanceToField()
{
    // The first field starts at the record's start, so only the fields before the exported one are
    // skipped. With FieldDepth 3 and FieldSizes beginning 4, 32, the cursor moves 36 bytes;
    // FieldDepth 1 or less moves nothing.
    const std::int32_t skipped = FieldDepth - 1;
    if (skipped <= 0)
        return true;
    // Checked before any move, so a short FieldSizes leaves CurRecord on the record start instead
    // of part way in.
    if (FieldSizes.size() < static_cast<std::size_t>(skipped))
        return false;
    for (std::int32_t i = 0; i < skipped; ++i)
        CurRecord += FieldSizes[static_cast<std::size_t>(i)];
    return true;
}

QString FormatFieldValue(bool AddId)
{
    // The ID is read from the record's first word before AdvanceToField moves the cursor away from
    // it.
    const std::uint32_t id = ReadWord32(CurRecord);
    QString text;
    // Without a field descriptor, or with too few sizes, the value stays empty, yet an ID is still
    // put in front: ID 1234 then gives "1234" and a tab.
    if (AdvanceToField() && CurFieldInfo)
        text = FieldValueText(CurRecord, CurFieldInfo->type);
    if (AddId)
        return QString::number(id) + QLatin1Char('\t') + text;
    return text;
}

QString FormatFieldValue()
{
    return FormatFieldValue(ExtSaveForm && ExtSaveForm->AddIDCheck->isChecked());
}

TExtSaveMemo::TExtSaveMemo(QWidget* Parent) : QPlainTextEdit(Parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // At 33 pixels a horizontal bar would leave room for a single line.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every eight characters, so that an ID and its value stay close.
    setTabStopDistance(fontMetrics().averageCharWidth() * 8);
    // Fixed black on white instead of the skin's colours; the grey disabled colours show when
    // RefreshExample disables Format3Example for a list without appearance folders.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE4, 0xE4, 0xE4));
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    setPalette(colours);
}

void TExtSaveMemo::SetLines(const QStringList& Lines)
{
    setUpdatesEnabled(false);
    // The list is kept as given and is what sBitBtn13Click writes, so the written lines are
    // exactly these, not a re-split of the widget's text.
    lines_ = Lines;
    setPlainText(lines_.join(QLatin1Char('\n')));
    setUpdatesEnabled(true);
}

namespace {

// The lines of one version: in the order of adding, or sorted with duplicates dropped
// by the locale's case-insensitive comparison (the first of equal lines stays).
class ScratchList {
public:
    // Less holds a pointer to this object's own collator_, which is declared before sorted_ and so
    // exists before the set does; the case setting is applied before any line can be added.
    explicit ScratchList(bool SortedUnique) : sortedUnique_(SortedUnique), sorted_(Less{&collator_})
    {
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
    }
    void Add(const QString& Line)
    {
        // std::set keeps the element already present on an equal insert, so of "Sword" and "sword"
        // the one added first is listed.
        if (sortedUnique_)
            sorted_.insert(Line);
        else
            lines_.append(Line);
    }
    QStringList Lines() const { return sortedUnique_ ? QStringList(sorted_.begin(), sorted_.end()) : lines_; }

private:
    struct Less {
        const QCollator* collator;
        // Lines the collator calls equal count as one key, which is what drops the duplicates.
        bool operator()(const QString& a, const QString& b) const { return collator->compare(a, b) < 0; }
    };
    bool sortedUnique_;
    QCollator collator_;
    std::set<QString, Less> sorted_;
    QStringList lines_;
};

// The records a refresh exports: the selected ones for item 0, else all of them.
std::vector<const std::uint8_t*> ExportRows(int SaveTypeIndex)
{
    std::vector<const std::uint8_t*> rows;
    // Selected rows follow SelIndexes' order, not Records' order; an index outside Records is
    // skipped without a message.
    if (SaveTypeIndex == 0) {
        rows.reserve(SelIndexes.size());
        for (const std::int32_t index : SelIndexes)
            if (index >= 0 && index < Records.size())
                rows.push_back(Records[index]);
    } else {
        rows.assign(Records.begin(), Records.end());
    }
    return rows;
}

TExtSaveMemo* MakeExample(QWidget* Form, const char* Name, int Top, const QString& Caption)
{
    auto* memo = new TExtSaveMemo(Form);
    memo->setObjectName(QLatin1String(Name));
    memo->setGeometry(24, Top, 409, 33);
    // The bound label sits centred above its memo.
    auto* label = new QLabel(Caption, Form);
    label->setObjectName(QLatin1String(Name) + QStringLiteral("Label"));
    label->setGeometry(24, Top - 14, 409, 13);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setBuddy(memo);
    return memo;
}

QRadioButton* MakeFormatSel(QWidget* Form, const char* Name, int Top, bool Checked)
{
    auto* button = new QRadioButton(Form);
    button->setObjectName(QLatin1String(Name));
    button->setGeometry(3, Top, 20, 18);
    button->setChecked(Checked);
    return button;
}

QCheckBox* MakeCheck(QWidget* Form, const char* Name, const QString& Caption, int Top, int Width, bool Checked)
{
    auto* check = new QCheckBox(Caption, Form);
    check->setObjectName(QLatin1String(Name));
    // At x 287, to the right of the SaveType group, which ends at x 283.
    check->setGeometry(287, Top, Width, 19);
    check->setChecked(Checked);
    return check;
}

}  // namespace

TExtSaveForm::TExtSaveForm(QWidget* Parent) : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ExtSaveForm"));
    setWindowTitle(QStringLiteral("Сохранить данные в файл..."));
    setFixedSize(441, 244);

    Format1Example = MakeExample(this, "Format1Example", 65, QStringLiteral("Просто значение"));

    SaveType = new TRadioGroup(QStringLiteral("Параметры экспорта"),
                               {QStringLiteral("Запись значения поля из выделенных элементов"),
                                QStringLiteral("Запись значения поля из всех элементов")},
                               this);
    SaveType->setObjectName(QStringLiteral("SaveType"));
    SaveType->NameItems();
    SaveType->setGeometry(3, 2, 280, 50);
    SaveType->PutCaptionOnFrameLine();
    SaveType->PlaceItems([](int index) { return QRect(6, 14 + 17 * index, 272, 17); });
    // DejaVu Sans runs wider than the layout's font: narrowed a little, the longer
    // item fits into the 280 pixels of the group.
    QFont itemFont = SkinFont();
    itemFont.setStretch(94);
    SaveType->SetItemFont(itemFont);
    SaveType->SetItemIndex(0);

    // Defaults: no ID, duplicates and empties dropped. AddIDCheckClick does not run here, so both
    // boxes start enabled and the memos stay empty until a caller runs RefreshExample.
    AddIDCheck = MakeCheck(this, "AddIDCheck", QStringLiteral("Добавлять ID элемента"), 12, 146, false);
    Format2Example = MakeExample(this, "Format2Example", 112, QStringLiteral("Выделение папки (для файлов)"));
    Format3Example =
        MakeExample(this, "Format3Example", 160, QStringLiteral("Папки с внешним видом (для стилей или брони)"));
    FormatSel1 = MakeFormatSel(this, "FormatSel1", 72, true);
    FormatSel2 = MakeFormatSel(this, "FormatSel2", 120, false);
    FormatSel3 = MakeFormatSel(this, "FormatSel3", 167, false);

    sBitBtn13 = MakeGlyphButton(this, QStringLiteral("sBitBtn13"), QStringLiteral("Записать в файл"),
                                QRect(126, 198, 201, 41), Glyph(QStringLiteral("Write.png")), 32);

    NoDoubleCheck = MakeCheck(this, "NoDoubleCheck", QStringLiteral("Без дубликатов и пустых"), 30, 156, true);

    QWidget* tabOrder[] = {Format1Example, SaveType->Item(0), SaveType->Item(1), AddIDCheck,
                           Format2Example, Format3Example,    FormatSel1,        FormatSel2,
                           FormatSel3,     sBitBtn13,         NoDoubleCheck};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The three share the form as parent: one group, as the radio group's items are.
    JoinAsRadioGroup({FormatSel1, FormatSel2, FormatSel3}, this);

    // All three option controls rebuild the examples through AddIDCheckClick; the format buttons
    // are not connected, since choosing a version changes no text.
    connect(SaveType, &TRadioGroup::ItemClicked, this, &TExtSaveForm::AddIDCheckClick);
    connect(AddIDCheck, &QCheckBox::clicked, this, &TExtSaveForm::AddIDCheckClick);
    connect(NoDoubleCheck, &QCheckBox::clicked, this, &TExtSaveForm::AddIDCheckClick);
    // A file that cannot be written is reported here; the dialog stays open.
    connect(sBitBtn13, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { sBitBtn13Click(); }); });
}

void TExtSaveForm::RefreshExample()
{
    // The one box both drops empty lines and removes duplicates, through ScratchList's sorted
    // mode.
    const bool dropEmpty = NoDoubleCheck->isChecked();
    const bool addId = AddIDCheck->isChecked();
    const std::vector<const std::uint8_t*> rows = ExportRows(SaveType->ItemIndex());

    ScratchList values(dropEmpty);
    ScratchList folders(dropEmpty);
    for (const std::uint8_t* row : rows) {
        // Reset before each call: the second call would otherwise start at the field and read its
        // ID and offsets from the wrong bytes.
        CurRecord = row;
        const QString value = FormatFieldValue(addId);
        if (!(dropEmpty && value.isEmpty()))
            values.Add(value);
        CurRecord = row;
        // The value is formatted again, its "/" turned into "\" and cut after the last "\" or ":".
        // So "models/a/b.ski" becomes "models\a\", with the ID text in front when addId is set; a
        // value with neither separator gives an empty folder.
        const QString folder =
            FolderPart(ReplaceAll(FormatFieldValue(addId), QStringLiteral("/"), QStringLiteral("\\")));
        if (!(dropEmpty && folder.isEmpty()))
            folders.Add(folder);
    }
    Format1Example->SetLines(values.Lines());
    Format2Example->SetLines(folders.Lines());

    // Only lists 7 and 84 have appearance folders; AppearanceFolderLines checks this too and gives
    // nothing for other lists.
    const bool hasAppearance = SaveListNo == 7 || SaveListNo == 84;
    QStringList appearance;
    if (hasAppearance) {
        ScratchList lines(dropEmpty);
        for (const std::uint8_t* row : rows)
            for (const QString& line : AppearanceFolderLines(row, SaveListNo, dropEmpty))
                lines.Add(line);
        appearance = lines.Lines();
    } else if (FormatSel3->isChecked()) {
        // Another list's folders must not be written under this list's name: the third
        // version is emptied below and can no longer be chosen.
        FormatSel1->setChecked(true);
    }
    Format3Example->SetLines(appearance);
    Format3Example->setEnabled(hasAppearance);
    FormatSel3->setEnabled(hasAppearance);
}

void TExtSaveForm::AddIDCheckClick()
{
    if (AddIDCheck->isChecked()) {
        // An ID-prefixed export keeps every row, in row order.
        NoDoubleCheck->setChecked(false);
        NoDoubleCheck->setEnabled(false);
    } else {
        // NoDoubleCheck stays unchecked when the ID box is cleared; only its enabled state comes
        // back.
        NoDoubleCheck->setEnabled(true);
    }
    RefreshExample();
}

QString TExtSaveForm::ExportFileName() const
{
    // Folder and name are joined with no separator between them, so a folder set through
    // SetOutputFolder must end with one; list 7 gives "list7_export.txt".
    const QString folder = outputFolder_.isEmpty() ? ProgramFolder() : outputFolder_;
    return folder + QStringLiteral("list") + QString::number(SaveListNo) + QStringLiteral("_export.txt");
}

void TExtSaveForm::sBitBtn13Click()
{
    const QString path = ExportFileName();
    // The third memo is written whenever neither of the first two buttons is checked.
    const TExtSaveMemo* chosen = FormatSel1->isChecked()   ? Format1Example
                                 : FormatSel2->isChecked() ? Format2Example
                                                           : Format3Example;
    TextFileWriter file(path);
    file.AppendBytes("\xEF\xBB\xBF");
    for (const QString& line : chosen->Lines()) {
        file.AppendUtf16(line);
        // Every line, the last one too, ends with CR LF; an empty version gives a file with only
        // the leading bytes.
        file.AppendBytes("\r\n");
    }
    file.Close();
    ShowMessage(QStringLiteral("Данные записаны в файл ") + path);
    reject();
}
