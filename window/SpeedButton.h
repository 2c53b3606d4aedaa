// A push button for mouse-only work: it never takes the keyboard focus (so no
// focus frame wanders over the keypads) and springs back after each click.
#pragma once

#include <QPushButton>

class SpeedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);
};
