#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes one of the program's MSIs from tamvira.wxs with wixl, then gives its
# database the Cyrillic code page 1251 and the Russian texts: wixl 0.101
# writes the database in code page 0 and leaves every text outside ASCII
# empty, so the source carries Latin stand-ins that are replaced here, row by
# row, with msibuild. OTHER-UPGRADE-CODE is the other width's package's: this
# one replaces it.
# Usage: make-msi.sh OUTPUT.msi x64|x86 VERSION UPGRADE-CODE OTHER-UPGRADE-CODE PROGRAM.exe ICON.ico
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
output=$(realpath -m "$1")
arch=$2 version=$3 upgrade_code=$4 other_upgrade_code=$5
program=$(realpath "$6")
icon=$(realpath "$7")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# wixl finds the files it packs only by names relative to where it runs.
ln -s "$program" tamvira.exe
ln -s "$icon" tamvira.ico
wixl --arch "$arch" -o tamvira.msi --define=Version="$version" --define=Arch="$arch" \
    --define=UpgradeCode="$upgrade_code" --define=OtherUpgradeCode="$other_upgrade_code" \
    --define=Program=tamvira.exe --define=Icon=tamvira.ico \
    "$here/tamvira.wxs"

printf '\r\n\r\n1251\t_ForceCodepage\r\n' >_ForceCodepage.idt
msibuild tamvira.msi -i _ForceCodepage.idt
update() { # table column new-text key-column key
    msibuild tamvira.msi -q "UPDATE \`$1\` SET \`$2\` = '$3' WHERE \`$4\` = '$5'"
}
update Property Value "Тамвира" Property ProductName
# A shortcut's name is a short (8.3) and a long name.
update Shortcut Name "TAMVIRA|Тамвира" Shortcut StartMenuShortcut
update Shortcut Description "Тамвира: умножение обыкновенных дробей" Shortcut StartMenuShortcut
# wixl makes every shortcut an advertised one (its target a feature, which
# Wine does not handle): this one points at the program itself.
update Shortcut Target "[#tamvira.exe]" Shortcut StartMenuShortcut
update LaunchCondition Description "Уже установлена более новая версия Тамвиры." \
    Condition "NOT WIX_DOWNGRADE_DETECTED"
update LaunchCondition Description \
    "На этом компьютере уже есть Тамвира из установщика tamvira-…-windows.exe (папка [TAMVIRA_INSTALLER_FOLDER]). Этот пакет не ставит вторую рядом с ней. Удалите её в «Приложениях и возможностях» и установите пакет снова." \
    Description "Tamvira from the installer"
# The other width's package of this version or older is replaced, this
# version included: its row gets msidbUpgradeAttributesVersionMaxInclusive
# (512) beside VersionMinInclusive and MigrateFeatures. Attributes is part
# of the table's key, so the row is written anew.
msibuild tamvira.msi -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'TAMVIRA_OTHER_WIDTH'"
msibuild tamvira.msi -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('{$other_upgrade_code}', '0.0.0', '$version', 769, 'TAMVIRA_OTHER_WIDTH')"
update LaunchCondition Description \
    "Тамвира работает в Windows 7 с пакетом обновления 1 (SP1) и в более новых версиях Windows." \
    Description "Windows 7 SP1 or later"
if [[ $arch == x64 ]]; then
    update LaunchCondition Description \
        "Эта Тамвира — для 64-разрядной Windows 10 версии 1809 и более новых. Для этого компьютера возьмите tamvira-$version-x86.msi или установщик tamvira-$version-windows.exe." \
        Description "Windows build 17763 or later"
fi
# (The table is read whole first: grep -q, ending at its first match, would
# fail msiinfo's writes under pipefail.)
upgrades=$(msiinfo export tamvira.msi Upgrade | tr -d '\r')
if ! grep -qxF "{$other_upgrade_code}"$'\t0.0.0\t'"$version"$'\t\t769\t\tTAMVIRA_OTHER_WIDTH' <<<"$upgrades"; then
    echo "make-msi.sh: the other width's package is not replaced: $upgrades" >&2
    exit 1
fi
# Nothing may be left empty or in Latin stand-ins.
for table in Property Shortcut LaunchCondition; do
    if msiinfo export tamvira.msi "$table" | grep -E "Windows 7 SP1 or later|Windows build 17763|A newer Tamvira|Tamvira from the installer|^ProductName	Tamvira"; then
        echo "make-msi.sh: a stand-in text is left in $table" >&2
        exit 1
    fi
done
mv tamvira.msi "$output"
