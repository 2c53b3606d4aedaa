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
; A computer keeps one Tamvira: an earlier one from this installer, of
; either width and in any folder, is removed once the new program is in
; place; beside one from an MSI (found by the MSIs' UpgradeCodes) it
; installs nothing. Every step is checked: one that fails undoes what this
; run wrote, says why in Russian (silent: only in the log) and ends with an
; exit code of its own. Every run of the installer and the uninstaller adds
; a line to $WINDIR\Temp\tamvira-install.log. The options and exit codes are
; documented in docs/windows.md.
; makensis -INPUTCHARSET UTF8 -DVERSION= -DVERSION_QUAD= -DX64_PROGRAM=
;     -DX86_PROGRAM= -DX64_UPGRADE_CODE= -DX86_UPGRADE_CODE= -DICON=
;     -DLICENSE= -DOUTFILE= tamvira.nsi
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
!define LOG_FILE "$WINDIR\Temp\tamvira-install.log"
; Exit codes beside NSIS's own 1 (cancelled by the user) and 2 (aborted).
!define REFUSED_EXIT_CODE 3
!define BAD_FOLDER_EXIT_CODE 4
!define FAILED_EXIT_CODE 5
!define MSI_INSTALLED_EXIT_CODE 6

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
; The folder /D= named, as written, and how many times it was given.
Var FolderArgument
Var FolderArguments
; The folders this installer's earlier installs are in, by registry view.
Var Earlier64
Var Earlier32
; 1 when the one of that view is $INSTDIR.
Var Here64
Var Here32
; The outermost folder this run created ("" if $INSTDIR was there).
Var Created
; What this run has written, for undoing it.
Var WroteProgram
Var WroteUninstaller
Var WroteEntry
Var WroteShortcut
; The uninstaller's registry view: the one whose entry names its folder.
Var EntryView

; The log line: the time, what ran, the exit code and what happened, in
; UTF-16 with a byte-order mark, the form Windows' own tools read Cyrillic in.
!macro WRITE_LOG_FUNCTION un what
Function ${un}WriteLog ; stack: text, exit code (on top)
    Exch $0
    Exch
    Exch $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    Push $8
    Push $9
    ${GetTime} "" "L" $2 $3 $4 $5 $6 $7 $8
    ClearErrors
    FileOpen $9 "${LOG_FILE}" a
    ${IfNot} ${Errors}
        FileSeek $9 0 END $5
        ${If} $5 == 0
            FileWriteWord $9 0xFEFF
        ${EndIf}
        FileWriteUTF16LE $9 "$4-$3-$2 $6:$7:$8 Тамвира ${VERSION}, ${what}, код $0: $1$\r$\n"
        FileClose $9
    ${EndIf}
    Pop $9
    Pop $8
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro WRITE_LOG_FUNCTION "" "установка"
!insertmacro WRITE_LOG_FUNCTION "un." "удаление"

; Ends the run with an exit code and a message: in the log always, in a
; message box unless silent.
!macro STOP_FUNCTION un
Function ${un}Stop ; stack: text, exit code (on top)
    Exch $0
    Exch
    Exch $1
    Push $1
    Push $0
    Call ${un}WriteLog
    MessageBox MB_OK|MB_ICONSTOP "$1" /SD IDOK
    SetErrorLevel $0
    Quit
FunctionEnd
!macroend
!insertmacro STOP_FUNCTION ""
!insertmacro STOP_FUNCTION "un."

!macro STOP code text
    Push "${text}"
    Push ${code}
    Call Stop
!macroend
!macro UN_STOP code text
    Push "${text}"
    Push ${code}
    Call un.Stop
!macroend

; A step has failed: what this run wrote goes, then the run ends.
!macro FAIL text
    Call Rollback
    !insertmacro STOP ${FAILED_EXIT_CODE} "${text}"
!macroend

; A Windows error code as words.
Function WindowsError ; stack: error code -> text
    Exch $0
    ${Select} $0
    ${Case} 5
        StrCpy $0 "нет доступа (ошибка Windows 5)"
    ${Case} 32
        StrCpy $0 "файл занят: возможно, Тамвира сейчас запущена (ошибка Windows 32)"
    ${Case} 112
        StrCpy $0 "на диске нет места (ошибка Windows 112)"
    ${CaseElse}
        StrCpy $0 "ошибка Windows $0"
    ${EndSelect}
    Exch $0
FunctionEnd

; A folder without the backslash at its end, and in the spelling Windows
; resolves it to, so that two names of one folder compare equal.
!macro NORMAL_FOLDER_FUNCTION un
Function ${un}NormalFolder ; stack: folder -> folder
    Exch $0
    Push $1
    Push $2
    ${Do}
        StrCpy $1 $0 1 -1
        ${If} $1 != "\"
            ${ExitDo}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
    ${If} $0 != ""
        System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i .r2'
        ${If} $2 > 0
        ${AndIf} $2 < ${NSIS_MAX_STRLEN}
            StrCpy $0 $1
        ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
!macroend
!insertmacro NORMAL_FOLDER_FUNCTION ""
!insertmacro NORMAL_FOLDER_FUNCTION "un."

; Reads the command line as Windows passed it. NSIS takes /D= only unquoted
; and last, drops a folder it cannot use without a word and cuts the option
; off $CMDLINE, so a quoted "/D=…", or a bad folder, would install into
; Program Files. Here "/D=…" (quoted) and /D=… (unquoted, the rest of the
; line) both name the folder, /D="…" too; "/S" in quotes makes the run
; silent as /S does, and so does a /S that an unquoted /D= swallowed, so
; that a deployment tool never waits on a message box.
Function ReadCommandLine
    System::Call 'kernel32::GetCommandLineW() w .r0'
    StrLen $1 $0
    StrCpy $FolderArgument ""
    StrCpy $FolderArguments 0
    ; The program's own name, quoted or not, comes first.
    StrCpy $2 0
    StrCpy $3 $0 1
    ${If} $3 == '"'
        StrCpy $4 '"'
        IntOp $2 $2 + 1
    ${Else}
        StrCpy $4 " "
    ${EndIf}
    ${DoWhile} $2 < $1
        StrCpy $3 $0 1 $2
        IntOp $2 $2 + 1
        ${If} $3 == $4
            ${ExitDo}
        ${EndIf}
    ${Loop}
    ${DoWhile} $2 < $1
        StrCpy $3 $0 1 $2
        ${If} $3 == " "
        ${OrIf} $3 == "$\t"
            IntOp $2 $2 + 1
            ${Continue}
        ${EndIf}
        ${If} $3 == '"'
            ; A quoted argument runs to the next quote.
            IntOp $2 $2 + 1
            StrCpy $5 $2
            ${DoWhile} $2 < $1
                StrCpy $3 $0 1 $2
                ${If} $3 == '"'
                    ${ExitDo}
                ${EndIf}
                IntOp $2 $2 + 1
            ${Loop}
            IntOp $6 $2 - $5
            StrCpy $7 $0 $6 $5
            IntOp $2 $2 + 1
            StrCpy $3 $7 3
            ${If} $3 == "/D="
                StrCpy $FolderArgument $7 "" 3
                IntOp $FolderArguments $FolderArguments + 1
            ${ElseIf} $7 == "/S"
                SetSilent silent
            ${EndIf}
        ${Else}
            StrCpy $3 $0 3 $2
            ${If} $3 == "/D="
                ; Unquoted, as NSIS reads it: the folder is the rest of the line.
                IntOp $5 $2 + 3
                StrCpy $FolderArgument $0 "" $5
                IntOp $FolderArguments $FolderArguments + 1
                StrCpy $7 "$FolderArgument "
                StrLen $6 $7
                StrCpy $5 0
                ${DoWhile} $5 < $6
                    StrCpy $3 $7 4 $5
                    ${If} $3 == " /S "
                        SetSilent silent
                    ${EndIf}
                    IntOp $5 $5 + 1
                ${Loop}
                ${ExitDo}
            ${EndIf}
            StrCpy $5 $2
            ${DoWhile} $2 < $1
                StrCpy $3 $0 1 $2
                ${If} $3 == " "
                ${OrIf} $3 == "$\t"
                    ${ExitDo}
                ${EndIf}
                IntOp $2 $2 + 1
            ${Loop}
            IntOp $6 $2 - $5
            StrCpy $7 $0 $6 $5
            ${If} $7 == "/S"
                SetSilent silent
            ${EndIf}
        ${EndIf}
    ${Loop}
FunctionEnd

; 1 when the folder is a full path the installer can use: a drive letter or
; a network share, at least one folder below it, and no character Windows
; forbids in names.
Function IsFullFolder ; stack: folder -> 1 or 0
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $4 0
    StrCpy $1 $0 1
    StrCpy $2 $0 2 1
    StrCpy $3 $0 2
    ${If} $2 == ":\"
        ; C:\folder: a letter, then at least one character after the root.
        ${For} $2 0 25
            StrCpy $3 "ABCDEFGHIJKLMNOPQRSTUVWXYZ" 1 $2
            ${If} $1 == $3
                StrCpy $4 1
            ${EndIf}
        ${Next}
        StrCpy $2 3
    ${ElseIf} $3 == "\\"
        ; \\server\share\folder
        StrCpy $4 1
        StrCpy $2 2
    ${EndIf}
    StrLen $1 $0
    ${If} $4 == 1
        ; the part after the root
        StrCpy $3 $0 "" $2
        ${Do}
            StrCpy $1 $3 1 -1
            ${If} $1 != "\"
                ${ExitDo}
            ${EndIf}
            StrCpy $3 $3 -1
        ${Loop}
        ${If} $3 == ""
            StrCpy $4 0
        ${EndIf}
        StrLen $1 $3
        ${For} $2 0 $1
            StrCpy $0 $3 1 $2
            ${If} $0 == "/"
            ${OrIf} $0 == ":"
            ${OrIf} $0 == '"'
            ${OrIf} $0 == "<"
            ${OrIf} $0 == ">"
            ${OrIf} $0 == "|"
            ${OrIf} $0 == "*"
            ${OrIf} $0 == "?"
            ${OrIf} $0 == "$\t"
                StrCpy $4 0
            ${EndIf}
        ${Next}
    ${EndIf}
    StrCpy $0 $4
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; The product code of a Tamvira installed from either MSI, or "".
Function FindMsiInstall ; -> $R0
    StrCpy $R0 ""
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${X64_UPGRADE_CODE}}", i 0, i 0, w .R1) i .R2'
    ${If} $R2 == 0
        StrCpy $R0 $R1
        Return
    ${EndIf}
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${X86_UPGRADE_CODE}}", i 0, i 0, w .R1) i .R2'
    ${If} $R2 == 0
        StrCpy $R0 $R1
    ${EndIf}
