// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the web page's test what it cannot read from a canvas: builds the
// window here, offscreen, the same way as the page's program does.
//   page_probe controls
//     prints "NAME X Y WIDTH HEIGHT" in the window's logical pixels for every
//     button and for the verdicts and counters as they stand once a half is
//     checked: where to click and where to look.
//   page_probe box
//     prints "box WIDTH HEIGHT" and "OK X Y WIDTH HEIGHT" for the box an
//     empty half opens, in the page's font (Liberation Sans, 9 points).
//   page_probe task SHOT.png SCALE
//     reads the task from a screenshot of the window's client area at SCALE:
//     draws each possible first fraction, then each second one, here at the
//     same scale and prints the one whose row is nearest to the picture,
//     "CH1 ZN1 CH2 ZN2".
// Exits 0 on success, 2 on bad arguments.
// Run it with QT_QPA_PLATFORM=offscreen and QT_SCALE_FACTOR=SCALE, so that
// the board is the one the page shows at that density.
#include "AutoSizeLabel.h"
#include "FontSetup.h"
#include "OutlineCheck.h"
#include "ScriptedRandom.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr int LargestNumber = 21;

void printRect(const QWidget *widget)
{
    const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
    std::printf("%s %d %d %d %d\n", qPrintable(widget->objectName()), place.x(), place.y(),
                place.width(), place.height());
}

int controls()
{
    ScriptedRandom random(ScriptedRandom::drawsFor({{1, 2, 1, 3}}));
    TForm1 window(random);
    window.show();
    // One half checked right and one wrong: the verdicts and the failure
    // counter then have their places.
    window.SpeedButton45Click(); // numerator 1
    window.SpeedButton50Click();
    window.SpeedButton57Click(); // denominator 1
    window.SpeedButton62Click();
    for (const SpeedButton *button : window.findChildren<SpeedButton *>())
        printRect(button);
    const TForm1Controls &form = window.controls();
    for (const AutoSizeLabel *label : {form.Ch_ver, form.Zn_ver, form.Lbl_zad, form.Lbl_osh})
        printRect(label);
    return 0;
}

int box()
{
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("tamvira"),
                    QStringLiteral("Не записан числитель"), QMessageBox::Ok);
    box.setFont(QApplication::font());
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.show();
    std::printf("box %d %d\n", box.width(), box.height());
    const QWidget *ok = box.button(QMessageBox::Ok);
    const QPoint place = ok->mapTo(&box, QPoint());
    std::printf("OK %d %d %d %d\n", place.x(), place.y(), ok->width(), ok->height());
    return 0;
}

QRect rowPart(const std::vector<const QWidget *> &widgets)
{
    QRect united;
    for (const QWidget *widget : widgets)
        united |= QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
    return united;
}

qint64 difference(const QImage &shot, const QImage &drawn, const QRect &device)
{
    qint64 sum = 0;
    const QRect area = device & shot.rect() & drawn.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                   std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
    return sum;
}

QImage drawn(TForm1 &window, qreal scale)
{
    QImage image(window.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The fraction (the first or the second) nearest to the picture, the other
// one given.
Task nearest(const QImage &shot, qreal scale, const Task &given, bool second)
{
    std::vector<Task> tasks;
    for (int ch = 1; ch <= LargestNumber; ++ch)
        for (int zn = 1; zn <= LargestNumber; ++zn)
            tasks.push_back(second ? Task{given.Ch1, given.Zn1, ch, zn}
                                   : Task{ch, zn, given.Ch2, given.Zn2});
    // Where this fraction may stand over all candidates: one area for all,
    // found in a first round, scored against in a second.
    std::deque<std::int32_t> draws;
    for (const Task &task : tasks)
        for (const std::int32_t draw : ScriptedRandom::drawsFor({task}))
            draws.push_back(draw);
    QRect area;
    {
        ScriptedRandom random(draws);
        TForm1 window(random);
        const TForm1Controls &form = window.controls();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (i > 0)
                window.Btn_dalClick();
            area |= second ? rowPart({form.Lbl_ch2, form.Lbl_zn2, form.Shape2})
                           : rowPart({form.Lbl_ch1, form.Lbl_zn1, form.Shape1});
        }
    }
    const QRect device = outline::devicePixels(QRectF(area), scale, {});
    ScriptedRandom random(draws);
    TForm1 window(random);
    Task best = given;
    qint64 bestDifference = std::numeric_limits<qint64>::max();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0)
            window.Btn_dalClick();
        const qint64 d = difference(shot, drawn(window, scale), device);
        if (d < bestDifference) {
            const TExerciseState &state = window.state();
            bestDifference = d;
            best = {state.Ch1, state.Zn1, state.Ch2, state.Zn2};
        }
    }
    return best;
}

int task(const QString &path, qreal scale)
{
    const QImage shot = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return 2;
    const Task first = nearest(shot, scale, {1, 2, 1, 2}, false);
    const Task both = nearest(shot, scale, first, true);
    std::printf("%d %d %d %d\n", both.Ch1, both.Zn1, both.Ch2, both.Zn2);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    SetUpFonts();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args.at(1) == QLatin1String("controls"))
        return controls();
    if (args.size() == 2 && args.at(1) == QLatin1String("box"))
        return box();
    bool number = false;
    const qreal scale = args.size() == 4 ? args.at(3).toDouble(&number) : 0;
    if (args.size() == 4 && args.at(1) == QLatin1String("task") && number && scale > 0)
        return task(args.at(2), scale);
    std::fprintf(stderr, "usage: page_probe controls | box | task SHOT.png SCALE\n");
    return 2;
}
