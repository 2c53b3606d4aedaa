// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a pupil drives it: clicks on the buttons found by
// name, then the labels, bars, verdicts and counters as the pupil sees them.
#include "PictureBox.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

// Each test builds the window or box it works on, so no state passes from one to the next. The
// scripts given to press() go through simulated mouse clicks; the checks then read the labels and,
// where a label could hide a stale entry, the exercise state. A slot named x_data fills the rows
// for slot x, which runs once per row, so the two names have to change together.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void firstShow();
    void nextEmptiesAHalfTypedAnswer();
    void resetAfterMistakes();
    void typing_data();
    void typing();
    void ignoredPressReturnsLabelsToNaturalSize();
    void clearEmptiesOneHalf();
    void check_data();
    void check();
    void wrongChecksCountEachTime();
    void emptyCheckShowsMessage_data();
    void emptyCheckShowsMessage();
    void rowStaysChainedAndOnTheBoard_data();
    void rowStaysChainedAndOnTheBoard();
    void shorterNumberIsCentredInItsLabel();
    void twoWindowsDrawDifferentTasks();
    void numbersDrawOverThePicture();
    void pictureAreaIsWhiteWithoutAPicture();
    void buttonsHaveSpokenNames_data();
    void buttonsHaveSpokenNames();
    void spokenNamesAreUnique();
    void labelsReadAsText();
};

// The window draws its first task itself here, so the numbers are checked by range and relation
// and not by value.
void WindowTest::firstShow()
{
    const WindowDriver window;
    QCOMPARE(window->windowTitle(), QString("Тамвира"));
    QCOMPARE(window->size(), QSize(705, 359));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Fails if even one of the two flags is set.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_ch2", "Lbl_zn2"}) {
        bool isNumber = false;
        const int value = window.text(name).toInt(&isNumber);
        QVERIFY2(isNumber && value >= 1 && value <= 21, name);
    }
    QVERIFY(window.text("Lbl_ch1") != window.text("Lbl_zn1"));
    QVERIFY(window.text("Lbl_ch2") != window.text("Lbl_zn2"));
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString());
    QCOMPARE(window.shape("Shape3")->width(), 20);
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window.text("Zn_ver"), QString());
    QCOMPARE(window.text("Lbl_zad"), QString("1"));
    QCOMPARE(window.text("Lbl_osh"), QString("0"));
    QCOMPARE(window->state().TaskCount, 1);
}

// Leaves one half checked as wrong and the other typed but unchecked, then asks for a new task:
// both entries and the verdict go, the error count stays at 1 and the task count rises to 2.
void WindowTest::nextEmptiesAHalfTypedAnswer()
{
    const WindowDriver window;
    // 999 is never right: no product of the task reaches it.
    window.press("n9 n9 n9 nK d5");
    QCOMPARE(window.text("Ch_ver"), QString("ошибка"));
    QCOMPARE(window.text("Lbl_osh"), QString("1"));

    window.press("next");
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString());
    // Looks past the labels: an entry left at "5" behind an empty label would turn the later 3
    // into "53".
    QVERIFY(window->state().ChEntry.empty() && window->state().ZnEntry.empty());
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window.text("Zn_ver"), QString());
    QCOMPARE(window.text("Lbl_zad"), QString("2"));
    QCOMPARE(window.text("Lbl_osh"), QString("1"));

    // The first digit after a new task starts a fresh entry.
    window.press("d3");
    QCOMPARE(window.text("Lbl_zn3"), QString("3"));
}

// Two "next" after the first task make 3 tasks. 999 checked twice and the other half once make 3
// errors, as a repeated check of the same wrong answer counts again. The reset draws a task of its
// own and counts it, hence 1 and not 0 afterwards.
void WindowTest::resetAfterMistakes()
{
    const WindowDriver window;
    window.press("next next n9 n9 n9 nK nK d9 d9 d9 dK");
    QCOMPARE(window.text("Lbl_osh"), QString("3"));
    QCOMPARE(window.text("Lbl_zad"), QString("3"));
    // Makes sure the bar has left its starting width, or the comparison with 20 after the reset
    // would prove nothing.
    QVERIFY(window.shape("Shape3")->width() > 20);

    window.press("reset");
    QCOMPARE(window.text("Lbl_zad"), QString("1"));
    QCOMPARE(window.text("Lbl_osh"), QString("0"));
    QCOMPARE(window.shape("Shape3")->width(), 20);
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window->state().TaskCount, 1);
    QCOMPARE(window->state().ErrorCount, 0);
}