FunctionEnd

Function .onInit
    SetShellVarContext all
    StrCpy $WroteProgram 0
    StrCpy $WroteUninstaller 0
    StrCpy $WroteEntry 0
    StrCpy $WroteShortcut 0
    StrCpy $Here64 0
    StrCpy $Here32 0
    StrCpy $Created ""
    Call ReadCommandLine
    ${If} ${IsWin7}
    ${AndIfNot} ${AtLeastServicePack} 1
        !insertmacro STOP ${REFUSED_EXIT_CODE} "Тамвира работает в Windows 7 с пакетом обновления 1 (SP1) и в более новых версиях Windows. На этом компьютере её установить нельзя."
    ${ElseIfNot} ${AtLeastWin7}
        !insertmacro STOP ${REFUSED_EXIT_CODE} "Тамвира работает в Windows 7 с пакетом обновления 1 (SP1) и в более новых версиях Windows. На этом компьютере её установить нельзя."
    ${EndIf}

    ${If} $FolderArguments > 1
        !insertmacro STOP ${BAD_FOLDER_EXIT_CODE} "Папка для установки указана дважды (/D=). Укажите её один раз."
    ${EndIf}
    ${If} $FolderArguments == 1
        ; /D="C:\…": the quotes around the folder only.
        StrCpy $0 $FolderArgument 1
        StrCpy $1 $FolderArgument 1 -1
        StrLen $2 $FolderArgument
        ${If} $0 == '"'
        ${AndIf} $1 == '"'
        ${AndIf} $2 > 1
            StrCpy $FolderArgument $FolderArgument -1 1
        ${EndIf}
        Push $FolderArgument
        Call IsFullFolder
        Pop $0
        ${If} $0 != 1
            !insertmacro STOP ${BAD_FOLDER_EXIT_CODE} "Папка для установки указана неверно: «$FolderArgument». Нужен полный путь, например /D=C:\Программы\Тамвира последним параметром или в кавычках: $\"/D=C:\Учебные программы\Тамвира$\". Ничего не установлено."
        ${EndIf}
        Push $FolderArgument
        Call NormalFolder
        Pop $INSTDIR
    ${Else}
        StrCpy $INSTDIR ""
    ${EndIf}

    StrCpy $Wide 0
    ${If} ${RunningX64}
    ${AndIf} ${AtLeastWin10}
    ${AndIf} ${AtLeastBuild} 17763
        StrCpy $Wide 1
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} $Wide == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Tamvira"
        ${Else}
            StrCpy $INSTDIR "$PROGRAMFILES\Tamvira"
        ${EndIf}
    ${EndIf}

    ; An MSI install belongs to whoever deployed it (a domain's Group Policy,
    ; Intune, Configuration Manager): it is neither joined nor removed here.
    Call FindMsiInstall
    ${If} $R0 != ""
        !insertmacro STOP ${MSI_INSTALLED_EXIT_CODE} "На этом компьютере уже есть Тамвира, установленная установщиком Windows из пакета MSI (код продукта $R0), обычно групповой политикой или другой системой развёртывания. Вторую Тамвиру рядом с ней этот установщик не ставит и ничего не изменил. Обновляйте её новым пакетом MSI тем же способом или удалите её (Параметры → Приложения, или командой msiexec /x $R0 /qn) и запустите этот установщик снова."
    ${EndIf}
