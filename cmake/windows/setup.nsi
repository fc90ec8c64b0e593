; The setup program of the suite: installs the program folder of the Windows build under
; Program Files with Start-menu entries for the address book, the converter and both manuals,
; and an uninstaller that removes what was installed and nothing else: the data folder, the
; settings and the files of companion programs installed beside ours stay.
; makensis -INPUTCHARSET UTF8 -DBUILD=<Windows build folder> -DOUTPUT=<exe> setup.nsi
; (scripts/build-windows.sh): the build folder holds setup-defines.nsh (VERSION, PROGRAM_ICON,
; from CMake) and setup-files.nsh (the macros InstallFiles and UninstallFiles over the files of
; its program folder).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"
!include "${BUILD}/setup-defines.nsh"
!include "${BUILD}/setup-files.nsh"

!define PRODUCT "Kumohaneアプリ"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kumohane"

Name "${PRODUCT} ルピナ ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Kumohane"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${PROGRAM_ICON}"
!define MUI_UNICON "${PROGRAM_ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\rupina.exe"
!define MUI_FINISHPAGE_RUN_TEXT "ルピナを起動する"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "このプログラムは64ビット版のWindowsでのみ使用できます。"
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "ルピナ"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\ルピナ（住所録）.lnk" "$INSTDIR\rupina.exe"
  CreateShortcut "${MENU_FOLDER}\トワロ（CSV変換）.lnk" "$INSTDIR\towaro.exe"
  CreateShortcut "${MENU_FOLDER}\ルピナ説明書.lnk" "$INSTDIR\rupina.htm"
  CreateShortcut "${MENU_FOLDER}\トワロ説明書.lnk" "$INSTDIR\towaro.htm"
  CreateShortcut "${MENU_FOLDER}\アンインストール.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ルピナ"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kumohane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rupina.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files this setup put there, one by one; folders go only when they are empty then.
Section "Uninstall"
  SetShellVarContext all
  Delete "${MENU_FOLDER}\ルピナ（住所録）.lnk"
  Delete "${MENU_FOLDER}\トワロ（CSV変換）.lnk"
  Delete "${MENU_FOLDER}\ルピナ説明書.lnk"
  Delete "${MENU_FOLDER}\トワロ説明書.lnk"
  Delete "${MENU_FOLDER}\アンインストール.lnk"
  RMDir "${MENU_FOLDER}"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
