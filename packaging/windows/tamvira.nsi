; SPDX-License-Identifier: GPL-3.0-or-later
; The installer for every Windows a school has. It carries both programs and
; installs the one the computer can run: on 64-bit Windows 10 1809 (build
; 17763) or later the 64-bit Qt 6 program into Program Files, anywhere else
; from Windows 7 SP1 on the 32-bit Qt 5.15 program (into Program Files
; (x86) on 64-bit Windows). Below Windows 7 SP1 it installs nothing, says so
; in Russian and ends with exit code 3, also when silent (/S). Both programs
; are installed as Tamvira\tamvira.exe with a Start-menu shortcut, an
; uninstaller and an "Apps & features" entry in the registry view of the
; program's own width, where Windows looks for it.
; makensis -INPUTCHARSET UTF8 -DVERSION= -DVERSION_QUAD= -DX64_PROGRAM=
;     -DX86_PROGRAM= -DICON= -DLICENSE= -DOUTFILE= tamvira.nsi
Unicode true
ManifestDPIAware true
ManifestSupportedOS all
RequestExecutionLevel admin
SetCompressor /SOLID lzma
SetDateSave off

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include WinVer.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamvira"
!define REFUSED_EXIT_CODE 3

Name "Тамвира"
Caption "Тамвира ${VERSION}"
BrandingText "Тамвира ${VERSION}"
OutFile "${OUTFILE}"
InstallDir ""

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1049 "ProductName" "Тамвира"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "Tamvira"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «Тамвира»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "start the program" on the last page: the installer runs elevated, and
; so would the program it started.
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; 1 when the 64-bit program is the one to install.
Var Wide

Function Refuse
    MessageBox MB_OK|MB_ICONSTOP "Тамвира работает в Windows 7 с пакетом обновления 1 (SP1) и в более новых версиях Windows. На этом компьютере её установить нельзя." /SD IDOK
    SetErrorLevel ${REFUSED_EXIT_CODE}
    Quit
FunctionEnd

Function .onInit
    ${If} ${IsWin7}
    ${AndIfNot} ${AtLeastServicePack} 1
        Call Refuse
    ${ElseIfNot} ${AtLeastWin7}
        Call Refuse
    ${EndIf}
    StrCpy $Wide 0
    ${If} ${RunningX64}
    ${AndIf} ${AtLeastWin10}
    ${AndIf} ${AtLeastBuild} 17763
        StrCpy $Wide 1
    ${EndIf}
    SetShellVarContext all
    ; /D=folder on the command line fills INSTDIR before this runs.
    ${If} $INSTDIR == ""
        ${If} $Wide == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Tamvira"
        ${Else}
            StrCpy $INSTDIR "$PROGRAMFILES\Tamvira"
        ${EndIf}
    ${EndIf}
FunctionEnd

; A computer that once got the other program (the 32-bit one before Windows
; was upgraded, say) keeps one Tamvira: that one is uninstalled first.
Function RemoveOtherWidth
    ${IfNot} ${RunningX64}
        Return
    ${EndIf}
    ${If} $Wide == 1
        SetRegView 32
    ${Else}
        SetRegView 64
    ${EndIf}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $Wide == 1
        SetRegView 64
    ${Else}
        SetRegView 32
    ${EndIf}
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
    ${AndIf} ${FileExists} "$0\Uninstall.exe"
        ExecWait '"$0\Uninstall.exe" /S _?=$0'
        Delete "$0\Uninstall.exe"
        RMDir "$0"
    ${EndIf}
FunctionEnd

Section
    ${If} $Wide == 1
        SetRegView 64
    ${EndIf}
    Call RemoveOtherWidth
    SetOutPath "$INSTDIR"
    ${If} $Wide == 1
        File "/oname=tamvira.exe" "${X64_PROGRAM}"
    ${Else}
        File "/oname=tamvira.exe" "${X86_PROGRAM}"
    ${EndIf}
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Тамвира.lnk" "$INSTDIR\tamvira.exe" "" "$INSTDIR\tamvira.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Тамвира"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tamvira"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tamvira.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller serves either program: the registry view whose entry
; names this folder is the one it was installed in.
Function un.onInit
    SetShellVarContext all
    ${If} ${RunningX64}
        SetRegView 64
        ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $0 != $INSTDIR
            SetRegView 32
        ${EndIf}
    ${EndIf}
FunctionEnd

Section Uninstall
    Delete "$INSTDIR\tamvira.exe"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Тамвира.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