FunctionEnd

; The folders of this installer's earlier installs, one per registry view
; (on 32-bit Windows there is one view, read as the 32-bit one).
Function FindEarlier
    StrCpy $Earlier64 ""
    StrCpy $Earlier32 ""
    ${If} ${RunningX64}
        SetRegView 64
        ReadRegStr $Earlier64 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        SetRegView 32
    ${EndIf}
    ReadRegStr $Earlier32 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    Call UseOwnView
    StrCpy $Here64 0
    StrCpy $Here32 0
    ${If} $Earlier64 != ""
        Push $Earlier64
        Call NormalFolder
        Pop $0
        ${If} $0 == $INSTDIR
            StrCpy $Here64 1
        ${EndIf}
    ${EndIf}
    ${If} $Earlier32 != ""
        Push $Earlier32
        Call NormalFolder
        Pop $0
        ${If} $0 == $INSTDIR
            StrCpy $Here32 1
        ${EndIf}
    ${EndIf}
FunctionEnd

Function UseOwnView
    ${If} $Wide == 1
        SetRegView 64
    ${Else}
        SetRegView 32
    ${EndIf}
FunctionEnd

; 1 when the entry exists in the registry view in use.
Function EntryExists ; -> $R9
    ClearErrors
    EnumRegValue $R9 HKLM "${UNINSTALL_KEY}" 0
    ${If} ${Errors}
        StrCpy $R9 0
    ${Else}
        StrCpy $R9 1
    ${EndIf}
