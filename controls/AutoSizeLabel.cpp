// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoSizeLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

// The room a fitted text keeps from each side, so its ink stays clear of a
// frame drawn around the label, as a short number's does.
constexpr int FitMargin = 4;

QAccessibleInterface *accessibleLabel(const QString &className, QObject *object)
{
    if (className != QLatin1String("AutoSizeLabel") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
}

void installAccessibleLabels() { QAccessible::installFactory(accessibleLabel); }

} // namespace

// Once, when the application object is made: every program that uses these
// labels links this file, so the factory is there before the first label.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleLabels)

AutoSizeLabel::AutoSizeLabel(QWidget *parent) : QWidget(parent) {}

void AutoSizeLabel::setText(const QString &text)
{
    if (text == caption)
        return;
    caption = text;
    updateSpokenName();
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

void AutoSizeLabel::setFitsText(bool on)
{
    fitting = on;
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

void AutoSizeLabel::setSpokenPrefix(const QString &prefix)
{
    spokenPrefix = prefix;
    updateSpokenName();
}

void AutoSizeLabel::updateSpokenName()
{
    if (spokenPrefix.isEmpty() || caption.isEmpty())
        setAccessibleName(spokenPrefix.isEmpty() ? caption : spokenPrefix);
    else
        setAccessibleName(spokenPrefix + QStringLiteral(": ") + caption);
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
    if (fitting && fontMetrics().horizontalAdvance(caption) > width() - 2 * FitMargin) {
        drawFitted(painter);
        return;
    }
    painter.drawText(rect(), int(horizontalAlignment | Qt::AlignTop | Qt::TextSingleLine), caption);
}

// The largest whole pixel size at which the text fits, placed so that the
// middle of its ink lies where the middle of the ink in the label's own font
// would: a counter that outgrows its frame shrinks about its centre.
void AutoSizeLabel::drawFitted(QPainter &painter) const
{
    const QFontMetricsF own(font());
    const qreal room = width() - 2 * FitMargin;
    QFont smaller = font();
    int pixels =
        int(std::floor(QFontInfo(font()).pixelSize() * room / own.horizontalAdvance(caption)));
    for (; pixels > 1; --pixels) {
        smaller.setPixelSize(pixels);
        if (QFontMetricsF(smaller).horizontalAdvance(caption) <= room)
            break;
    }
    const QFontMetricsF fitted(smaller);
    const qreal ownMiddle = own.ascent() + own.tightBoundingRect(caption).center().y();
    const qreal baseline = ownMiddle - fitted.tightBoundingRect(caption).center().y();
    const qreal left = (width() - fitted.horizontalAdvance(caption)) / 2;
    painter.setFont(smaller);
    painter.drawText(QPointF(left, baseline), caption);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}
