// SPDX-License-Identifier: GPL-3.0-or-later
// The platform the program asks Qt for, from the session's environment: X11
// through Xwayland in a Wayland session that has an X server, Qt's own choice
// everywhere else, and the user's QT_QPA_PLATFORM above all.
#include "DesktopSession.h"

#include <QTest>

// Runs one table of session environments through two routes. The first passes the four values
// straight to PreferredPlatform and compares what it returns; the second puts them into the
// process environment, calls ChooseQtPlatform and reads QT_QPA_PLATFORM back. An empty expected
// value means that the variable is to stay as the user had it. Because the second route changes
// the environment of the whole process, cleanup has to run between rows.
class DesktopSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void preferredPlatform_data();
    void preferredPlatform();
    void environmentIsReadAndSet_data();
    void environmentIsReadAndSet();
    void cleanup();
};

namespace {

// The order is that of the values array in environmentIsReadAndSet, which pairs the two by index.
const char *const SessionVariables[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
                                        "DISPLAY"};

} // namespace

void DesktopSessionTest::preferredPlatform_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray unset; // null: the variable is not in the environment
    const QByteArray wayland = "wayland";
    const QByteArray socket = "wayland-0";
    const QByteArray x0 = ":0";
    // Qt tries the platforms of such a list from left to right, so wayland is used only if xcb
    // cannot start.
    const QByteArray xwayland = "xcb;wayland";
    // clang-format off
    QTest::newRow("wayland session with Xwayland") << unset << wayland << socket << x0 << xwayland;
    QTest::newRow("session type alone says wayland") << unset << wayland << unset << x0 << xwayland;
    QTest::newRow("wayland display alone") << unset << unset << socket << x0 << xwayland;
    // A Wayland socket outweighs a session type of x11.
    QTest::newRow("compositor nested in an X11 session") << unset << QByteArray("x11") << socket << x0 << xwayland;
    QTest::newRow("empty user platform counts as unset") << QByteArray("") << wayland << socket << x0 << xwayland;
    QTest::newRow("user asks for wayland") << wayland << wayland << socket << x0 << unset;
    QTest::newRow("user asks for xcb") << QByteArray("xcb") << wayland << socket << x0 << unset;
    QTest::newRow("user asks for offscreen") << QByteArray("offscreen") << wayland << socket << x0 << unset;
    QTest::newRow("wayland session without X server") << unset << wayland << socket << unset << unset;
    // An empty DISPLAY counts as no X server, just as an unset one does.
    QTest::newRow("wayland session, empty DISPLAY") << unset << wayland << socket << QByteArray("") << unset;
    QTest::newRow("X11 session") << unset << QByteArray("x11") << unset << x0 << unset;
    QTest::newRow("X display alone (ssh -X)") << unset << unset << unset << QByteArray("localhost:10.0") << unset;
    QTest::newRow("text console") << unset << QByteArray("tty") << unset << unset << unset;
    QTest::newRow("nothing set") << unset << unset << unset << unset << unset;
    // clang-format on
}

void DesktopSessionTest::preferredPlatform()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, expected);
    // A null and an empty QByteArray compare equal, so rows that expect unset accept either.
    QCOMPARE(PreferredPlatform({qtPlatform, sessionType, waylandDisplay, x11Display}), expected);
}

// The same table through the process environment, so that a misspelt
// variable name shows.
void DesktopSessionTest::environmentIsReadAndSet_data()
{
    preferredPlatform_data();
}

void DesktopSessionTest::environmentIsReadAndSet()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, expected);
    const QByteArray values[] = {qtPlatform, sessionType, waylandDisplay, x11Display};
    for (int i = 0; i < 4; ++i) {
        // Null leaves the variable out, while QByteArray("") sets it to an empty string; isEmpty()
        // here would merge the two cases.
        if (!values[i].isNull())
            qputenv(SessionVariables[i], values[i]);
    }
    ChooseQtPlatform();
    // With "xcb" from the user, expected is empty and "xcb" must still be there; with an empty
    // user value, "xcb;wayland" must have replaced it.
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected.isEmpty() ? qtPlatform : expected);
}

// Qt Test calls this after each data row, so a variable that one row sets cannot leak into a later
// row that leaves it unset.
void DesktopSessionTest::cleanup()
{
    for (const char *name : SessionVariables)
        qunsetenv(name);
}

// No application object is created, so no platform plugin is loaded while the rows change
// QT_QPA_PLATFORM.
QTEST_APPLESS_MAIN(DesktopSessionTest)
#include "DesktopSessionTest.moc"
