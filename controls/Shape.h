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

    explicit Shape(QWidget *parent = nullptr);

    Kind kind() const { return shapeKind; }
    void setShape(Kind kind, const QColor &outline, const QColor &fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind shapeKind = Kind::Rectangle;
    QColor outline = Qt::black;
    QColor fill = Qt::white;
};
