// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's text floor draws what the window draws as text: for
// several tasks, the texts of the window's visible labels, buttons and
// frames with their fonts and sizes are exactly the floor's, and the floor's
// numbers come from the exercise the way the window's do.
#include "GroupFrame.h"
#include "SpeedButton.h"
#include "TextFloorTexts.h"
#include "WindowDriver.h"

#include <QFontDatabase>

namespace {

QString drawn(const QString &text, const QFont &font)
{
    return QStringLiteral("\"%1\" %2 %3").arg(text, font.family()).arg(font.pixelSize());
}

// Every text the window shows, with its font.
QStringList windowTexts(const TForm1 &window)
{
    QStringList texts;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto *label = qobject_cast<const AutoSizeLabel *>(control))
            text = label->text();
        else if (const auto *button = qobject_cast<const SpeedButton *>(control))
            text = button->text();
        else if (const auto *frame = qobject_cast<const GroupFrame *>(control))
            text = frame->title();
        if (!text.isEmpty())
            texts << drawn(text, control->font());
    }
    texts.sort();
    return texts;
}

} // namespace

class TextFloorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void floorDrawsTheWindowsTexts_data();
    void floorDrawsTheWindowsTexts();
};

void TextFloorTest::initTestCase()
{
    // The floor names the installed fonts the window asks for by their twins.
    const QStringList families = QFontDatabase::families();
    if (!families.contains("Liberation Sans") || !families.contains("Liberation Serif"))
        QSKIP("the Liberation fonts are not installed");
}

void TextFloorTest::floorDrawsTheWindowsTexts_data()
{
    QTest::addColumn<Task>("task");
    QTest::addRow("one digit each") << Task{1, 2, 3, 4};
    QTest::addRow("two digits each") << Task{12, 13, 11, 14};
    QTest::addRow("widest") << Task{20, 21, 20, 21};
    QTest::addRow("denominator one") << Task{9, 1, 1, 9};
}

void TextFloorTest::floorDrawsTheWindowsTexts()
{
    QFETCH(Task, task);
    const WindowDriver window{task};

    // The floor's own way to its numbers: the exercise started and one task
    // drawn from the same draws.
    ScriptedRandom random(ScriptedRandom::drawsFor({task}));
    TExerciseState state;
    TExerciseState::Start(random);
    state.NewTask(random);
    QStringList floor;
    for (const FloorText &row : FloorTexts) {
        QFont font(QString::fromLatin1(row.family));
        font.setPixelSize(row.pixels);
        floor << drawn(QString::fromStdString(FloorTextFor(row, state)), font);
    }
    floor.sort();

    QCOMPARE(windowTexts(*window), floor);
}

QTEST_MAIN(TextFloorTest)
#include "TextFloorTest.moc"
