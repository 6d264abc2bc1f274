#pragma once
// A file picker: a line edit with a browse button, and a bound label on its left
// (a sibling in the same parent, kept beside the edit when it moves).
// The file name is the edit's text, as typed or as set; setting it replaces the text.
// A name with a line break (CR or LF) is refused, typed, pasted or set: the picker
// keeps its text.

#include "Errors.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// A name the picker refuses.
class EInvalidFileName : public EError {
public:
    EInvalidFileName() : EError(QStringLiteral("Invalid file name")) {}
};

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    // Typing stops at this length; a name set by the program may be longer.
    static constexpr qsizetype MaxTypedLength = 255;

    explicit TFileNameEdit(QWidget* Parent);

    // No file name the program stores can hold a line break: the settings file keeps
    // one value per line.
    static bool IsValidFileName(const QString& FileName);

    QString FileName() const;
    // Raises EInvalidFileName, the text unchanged, for a name that is not valid.
    void SetFileName(const QString& FileName);

    void SetBoundLabel(const QString& Caption);

    QLineEdit* Edit() const { return edit_; }
    QToolButton* BrowseButton() const { return button_; }
    QLabel* BoundLabel() const { return label_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Browse();
    void PlaceBoundLabel();

    QLineEdit* edit_;
    QToolButton* button_;
    QLabel* label_ = nullptr;
    bool settingName_ = false;  // the program, not the user, is changing the text
};
