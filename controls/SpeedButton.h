// SPDX-License-Identifier: GPL-3.0-or-later
// A push button for mouse-only work: it never takes the keyboard focus (so no
// focus frame wanders over the keypads) and springs back after each click. It
// draws itself as a flat key, which costs a fraction of a styled bevel and
// looks the same on every desktop.
#pragma once

#include <QPushButton>

class SpeedButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
