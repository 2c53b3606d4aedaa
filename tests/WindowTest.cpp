// The main window driven as a pupil drives it: clicks on the buttons found by
// name, then the labels, bars, verdicts and counters as the pupil sees them.
#include "window/AutoSizeLabel.h"
#include "window/PictureBox.h"
#include "window/Shape.h"
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

// Clicks through a real TForm1 and checks what its labels, bars and state() hold afterwards. Each
// test but the last builds its own Window, which shows the form, and sends it key scripts with
// press() or numbers with typeValue(); both end in click(). A check that may open a message box
// goes through checkAnsweringBox(), because the click may not return until the box is answered.
// verifyFraction() holds the layout rules that several tests share. Tasks are drawn at random, so
// right answers are computed from state().
Q_DECLARE_METATYPE(TEntryKind)

namespace {

// Keypad buttons by digit 0 to 9.
constexpr const char *NumeratorDigits[] = {
    "SpeedButton48", "SpeedButton45", "SpeedButton46", "SpeedButton47", "SpeedButton42",
    "SpeedButton43", "SpeedButton44", "SpeedButton39", "SpeedButton40", "SpeedButton41"};
// Each number is the numerator key's plus 12: digit 7 is SpeedButton39 above and SpeedButton51
// here.
constexpr const char *DenominatorDigits[] = {
    "SpeedButton60", "SpeedButton57", "SpeedButton58", "SpeedButton59", "SpeedButton54",
    "SpeedButton55", "SpeedButton56", "SpeedButton51", "SpeedButton52", "SpeedButton53"};

// What checkAnsweringBox() read from the box before closing it. If no box came up, shown stays
// false and the rest keep their defaults.
struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    // Differs from the NoIcon a real box is expected to have, so an unfilled record cannot pass
    // for one.
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
};

// Owns one shown form and finds its controls by object name. The helpers are const because they
// change the form behind the pointer, not the pointer, so a test can hold a const Window.
class Window
{
public:
    Window() : form(std::make_unique<TForm1>())
    {
        form->show();
        // Without this wait, clicks and measurements could run before the window system has shown
        // the form.
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window was not exposed");
    }

    TForm1 &operator*() const { return *form; }
    TForm1 *operator->() const { return form.get(); }

    AutoSizeLabel *label(const char *name) const { return find<AutoSizeLabel>(name); }
    Shape *shape(const char *name) const { return find<Shape>(name); }
    QString text(const char *name) const { return label(name)->text(); }

    // The click goes to the button itself, at its centre in its own coordinates, so it does not
    // matter where the button stands in the window.
    void click(const char *name) const
    {
        auto *button = find<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Presses keys by a short script: "n1 n2 d7" types 1 and 2 on the
    // numerator keypad and 7 on the denominator keypad; "nC" clears and
    // "nK" checks a half; "next" and "reset" are the task buttons.
    void press(const QString &script) const
    {
        for (const QString &key : script.split(' ', Qt::SkipEmptyParts)) {
            // The whole words are tested first: "next" also begins with n and would otherwise be
            // taken for a numerator key.
            if (key == "next")
                click("Btn_dal");
            else if (key == "reset")
                click("SpeedButton2");
            else
                click(keyName(key.front() == 'n' ? ekCh : ekZn, key.at(1)));
        }
    }

    // Types the decimal digits in order, 441 as 4, 4, 1. They are appended to what the entry
    // holds, so a filled entry needs a clear key first.
    void typeValue(TEntryKind kind, int value) const
    {
        for (const QChar digit : QString::number(value))
            click((kind == ekCh ? NumeratorDigits : DenominatorDigits)[digit.digitValue()]);
    }

    // Clicks a check key and answers the message box it may open.
    MessageSeen checkAnsweringBox(TEntryKind kind) const
    {
        MessageSeen seen;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped first, so that no further tick handles the same box while it closes.
            poll.stop();
            // Everything is copied before OK is clicked, since the box may not outlive its
            // closing.
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
            box->button(QMessageBox::Ok)->click();
        });
        // The timer has to run before the click: an open box keeps click() from returning, but its
        // message loop still delivers the ticks that find and answer it.
        poll.start();
        click(kind == ekCh ? "SpeedButton50" : "SpeedButton62");
        // Without a box the click simply returns. The timer ends with this scope, so the lambda
        // cannot run later on locals that are gone.
        return seen;
    }

