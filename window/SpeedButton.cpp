/*
 * Fixes the button's focus, default and toggle behaviour once, at construction.
 */
#include "SpeedButton.h"

SpeedButton::SpeedButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setCheckable(false);
}
