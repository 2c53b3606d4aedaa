// SPDX-License-Identifier: GPL-3.0-or-later
// The result parameter of QAbstractNativeEventFilter::nativeEventFilter,
// whose type differs between Qt 6 and the Qt 5.15 of the 32-bit Windows
// build; the window's native event filters are declared with this name.
#pragma once

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using NativeEventResult = qintptr;
#else
using NativeEventResult = long;
#endif
