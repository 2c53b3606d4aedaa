// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise rules without a window: drawing tasks, the counters, typing,
// clearing and checking the two halves of the answer.
#include "ClockRandom.h"
#include "DecimalText.h"
#include "ExerciseState.h"
#include "ScriptedRandom.h"
#include "SeededRandom.h"

#include <QTest>

#include <array>
#include <cstdlib>
#include <set>

// Checks the exercise state, the random sources and the number conversions through their results
// alone. Where exact numbers matter the draws come from ScriptedRandom, which also records the
// bounds asked for; SeededRandom gives long repeatable runs, and ClockRandom is judged by its
// spread. The state tests start from NewTask or from a fixed task, type digits into one of the two
// entries and check it against the plain, unreduced product. The entries and the two counters live
// in the same state, so many tests also verify what an operation must leave alone.
Q_DECLARE_METATYPE(TEntryKind)
Q_DECLARE_METATYPE(TVerdict)

namespace {

// Sets the fractions without drawing, so the right answer is known beforehand. The task count is
// 1, as after a first NewTask, and the entries keep their initial state.
TExerciseState taskOf(std::int32_t ch1, std::int32_t zn1, std::int32_t ch2, std::int32_t zn2)
{
    TExerciseState state;
    state.Ch1 = ch1;
    state.Zn1 = zn1;
    state.Ch2 = ch2;
    state.Zn2 = zn2;
    state.TaskCount = 1;
    return state;
}

// Drops the result of AddDigit, so a refused digit passes unnoticed here; tests that care about
// acceptance call AddDigit themselves.
void type(TExerciseState &state, TEntryKind kind, const char *digits)
{
    for (const char *digit = digits; *digit; ++digit)
        state.AddDigit(kind, *digit);
}

} // namespace

class ExerciseTest : public QObject
{
    Q_OBJECT

private slots:
    void drawFraction_data();
    void drawFraction();
    void newTaskDrawsInOrderAndCounts();
    void seededDrawsKeepTheRanges();
    void clockRandomIsUniform();
    void resetCountersThenNewTask();
    void addDigit_data();
    void addDigit();
    void clearEntryEmptiesOneHalf();
    void checkEntry_data();
    void checkEntry();
    void repeatedChecksCountEachMistake();
    void intToStr_data();
    void intToStr();
    void strToInt_data();
    void strToInt();
};

void ExerciseTest::drawFraction_data()
{
    // Draws count from 0, so a draw of 6 means 7. If both numbers come out equal, the denominator
    // goes up by one: 6 and 6 give 7/7 and then 7/8.
    QTest::addColumn<int>("numeratorDraw");
    QTest::addColumn<int>("denominatorDraw");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("zn");
    // clang-format off
    QTest::newRow("7 and 7 give 7/8") << 6 << 6 << 7 << 8;
    QTest::newRow("1 and 1 give 1/2") << 0 << 0 << 1 << 2;
    // A denominator of 21 arises in this way alone, from two draws of 19.
    QTest::newRow("20 and 20 give 20/21") << 19 << 19 << 20 << 21;
    QTest::newRow("denominator 1 stays") << 8 << 0 << 9 << 1;
    QTest::newRow("improper stays") << 17 << 2 << 18 << 3;
    QTest::newRow("reducible stays") << 3 << 7 << 4 << 8;
    // The neighbour of the case above: 20 is drawn as denominator but differs from the numerator,
    // so it is not raised.
    QTest::newRow("19 and 20 give 19/20") << 18 << 19 << 19 << 20;
    // clang-format on
}

void ExerciseTest::drawFraction()
{
    QFETCH(int, numeratorDraw);
    QFETCH(int, denominatorDraw);
    // The two fives are spare: drawing an equal pair again would find numbers to use and then show
    // up in the recorded bounds.
    ScriptedRandom random({numeratorDraw, denominatorDraw, 5, 5});
    const TExerciseState::TFraction fraction = TExerciseState::DrawFraction(random);
    QFETCH(int, ch);
    QFETCH(int, zn);
    QCOMPARE(fraction.Ch, ch);
    QCOMPARE(fraction.Zn, zn);
    // Exactly two draws of 20: an equal pair is never drawn again.
    QCOMPARE(random.bounds, (std::vector<std::int32_t>{20, 20}));
}

