// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the handlers a pupil uses most, in-process on the offscreen
// platform: a Next click (new task, row layout, repaint) and a digit click
// (entry, answer layout, repaint).
#include "Unit1.h"

#include <QAbstractButton>
#include <QTest>

class HandlerBench : public QObject
{
    Q_OBJECT

private slots:
    void nextClick();
    void digitClick();

private:
    static void clickAndPaint(TForm1 &form, const char *name)
    {
        form.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
        form.repaint();
    }
};

void HandlerBench::nextClick()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QBENCHMARK
    {
        clickAndPaint(form, "Btn_dal");
    }
}

void HandlerBench::digitClick()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Alternate a digit and the clear key, so every digit is accepted.
    QBENCHMARK
    {
        clickAndPaint(form, "SpeedButton45");
        form.findChild<QAbstractButton *>(QStringLiteral("SpeedButton49"))->click();
    }
}

QTEST_MAIN(HandlerBench)
#include "HandlerBench.moc"
