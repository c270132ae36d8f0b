; The Windows installer of Kestova, made by scripts/package-windows from the installed program
; folder: makensis -DVERSION=X.Y.Z -DSOURCE=<folder> -DLICENSE_FILE=<file> -DICON=<ico>
; -DUNINSTALL_LIST=<nsh with the Delete/RMDir lines of the folder's files> -DOUTFILE=<exe> Kestova.nsi
;
; Installs for the current user (no administrator rights) or for all users, chosen on a page or
; with /CurrentUser or /AllUsers; silently with /S, into another folder with /D=<folder>.

; A 64-bit installer, as the program is: it needs no 32-bit subsystem (nor does Wine).
Target amd64-unicode
; LZMA makes the smallest installer; COMPRESSOR (zlib) a quick one, for tests.
!ifdef COMPRESSOR
  SetCompressor ${COMPRESSOR}
!else
  SetCompressor /SOLID lzma
!endif

!ifndef VERSION
  !error "Define VERSION (see the top of this file)"
!endif
!ifndef SOURCE
  !error "Define SOURCE (see the top of this file)"
!endif
!ifndef LICENSE_FILE
  !error "Define LICENSE_FILE (see the top of this file)"
!endif
!ifndef ICON
  !error "Define ICON (see the top of this file)"
!endif
!ifndef UNINSTALL_LIST
  !error "Define UNINSTALL_LIST (see the top of this file)"
!endif
!ifndef OUTFILE
  !error "Define OUTFILE (see the top of this file)"
!endif

!define PRODUCT "Kestova"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestova"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

; The file version of the installer itself, from the project's version.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kestova.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language of a system that speaks none of the others. Otherwise the
; installer speaks the system's language, as the program does at its first start.
!insertmacro MUI_LANGUAGE "English"
; NSIS's Lithuanian has no texts for the install-mode page.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Pasirinkite naudotojus"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Pasirinkite, kuriems naudotojams norite įdiegti $(^NameDA)."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Pasirinkite, ar norite įdiegti $(^NameDA) tik sau, ar visiems šio kompiuterio naudotojams. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Įdiegti visiems šio kompiuterio naudotojams"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Įdiegti tik man"
!insertmacro MUI_LANGUAGE "Lithuanian"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Czech"

Var GivenDir

Function .onInit
  ; A folder given with /D= wins over the install mode's default folder.
  StrCpy $GivenDir $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $GivenDir != ""
    StrCpy $INSTDIR $GivenDir
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Kestova" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; A Start-menu folder with the program and its uninstaller (in the same install mode).
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\Kestova.exe" "" "$INSTDIR\Kestova.exe" 0
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe" \
    "/$MultiUser.InstallMode" "$INSTDIR\Uninstall.exe" 0
  ; SHCTX: HKLM for all users, HKCU for the current user (set by the install mode).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kestova.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; Only what the installer put there; files the user added stay.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
