// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the program when another X client destroys the main window (a window
// manager's forced close, `xdotool windowclose`): the toolkit takes no notice
// of that by itself and would run on with no window. The watch sees the X
// events before the toolkit does; on the window's DestroyNotify it closes
// the window as its close box would, which ends the message loop.
#pragma once

#include "NativeEventResult.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

class WindowDestroyWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit WindowDestroyWatch(QWidget &window);
    ~WindowDestroyWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message,
                           NativeEventResult *result) override;

private:
    QWidget &window;
};