void ExerciseTest::newTaskDrawsInOrderAndCounts()
{
    // The numerator is drawn before the denominator, the first fraction before the second: 2 and 4
    // give 3/5, and 10 and 10 give 11/11, raised to 11/12. The zeros serve the second task, with
    // 1/2 twice.
    ScriptedRandom random({2, 4, 10, 10, 0, 0, 0, 0});
    TExerciseState state;
    // A count other than zero shows that a new task leaves the mistakes alone.
    state.ErrorCount = 3;
    type(state, ekCh, "12");
    type(state, ekZn, "7");

    state.NewTask(random);
    QCOMPARE(state.Ch1, 3);
    QCOMPARE(state.Zn1, 5);
    QCOMPARE(state.Ch2, 11);
    QCOMPARE(state.Zn2, 12);
    QCOMPARE(state.TaskCount, 1);
    QCOMPARE(state.ErrorCount, 3);
    QVERIFY(state.ChEntry.empty());
    QVERIFY(state.ZnEntry.empty());
    // One task takes four draws, two for each fraction. This has to be checked before the second
    // NewTask adds its own.
    QCOMPARE(random.bounds.size(), 4u);

    // A digit typed after a new task starts a fresh entry.
    QVERIFY(state.AddDigit(ekCh, '4'));
    QCOMPARE(state.ChEntry, std::string("4"));

    state.NewTask(random);
    QCOMPARE(state.TaskCount, 2);
    QCOMPARE(state.Ch1, 1);
    QCOMPARE(state.Zn1, 2);
    QVERIFY(state.ChEntry.empty());
}

void ExerciseTest::seededDrawsKeepTheRanges()
{
    constexpr std::uint32_t seed = 20261221;
    // A fixed seed makes a failure repeatable, and the messages on single numbers print it.
    SeededRandom random(seed);
    TExerciseState state;
    std::set<int> numerators;
    std::set<int> denominators;
    bool sawDenominatorOne = false;
    for (int task = 0; task < 20000; ++task) {
        state.NewTask(random);
        for (const auto &[ch, zn] : {std::pair{state.Ch1, state.Zn1}, {state.Ch2, state.Zn2}}) {
            QVERIFY2(ch >= 1 && ch <= 20, qPrintable(QString("seed %1: %2").arg(seed).arg(ch)));
            QVERIFY2(zn >= 1 && zn <= 21, qPrintable(QString("seed %1: %2").arg(seed).arg(zn)));
            QVERIFY2(zn != ch, qPrintable(QString("seed %1: %2/%3").arg(seed).arg(ch).arg(zn)));
            // Only a numerator of 20 can push the denominator to 21, so the two must occur
            // together.
            if (zn == 21)
                QCOMPARE(ch, 20);
            sawDenominatorOne |= zn == 1;
            numerators.insert(ch);
            denominators.insert(zn);
        }
        // The largest products are 20 x 20 = 400 and 21 x 21 = 441, so an entry of three digits
        // can hold every answer.
        QVERIFY(state.ExpectedCh() <= 400);
        QVERIFY(state.ExpectedZn() <= 441);
    }
    QCOMPARE(state.TaskCount, 20000);
    QCOMPARE(numerators.size(), 20u);
    // 21 needs one pair of draws out of 400. Evenly spread draws give about 100 of them in the
    // 40000 fractions here, enough for the set to be complete.
    QCOMPARE(denominators.size(), 21u); // 1 to 20 and the rare 21
    QVERIFY(sawDenominatorOne);
}

void ExerciseTest::clockRandomIsUniform()
{
    ClockRandom random;
    TExerciseState::Start(random);
    // 20000 draws give each value 1000 on average with a standard deviation
    // of about 31: a band of 20 % is six of them, wide enough never to fail
    // by chance, narrow enough to catch a draw that favours some values.
    constexpr int Draws = 20000;
    constexpr int Values = 20;
    std::array<int, Values> counts{};
    for (int draw = 0; draw < Draws; ++draw) {
        const int value = random.Random(Values);
        // The range is checked first because the value is the index into counts on the next line.
        QVERIFY2(value >= 0 && value < Values, qPrintable(QString::number(value)));
        ++counts[value];
    }
    constexpr int Expected = Draws / Values;
    // With 1000 expected and a fifth of that allowed, each value must turn up between 800 and 1200
    // times.
    for (int value = 0; value < Values; ++value)
        QVERIFY2(std::abs(counts[value] - Expected) <= Expected / 5,
                 qPrintable(QString("%1 drawn %2 times").arg(value).arg(counts[value])));
    // A bound of 1 leaves 0 as the sole possible result.
    QCOMPARE(random.Random(1), 0);
}

