// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real main window in tests as a pupil would: finds controls by
// name, clicks buttons, answers the message box, and checks the row rules.
#pragma once

#include "AutoSizeLabel.h"
#include "ScriptedRandom.h"
#include "Shape.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(TEntryKind)
Q_DECLARE_METATYPE(Task)

// How long the window may take to be shown: long enough for a loaded 2-core
// machine.
constexpr int ExposeTimeoutMs = 120000;

// Keypad buttons by digit 0 to 9.
constexpr const char *NumeratorDigits[] = {
    "SpeedButton48", "SpeedButton45", "SpeedButton46", "SpeedButton47", "SpeedButton42",
    "SpeedButton43", "SpeedButton44", "SpeedButton39", "SpeedButton40", "SpeedButton41"};
constexpr const char *DenominatorDigits[] = {
    "SpeedButton60", "SpeedButton57", "SpeedButton58", "SpeedButton59", "SpeedButton54",
    "SpeedButton55", "SpeedButton56", "SpeedButton51", "SpeedButton52", "SpeedButton53"};

struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
};

class WindowDriver
{
public:
    // A window as the program makes it, with tasks drawn from the clock.
    WindowDriver() : form(std::make_unique<TForm1>()) { show(); }

    // A window whose tasks are these, in order, the first on the board at
    // once; after them every task is 1/2 · 1/2.
    explicit WindowDriver(std::initializer_list<Task> tasks)
        : random(std::make_unique<ScriptedRandom>(ScriptedRandom::drawsFor(tasks))),
          form(std::make_unique<TForm1>(*random))
    {
        show();
    }

    TForm1 &operator*() const { return *form; }
    TForm1 *operator->() const { return form.get(); }

    AutoSizeLabel *label(const char *name) const { return find<AutoSizeLabel>(name); }
    Shape *shape(const char *name) const { return find<Shape>(name); }
    QString text(const char *name) const { return label(name)->text(); }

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
            if (key == "next")
                click("Btn_dal");
            else if (key == "reset")
                click("SpeedButton2");
            else
                click(keyName(key.front() == 'n' ? ekCh : ekZn, key.at(1)));
        }
    }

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
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        click(kind == ekCh ? "SpeedButton50" : "SpeedButton62");
        return seen;
    }

private:
    void show() const
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get(), ExposeTimeoutMs))
            qFatal("the main window was not exposed within %d s", ExposeTimeoutMs / 1000);
    }

    template <class Control> Control *find(const char *name) const
    {
        auto *control = form->findChild<Control *>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    static const char *keyName(TEntryKind kind, QChar key)
    {
        if (key == 'C')
            return kind == ekCh ? "SpeedButton49" : "SpeedButton61";
        if (key == 'K')
            return kind == ekCh ? "SpeedButton50" : "SpeedButton62";
        return (kind == ekCh ? NumeratorDigits : DenominatorDigits)[key.digitValue()];
    }

    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<TForm1> form;
};

inline int naturalWidth(const AutoSizeLabel *label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

inline int rightEdge(const QWidget *control) { return control->x() + control->width(); }

// The rules of one fraction: the bar is as wide as the longer number (by digit
// count, the denominator on a tie), both numbers start at the bar, and the
// shorter one spans the bar so that its text is centred.
inline void verifyFraction(const AutoSizeLabel *numerator, const AutoSizeLabel *denominator,
                           const Shape *bar)
{
    const bool numeratorLonger = numerator->text().size() > denominator->text().size();
    const AutoSizeLabel *longer = numeratorLonger ? numerator : denominator;
    const AutoSizeLabel *shorter = numeratorLonger ? denominator : numerator;
    const QString row = numerator->text() + "/" + denominator->text();
    QVERIFY2(bar->width() == naturalWidth(longer), qPrintable(row));
    QVERIFY2(longer->width() == naturalWidth(longer), qPrintable(row));
    QVERIFY2(shorter->width() == bar->width(), qPrintable(row));
    QVERIFY2(numerator->x() == bar->x() && denominator->x() == bar->x(), qPrintable(row));
}