private:
    // Matches both the name and the type, so a label looked up as a Shape is not found. A miss
    // ends the run, which lets callers use the result without a null check.
    template <class Control> Control *find(const char *name) const
    {
        auto *control = form->findChild<Control *>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    // C is the clear key and K the check key. Anything else must be a digit from 0 to 9, because
    // its value is used directly as the array index.
    static const char *keyName(TEntryKind kind, QChar key)
    {
        if (key == 'C')
            return kind == ekCh ? "SpeedButton49" : "SpeedButton61";
        if (key == 'K')
            return kind == ekCh ? "SpeedButton50" : "SpeedButton62";
        return (kind == ekCh ? NumeratorDigits : DenominatorDigits)[key.digitValue()];
    }

    // Destroyed with the Window, so the next test starts from a new form with counters of its own.
    std::unique_ptr<TForm1> form;
};

// Measures the text in the label's own font without asking the label for its size, which makes it
// a reference for width(). An empty text gives 0.
int naturalWidth(const AutoSizeLabel *label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// The first column past the control, one more than QRect::right(): x 190 and width 40 give 230,
// not 229. A neighbour that touches it therefore has exactly this x.
int rightEdge(const QWidget *control)
{
    return control->x() + control->width();
}

// The rules of one fraction: the bar is as wide as the longer number (by digit
// count, the denominator on a tie), both numbers start at the bar, and the
// shorter one spans the bar so that its text is centred.
void verifyFraction(const AutoSizeLabel *numerator, const AutoSizeLabel *denominator,
                    const Shape *bar)
{
    // The strict comparison hands a tie to the denominator: for 11 over 88 the bar is measured
    // from 88.
    const bool numeratorLonger = numerator->text().size() > denominator->text().size();
    const AutoSizeLabel *longer = numeratorLonger ? numerator : denominator;
    const AutoSizeLabel *shorter = numeratorLonger ? denominator : numerator;
    // Names the fraction, such as 120/7, in a failure message, since a random task could not be
    // told otherwise.
    const QString row = numerator->text() + "/" + denominator->text();
    // A failing QVERIFY2 returns from this helper only; the test is marked as failed, but its
    // caller runs on.
    QVERIFY2(bar->width() == naturalWidth(longer), qPrintable(row));
    QVERIFY2(longer->width() == naturalWidth(longer), qPrintable(row));
    QVERIFY2(shorter->width() == bar->width(), qPrintable(row));
    QVERIFY2(numerator->x() == bar->x() && denominator->x() == bar->x(), qPrintable(row));
}

} // namespace

// Each private slot is one test; those ending in _data supply the rows for the slot they are named
// after.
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
    void rowStaysChainedAndOnTheBoard();
    void numbersDrawOverThePicture();
    void pictureAreaIsWhiteWithoutAPicture();
};

void WindowTest::firstShow()
{
    const Window window;
    QCOMPARE(window->windowTitle(), QString("Тамвира"));
    QCOMPARE(window->size(), QSize(705, 359));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_ch2", "Lbl_zn2"}) {
        bool isNumber = false;
        const int value = window.text(name).toInt(&isNumber);
        // Numerators reach 20; a denominator can reach 21, because DrawFraction() turns 20/20 into
        // 20/21.
        QVERIFY2(isNumber && value >= 1 && value <= 21, name);
    }
    QVERIFY(window.text("Lbl_ch1") != window.text("Lbl_zn1"));
    QVERIFY(window.text("Lbl_ch2") != window.text("Lbl_zn2"));
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString());
    // The bar's width while both answer halves are empty, when there is no number to measure.
    QCOMPARE(window.shape("Shape3")->width(), 20);
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window.text("Zn_ver"), QString());
    QCOMPARE(window.text("Lbl_zad"), QString("1"));
    QCOMPARE(window.text("Lbl_osh"), QString("0"));
    QCOMPARE(window->state().TaskCount, 1);
}

