// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoSizeLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace {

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
    painter.drawText(rect(), int(horizontalAlignment | Qt::AlignTop | Qt::TextSingleLine), caption);
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}
