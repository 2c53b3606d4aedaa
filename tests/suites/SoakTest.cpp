// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of clicks drawn at random over all 27 buttons, each followed by a
// check of everything the pupil can see against a small model of the
// exercise: the counters, the entries and the answer labels, the verdicts and
// their colours, the chained row and bars that fit their numbers. "Закрыть"
// ends the window; the soak then goes on in a new one, as after a restart.
// TAMVIRA_SOAK_SEED replays a run; TAMVIRA_SOAK_MEMORY=1 runs the long
// memory check as well (TAMVIRA_SOAK_LONG_CLICKS sets its length).
#include "WindowDriver.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

// One clickable button and what a click on it does to the model. The kind also serves as an index
// into the model's arrays; for next, reset and close it is filler, as is the digit of a button
// that types none.
struct Button
{
    const char *name;
    enum { Digit, Clear, Check, Next, Reset, Close } role;
    TEntryKind kind;
    char digit;
};

// Builds the table the soak draws from: next, reset, 2 × (10 digits, clear, check) and, on
// request, close, so 26 or 27 rows. Rows are picked by a random index, so adding or reordering
// rows changes the clicks a given seed produces.
QList<Button> buttonsToClick(bool withClose)
{
    QList<Button> buttons{{"Btn_dal", Button::Next, ekCh, 0},
                          {"SpeedButton2", Button::Reset, ekCh, 0}};
    if (withClose)
        buttons.append({"SpeedButton3", Button::Close, ekCh, 0});
    for (const TEntryKind kind : {ekCh, ekZn}) {
        for (int digit = 0; digit <= 9; ++digit)
            buttons.append({(kind == ekCh ? NumeratorDigits : DenominatorDigits)[digit],
                            Button::Digit, kind, char('0' + digit)});
        buttons.append({kind == ekCh ? "SpeedButton49" : "SpeedButton61", Button::Clear, kind, 0});
        buttons.append({kind == ekCh ? "SpeedButton50" : "SpeedButton62", Button::Check, kind, 0});
    }
    return buttons;
}

// What the pupil should see, worked out from the rules alone.
struct Model
{
    int tasks = 1;
    int errors = 0;
    // Indexed by TEntryKind, like the verdicts, so ekCh and ekZn have to be 0 and 1.
    QString entry[2];
    QString verdict[2];
    // Changes on an accepted digit or a reset, not on a clear or a new task.
    int answerBarWidth = 20;
};

// VmHWM is the peak resident size, so memory freed later does not lower it. A line such as "VmHWM:
// 81234 kB" loses its 6-character label, is trimmed and cut at the space, which gives 81234;
// without the file or the line the result is -1.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Plays random clicks on a window and a model side by side: press() applies one click to both,
// verify() then compares them.
class Soak
{
public:
    // Without "Закрыть", the soak is one long run of one window.
    Soak(std::uint32_t seed, bool withClose)
        : buttons(buttonsToClick(withClose)), seed(seed), random(seed)
    {
    }

    // Returns false (after a failed check has been reported) on the first
    // mismatch.
    bool run(int clicks)
    {
        for (int click = 0; click < clicks; ++click) {
            const Button &button =
                buttons[std::uniform_int_distribution<qsizetype>(0, buttons.size() - 1)(random)];
            // Set before the click, so that a failure inside press() already names it. The number
            // runs on over calls of run(): after run(1000) the next click is 1001.
            context = QString("seed %1, click %2 (%3)").arg(seed).arg(done + 1).arg(button.name);
            if (!press(button) || !verify())
                return false;
            ++done;
        }
        return true;
    }

private:
    bool press(const Button &button)
    {
        const int kind = button.kind;
        switch (button.role) {
        case Button::Digit: {
            QString &entry = model.entry[kind];
            // Decided on the entry as it was before the click. With "12", a 0 is taken and gives
            // "120"; a following 5 is refused, as is a 0 on an empty entry.
            const bool accepted = entry.size() < 3 && !(entry.isEmpty() && button.digit == '0');
            window->click(button.name);
            if (accepted) {
                entry += QChar(button.digit);
                // The bar takes the width of the half with more digits, the denominator on a tie:
                // "120" over "7" gives the width of "120", "11" over "88" that of "88". A refused
                // digit leaves the width alone.
                const bool numeratorLonger = model.entry[ekCh].size() > model.entry[ekZn].size();
                model.answerBarWidth = naturalWidth(numeratorLonger ? ekCh : ekZn);
            }
            return true;
        }
        case Button::Clear:
            window->click(button.name);
            model.entry[kind].clear();
            return true;
        case Button::Check:
            return check(button);
        case Button::Next:
            window->click(button.name);
            newTask();
            return true;
        case Button::Reset:
            window->click(button.name);
            model.errors = 0;
            // Zero, because newTask() below adds the first task and the pupil must see 1.
            model.tasks = 0;
            model.answerBarWidth = 20;
            newTask();
            return true;
        case Button::Close:
            window->click(button.name);
            // The driver still owns the form, so it can be asked about its state until it is
            // replaced. The random sequence and the click count carry on in the new window.
            if (!verifyThat((*window)->isHidden(), "Закрыть left the window open"))
                return false;
            window = std::make_unique<WindowDriver>();
            model = Model{};
            return true;
        }
        return false;
    }

