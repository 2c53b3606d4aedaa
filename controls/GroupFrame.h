// SPDX-License-Identifier: GPL-3.0-or-later
// A group box drawn the classic way on a white window: an etched frame with
// its title sitting on the top edge, filled with its background colour. The
// platform style's group box draws its title above the frame and shades the
// inside, which would show as a gray patch around the white board picture.
#pragma once

#include <QGroupBox>

class GroupFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit GroupFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