// Keep an accepted digit as the last key of a script: typing() ends with the layout rules, and a
// refused digit puts the labels back to their natural widths, which breaks those rules when the
// halves differ in length.
void WindowTest::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    // clang-format off
    QTest::newRow("denominator first") << "d3" << "" << "3";
    QTest::newRow("120 over 7") << "n1 n2 n0 d7" << "120" << "7";
    QTest::newRow("7 over 12") << "n7 d1 d2" << "7" << "12";
    QTest::newRow("equal counts") << "n1 n1 d8 d8" << "11" << "88";
    QTest::newRow("leading zeros ignored") << "n0 n5 d0 d0 d4" << "5" << "4";
    // 441 is full at three digits, so the 9 is dropped; the 2 then lays the answer out again.
    QTest::newRow("fourth digit ignored") << "d4 d4 d1 d9 n2" << "2" << "441";
    // A zero is refused at the start of an entry, not after a digit. The empty denominator counts
    // as the shorter number, and its label still has to span the bar.
    QTest::newRow("zeros after a digit") << "n1 n0 n0" << "100" << "";
    // clang-format on
}

void WindowTest::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    const WindowDriver window;
    window.press(keys);
    QCOMPARE(window.text("Lbl_ch3"), numerator);
    QCOMPARE(window.text("Lbl_zn3"), denominator);
    QCOMPARE(QString::fromStdString(window->state().ChEntry), numerator);
    QCOMPARE(QString::fromStdString(window->state().ZnEntry), denominator);
    verifyFraction(window.label("Lbl_ch3"), window.label("Lbl_zn3"), window.shape("Shape3"));
}

// An accepted digit widens the shorter label to the bar: with 120 over 7, the label of the 7 is as
// wide as "120". The fourth digit is refused, and that label drops back to the width of "7" while
// its position and the bar stay.
void WindowTest::ignoredPressReturnsLabelsToNaturalSize()
{
    const WindowDriver window;
    window.press("n1 n2 n0 d7");
    AutoSizeLabel *seven = window.label("Lbl_zn3");
    const Shape *bar = window.shape("Shape3");
    QCOMPARE(seven->width(), bar->width());
    // Kept as a number, since bar points at the live control and would later be compared with
    // itself.
    const int barWidth = bar->width();

    window.press("n5");
    QCOMPARE(window.text("Lbl_ch3"), QString("120"));
    QCOMPARE(seven->width(), naturalWidth(seven));
    QVERIFY(seven->width() < barWidth);
    QCOMPARE(seven->x(), bar->x());
    QCOMPARE(bar->width(), barWidth);

    // The next accepted digit lays the answer out again.
    window.press("d1");
    QCOMPARE(window.text("Lbl_zn3"), QString("71"));
    verifyFraction(window.label("Lbl_ch3"), seven, bar);
}

// Clearing touches the entry and its label; the other half, the bar and the verdict of the last
// check stay.
void WindowTest::clearEmptiesOneHalf()
{
    const WindowDriver window;
    window.press("n1 n2 d5 nK");
    // The task is random and its numerator may happen to be 12, so the verdict is remembered
    // instead of expected as a fixed word.
    const QString verdict = window.text("Ch_ver");
    QVERIFY(!verdict.isEmpty());
    const int barWidth = window.shape("Shape3")->width();

    window.press("nC");
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString("5"));
    QCOMPARE(window.shape("Shape3")->width(), barWidth);
    QCOMPARE(window.text("Ch_ver"), verdict);
    QVERIFY(window->state().ChEntry.empty());

    window.press("n3");
    QCOMPARE(window.text("Lbl_ch3"), QString("3"));
}

