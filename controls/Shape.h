// SPDX-License-Identifier: GPL-3.0-or-later
// A filled outline: a rectangle whose 1-pixel outline lies inside its size (so
// a 2-pixel-high one is a solid bar), or a rounded rectangle as a frame.
#pragma once

#include <QColor>
#include <QWidget>

class Shape : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect };

    explicit Shape(Kind kind, QColor outline, QColor fill, QWidget *parent = nullptr);

    Kind kind() const { return shapeKind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind shapeKind;
    QColor outline;
    QColor fill;
};
