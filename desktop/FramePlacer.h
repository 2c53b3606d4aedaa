// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a top-level window's frame where ScreenPlacement puts it: centred on
// the screen's available geometry, or over another window. The frame's size
// is known only once a window manager has framed the window (without one the
// frame is the window itself), so the placer watches the window's show, move
// and resize events and places it again whenever the frame's size, the area
// to centre over or the screen's free part changed, and until it has been
// seen on screen where it belongs. A pupil's own drag changes none of these
// and is left alone. Under X11 the frame's extents come as a property of the
// window, often after its last move, resize and expose, and the toolkit turns
// that into no event: the placer looks again after each property change.
#pragma once

#include "NativeEventResult.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

class FramePlacer : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Centres `window` on its screen for as long as it lives.
    explicit FramePlacer(QWidget &window);
    // Centres `window` (a dialog) over where `over` is now, for as long as
    // the dialog lives.
    FramePlacer(QWidget &window, const QWidget &over);
    ~FramePlacer() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message,
                           NativeEventResult *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget &window;
    QRect over;
    QSize placedFrame;
    QRect placedOver;
    QRect placedAvailable;
    int corrections = 0;
    bool settled = false;
};
