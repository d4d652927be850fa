; The Windows installer of Kerudo, made by scripts/build-windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1 -DSOURCE=<folder> -DICON=<ico> -DOUTFILE=<exe> kerudo.nsi
; Per user, without administrator rights: the program goes under
; %LOCALAPPDATA%\Programs\Kerudo, the learner's settings, record and own
; libraries under %APPDATA%\Kerudo, the folder the shortcut starts the
; program in. Uninstalling removes the program and keeps that folder.
; Installing again, or over an older release, replaces the program alone.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kerudo"

Name "Kerudo ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Kerudo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Kerudo"
VIAddVersionKey /LANG=0 "FileDescription" "Kerudo ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT; Qt: LGPL-3.0"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Kerudo"
  SetShellVarContext current
  ; An earlier release in the same folder: its files go, so that none it
  ; had and this one has not stays behind. The learner's data is elsewhere.
  IfFileExists "$INSTDIR\uninstall.exe" 0 +2
    RMDir /r "$INSTDIR"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  ; Its presence tells kerudo.exe that it is installed and works in
  ; %APPDATA%\Kerudo however it is started (src/app/workingfolder.h).
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$APPDATA\Kerudo"
  ; The shortcut's start folder is where the program keeps its data.
  SetOutPath "$APPDATA\Kerudo"
  CreateShortCut "$SMPROGRAMS\Kerudo.lnk" "$INSTDIR\kerudo.exe" "" "$INSTDIR\kerudo.exe" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kerudo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Kerudo developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kerudo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Kerudo.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DetailPrint "练习记录、设置和自己的字根库保留在 $APPDATA\Kerudo"
  MessageBox MB_OK|MB_ICONINFORMATION "Kerudo 已卸载。练习记录、设置和自己的字根库保留在 $APPDATA\Kerudo，需要时可自行删除。" /SD IDOK
SectionEnd
