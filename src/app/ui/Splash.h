#pragma once

#include <QWidget>

// The start-up window shown while the databases open.
class Splash : public QWidget
{
    Q_OBJECT
public:
    explicit Splash(QWidget* pai = nullptr);
};
