// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the main window's pixels of text: a window of the main
// window's size that draws exactly the strings the main window shows at its
// first paint (TextFloorTexts.h), in the same fonts and sizes and through the
// program's own font set-up, with a task drawn as the window draws it; no
// board, no controls, only text on white. What tamvira costs beyond this is
// its widgets, its board picture and their libraries.
#include "ClockRandom.h"
#include "ExerciseState.h"
#include "FontSetup.h"
#include "TextFloorTexts.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TextFloor final : public QWidget
{
public:
    TextFloor()
    {
        TExerciseState::Start(random);
        state.NewTask(random);
        setWindowTitle(QStringLiteral("Тамвира"));
        setFixedSize(705, 359);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        for (const FloorText &row : FloorTexts) {
            QFont font(QString::fromLatin1(row.family));
            font.setPixelSize(row.pixels);
            painter.setFont(font);
            painter.drawText(QRect(row.left, row.top, row.width, row.height),
                             int((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                                 Qt::TextSingleLine),
                             QString::fromStdString(FloorTextFor(row, state)));
        }
    }

private:
    ClockRandom random;
    TExerciseState state;
};

} // namespace

int main(int argc, char *argv[])
{
    SetUpFonts();
    QApplication application(argc, argv);
    TextFloor window;
    window.show();
    return application.exec();
}