void ExerciseTest::resetCountersThenNewTask()
{
    SeededRandom random(7);
    TExerciseState state;
    for (int task = 0; task < 5; ++task)
        state.NewTask(random);
    // No numerator product exceeds 400, so 999 is wrong whatever the seed has drawn.
    type(state, ekCh, "999");
    state.CheckEntry(ekCh);
    state.CheckEntry(ekCh);
    // Typed but never checked: it adds no mistake and gives the new task a second entry to empty.
    type(state, ekZn, "3");
    QCOMPARE(state.ErrorCount, 2);

    state.ResetCounters();
    QCOMPARE(state.TaskCount, 0);
    QCOMPARE(state.ErrorCount, 0);
    // The count restarts from the reset value, so this is task 1 and not task 6.
    state.NewTask(random);
    QCOMPARE(state.TaskCount, 1);
    QCOMPARE(state.ErrorCount, 0);
    QVERIFY(state.ChEntry.empty());
    QVERIFY(state.ZnEntry.empty());
}

void ExerciseTest::addDigit_data()
{
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("accepted"); // one mark a press: + appended, - ignored
    QTest::addColumn<QString>("entry");
    // clang-format off
    QTest::newRow("leading zero ignored") << ekCh << "0" << "-" << "";
    QTest::newRow("zeros after a digit") << ekZn << "100" << "+++" << "100";
    QTest::newRow("fourth digit ignored") << ekCh << "1234" << "+++-" << "123";
    // Zeros are refused as long as the entry is empty, so 0012 leaves 12, while the row with 100
    // keeps its zeros.
    QTest::newRow("zeros then digits") << ekZn << "0012" << "--++" << "12";
    QTest::newRow("full entry refuses zero too") << ekCh << "9990" << "+++-" << "999";
    // The slash and the colon are the characters just before 0 and just after 9, so a range check
    // that is off by one would accept one of them.
    QTest::newRow("not a digit") << ekZn << "4a/:2" << "+---+" << "42";
    // clang-format on
}

void ExerciseTest::addDigit()
{
    QFETCH(TEntryKind, kind);
    QFETCH(QString, pressed);
    QFETCH(QString, accepted);
    QFETCH(QString, entry);
    TExerciseState state = taskOf(2, 3, 3, 4);
    // A copy taken before typing, to compare the counters with afterwards.
    const TExerciseState before = state;
    QString marks;
    // One mark for each key, in order, so a mismatch shows which press was judged differently.
    for (const QChar key : pressed)
        marks += state.AddDigit(kind, key.toLatin1()) ? '+' : '-';
    QCOMPARE(marks, accepted);
    QCOMPARE(QString::fromStdString(state.EntryText(kind)), entry);
    QCOMPARE(state.EntryLength(kind), entry.size());
    // The other half and the counters are untouched.
    QVERIFY(state.EntryText(kind == ekCh ? ekZn : ekCh).empty());
    QCOMPARE(state.ErrorCount, before.ErrorCount);
    QCOMPARE(state.TaskCount, before.TaskCount);
}

void ExerciseTest::clearEntryEmptiesOneHalf()
{
    TExerciseState state = taskOf(2, 3, 3, 4);
    state.ClearEntry(ekCh); // clearing an empty entry is harmless
    QVERIFY(state.ChEntry.empty());
    type(state, ekCh, "120");
    type(state, ekZn, "7");
    // Both halves are filled by now, so the checks below can tell clearing one from clearing both.
    state.ClearEntry(ekCh);
    QVERIFY(state.ChEntry.empty());
    QCOMPARE(state.ZnEntry, std::string("7"));
    QVERIFY(state.AddDigit(ekCh, '5'));
    QCOMPARE(state.ChEntry, std::string("5"));
}

