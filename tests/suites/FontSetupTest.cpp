// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own fontconfig set-up against the system configuration: Qt
// draws through it and finds only the two regular faces the window uses,
// every font the window uses renders with the same file and
// rendering settings and the same pixels as under the system configuration,
// and the message box still shows its text (also on a twice-as-dense
// screen, run with QT_SCALE_FACTOR=2). The pixels of the system
// configuration come from this program run again with FONTCONFIG_FILE set,
// which leaves the set-up out.
#include "FontSetup.h"
#include "WindowDriver.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <tuple>

namespace {

bool ownSetUp = false;

// Every text the window can show, in one line.
const QString Sample = QStringLiteral("0123456789 ×= верно ошибка задания ошибки Далее Сброс "
                                      "Выход проверка Корвелин Тамвира");

struct FontUse
{
    QString family;
    int pixels;
    bool bold;
    auto key() const { return std::tie(family, pixels, bold); }
    bool operator<(const FontUse &other) const { return key() < other.key(); }
};

// The fonts of all the window's controls, each once.
std::set<FontUse> windowFonts()
{
    TForm1 form;
    std::set<FontUse> fonts;
    QList<QWidget *> controls = form.findChildren<QWidget *>();
    controls << &form;
    for (const QWidget *control : std::as_const(controls))
        fonts.insert(
            {control->font().family(), control->font().pixelSize(), control->font().bold()});
    return fonts;
}

QString sampleName(const FontUse &font)
{
    return QStringLiteral("%1-%2%3.png")
        .arg(font.family)
        .arg(font.pixels)
        .arg(font.bold ? "b" : "");
}

QImage sampleImage(const FontUse &use)
{
    QFont font(use.family);
    font.setPixelSize(use.pixels);
    font.setBold(use.bold);
    const QFontMetrics metrics(font);
    // At the screen's density, as the window draws it.
    const qreal ratio = qApp->devicePixelRatio();
    QImage image(QSize(metrics.horizontalAdvance(Sample) + 8, metrics.height() * 2 + 8) * ratio,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), Sample);
    painter.setPen(QColor(0, 128, 0));
    painter.drawText(4, 4 + metrics.height() + metrics.ascent(), Sample);
    return image;
}

// The window without its task row, the one part that a random draw changes.
QImage windowWithoutTask()
{
    const WindowDriver window;
    for (const char *name : {"Lbl_ch1", "Lbl_zn1", "Lbl_umn", "Lbl_ch2", "Lbl_zn2", "Lbl_r1",
                             "Lbl_ch3", "Lbl_zn3", "Shape1", "Shape2", "Shape3"})
        window->findChild<QWidget *>(name)->hide();
    return window->grab().toImage();
}

void renderAll(const QString &folder)
{
    windowWithoutTask().save(folder + "/window.png");
    for (const FontUse &font : windowFonts())
        sampleImage(font).save(folder + "/" + sampleName(font));
}

std::string systemConfigFile()
{
    FcConfig *probe = FcConfigCreate();
    FcChar8 *file = FcConfigGetFilename(probe, nullptr);
    const std::string path = file ? reinterpret_cast<const char *>(file) : "";
    FcStrFree(file);
    FcConfigDestroy(probe);
    return path;
}

struct ConfigDeleter
{
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// What Qt's font engine takes from fontconfig for one font: the file it
// loads and how it renders it.
QString renderingOf(FcConfig *config, const FontUse &font)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8 *>(font.family.toUtf8().constData()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.pixels);
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return QStringLiteral("no match");
    FcObjectSet *objects = FcObjectSetBuild(
        FC_FILE, FC_INDEX, FC_HINTING, FC_HINT_STYLE, FC_ANTIALIAS, FC_AUTOHINT, FC_RGBA,
        FC_LCD_FILTER, FC_EMBEDDED_BITMAP, FC_EMBOLDEN, FC_MATRIX, FC_PIXEL_SIZE, nullptr);
    FcPattern *rendering = FcPatternFilter(match, objects);
    FcChar8 *text = FcNameUnparse(rendering);
    const QString description = QString::fromUtf8(reinterpret_cast<const char *>(text));
    FcStrFree(text);
    FcPatternDestroy(rendering);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(match);
    return description;
}

} // namespace

class FontSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtDrawsThroughTheOwnConfiguration();
    void usersOwnSettingIsKept_data();
    void usersOwnSettingIsKept();
    void fontsRenderAsUnderTheSystem_data();
    void fontsRenderAsUnderTheSystem();
    void pixelsAreTheSystemsPixels();
    void messageBoxShowsItsText();
};

void FontSetupTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        QSKIP("FONTCONFIG_FILE is set: the program keeps that configuration");
    QVERIFY2(ownSetUp, "the own configuration was not made current");
}

void FontSetupTest::qtDrawsThroughTheOwnConfiguration()
{
    // The system configuration has DejaVu (a dependency of the build); the
    // own one has the Liberation fonts and nothing else.
    const QStringList families = QFontDatabase::families();
    QVERIFY2(families.contains("Liberation Serif") && families.contains("Liberation Sans"),
             qPrintable(families.join(", ")));
    QVERIFY2(!families.contains("DejaVu Sans"), qPrintable(families.join(", ")));
    // Only the regular faces the window draws with.
    QVERIFY2(!families.contains("Liberation Mono"), qPrintable(families.join(", ")));
    for (const QString family : {"Liberation Serif", "Liberation Sans"})
        QCOMPARE(QFontDatabase::styles(family), QStringList{"Regular"});
    const WindowDriver window;
    QCOMPARE(QFontInfo(window.label("Lbl_ch1")->font()).family(), QString("Liberation Serif"));
    QCOMPARE(QFontInfo(window.label("Label1")->font()).family(), QString("Liberation Sans"));
}

void FontSetupTest::usersOwnSettingIsKept_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addRow("file") << QByteArray("FONTCONFIG_FILE");
    QTest::addRow("path") << QByteArray("FONTCONFIG_PATH");
    QTest::addRow("sysroot") << QByteArray("FONTCONFIG_SYSROOT");
}

void FontSetupTest::usersOwnSettingIsKept()
{
    QFETCH(QByteArray, variable);
    const std::string own = OwnFontConfiguration();
    QVERIFY(own.find("liberation") != std::string::npos);
    QVERIFY(own.find("conf.d/10-") != std::string::npos);
    qputenv(variable.constData(), "/nowhere/fonts.conf");
    const std::string kept = OwnFontConfiguration();
    qunsetenv(variable.constData());
    QCOMPARE(kept, std::string());
}

void FontSetupTest::fontsRenderAsUnderTheSystem_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    for (const FontUse &font : windowFonts())
        QTest::addRow("%s", qPrintable(sampleName(font)))
            << font.family << font.pixels << font.bold;
}

void FontSetupTest::fontsRenderAsUnderTheSystem()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const Config system(FcInitLoadConfigAndFonts());
    QVERIFY(system);
    QCOMPARE(renderingOf(FcConfigGetCurrent(), {family, pixels, bold}),
             renderingOf(system.get(), {family, pixels, bold}));
}

void FontSetupTest::pixelsAreTheSystemsPixels()
{
    const QTemporaryDir reference;
    QVERIFY(reference.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", QString::fromStdString(systemConfigFile()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--render", reference.path()});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    const QTemporaryDir own;
    QVERIFY(own.isValid());
    renderAll(own.path());
    const QStringList files = QDir(own.path()).entryList(QDir::Files);
    QVERIFY(files.size() > 2);
    QCOMPARE(QDir(reference.path()).entryList(QDir::Files), files);
    for (const QString &file : files) {
        const QImage expected(reference.filePath(file));
        const QImage actual(own.filePath(file));
        QVERIFY2(!expected.isNull() && actual == expected, qPrintable(file));
    }
}

void FontSetupTest::messageBoxShowsItsText()
{
    const WindowDriver window;
    QString text;
    QString family;
    int ink = 0;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() != box->text())
                continue;
            text = label->text();
            family = QFontInfo(label->font()).family();
            const QImage shot = label->grab().toImage();
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 128;
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    window.click("SpeedButton50");
    QCOMPARE(text, QString("Не записан числитель"));
    QVERIFY2(family.startsWith("Liberation"), qPrintable(family));
    // Every letter leaves dark pixels: a box with missing glyphs or no font
    // has a few or none.
    QVERIFY2(ink > text.size() * 8, qPrintable(QString::number(ink)));
}

int main(int argc, char *argv[])
{
    const QStringList arguments(argv + 1, argv + argc);
    const bool render = arguments.size() == 2 && arguments.first() == "--render";
    if (!render)
        ownSetUp = SetUpFonts();
    QApplication application(argc, argv);
    if (render) {
        // Under the system configuration, or this comparison compares nothing.
        if (!QFontDatabase::families().contains("DejaVu Sans"))
            return 3;
        renderAll(arguments.last());
        return 0;
    }
    FontSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FontSetupTest.moc"
