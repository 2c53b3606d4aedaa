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
    void rowKeepsItsRulesAndItsPlace_data();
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

void FontFallbackTest::rowKeepsItsRulesAndItsPlace_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<QString>("answer");
    // clang-format off
    QTest::newRow("the widest task and answer") << Task{20, 21, 20, 21} << "n4 n0 n0 d4 d4 d1";
    QTest::newRow("longer numerators") << Task{18, 5, 17, 3} << "n3 n0 n6 d1 d5";
    QTest::newRow("longer denominators") << Task{5, 18, 3, 17} << "n1 n5 d3 d0 d6";
    QTest::newRow("one digit each") << Task{1, 2, 1, 3} << "n1 d6";
    QTest::newRow("the widest digits") << Task{8, 9, 9, 8} << "n8 n8 n8 d8 d8 d8";
    // clang-format on
}

void FontFallbackTest::rowKeepsItsRulesAndItsPlace()
{
    QFETCH(Task, task);
    QFETCH(QString, answer);
    const WindowDriver window{task};
    const QWidget *group = window->findChild<QWidget *>("GroupBox1");
    QList<QRect> others;
    for (const char *name : {"GB_02", "GB_03", "Shape4", "Shape6", "Btn_dal", "SpeedButton2",
                             "SpeedButton3", "Label1", "Label6"})
        others << group->findChild<QWidget *>(name)->geometry();
    const char *rowLabels[] = {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_ch2",
                               "Lbl_zn2", "Lbl_r1",  "Lbl_ch3", "Lbl_zn3"};

    window.press(answer);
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

QTEST_MAIN(FontFallbackTest)
#include "FontFallbackTest.moc"
