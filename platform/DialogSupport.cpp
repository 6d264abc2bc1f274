#include "DialogSupport.h"

#include <QComboBox>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

void CentreOnFirstShow(QWidget& Window, bool& Centred)
{
    if (Centred)
        return;
    Centred = true;
    if (const QScreen* screen = Window.screen())
        Window.move(screen->availableGeometry().center() - Window.frameGeometry().center() + Window.pos());
}

QWidget* FocusFirstControl(QWidget& Window)
{
    for (QWidget* control = Window.nextInFocusChain(); control && control != &Window;
         control = control->nextInFocusChain()) {
        // A control with a focus proxy hands its focus on; the proxy has its own place.
        const bool tabStop = (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
        if (tabStop && control->window() == &Window && control->isVisibleTo(&Window) && control->isEnabledTo(&Window)) {
            // Not as a Tab gives it: an edit's text is not selected, so that the
            // first key typed does not replace what the window opened with.
            control->setFocus(Qt::OtherFocusReason);
            return control;
        }
    }
    return nullptr;
}

QComboBox* MakeDropDownList(QWidget* Parent, const QString& Name, const QStringList& Items, QRect At)
{
    auto* combo = new QComboBox(Parent);
    combo->setObjectName(Name);
    combo->addItems(Items);
    combo->setCurrentIndex(0);
    combo->setGeometry(At);
    return combo;
}

QPushButton* MakeGlyphButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect At, const QIcon& Glyph,
                             int GlyphSize)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    button->setGeometry(At);
    button->setIcon(Glyph);
    button->setIconSize(QSize(GlyphSize, GlyphSize));
    button->setAutoDefault(false);
    return button;
}