// The right answer is the plain product, unreduced: 2/3 · 3/4 gives 6 and 12, so the reduced 1 and
// 2 are wrong. 12/13 · 11/14 gives 132 and 182; 20/21 · 20/21 gives 400 and 441, and 440 shows
// that one off is enough to fail.
void WindowTest::check_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("correct");
    // clang-format off
    QTest::newRow("2/3 * 3/4, numerator 6") << Task{2, 3, 3, 4} << ekCh << 6 << true;
    QTest::newRow("2/3 * 3/4, denominator 12") << Task{2, 3, 3, 4} << ekZn << 12 << true;
    QTest::newRow("2/3 * 3/4, reduced numerator 1") << Task{2, 3, 3, 4} << ekCh << 1 << false;
    QTest::newRow("2/3 * 3/4, reduced denominator 2") << Task{2, 3, 3, 4} << ekZn << 2 << false;
    QTest::newRow("1/2 * 1/3, one-digit numerator") << Task{1, 2, 1, 3} << ekCh << 1 << true;
    QTest::newRow("9/1 * 1/9, denominator 9") << Task{9, 1, 1, 9} << ekZn << 9 << true;
    QTest::newRow("12/13 * 11/14, numerator 132") << Task{12, 13, 11, 14} << ekCh << 132 << true;
    QTest::newRow("12/13 * 11/14, denominator 182") << Task{12, 13, 11, 14} << ekZn << 182 << true;
    QTest::newRow("20/21 * 20/21, numerator 400") << Task{20, 21, 20, 21} << ekCh << 400 << true;
    QTest::newRow("20/21 * 20/21, denominator 441") << Task{20, 21, 20, 21} << ekZn << 441 << true;
    QTest::newRow("20/21 * 20/21, denominator 440") << Task{20, 21, 20, 21} << ekZn << 440 << false;
    // clang-format on
}

// The scripted task makes the product known. Just one half is typed and checked, so the other
// verdict must stay empty and the error count ends at 0 or 1.
void WindowTest::check()
{
    QFETCH(Task, task);
    QFETCH(TEntryKind, kind);
    QFETCH(int, typed);
    QFETCH(bool, correct);
    const WindowDriver window{task};
    window.typeValue(kind, typed);
    QVERIFY(!window.checkAnsweringBox(kind).shown);

    const char *verdictName = kind == ekCh ? "Ch_ver" : "Zn_ver";
    const char *otherName = kind == ekCh ? "Zn_ver" : "Ch_ver";
    const AutoSizeLabel *verdict = window.label(verdictName);
    QCOMPARE(verdict->text(), correct ? QString("верно") : QString("ошибка"));
    QCOMPARE(verdict->textColor(), correct ? QColor(0, 128, 0) : QColor(255, 0, 0));
    QCOMPARE(window.text("Lbl_osh"), correct ? QString("0") : QString("1"));
    QCOMPARE(window.text(otherName), QString());
    // The verdict grows to the left: its right edge stays where the keypad put it.
    QCOMPARE(rightEdge(verdict), 128);
    QCOMPARE(verdict->width(), naturalWidth(verdict));

    // Changing the answer after a check leaves the verdict until the next check.
    window.press(kind == ekCh ? "nC n1" : "dC d1");
    QCOMPARE(verdict->text(), correct ? QString("верно") : QString("ошибка"));
}

// The denominator of 2/3 · 3/4 is 12. Typing 13 and checking twice costs two errors; the later
// right answer turns the verdict green but takes no error back.
void WindowTest::wrongChecksCountEachTime()
{
    const WindowDriver window{{2, 3, 3, 4}};
    window.press("d1 d3 dK dK");
    QCOMPARE(window.text("Lbl_osh"), QString("2"));
    QCOMPARE(window.text("Zn_ver"), QString("ошибка"));
    QCOMPARE(window.label("Zn_ver")->textColor(), QColor(255, 0, 0));

    window.press("dC d1 d2 dK");
    QCOMPARE(window.text("Zn_ver"), QString("верно"));
    QCOMPARE(window.label("Zn_ver")->textColor(), QColor(0, 128, 0));
    QCOMPARE(window.text("Lbl_osh"), QString("2"));
}

void WindowTest::emptyCheckShowsMessage_data()
{
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("numerator") << ekCh << "Не записан числитель";
    QTest::newRow("denominator") << ekZn << "Не записан знаменатель";
    // clang-format on
}

