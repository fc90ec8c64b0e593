# The Debian package of the suite, from the rules of Install.cmake: scripts/package.sh builds it
# with "cpack -G DEB" in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${SUITE_VERSION})
set(CPACK_PACKAGE_VENDOR Kumohane)
set(CPACK_PACKAGE_CONTACT "Kumohane <support@kumohane.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "address book with label printing for Japanese homes and small offices")
set(CPACK_PACKAGE_DESCRIPTION
    "Rupina keeps addresses, phone numbers and mail addresses in 60 groups, finds,
sorts and marks them, prints address labels, address headings, data sheets and
record lists, and hands records to companion programs. Towaro exports a group
to a CSV file and imports CSV files or copied spreadsheet cells. Every record
is a small Shift-JIS text file. The programs speak Japanese.

ルピナは住所・電話番号・メールアドレスを 60 のグループに分けて管理し、宛名ラベル、宛名、
データシート、一覧表を印刷する住所録です。トワロはグループをCSVファイルに書き出し、
CSVファイルや表計算ソフトのセルを読み込みます。")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kumohane.jp/")
# The shared libraries give most dependencies; what the programs load by name comes on top:
# Japanese fonts, the icon theme of the toolbar, Qt's SVG drawing of the icons and Qt's
# Japanese texts of its standard buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic | fonts-japanese-gothic, fonts-ipafont-mincho | fonts-japanese-mincho, adwaita-icon-theme, hicolor-icon-theme, libqt6svg6, qt6-translations-l10n")
# xdg-open opens the manuals, documents and links; printing goes through CUPS.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, cups-client")
include(CPack)