FunctionEnd

; Removes an earlier install of this installer in another folder: its own
; uninstaller, run in place and waited for, then whatever it left.
Function RemoveEarlierIn ; stack: folder as its entry names it, view (on top)
    Exch $0 ; view
    Exch
    Exch $1 ; folder
    ${If} ${FileExists} "$1\Uninstall.exe"
        ExecWait '"$1\Uninstall.exe" /S _?=$1' $2
    ${EndIf}
    Delete "$1\tamvira.exe"
    ${If} ${FileExists} "$1\tamvira.exe"
        !insertmacro FAIL "Не удалось удалить прежнюю Тамвиру из папки $1: возможно, она сейчас запущена. Закройте её и запустите установку снова."
    ${EndIf}
    Delete "$1\Uninstall.exe"
    RMDir "$1"
    ${If} $0 == 64
        SetRegView 64
    ${Else}
        SetRegView 32
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Call EntryExists
    Call UseOwnView
    ${If} $R9 == 1
        !insertmacro FAIL "Не удалось удалить запись прежней Тамвиры (папка $1) в «Приложениях и возможностях»."
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; After the new program is in place: an earlier install in another folder is
; removed; one in this folder in the other registry view loses its entry
; (its files are the new ones now); one here in the same view is replaced
; by the new entry.
Function RemoveEarlier
    ${If} $Earlier64 != ""
        ${If} $Here64 == 0
            Push $Earlier64
            Push 64
            Call RemoveEarlierIn
        ${ElseIf} $Wide != 1
            SetRegView 64
            DeleteRegKey HKLM "${UNINSTALL_KEY}"
            Call EntryExists
            Call UseOwnView
            ${If} $R9 == 1
                !insertmacro FAIL "Не удалось удалить запись 64-разрядной Тамвиры в «Приложениях и возможностях»."
            ${EndIf}
        ${EndIf}
    ${EndIf}
    ${If} $Earlier32 != ""
        ${If} $Here32 == 0
            Push $Earlier32
            Push 32
            Call RemoveEarlierIn
        ${ElseIf} $Wide == 1
            SetRegView 32
            DeleteRegKey HKLM "${UNINSTALL_KEY}"
            Call EntryExists
            Call UseOwnView
            ${If} $R9 == 1
                !insertmacro FAIL "Не удалось удалить запись 32-разрядной Тамвиры в «Приложениях и возможностях»."
            ${EndIf}
        ${EndIf}
    ${EndIf}
