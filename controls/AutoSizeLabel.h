// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line text label that can size itself to its text. With auto-size on
// it takes the natural width and height of its text in its font (a right-aligned
// label keeps its right edge and grows to the left); with it off it keeps its
// size and draws the text aligned inside it; asked to fit, it draws a text too
// wide for it in a font just small enough, centred on where the text in its
// own font would be. It paints only its characters
// unless given a background, so the board shows around the numbers. Screen
// readers see it as static text, its name the spoken prefix and the text.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

class AutoSizeLabel : public QWidget
{
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    QString text() const { return caption; }
    void setText(const QString &text);

    bool autoSize() const { return autoSizing; }
    void setAutoSize(bool on);

    Qt::Alignment alignment() const { return horizontalAlignment; }
    void setAlignment(Qt::Alignment alignment);

    bool fitsText() const { return fitting; }
    void setFitsText(bool on);

    QColor textColor() const { return color; }
    void setTextColor(const QColor &color);

    // Fills the label with this colour; an invalid colour leaves it transparent.
    void setBackground(const QColor &color);

    // Words a screen reader says before the text: "задания" makes "задания: 3".
    void setSpokenPrefix(const QString &prefix);

    QSize naturalSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    void drawFitted(QPainter &painter) const;
    void updateSpokenName();

    QString caption;
    QString spokenPrefix;
    bool autoSizing = false;
    bool fitting = false;
    Qt::Alignment horizontalAlignment = Qt::AlignLeft;
    QColor color = Qt::black;
    QColor background;
};
