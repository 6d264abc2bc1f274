#pragma once
// A file picker: a line edit with a browse button, and a bound label on its left
// (a sibling in the same parent, kept beside the edit when it moves).
// The file name is the edit's text, as typed or as set; setting it replaces the text.

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    // Typing stops at this length; a name set by the program may be longer.
    static constexpr qsizetype MaxTypedLength = 255;

    explicit TFileNameEdit(QWidget* Parent);

    QString FileName() const;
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
