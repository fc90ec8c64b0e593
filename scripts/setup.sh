#!/usr/bin/env bash
# Installs the Debian packages the suite needs, when any is missing:
#   setup.sh          what building, starting and testing need (the test command)
#   setup.sh programs what building and starting the programs need (no test tools, no cross
#                     compiler, no Wine)
#   setup.sh package  the programs' packages and what building the Debian package needs
set -euo pipefail

program_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libicu-dev
  fonts-ipafont-gothic fonts-ipafont-mincho adwaita-icon-theme
  libqt6svg6 # draws the icon theme's toolbar pictures, which it has as SVG only
  qt6-translations-l10n # Qt's own Japanese texts of the standard buttons and dialogs
  python3 # draws the programs' pictures at build time
  xdg-utils # the desktop's handlers of documents, links and the web browser
)
package_packages=(
  dpkg-dev # dpkg-shlibdeps: the package's dependencies from its shared libraries
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3
  python3-vobject # the independent vCard parser the converter's tests compare with
  cups-daemon cups-client poppler-utils # the printing tests' own scheduler and PDF reading
  g++-mingw-w64-x86-64-posix wine64
  wine # the wine and wineserver commands (wine64 only recommends them)
  desktop-file-utils appstream lintian man-db xdotool # checks of the installed suite
  nsis # the Windows setup program
  e2fsprogs exfat-fuse exfatprogs ntfs-3g fuse3 # the data-folder tests on ext4, exFAT and NTFS images
)

packages=("${program_packages[@]}")
case "${1:-}" in
  programs) ;;
  package) packages+=("${package_packages[@]}") ;;
  *) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Waits for another package installation that runs at the same moment instead of failing:
  # a second setup of this machine takes its turn, and so does any other package manager.
  exec 9>"${TMPDIR:-/tmp}/kumohane-setup.lock"
  flock 9
  lock=(-o DPkg::Lock::Timeout=900)
  $sudo apt-get "${lock[@]}" update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y "${missing[@]}"
fi
