#pragma once
// A label with a soft drop shadow behind its text.

#include <QLabel>

class TShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit TShadowLabel(QWidget* Parent);
};