void ExerciseTest::checkEntry_data()
{
    QTest::addColumn<QList<int>>("task");
    QTest::addColumn<TEntryKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TVerdict>("verdict");
    // 2/3 times 3/4 is 6/12. The rows below expect exactly 6 and 12; the reduced 1/2 counts as
    // wrong.
    const QList<int> twoThirdsTimesThreeQuarters{2, 3, 3, 4};
    // clang-format off
    QTest::newRow("empty numerator") << twoThirdsTimesThreeQuarters << ekCh << "" << vdEmpty;
    QTest::newRow("empty denominator") << twoThirdsTimesThreeQuarters << ekZn << "" << vdEmpty;
    QTest::newRow("numerator 6") << twoThirdsTimesThreeQuarters << ekCh << "6" << vdCorrect;
    QTest::newRow("denominator 12") << twoThirdsTimesThreeQuarters << ekZn << "12" << vdCorrect;
    QTest::newRow("reduced numerator 1") << twoThirdsTimesThreeQuarters << ekCh << "1" << vdWrong;
    QTest::newRow("reduced denominator 2") << twoThirdsTimesThreeQuarters << ekZn << "2" << vdWrong;
    QTest::newRow("numerator off by one") << twoThirdsTimesThreeQuarters << ekCh << "7" << vdWrong;
    QTest::newRow("largest numerator") << QList<int>{20, 21, 20, 21} << ekCh << "400" << vdCorrect;
    QTest::newRow("largest denominator") << QList<int>{20, 21, 20, 21} << ekZn << "441" << vdCorrect;
    // 400 is the right numerator of this task, 20 x 20, but its denominator is 441. The row fails
    // if the two halves are mixed up.
    QTest::newRow("halves not crossed") << QList<int>{20, 21, 20, 21} << ekZn << "400" << vdWrong;
    // clang-format on
}

void ExerciseTest::checkEntry()
{
    QFETCH(QList<int>, task);
    QFETCH(TEntryKind, kind);
    QFETCH(QString, typed);
    QFETCH(TVerdict, verdict);
    TExerciseState state = taskOf(task[0], task[1], task[2], task[3]);
    type(state, kind, qPrintable(typed));
    QCOMPARE(state.CheckEntry(kind), verdict);
    // An empty entry has a verdict of its own and does not count as a mistake.
    QCOMPARE(state.ErrorCount, verdict == vdWrong ? 1 : 0);
    // A check never changes the entry or the task count.
    QCOMPARE(QString::fromStdString(state.EntryText(kind)), typed);
    QCOMPARE(state.TaskCount, 1);
}

void ExerciseTest::repeatedChecksCountEachMistake()
{
    TExerciseState state = taskOf(2, 3, 3, 4);
    type(state, ekZn, "2");
    // The entry stays the same between the checks, and each check of it adds a mistake: 1, 2, 3.
    for (int check = 1; check <= 3; ++check) {
        QCOMPARE(state.CheckEntry(ekZn), vdWrong);
        QCOMPARE(state.ErrorCount, check);
    }
    type(state, ekCh, "6");
    QCOMPARE(state.CheckEntry(ekCh), vdCorrect);
    QCOMPARE(state.CheckEntry(ekCh), vdCorrect);
    QCOMPARE(state.ErrorCount, 3);
    // A correct answer may be changed and checked again.
    state.ClearEntry(ekCh);
    // The entry was cleared first because typing appends: without that, the 6 still there would
    // make it 660.
    type(state, ekCh, "60");
    QCOMPARE(state.CheckEntry(ekCh), vdWrong);
    QCOMPARE(state.ErrorCount, 4);
}

void ExerciseTest::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("three digits") << 441 << "441";
    QTest::newRow("no grouping") << 123456 << "123456";
    // The largest value a 32-bit signed integer can hold.
    QTest::newRow("largest") << 2147483647 << "2147483647";
    QTest::newRow("negative") << -5 << "-5";
    // clang-format on
}

void ExerciseTest::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToStr(value)), text);
}

void ExerciseTest::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    // clang-format off
    QTest::newRow("digits") << "120" << true << 120;
    QTest::newRow("one digit") << "7" << true << 7;
    // In the rows marked false the number is never compared; the conversion must return no value
    // at all.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("space") << " 12" << false << 0;
    // Beyond the 32-bit range, the text must be refused, not wrapped or cut to the nearest limit.
    QTest::newRow("too large") << "99999999999" << false << 0;
    // clang-format on
}

void ExerciseTest::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::string utf8 = text.toStdString();
    const std::optional<std::int32_t> parsed = StrToInt(utf8);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced; the comparison above has already established
    // that it holds a value exactly when the row is valid.
    if (valid)
        QCOMPARE(*parsed, value);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(ExerciseTest)
#include "ExerciseTest.moc"