void WindowTest::emptyCheckShowsMessage()
{
    QFETCH(TEntryKind, kind);
    QFETCH(QString, message);
    const WindowDriver window;
    // The other half holds a wrong answer, checked: its verdict and the count stay.
    const TEntryKind other = kind == ekCh ? ekZn : ekCh;
    window.typeValue(other, 999);
    QVERIFY(!window.checkAnsweringBox(other).shown);
    QCOMPARE(window.text("Lbl_osh"), QString("1"));
    const char *verdictName = kind == ekCh ? "Ch_ver" : "Zn_ver";

    // The open box holds up the click until it is closed; the helper's timer reads the box,
    // presses OK and so lets the call return.
    const MessageSeen seen = window.checkAnsweringBox(kind);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.title, QCoreApplication::applicationName());
    // Two empty strings would pass the comparison above as well.
    QVERIFY(!seen.title.isEmpty());
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(window.text("Lbl_osh"), QString("1"));
    QCOMPARE(window.text(verdictName), QString());
    QCOMPARE(window->state().ErrorCount, 1);
}

// Two tasks per row, because the second is laid out over the first: going from narrow to wide and
// back shows whether old positions or widths linger.
void WindowTest::rowStaysChainedAndOnTheBoard_data()
{
    QTest::addColumn<Task>("first");
    QTest::addColumn<Task>("next");
    // clang-format off
    QTest::newRow("narrow, then the widest") << Task{1, 2, 3, 4} << Task{20, 21, 20, 21};
    QTest::newRow("the widest, then narrow") << Task{20, 21, 20, 21} << Task{1, 2, 3, 4};
    QTest::newRow("longer numerators") << Task{12, 5, 17, 3} << Task{10, 1, 19, 9};
    QTest::newRow("longer denominators") << Task{5, 12, 3, 17} << Task{1, 10, 9, 19};
    QTest::newRow("equal lengths") << Task{9, 1, 1, 9} << Task{12, 13, 11, 14};
    // clang-format on
}

void WindowTest::rowStaysChainedAndOnTheBoard()
{
    QFETCH(Task, first);
    QFETCH(Task, next);
    const WindowDriver window{first, next};
    const auto *image = window->findChild<PictureBox *>("Image1");
    // The board's white face inside the picture, in the picture's coordinates.
    const QRect boardFace = QRect(122, 12, 412, 125).translated(image->pos());
    const Task tasks[] = {first, next};
    // The first pass looks at the task the window opened with, the second at the one brought by
    // "next".
    for (int shown = 0; shown < 2; ++shown) {
        if (shown == 1)
            window.press("next");
        const Task &task = tasks[shown];
        const QString numbers[] = {QString::number(task.Ch1), QString::number(task.Zn1),
                                   QString::number(task.Ch2), QString::number(task.Zn2)};
        QCOMPARE(window.text("Lbl_ch1"), numbers[0]);
        QCOMPARE(window.text("Lbl_zn1"), numbers[1]);
        QCOMPARE(window.text("Lbl_ch2"), numbers[2]);
        QCOMPARE(window.text("Lbl_zn2"), numbers[3]);
        const Shape *shape1 = window.shape("Shape1");
        const Shape *shape2 = window.shape("Shape2");
        const Shape *shape3 = window.shape("Shape3");
        const AutoSizeLabel *times = window.label("Lbl_umn");
        const AutoSizeLabel *equals = window.label("Lbl_r1");
        // The row hangs on this fixed left edge, and the signs and bars after it each start at the
        // right edge of the one before. Were the first bar 30 wide, the sign would have to start
        // at 220.
        QCOMPARE(shape1->x(), 190);
        verifyFraction(window.label("Lbl_ch1"), window.label("Lbl_zn1"), shape1);
        verifyFraction(window.label("Lbl_ch2"), window.label("Lbl_zn2"), shape2);
        QCOMPARE(times->x(), rightEdge(shape1));
        QCOMPARE(shape2->x(), rightEdge(times));
        QCOMPARE(equals->x(), rightEdge(shape2));
        QCOMPARE(shape3->x(), rightEdge(equals));
        QCOMPARE(window.label("Lbl_ch3")->x(), shape3->x());
        QCOMPARE(window.label("Lbl_zn3")->x(), shape3->x());
        QCOMPARE(times->width(), naturalWidth(times));
        QCOMPARE(equals->width(), naturalWidth(equals));
        // Tops never move.
        QCOMPARE(window.label("Lbl_ch1")->y(), 48);
        QCOMPARE(window.label("Lbl_zn2")->y(), 96);
        QCOMPARE(shape2->y(), 98);
        QCOMPARE(times->y(), 46);
        QCOMPARE(equals->y(), 72);
        // Even the widest task leaves room for a three-digit answer on the board.
        const int widestAnswer =
            QFontMetrics(window.label("Lbl_ch3")->font()).horizontalAdvance(QStringLiteral("888"));
        // No answer is typed here, so its room is measured with a three-digit sample. right() is
        // the last column inside the face: 122 + 412 - 1 = 533, plus the picture's own x.
        QVERIFY(shape3->x() + widestAnswer <= boardFace.right());
        // The second fraction lies between the two signs, so along the row these four keep it in
        // bounds too.
        for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_r1"})
            QVERIFY2(boardFace.contains(window.label(name)->geometry()), name);
    }
}