    // The helper clicks the check key and closes the message box. An empty half must bring the
    // message and leaves the verdict and error count as they were; a filled half must bring none
    // and is then judged here.
    bool check(const Button &button)
    {
        const int kind = button.kind;
        const MessageSeen seen = window->checkAnsweringBox(button.kind);
        if (model.entry[kind].isEmpty()) {
            const QString message =
                kind == ekCh ? "Не записан числитель" : "Не записан знаменатель";
            return verifyThat(seen.shown && seen.text == message, "no message for an empty check");
        }
        if (!verifyThat(!seen.shown, "a message for a check of a typed half"))
            return false;
        const char *first = kind == ekCh ? "Lbl_ch1" : "Lbl_zn1";
        const char *second = kind == ekCh ? "Lbl_ch2" : "Lbl_zn2";
        // The factors are read off the board and the product is not reduced: for 2/3 · 3/4 the
        // answers are 6 and 12, and a numerator of 1 counts as an error.
        const int expected = window->text(first).toInt() * window->text(second).toInt();
        const bool correct = model.entry[kind].toInt() == expected;
        model.verdict[kind] = correct ? "верно" : "ошибка";
        model.errors += !correct;
        return true;
    }

    void newTask()
    {
        ++model.tasks;
        model.entry[ekCh].clear();
        model.entry[ekZn].clear();
        model.verdict[ekCh].clear();
        model.verdict[ekZn].clear();
    }

    int naturalWidth(TEntryKind kind) const
    {
        const AutoSizeLabel *label = window->label(kind == ekCh ? "Lbl_ch3" : "Lbl_zn3");
        return QFontMetrics(label->font()).horizontalAdvance(model.entry[kind]);
    }

    // qFail() records the failure but does not leave the function, so the result is handed back
    // and the callers have to stop on false.
    bool verifyThat(bool condition, const QString &what)
    {
        if (!condition)
            QTest::qFail(qPrintable(what + ", " + context), __FILE__, __LINE__);
        return condition;
    }