void WindowTest::nextEmptiesAHalfTypedAnswer()
{
    const Window window;
    window.press("n9 n9 nK d5");
    QCOMPARE(window.text("Ch_ver"), QString("ошибка"));
    QCOMPARE(window.text("Lbl_osh"), QString("1"));

    window.press("next");
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString());
    // The labels are only copies. An entry left over in the state would come back with the next
    // digit typed.
    QVERIFY(window->state().ChEntry.empty() && window->state().ZnEntry.empty());
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window.text("Zn_ver"), QString());
    QCOMPARE(window.text("Lbl_zad"), QString("2"));
    QCOMPARE(window.text("Lbl_osh"), QString("1"));

    // The first digit after a new task starts a fresh entry.
    window.press("d3");
    QCOMPARE(window.text("Lbl_zn3"), QString("3"));
}

void WindowTest::resetAfterMistakes()
{
    const Window window;
    window.press("next next n9 n9 n9 nK nK d9 d9 dK");
    QCOMPARE(window.text("Lbl_osh"), QString("3"));
    // The form opens with task 1, and two presses of next make it 3.
    QCOMPARE(window.text("Lbl_zad"), QString("3"));
    // Makes sure typing has widened the bar; otherwise the width check after the reset would prove
    // nothing.
    QVERIFY(window.shape("Shape3")->width() > 20);

    window.press("reset");
    // One and not zero: ResetCounters() leaves 0 and the newly drawn task adds 1.
    QCOMPARE(window.text("Lbl_zad"), QString("1"));
    QCOMPARE(window.text("Lbl_osh"), QString("0"));
    QCOMPARE(window.shape("Shape3")->width(), 20);
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Ch_ver"), QString());
    QCOMPARE(window->state().TaskCount, 1);
    QCOMPARE(window->state().ErrorCount, 0);
}

void WindowTest::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::newRow("denominator first") << "d3"
                                       << ""
                                       << "3";
    QTest::newRow("120 over 7") << "n1 n2 n0 d7"
                                << "120"
                                << "7";
    QTest::newRow("7 over 12") << "n7 d1 d2"
                               << "7"
                               << "12";
    QTest::newRow("equal counts") << "n1 n1 d8 d8"
                                  << "11"
                                  << "88";
    // AddDigit() refuses 0 while the entry is empty, so n0 n5 leaves 5 and d0 d0 d4 leaves 4.
    QTest::newRow("leading zeros ignored") << "n0 n5 d0 d0 d4"
                                           << "5"
                                           << "4";
    // The 9 is refused because 441 is full. The accepted n2 after it matters: it lays the answer
    // out again, which the final verifyFraction() needs after an ignored press.
    QTest::newRow("fourth digit ignored") << "d4 d4 d1 d9 n2"
                                          << "2"
                                          << "441";
    // A zero is refused only as the first digit.
    QTest::newRow("zeros after a digit") << "n1 n0 n0"
                                         << "100"
                                         << "";
}

void WindowTest::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    const Window window;
    window.press(keys);
    QCOMPARE(window.text("Lbl_ch3"), numerator);
    QCOMPARE(window.text("Lbl_zn3"), denominator);
    QCOMPARE(QString::fromStdString(window->state().ChEntry), numerator);
    QCOMPARE(QString::fromStdString(window->state().ZnEntry), denominator);
    verifyFraction(window.label("Lbl_ch3"), window.label("Lbl_zn3"), window.shape("Shape3"));
}