void WindowTest::shorterNumberIsCentredInItsLabel()
{
    const WindowDriver window{{12, 5, 10, 7}};
    window.press("n1 n2 n0 d7");
    const AutoSizeLabel *seven = window.label("Lbl_zn3");
    const Shape *bar = window.shape("Shape3");
    QCOMPARE(seven->width(), bar->width());
    // The label is transparent: its ink is seen in a grab of what it lies on,
    // below the bar that crosses its top.
    const QRect belowBar =
        seven->geometry().adjusted(0, (bar->y() + bar->height()) - seven->y(), 0, 0);
    const QImage shot = window->findChild<QWidget *>("GroupBox1")->grab(belowBar).toImage();
    // Starting values no column can have: without ink lastInk stays -1 and the check after the
    // loops fails.
    int firstInk = shot.width();
    int lastInk = -1;
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = 0; y < shot.height(); ++y) {
            if (qGray(shot.pixel(x, y)) < 100) {
                firstInk = std::min(firstInk, x);
                // Columns are visited from left to right, so the latest hit is the rightmost.
                lastInk = x;
            }
        }
    }
    QVERIFY2(lastInk >= 0, "no ink");
    const int leftGap = firstInk;
    // In a shot 60 wide with ink in columns 25 to 33 the gaps are 25 and 60 - 1 - 33 = 26. The
    // shot is in device pixels, so the 4 pixels of slack are scaled by its ratio; a glyph's own
    // side bearings can keep the gaps from being equal.
    const int rightGap = shot.width() - 1 - lastInk;
    QVERIFY2(std::abs(leftGap - rightGap) <= 4 * shot.devicePixelRatio(),
             qPrintable(QString("gaps %1 and %2").arg(leftGap).arg(rightGap)));
}

// The window lives and dies inside the lambda, so the second is made after the first is gone. 5
// tasks with 4 numbers each make the 20 values compared.
void WindowTest::twoWindowsDrawDifferentTasks()
{
    const auto firstTasks = [] {
        const WindowDriver window;
        QList<int> numbers;
        for (int task = 0; task < 5; ++task) {
            const TExerciseState &state = window->state();
            numbers << state.Ch1 << state.Zn1 << state.Ch2 << state.Zn2;
            window.press("next");
        }
        return numbers;
    };
    const QList<int> first = firstTasks();
    const QList<int> second = firstTasks();
    // Twenty draws from twenty values: equal by chance once in 10^26.
    QVERIFY2(first != second, "both windows drew the same tasks");
}

// Sorts the pixels of each label's area into board, ink and white. The tint has a grey value of
// 216 and is not white, so no pixel falls into two groups; smoothed glyph edges may fall into
// none.
void WindowTest::numbersDrawOverThePicture()
{
    const WindowDriver window;
    // A coloured picture shows whether anything paints a box around the numbers.
    const QColor board(200, 220, 240);
    QImage tinted(544, 250, QImage::Format_RGB32);
    tinted.fill(board);
    window->findChild<PictureBox *>("Image1")->setImage(tinted);
    QWidget *group = window->findChild<QWidget *>("GroupBox1");
    const QImage shot = group->grab().toImage();
    const qreal scale = shot.devicePixelRatio();

    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_ch2", "Lbl_zn2", "Lbl_r1"}) {
        // Label positions are logical, the shot is in device pixels: at a ratio of 2, a 30 × 16
        // label at (10, 20) covers 60 × 32 pixels from (20, 40).
        const QRectF logical = window.label(name)->geometry();
        const QRect area(QPointF(logical.topLeft() * scale).toPoint(),
                         logical.size().toSize() * scale);
        int boardPixels = 0;
        int inkPixels = 0;
        int whitePixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                boardPixels += pixel == board;
                inkPixels += qGray(pixel.rgb()) < 60;
                whitePixels += pixel == Qt::white;
            }
        }
        QVERIFY2(whitePixels == 0, name);
        QVERIFY2(inkPixels > 0, name);
        // A box in a colour other than white would pass the first check, but would not leave more
        // than half of the area in the tint.
        QVERIFY2(boardPixels > area.width() * area.height() / 2, name);
    }
}