FunctionEnd

; Undoes what this run wrote. Once the new program has replaced an earlier
; one in this folder, that one's shortcut and entry go too: they would point
; at nothing.
Function Rollback
    ; A folder that is the current directory cannot be removed.
    SetOutPath "$TEMP"
    Call UseOwnView
    StrCpy $1 0
    ${If} $WroteProgram == 1
        ${If} $Here64 == 1
        ${OrIf} $Here32 == 1
            StrCpy $1 1
        ${EndIf}
    ${EndIf}
    ${If} $WroteShortcut == 1
    ${OrIf} $1 == 1
        Delete "$SMPROGRAMS\Тамвира.lnk"
    ${EndIf}
    ${If} $WroteEntry == 1
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
    ${If} $1 == 1
        ${If} $Here64 == 1
            SetRegView 64
            DeleteRegKey HKLM "${UNINSTALL_KEY}"
        ${EndIf}
        ${If} $Here32 == 1
            SetRegView 32
            DeleteRegKey HKLM "${UNINSTALL_KEY}"
        ${EndIf}
        Call UseOwnView
        Delete "$INSTDIR\Uninstall.exe"
    ${EndIf}
    ${If} $WroteUninstaller == 1
        Delete "$INSTDIR\Uninstall.exe"
    ${EndIf}
    ${If} $WroteProgram == 1
        Delete "$INSTDIR\tamvira.exe"
    ${EndIf}
    ${If} $Created != ""
        StrCpy $0 $INSTDIR
        ${Do}
            RMDir $0
            ${If} $0 == $Created
                ${ExitDo}
            ${EndIf}
            ${GetParent} $0 $0
        ${LoopUntil} $0 == ""
    ${EndIf}
FunctionEnd

Section
    ; The folder as the directory page may have left it.
    Push $INSTDIR
    Call NormalFolder
    Pop $INSTDIR
    Call UseOwnView
    Call FindEarlier

    ; The folder, and the outermost one of those this run makes.
    StrCpy $0 $INSTDIR
    ${DoUntil} $0 == ""
        ${If} ${FileExists} "$0\*.*"
            ${ExitDo}
        ${EndIf}
        StrCpy $Created $0
        ${GetParent} $0 $0
    ${Loop}
    ClearErrors
    CreateDirectory "$INSTDIR"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\*.*"
        !insertmacro FAIL "Не удалось создать папку $INSTDIR. Ничего не установлено."
    ${EndIf}

    ; The program: unpacked into the installer's own temporary folder, then
    ; copied into place, so that a failure has Windows' reason.
    InitPluginsDir
    SetOutPath "$PLUGINSDIR"
    ClearErrors
    ${If} $Wide == 1
        File "/oname=tamvira.exe" "${X64_PROGRAM}"
    ${Else}
        File "/oname=tamvira.exe" "${X86_PROGRAM}"
    ${EndIf}
    ${If} ${Errors}
        !insertmacro FAIL "Не удалось распаковать программу во временную папку $PLUGINSDIR. Ничего не установлено."
    ${EndIf}
    SetOutPath "$INSTDIR"
    ${IfNot} ${FileExists} "$INSTDIR\tamvira.exe"
        StrCpy $WroteProgram 1
    ${EndIf}
    StrCpy $2 "$PLUGINSDIR\tamvira.exe"
    StrCpy $3 "$INSTDIR\tamvira.exe"
    System::Call 'kernel32::CopyFileW(w r2, w r3, i 0) i .r0 ?e'
    Pop $1
    ${If} $0 == 0
        Push $1
        Call WindowsError
        Pop $1
        !insertmacro FAIL "Не удалось записать программу в $INSTDIR\tamvira.exe: $1. Ничего не установлено."
    ${EndIf}
    StrCpy $WroteProgram 1

    StrCpy $WroteUninstaller 1
    ClearErrors
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
        !insertmacro FAIL "Не удалось записать $INSTDIR\Uninstall.exe. Ничего не установлено."
    ${EndIf}

    Call RemoveEarlier

    ${GetSize} "$INSTDIR" "/S=0K" $2 $3 $4
    StrCpy $WroteEntry 1
    ClearErrors
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Тамвира"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tamvira"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tamvira.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $2
    ${If} ${Errors}
        !insertmacro FAIL "Не удалось записать в реестр запись Тамвиры для «Приложений и возможностей» (HKLM\${UNINSTALL_KEY}). Ничего не установлено."
    ${EndIf}

    StrCpy $WroteShortcut 1
    ClearErrors
    CreateShortcut "$SMPROGRAMS\Тамвира.lnk" "$INSTDIR\tamvira.exe" "" "$INSTDIR\tamvira.exe" 0
    ${If} ${Errors}
    ${OrIfNot} ${FileExists} "$SMPROGRAMS\Тамвира.lnk"
        !insertmacro FAIL "Не удалось создать ярлык $SMPROGRAMS\Тамвира.lnk. Ничего не установлено."
    ${EndIf}

    Push "Тамвира установлена в $INSTDIR."
    Push 0
    Call WriteLog