// Pins what a refused digit does to the layout: texts and bar stay, but the shorter label drops
// from the bar's width to that of its own text.
void WindowTest::ignoredPressReturnsLabelsToNaturalSize()
{
    const Window window;
    window.press("n1 n2 n0 d7");
    AutoSizeLabel *seven = window.label("Lbl_zn3");
    const Shape *bar = window.shape("Shape3");
    // The starting point: 7 is stretched to the width of 120, so the shrinking below is a real
    // change.
    QCOMPARE(seven->width(), bar->width());
    const int barWidth = bar->width();

    // The numerator already has three digits, so this 5 is refused.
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

void WindowTest::clearEmptiesOneHalf()
{
    const Window window;
    window.press("n1 n2 d5 nK");
    // 12 may be right or wrong for the drawn task, so the verdict is remembered instead of being
    // compared with a fixed word.
    const QString verdict = window.text("Ch_ver");
    QVERIFY(!verdict.isEmpty());
    const int barWidth = window.shape("Shape3")->width();

    window.press("nC");
    QCOMPARE(window.text("Lbl_ch3"), QString());
    QCOMPARE(window.text("Lbl_zn3"), QString("5"));
    // Clearing touches neither the bar nor the verdict.
    QCOMPARE(window.shape("Shape3")->width(), barWidth);
    QCOMPARE(window.text("Ch_ver"), verdict);
    QVERIFY(window->state().ChEntry.empty());

    window.press("n3");
    // Reads 3 and not 123, so the stored entry was emptied along with the label.
    QCOMPARE(window.text("Lbl_ch3"), QString("3"));
}

void WindowTest::check_data()
{
    // A column of this enum works because TEntryKind is declared as a metatype at the top.
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<bool>("correct");
    QTest::newRow("numerator correct") << ekCh << true;
    QTest::newRow("numerator wrong") << ekCh << false;
    QTest::newRow("denominator correct") << ekZn << true;
    QTest::newRow("denominator wrong") << ekZn << false;
}

void WindowTest::check()
{
    QFETCH(TEntryKind, kind);
    QFETCH(bool, correct);
    const Window window;
    const TExerciseState &state = window->state();
    // Multiplied out here instead of calling Expected(), so that an error there would show.
    const int expected = kind == ekCh ? state.Ch1 * state.Ch2 : state.Zn1 * state.Zn2;
    // The wrong value is at most 441 + 1 = 442. It still fits three digits and is typed whole, so
    // it differs from the right one for every task.
    window.typeValue(kind, correct ? expected : expected + 1);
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

// Checking one wrong entry twice counts two errors, and a correct check afterwards takes none of
// them back.
void WindowTest::wrongChecksCountEachTime()
{
    const Window window;
    const TExerciseState &state = window->state();
    window.typeValue(ekZn, state.Zn1 * state.Zn2 + 1);
    window.press("dK dK");
    QCOMPARE(window.text("Lbl_osh"), QString("2"));
    QCOMPARE(window.text("Zn_ver"), QString("ошибка"));
    QCOMPARE(window.label("Zn_ver")->textColor(), QColor(255, 0, 0));

    // typeValue() appends, so the wrong digits have to go first.
    window.press("dC");
    window.typeValue(ekZn, state.Zn1 * state.Zn2);
    window.press("dK");
    QCOMPARE(window.text("Zn_ver"), QString("верно"));
    QCOMPARE(window.label("Zn_ver")->textColor(), QColor(0, 128, 0));
    QCOMPARE(window.text("Lbl_osh"), QString("2"));
}

void WindowTest::emptyCheckShowsMessage_data()
{
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("numerator") << ekCh << "Не записан числитель";
    QTest::newRow("denominator") << ekZn << "Не записан знаменатель";
}

void WindowTest::emptyCheckShowsMessage()
{
    QFETCH(TEntryKind, kind);
    QFETCH(QString, message);
    const Window window;
    // The other half holds a wrong answer, checked: its verdict and the count stay.
    const TEntryKind other = kind == ekCh ? ekZn : ekCh;
    // Wrong for every task: products reach at most 20 * 20 = 400 above the bar and 21 * 21 = 441
    // below it.
    window.typeValue(other, 999);
    QVERIFY(!window.checkAnsweringBox(other).shown);
    QCOMPARE(window.text("Lbl_osh"), QString("1"));
    const char *verdictName = kind == ekCh ? "Ch_ver" : "Zn_ver";

    const MessageSeen seen = window.checkAnsweringBox(kind);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.title, QCoreApplication::applicationName());
    // Keeps an empty application name from matching an empty title.
    QVERIFY(!seen.title.isEmpty());
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(window.text("Lbl_osh"), QString("1"));
    QCOMPARE(window.text(verdictName), QString());
    // CheckEntry() returns vdEmpty before it reaches the counter, so only the other half's mistake
    // is counted.
    QCOMPARE(window->state().ErrorCount, 1);
}

// Plays 300 random tasks and follows the row from left to right: the first bar is fixed at 190 and
// each later piece starts at the right edge of the one before it, whatever the numbers' widths.
void WindowTest::rowStaysChainedAndOnTheBoard()
{
    const Window window;
    const auto *image = window->findChild<PictureBox *>("Image1");
    // The board's white face inside the picture, in the picture's coordinates.
    const QRect boardFace = QRect(122, 12, 412, 125).translated(image->pos());
    int widestRow = 0;
    for (int task = 0; task < 300; ++task) {
        window.press("next");
        const Shape *shape1 = window.shape("Shape1");
        const Shape *shape2 = window.shape("Shape2");
        const Shape *shape3 = window.shape("Shape3");
        const AutoSizeLabel *times = window.label("Lbl_umn");
        const AutoSizeLabel *equals = window.label("Lbl_r1");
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
        // The answer's bar ends the chain, so its x grows with everything to its left.
        widestRow = std::max(widestRow, shape3->x());
    }
    // Even the widest task leaves room for a three-digit answer on the board.
    const int widestAnswer =
        QFontMetrics(window.label("Lbl_ch3")->font()).horizontalAdvance(QStringLiteral("888"));
    // The right limit is the last column of the face, 122 + 412 - 1 = 533 in the picture's own
    // coordinates.
    QVERIFY2(widestRow + widestAnswer <= boardFace.right(), qPrintable(QString::number(widestRow)));
    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_r1"})
        QVERIFY2(boardFace.contains(window.label(name)->geometry()), name);
}

void WindowTest::numbersDrawOverThePicture()
{
    const Window window;
    // A coloured picture shows whether anything paints a box around the numbers.
    const QColor board(200, 220, 240);
    QImage tinted(544, 250, QImage::Format_RGB32);
    tinted.fill(board);
    // The test picture has one flat colour, so any pixel of another colour inside a label was
    // painted by something else.
    window->findChild<PictureBox *>("Image1")->setImage(tinted);
    QWidget *group = window->findChild<QWidget *>("GroupBox1");
    const QImage shot = group->grab().toImage();
    const qreal scale = shot.devicePixelRatio();

    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_ch2", "Lbl_zn2", "Lbl_r1"}) {
        const QRectF logical = window.label(name)->geometry();
        // The grabbed image is in device pixels while geometry() is in logical ones: at a ratio of
        // 2, a label at x 190 starts at column 380.
        const QRect area(QPointF(logical.topLeft() * scale).toPoint(),
                         logical.size().toSize() * scale);
        int boardPixels = 0;
        int inkPixels = 0;
        int whitePixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // Three separate counts; a smoothed glyph edge, blended from ink and board, may
                // fall into none of them.
                boardPixels += pixel == board;
                inkPixels += qGray(pixel.rgb()) < 60;
                whitePixels += pixel == Qt::white;
            }
        }
        QVERIFY2(whitePixels == 0, name);
        QVERIFY2(inkPixels > 0, name);
        // Finding no white is not enough: a box in another colour would pass that check but cover
        // the board, which must show through on over half the area.
        QVERIFY2(boardPixels > area.width() * area.height() / 2, name);
    }
}

// A null image must neither change the box's size nor leave its area unpainted.
void WindowTest::pictureAreaIsWhiteWithoutAPicture()
{
    PictureBox box;
    box.resize(544, 250);
    box.setImage(QImage());
    QCOMPARE(box.size(), QSize(544, 250));
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Every seventh pixel each way is enough for a flat area: at a ratio of 1 that is 36 rows of
    // 78 samples, 2808 in place of 136000.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            QCOMPARE(shot.pixelColor(x, y), QColor(Qt::white));
}

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
