// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cstring>

namespace {

#ifdef Q_OS_WIN

// Windows has the designed fonts themselves.
QString familyFor(const char *design)
{
    return QString::fromLatin1(design);
}

#else

struct Twin
{
    const char *design;
    const char *installed;
};

constexpr std::array Twins{
    Twin{"Times New Roman", "Liberation Serif"},
    Twin{"Arial", "Liberation Sans"},
    Twin{"MS Sans Serif", "Liberation Sans"},
};

QString familyFor(const char *design)
{
    // Looked up in the plain family list: hasFamily() would resolve aliases
    // through fontconfig on every call.
    static const QStringList families = QFontDatabase::families();
    for (const Twin &twin : Twins) {
        const QString installed = QString::fromLatin1(twin.installed);
        if (std::strcmp(twin.design, design) == 0 && families.contains(installed))
            return installed;
    }
    return QString::fromLatin1(design);
}

#endif

} // namespace

QFont DesignFont(const char *family, int pixels)
{
    QFont font(familyFor(family));
    font.setPixelSize(pixels);
    return font;
}
