#include "FileNameEdit.h"

#include "BoundLabel.h"
#include "OrvoApplication.h"
#include "TextLines.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QValidator>

#include <algorithm>

namespace {

// Limits what the user types or pastes, not what the program sets: QLineEdit's own
// maximum would also cut a longer name set from a drop or the settings file. Deleting
// from a name that is already longer stays possible. A line break is refused whole.
class TypedLengthLimit : public QValidator {
public:
    TypedLengthLimit(QLineEdit* edit, const bool& settingName) : QValidator(edit), settingName_(settingName)
    {
        // The edit already holds the proposed text while it asks; remember the last one it kept.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { kept_ = text; });
    }

    State validate(QString& input, int& position) const override
    {
        if (settingName_)
            return Acceptable;
        if (!TFileNameEdit::IsValidFileName(input))
            return Invalid;
        const qsizetype limit = std::max(TFileNameEdit::MaxTypedLength, kept_.size());
        if (input.size() <= limit)
            return Acceptable;
        // What was inserted ends at the cursor: a paste keeps as much of its start as fits.
        const qsizetype excess = input.size() - limit;
        if (excess > position)
            return Invalid;
        input.remove(position - excess, excess);
        position -= static_cast<int>(excess);
        // Nothing of it fitted: refused, as a typed key is.
        return input == kept_ ? Invalid : Acceptable;
    }

private:
    const bool& settingName_;
    QString kept_;
};

}  // namespace

TFileNameEdit::TFileNameEdit(QWidget* Parent)
    : QWidget(Parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);

    edit_->setValidator(new TypedLengthLimit(edit_, settingName_));
    // Files dropped on the edit belong to the window that holds it.
    edit_->setAcceptDrops(false);
    button_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &TFileNameEdit::Browse);
}

QString TFileNameEdit::FileName() const
{
    return edit_->text();
}

bool TFileNameEdit::IsValidFileName(const QString& FileName)
{
    return !HasLineBreak(FileName);
}

void TFileNameEdit::SetFileName(const QString& FileName)
{
    if (!IsValidFileName(FileName))
        throw EInvalidFileName();
    settingName_ = true;
    edit_->setText(FileName);
    settingName_ = false;
}

void TFileNameEdit::SetBoundLabel(const QString& Caption)
{
    if (!label_) {
        label_ = new QLabel(parentWidget());
        label_->setBuddy(edit_);
    }
    label_->setText(Caption);
    PlaceBoundLabel();
}

void TFileNameEdit::PlaceBoundLabel()
{
    if (label_)
        PlaceFittedBoundLabel(*label_, *this, 4);
}

void TFileNameEdit::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceBoundLabel();
}

void TFileNameEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    button_->setFixedSize(height(), height());
    PlaceBoundLabel();
}

void TFileNameEdit::Browse()
{
    // All files shown, starting in the folder of the current name.
    const QString chosen = QFileDialog::getOpenFileName(this, QString(), QFileInfo(FileName()).path());
    if (!chosen.isEmpty())
        RunReportingErrors([&] { SetFileName(chosen); });
}
