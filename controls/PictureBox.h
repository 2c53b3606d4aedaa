// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one picture at its own size; without a picture the area stays white.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    const QImage &image() const { return picture; }
    // A picture sizes the box to itself; a null one keeps the box as it is.
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
};
