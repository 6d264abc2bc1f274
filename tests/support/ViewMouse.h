#pragma once
// Mouse input for an image view, sent straight to its viewport as the window system
// would deliver it, so that no event loop has to run.

#include "ImageView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

inline void SendMouse(TImageView& View, QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Held,
                      Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QWidget* target = View.viewport();
    QMouseEvent event(Type, QPointF(At), QPointF(target->mapToGlobal(At)), Button, Held, Modifiers);
    QCoreApplication::sendEvent(target, &event);
}

inline void PressAt(TImageView& View, QPoint At, Qt::MouseButton Button = Qt::LeftButton,
                    Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    SendMouse(View, QEvent::MouseButtonPress, At, Button, Button, Modifiers);
    SendMouse(View, QEvent::MouseButtonRelease, At, Button, Qt::NoButton, Modifiers);
}

// A double-click as it arrives: press, release, then the double-click in place of the
// second press.
inline void DoubleClickAt(TImageView& View, QPoint At, Qt::MouseButton Button = Qt::LeftButton)
{
    PressAt(View, At, Button);
    SendMouse(View, QEvent::MouseButtonDblClick, At, Button, Button);
    SendMouse(View, QEvent::MouseButtonRelease, At, Button, Qt::NoButton);
}

// One wheel notch: positive rolls away from the user.
inline void WheelAt(TImageView& View, QPoint At, int Notches, Qt::KeyboardModifiers Modifiers)
{
    QWidget* target = View.viewport();
    QWheelEvent event(QPointF(At), QPointF(target->mapToGlobal(At)), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}
