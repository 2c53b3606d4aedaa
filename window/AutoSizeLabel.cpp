/*
 * Draws one line of text, over a filled background if a valid colour is set, and can keep the
 * widget exactly as large as that text. A change of text, font or the auto-size switch runs
 * fitToText, which acts only while the switch is on; colour and alignment changes just repaint.
 * The text also becomes the accessible name.
 */
#include "AutoSizeLabel.h"

#include <QEvent>
#include <QPainter>

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QWidget(parent) {}

void AutoSizeLabel::setText(const QString &text)
{
    if (text == caption)
        return;
    caption = text;
    setAccessibleName(text);
    fitToText();
    update();
}

void AutoSizeLabel::setAutoSize(bool on)
{
    autoSizing = on;
    fitToText();
}

void AutoSizeLabel::setAlignment(Qt::Alignment alignment)
{
    horizontalAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void AutoSizeLabel::setTextColor(const QColor &newColor)
{
    if (newColor == color)
        return;
    color = newColor;
    update();
}

void AutoSizeLabel::setBackground(const QColor &color)
{
    background = color;
    update();
}

QSize AutoSizeLabel::naturalSize() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(caption), metrics.height()};
}

void AutoSizeLabel::fitToText()
{
    if (!autoSizing)
        return;
    const QSize natural = naturalSize();
    if (natural == size())
        return;
    // Resizing alone would move the right edge. At x 75 and width 53 that edge is 128, so a
    // natural width of 60 puts x at 68.
    if (horizontalAlignment & Qt::AlignRight)
        setGeometry(x() + width() - natural.width(), y(), natural.width(), natural.height());
    else
        resize(natural);
}

void AutoSizeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (background.isValid())
        painter.fillRect(rect(), background);
    if (caption.isEmpty())
        return;
    painter.setPen(color);
    painter.drawText(rect(), int(horizontalAlignment | Qt::AlignTop | Qt::TextSingleLine), caption);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}