    bool verify()
    {
        const WindowDriver &w = *window;
        // Empty, or one to three digits without a leading zero: "" and "441" match, "05" and
        // "1000" do not.
        static const QRegularExpression wellFormed(QStringLiteral("^([1-9][0-9]{0,2})?$"));
        bool ok = verifyThat(w.text("Lbl_zad") == QString::number(model.tasks), "task count") &&
                  verifyThat(w.text("Lbl_osh") == QString::number(model.errors), "error count");
        for (const TEntryKind kind : {ekCh, ekZn}) {
            const QString entry = QString::fromStdString(w->state().EntryText(kind));
            const char *answer = kind == ekCh ? "Lbl_ch3" : "Lbl_zn3";
            const AutoSizeLabel *verdict = w.label(kind == ekCh ? "Ch_ver" : "Zn_ver");
            const QColor colour =
                verdict->text() == "верно" ? QColor(0, 128, 0) : QColor(255, 0, 0);
            ok = ok && verifyThat(wellFormed.match(entry).hasMatch(), "entry " + entry) &&
                 verifyThat(entry == model.entry[kind], "entry differs from the model") &&
                 verifyThat(w.text(answer) == entry, "answer label differs from its entry") &&
                 verifyThat(verdict->text() == model.verdict[kind], "verdict " + verdict->text()) &&
                 verifyThat(verdict->text().isEmpty() || verdict->textColor() == colour,
                            "verdict colour");
        }
        if (!ok)
            return false;
        // verifyFraction() returns nothing and a failing QVERIFY2 leaves just that helper, so the
        // outcome is picked up through currentTestFailed() below.
        verifyFraction(w.label("Lbl_ch1"), w.label("Lbl_zn1"), w.shape("Shape1"));
        verifyFraction(w.label("Lbl_ch2"), w.label("Lbl_zn2"), w.shape("Shape2"));
        // The answer does not go through verifyFraction(): after a clear or a refused digit its
        // bar and labels may rightly differ from those rules, so the bar is held against the
        // remembered width.
        const Shape *bar = w.shape("Shape3");
        return !QTest::currentTestFailed() &&
               verifyThat(w.shape("Shape1")->x() == 190, "row anchor") &&
               verifyThat(w.label("Lbl_umn")->x() == rightEdge(w.shape("Shape1")), "sign") &&
               verifyThat(w.shape("Shape2")->x() == rightEdge(w.label("Lbl_umn")), "bar 2") &&
               verifyThat(w.label("Lbl_r1")->x() == rightEdge(w.shape("Shape2")), "equals") &&
               verifyThat(bar->x() == rightEdge(w.label("Lbl_r1")), "answer bar place") &&
               verifyThat(w.label("Lbl_ch3")->x() == bar->x() &&
                              w.label("Lbl_zn3")->x() == bar->x(),
                          "answer numbers at the bar") &&
               verifyThat(bar->width() == model.answerBarWidth,
                          QString("answer bar %1, expected %2")
                              .arg(bar->width())
                              .arg(model.answerBarWidth));
    }

    const QList<Button> buttons;
    std::uint32_t seed;
    std::mt19937 random;
    std::unique_ptr<WindowDriver> window = std::make_unique<WindowDriver>();
    Model model;
    int done = 0;
    QString context;
};

// An unset, non-decimal or out-of-range variable leaves given false and the fixed seed is used, so
// a plain run repeats the same sequence of buttons; 0 is a valid seed.
std::uint32_t soakSeed()
{
    bool given = false;
    const std::uint32_t seed = qEnvironmentVariable("TAMVIRA_SOAK_SEED").toUInt(&given);
    return given ? seed : 20261221u;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void randomClicksKeepTheInvariants();
    void memoryDoesNotGrowWithWork();
};

void SoakTest::randomClicksKeepTheInvariants()
{
    Soak soak(soakSeed(), true);
    QVERIFY(soak.run(4000));
}

void SoakTest::memoryDoesNotGrowWithWork()
{
    if (qEnvironmentVariableIntValue("TAMVIRA_SOAK_MEMORY") != 1)
        QSKIP("the long memory run needs TAMVIRA_SOAK_MEMORY=1");
    // A program's run ends at "Закрыть", so the long run leaves it out: each
    // new window would bring its own entries into Qt's style pixmap cache.
    Soak soak(soakSeed(), false);
    // The first 1000 clicks let caches fill up; what they took belongs to the baseline and does
    // not count as growth.
    QVERIFY(soak.run(1000));
    const long settled = peakResidentKilobytes();
    const int longRun = qEnvironmentVariableIsSet("TAMVIRA_SOAK_LONG_CLICKS")
                            ? qEnvironmentVariableIntValue("TAMVIRA_SOAK_LONG_CLICKS")
                            : 100000;
    QVERIFY(soak.run(longRun));
    const long after = peakResidentKilobytes();
    // With 80000 kB settled, a peak of 80600 kB is 0.75 % and passes, 81000 kB is 1.25 % and
    // fails.
    const double growth = 100.0 * double(after - settled) / double(settled);
    qInfo("peak memory after 1000 clicks: %ld kB; after %d more: %ld kB (%+.2f %%)", settled,
          longRun, after, growth);
    QVERIFY2(growth <= 1.0, qPrintable(QString::number(growth)));
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
