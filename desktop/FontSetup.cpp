// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontSetup.h"

#ifdef TAMVIRA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#ifdef TAMVIRA_FONTCONFIG

// The few files and folders are looked at through POSIX directly: the same
// through std::filesystem costs a start a third of a million instructions.
#include <dirent.h>
#include <unistd.h>

namespace {

// Where distributions install the Liberation fonts; every one present is
// listed, as the system configuration would find them all.
constexpr std::array LiberationDirectories{
    "/usr/share/fonts/truetype/liberation2", // Debian, fonts-liberation2
    "/usr/share/fonts/truetype/liberation",  // Debian, fonts-liberation
    "/usr/share/fonts/liberation-serif",     // Fedora
    "/usr/share/fonts/liberation-sans",
    "/usr/share/fonts/liberation", // Arch
};

// The faces the window uses: Liberation Serif and Liberation Sans, regular.
constexpr std::array RegularFaces{"LiberationSerif-Regular.ttf", "LiberationSans-Regular.ttf"};

bool isPresent(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

std::string escaped(const std::string &text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The machine's rendering settings (hinting, antialiasing, sub-pixel order,
// LCD filter): the rule files of fontconfig's slots 09 to 11, which the
// distribution's set-up links into conf.d as the administrator chose them.
std::vector<std::string> renderingRules(const std::string &confD)
{
    std::vector<std::string> files;
    DIR *folder = opendir(confD.c_str());
    if (!folder)
        return files;
    while (const dirent *entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() > 8 && name.ends_with(".conf") &&
            (name.starts_with("09-") || name.starts_with("10-") || name.starts_with("11-")))
            files.push_back(confD + "/" + std::string(name));
    }
    closedir(folder);
    std::sort(files.begin(), files.end());
    return files;
}

// A file in fontconfig's own configuration folder (/etc/fonts on Debian),
// found without loading the configuration.
std::string systemConfigPath(const char *name)
{
    FcConfig *probe = FcConfigCreate();
    FcChar8 *found = FcConfigGetFilename(probe, reinterpret_cast<const FcChar8 *>(name));
    std::string path = found ? reinterpret_cast<const char *>(found) : std::string();
    FcStrFree(found);
    FcConfigDestroy(probe);
    return path;
}

} // namespace

std::string OwnFontConfiguration()
{
    // A user's choice of configuration, or of where it lives, is theirs.
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(variable))
            return {};

    std::vector<std::string> fontDirectories;
    bool serif = false;
    bool sans = false;
    for (const char *directory : LiberationDirectories) {
        const bool hasSerif = isPresent(std::string(directory) + "/" + RegularFaces[0]);
        const bool hasSans = isPresent(std::string(directory) + "/" + RegularFaces[1]);
        if (hasSerif || hasSans)
            fontDirectories.emplace_back(directory);
        serif = serif || hasSerif;
        sans = sans || hasSans;
    }
    const std::string confD = systemConfigPath("conf.d");
    if (!serif || !sans || confD.empty())
        return {};

    std::string xml = "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig>\n";
    for (const std::string &directory : fontDirectories)
        xml += "  <dir>" + escaped(directory) + "</dir>\n";
    // Of those folders only the two regular faces the window draws with:
    // every face more is one more font Qt registers and fontconfig weighs at
    // each match. Bold, italic and Liberation Mono are left out; nothing in
    // the program asks for them (a bold request would get the regular face,
    // emboldened by Qt).
    xml += "  <selectfont>\n    <rejectfont>";
    for (const std::string &directory : fontDirectories)
        xml += "<glob>" + escaped(directory) + "/*</glob>";
    xml += "</rejectfont>\n    <acceptfont>";
    for (const std::string &directory : fontDirectories)
        for (const char *face : RegularFaces)
            xml += "<glob>" + escaped(directory) + "/" + face + "</glob>";
    xml += "</acceptfont>\n  </selectfont>\n";
    xml += "  <cachedir>/var/cache/fontconfig</cachedir>\n"
           "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
    // Generic names (the desktop font "Sans Serif" of a message box) go to
    // the Liberation family of their kind rather than to any font at all.
    for (const auto &[generic, family] :
         {std::pair{"sans-serif", "Liberation Sans"}, std::pair{"sans serif", "Liberation Sans"},
          std::pair{"sans", "Liberation Sans"}, std::pair{"serif", "Liberation Serif"}})
        xml += std::string("  <alias binding=\"same\"><family>") + generic +
               "</family><prefer><family>" + family + "</family></prefer></alias>\n";
    for (const std::string &rules : renderingRules(confD))
        xml += "  <include ignore_missing=\"yes\">" + escaped(rules) + "</include>\n";
    // What the system configuration takes from the user and the machine
    // (its 50-user and 51-local rules), in the same order.
    xml += "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/conf.d</include>\n"
           "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n";
    const std::string local = systemConfigPath("local.conf");
    if (!local.empty())
        xml += "  <include ignore_missing=\"yes\">" + escaped(local) + "</include>\n";
    xml += "</fontconfig>\n";
    return xml;
}

bool SetUpFonts()
{
    const std::string xml = OwnFontConfiguration();
    if (xml.empty())
        return false;
    FcConfig *config = FcConfigCreate();
    const bool built = config &&
                       FcConfigParseAndLoadFromMemory(
                           config, reinterpret_cast<const FcChar8 *>(xml.c_str()), FcTrue) &&
                       FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    if (config)
        FcConfigDestroy(config);
    return built;
}

#else

std::string OwnFontConfiguration() { return {}; }

bool SetUpFonts() { return false; }

#endif