// A null image must neither change the box's size nor leave the area in another colour.
void WindowTest::pictureAreaIsWhiteWithoutAPicture()
{
    PictureBox box;
    box.resize(544, 250);
    box.setImage(QImage());
    QCOMPARE(box.size(), QSize(544, 250));
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At a scale of 1 this samples 36 rows of 78 points.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::white));
}

// Keypad names carry the half they belong to: a 5 exists on both keypads, and the bare digit would
// not tell them apart.
void WindowTest::buttonsHaveSpokenNames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("spoken");
    // clang-format off
    QTest::newRow("numerator 5") << "SpeedButton43" << "5, числитель";
    QTest::newRow("numerator 0") << "SpeedButton48" << "0, числитель";
    QTest::newRow("denominator 5") << "SpeedButton55" << "5, знаменатель";
    QTest::newRow("numerator clear") << "SpeedButton49" << "стереть числитель";
    QTest::newRow("denominator clear") << "SpeedButton61" << "стереть знаменатель";
    QTest::newRow("numerator check") << "SpeedButton50" << "проверка числителя";
    QTest::newRow("denominator check") << "SpeedButton62" << "проверка знаменателя";
    QTest::newRow("next") << "Btn_dal" << "Далее: следующее задание";
    QTest::newRow("close") << "SpeedButton3" << "Закрыть программу";
    // clang-format on
}

void WindowTest::buttonsHaveSpokenNames()
{
    QFETCH(QString, button);
    QFETCH(QString, spoken);
    const WindowDriver window;
    QAccessibleInterface *spokenButton =
        QAccessible::queryAccessibleInterface(window->findChild<QAbstractButton *>(button));
    QVERIFY(spokenButton);
    QCOMPARE(spokenButton->role(), QAccessible::Button);
    QCOMPARE(spokenButton->text(QAccessible::Name), spoken);
}

// 27 is 2 keypads of 12 keys plus next, reset and close. The fixed count makes the test notice a
// button added or removed; the table in the random soak has to follow such a change.
void WindowTest::spokenNamesAreUnique()
{
    const WindowDriver window;
    QSet<QString> names;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 27);
    for (QAbstractButton *button : buttons) {
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

// A label that shows a value is read as its description, a colon and the value; the caption Label1
// is read as its text alone.
void WindowTest::labelsReadAsText()
{
    const WindowDriver window{{2, 3, 3, 4}};
    const auto spoken = [&](const char *name) {
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(window.label(name));
        // A wrong role comes back as a text of its own, so the comparisons below cover role and
        // name in one go.
        return label->role() == QAccessible::StaticText ? label->text(QAccessible::Name)
                                                        : QStringLiteral("not static text");
    };
    QCOMPARE(spoken("Lbl_zad"), QString("задания: 1"));
    QCOMPARE(spoken("Lbl_osh"), QString("ошибки: 0"));
    QCOMPARE(spoken("Lbl_ch1"), QString("числитель первой дроби: 2"));
    QCOMPARE(spoken("Lbl_zn2"), QString("знаменатель второй дроби: 4"));
    QCOMPARE(spoken("Label1"), QString("задания"));

    // 2/3 · 3/4 gives 6 and 12: the 7 is wrong and the 12 right, so the error count reaches 1. The
    // names asked for afterwards must follow the new texts.
    window.press("n7 d1 d2 nK dK");
    QCOMPARE(spoken("Ch_ver"), QString("числитель: ошибка"));
    QCOMPARE(spoken("Zn_ver"), QString("знаменатель: верно"));
    QCOMPARE(spoken("Lbl_osh"), QString("ошибки: 1"));
    QCOMPARE(spoken("Lbl_zn3"), QString("знаменатель ответа: 12"));
}

// Creates the application object the widgets need and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