SectionEnd

; The registry view is the one whose entry names the uninstaller's folder;
; with none, the files go and no entry or shortcut is touched.
Function un.onInit
    SetShellVarContext all
    Push $INSTDIR
    Call un.NormalFolder
    Pop $INSTDIR
    StrCpy $EntryView ""
    ${If} ${RunningX64}
        SetRegView 64
        Call un.EntryNamesThisFolder
        ${If} $R9 == 1
            StrCpy $EntryView 64
        ${EndIf}
    ${EndIf}
    ${If} $EntryView == ""
        SetRegView 32
        Call un.EntryNamesThisFolder
        ${If} $R9 == 1
            StrCpy $EntryView 32
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.EntryNamesThisFolder ; -> $R9
    StrCpy $R9 0
    ReadRegStr $R8 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R8 != ""
        Push $R8
        Call un.NormalFolder
        Pop $R8
        ${If} $R8 == $INSTDIR
            StrCpy $R9 1
        ${EndIf}
    ${EndIf}
FunctionEnd

; The program first: it is the file that a running Tamvira holds, and while
; it stays the entry stays too, so that the removal can be run again.
Section Uninstall
    Delete "$INSTDIR\tamvira.exe"
    ${If} ${FileExists} "$INSTDIR\tamvira.exe"
        !insertmacro UN_STOP ${FAILED_EXIT_CODE} "Не удалось удалить $INSTDIR\tamvira.exe: возможно, Тамвира сейчас запущена. Закройте её и удалите Тамвиру снова."
    ${EndIf}
    ${If} $EntryView != ""
        Delete "$SMPROGRAMS\Тамвира.lnk"
        ${If} ${FileExists} "$SMPROGRAMS\Тамвира.lnk"
            !insertmacro UN_STOP ${FAILED_EXIT_CODE} "Не удалось удалить ярлык $SMPROGRAMS\Тамвира.lnk."
        ${EndIf}
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
        ClearErrors
        EnumRegValue $0 HKLM "${UNINSTALL_KEY}" 0
        ${IfNot} ${Errors}
            !insertmacro UN_STOP ${FAILED_EXIT_CODE} "Не удалось удалить запись Тамвиры в «Приложениях и возможностях» (HKLM\${UNINSTALL_KEY})."
        ${EndIf}
    ${EndIf}
    ; Run in place (_?=), the uninstaller cannot delete itself: whoever
    ; started it so does.
    ${If} $EXEDIR != $INSTDIR
        ; Run as a copy in TEMP, it starts while the uninstaller it was
        ; copied from is still ending, whose file can go only once that has
        ; ended: on a busy computer that may take seconds.
        StrCpy $0 0
        ${Do}
            Delete "$INSTDIR\Uninstall.exe"
            ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
            ${OrIf} $0 >= 300
                ${ExitDo}
            ${EndIf}
            IntOp $0 $0 + 1
            Sleep 100
        ${Loop}
        ${If} ${FileExists} "$INSTDIR\Uninstall.exe"
            !insertmacro UN_STOP ${FAILED_EXIT_CODE} "Тамвира удалена, но не удалось удалить $INSTDIR\Uninstall.exe."
        ${EndIf}
    ${EndIf}
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"
    Push "Тамвира удалена из $INSTDIR."
    Push 0
    Call un.WriteLog
SectionEnd
