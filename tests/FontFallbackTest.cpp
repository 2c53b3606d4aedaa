// SPDX-License-Identifier: GPL-3.0-or-later
// The window where the designed fonts are missing (run with a fontconfig
// setting that hides the Liberation fonts and their metric twins): it still
// opens, every bar fits its numbers as measured in the fonts that resolve,
// and the task row stays clear of the keypads, the counters and the buttons.
#include "FontSetup.h"
#include "WindowDriver.h"

#include <QFontInfo>
#include <QTest>

class FontFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void programKeepsThisSetting();
    void designedFontsAreHidden();
    void rowKeepsItsRulesAndItsPlace();
};

void FontFallbackTest::programKeepsThisSetting()
{
    // The program sets up fonts of its own only where no file is named.
    QVERIFY(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
    QCOMPARE(OwnFontConfiguration(), std::string());
}

void FontFallbackTest::designedFontsAreHidden()
{
    const WindowDriver window;
    for (const char *name : {"Lbl_ch1", "Label1", "Ch_ver"}) {
        const QString family = QFontInfo(window.label(name)->font()).family();
        QVERIFY2(!family.startsWith("Liberation") && !family.startsWith("Nimbus"),
                 qPrintable(family));
    }
}

void FontFallbackTest::rowKeepsItsRulesAndItsPlace()
{
    const WindowDriver window;
    const QWidget *group = window->findChild<QWidget *>("GroupBox1");
    QList<QRect> others;
    for (const char *name : {"GB_02", "GB_03", "Shape4", "Shape6", "Btn_dal", "SpeedButton2",
                             "SpeedButton3", "Label1", "Label6"})
        others << group->findChild<QWidget *>(name)->geometry();
    const char *rowLabels[] = {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_ch2",
                               "Lbl_zn2", "Lbl_r1",  "Lbl_ch3", "Lbl_zn3"};

    for (int task = 0; task < 100; ++task) {
        window.press("next n4 n4 n1 d4 d4 d1");
        verifyFraction(window.label("Lbl_ch1"), window.label("Lbl_zn1"), window.shape("Shape1"));
        verifyFraction(window.label("Lbl_ch2"), window.label("Lbl_zn2"), window.shape("Shape2"));
        verifyFraction(window.label("Lbl_ch3"), window.label("Lbl_zn3"), window.shape("Shape3"));
        QCOMPARE(window.label("Lbl_umn")->x(), rightEdge(window.shape("Shape1")));
        QCOMPARE(window.shape("Shape3")->x(), rightEdge(window.label("Lbl_r1")));
        for (const char *name : rowLabels) {
            const QRect label = window.label(name)->geometry();
            QVERIFY2(group->rect().contains(label), name);
            for (const QRect &other : others)
                QVERIFY2(!label.intersects(other), name);
        }
    }
}

QTEST_MAIN(FontFallbackTest)
#include "FontFallbackTest.moc"
