; The Windows installer of Quillmark, made by scripts/windows.sh with Debian's makensis:
;
;     makensis -DVERSION=X.Y.Z -DPROGRAM=folder -DFILES=files.nsh -DICON=quillmark.ico
;              -DBITMAP=welcome.bmp -DLICENSE=LICENSE.txt -DSIZE_KB=n
;              -DOUTFILE=quillmark-X.Y.Z-setup.exe quillmark.nsi
;
; PROGRAM is the program's folder (what the zip holds); FILES lists its files, as Delete
; commands for the uninstaller; BITMAP is the program's picture for the welcome and finish
; pages (164 x 314 pixels); LICENSE the text of the GPL that the licence page shows.
;
; Its components: the program (always), the .d2s file type (chosen by default) and a desktop
; shortcut (not chosen by default). A silent install (/S) takes the defaults, or the
; components named by /COMPONENTS=, separated by commas: "filetype", "desktop", or "none"
; for neither:
;
;     quillmark-X.Y.Z-setup.exe /S /COMPONENTS=filetype,desktop
;
; Neither the installer nor the uninstaller runs while Quillmark runs (the program holds the
; mutex named below while it runs): they ask to close it first, and a silent one ends with
; exit code 2. A plain "Uninstall.exe /S" hands the work to a copy of itself in the temporary
; folder and returns at once, with 0, whatever the copy does. The quiet uninstall of the
; registry makes that copy itself and waits for it (_?= runs it without a copy of its own), so
; that it returns when all is gone, with the uninstaller's exit code. A 64-bit installer: a 32-bit one would write the file type
; and the uninstall entry into the 32-bit view of the registry, and Wine's 64-bit-only
; prefix cannot start one at all.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "StrFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
${StrStr}

!define APP "Quillmark"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmark"
; The .d2s file type: its own name, so that uninstalling removes only what this installer made.
!define PROGID "Quillmark.d2s"
!define RUNNING_MUTEX "Global\Quillmark-running"
; The quiet uninstall's copy of the uninstaller, in the temporary folder.
!define UNINSTALL_COPY "quillmark-uninstall.exe"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "Software\${APP}" "InstallDir"
RequestExecutionLevel admin
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Quillmark developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
; The installer runs with an administrator's rights, which the program must not inherit: it is
; started by the desktop's shell, as the user who logged in, and only when the box is ticked.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_RUN_FUNCTION runAsTheUser
!define MUI_COMPONENTSPAGE_NODESC
; The GPL asks nothing of whoever only installs and runs the program: the page tells of it
; and goes on with Next, as GPL programs' installers commonly do.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Quillmark is free software under the GNU General Public \
    License, version 3 or later. You need not accept it to install or use the program; it \
    says how you may share and change it."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits until Quillmark no longer runs, asking the user to close it; aborts when the user
; cancels, and at once when silent. (Opening the mutex of another user's Quillmark is denied:
; that also means it exists.)
!macro RefuseWhileRunning un
Function ${un}refuseWhileRunning
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
        Pop $1
        ${If} $0 != 0
            System::Call 'kernel32::CloseHandle(p r0)'
        ${ElseIf} $1 <> 5
            ${Break}
        ${EndIf}
        ${If} ${Silent}
            SetErrorLevel 2
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Quillmark is running. Close every Quillmark window, then choose Retry." \
            IDRETRY retry
        SetErrorLevel 2
        Quit
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

Section "Quillmark (required)" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM}\*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "Software\${APP}" "InstallDir" "$INSTDIR"

    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quillmark.exe" "" "$INSTDIR\quillmark.exe" 0

    ; Apps & features
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillmark.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    ; The copy runs outside the folder, so that it can remove the folder whole; cmd returns
    ; its exit code. _?= takes the rest of the line as it is, unquoted.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$SYSDIR\cmd.exe" /d /c copy /y "$INSTDIR\Uninstall.exe" "%TEMP%\${UNINSTALL_COPY}" >nul && "%TEMP%\${UNINSTALL_COPY}" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "File type .d2s (open character files with Quillmark)" SectionFileType
    ; Double-clicking a .d2s file opens it in Quillmark.
    WriteRegStr HKLM "Software\Classes\.d2s" "" "${PROGID}"
    WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Diablo II character save"
    WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\quillmark.exe,0"
    WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quillmark.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\quillmark.exe\SupportedTypes" ".d2s" ""
    ; Explorer shows the new file type at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "Desktop shortcut" SectionDesktop
    CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\quillmark.exe" "" "$INSTDIR\quillmark.exe" 0
SectionEnd

; Explorer, the shell of the user's desktop, starts the program with that user's rights.
Function runAsTheUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\quillmark.exe"'
FunctionEnd

; After the sections, whose indexes it uses.
Function .onInit
    SetShellVarContext all
    SetRegView 64
    Call refuseWhileRunning
    ; /COMPONENTS= of a silent install: the sections named are chosen, the others not.
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/COMPONENTS=" $1
    ${IfNot} ${Errors}
        !insertmacro UnselectSection ${SectionFileType}
        !insertmacro UnselectSection ${SectionDesktop}
        ${StrStr} $2 ",$1," ",filetype,"
        ${If} $2 != ""
            !insertmacro SelectSection ${SectionFileType}
        ${EndIf}
        ${StrStr} $2 ",$1," ",desktop,"
        ${If} $2 != ""
            !insertmacro SelectSection ${SectionDesktop}
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    ; A copy of the uninstaller outside the program's folder goes at the next restart, as the
    ; copy a plain Uninstall.exe makes does.
    ${If} $EXEDIR != $INSTDIR
        Delete /REBOOTOK "$EXEPATH"
    ${EndIf}
    Call un.refuseWhileRunning
FunctionEnd

Section "Uninstall"
    ; Only the files this installer put there, then the folders if they are empty.
    !include "${FILES}"
    ; Where the uninstaller could not move itself away, it goes at the next restart.
    Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
    RMDir /REBOOTOK "$INSTDIR"

    Delete "$SMPROGRAMS\${APP}.lnk"
    Delete "$DESKTOP\${APP}.lnk"

    ; .d2s goes only while it is still ours: another program may have taken it since.
    ReadRegStr $0 HKLM "Software\Classes\.d2s" ""
    StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.d2s"
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
    DeleteRegKey HKLM "Software\Classes\Applications\quillmark.exe"
    DeleteRegKey HKLM "Software\${APP}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
