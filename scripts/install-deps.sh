#!/usr/bin/env bash
# The one list of Debian packages the suite needs to build, test and run.
# Installs only what is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  # toolchain
  g++
  cmake
  ninja-build
  ccache
  # a linker several times faster than the system one, used when present
  mold
  pkg-config
  # test and benchmark frameworks
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  # XML DOM of the player's archive and of the project packer
  libtinyxml-dev
  # Qt 5
  qtbase5-dev
  qtbase5-dev-tools
  # lrelease, for the translations built into the programs
  qttools5-dev-tools
  # Qt's own texts in Chinese, built into the player and the configurator
  qttranslations5-l10n
  # serial transport, and its tests over a pty pair
  libqt5serialport5-dev
  socat
  # inflating compressed Flash movies
  zlib1g-dev
  # raw-Ethernet transport
  libpcap-dev
  # network namespaces and veth pairs for the transport tests
  iproute2
  # a clock of its own for the daemon program in its end-to-end tests
  libfaketime
  # every core kept busy beside the tests by scripts/test-under-load.sh
  stress-ng
  # libFuzzer targets built by hand with scripts/fuzz.sh
  clang
  libclang-rt-14-dev
  # office pages library: LibreOffice headless converts, Poppler renders PDF pages
  libreoffice-core-nogui
  libreoffice-writer-nogui
  libreoffice-calc-nogui
  libreoffice-impress-nogui
  libpoppler-qt5-dev
  # fonts of the text materials: Latin and Chinese faces that fontconfig falls back to
  fonts-dejavu-core
  fonts-wqy-zenhei
  # the fonts projects name by their Windows names: Liberation's metric-compatible faces
  # stand in for Arial, Times New Roman and Courier New (fontconfig's own aliases), the
  # AR PL Ming and Kai faces for 宋体, 仿宋, 楷体 and 隶书 (aliases in scripts/fonts,
  # installed below)
  fonts-liberation2
  fonts-arphic-uming
  fonts-arphic-ukai
  # the checker's test of the configurator's packet-capture right sets a file capability
  libcap2-bin
  # headless display for GL tests and for the system test of the built programs
  xvfb
  xauth
  # help and the player's file viewer open files with xdg-open
  xdg-utils
  # OpenGL renderer: extension loader, tessellator, Mesa's software GL for the tests
  libglew-dev
  libglu1-mesa-dev
  libgl1-mesa-dri
  # Chinese glyphs for the clock's texts (its default label is Chinese)
  fonts-wqy-microhei
  # video and camera material: libvlc with its decoders, V4L2 input and memory video output
  libvlc-dev
  vlc-plugin-base
  # the plugins' cache (plugins.dat): without it every libvlc start opens all ~400
  # plugins to read what they are, a second of processor per player or test, a minute
  # under ThreadSanitizer
  libvlc-bin
  # the desktop region picker walks the X11 window tree
  libx11-dev
  # the configurator's desktop grab reads the screen into memory shared with the X server,
  # only where the server tells it was drawn on
  libxcb-shm0-dev
  libxcb-damage0-dev
  # global hot keys: key grabs on the X11 root window read through Qt's X11 connection,
  # and the XTest extension their tests type keys with
  libqt5x11extras5-dev
  libxtst-dev
  # the media the video and GIF tests play, made by the tests
  ffmpeg
  # web page material: pages rendered off screen by Qt WebEngine
  qtwebengine5-dev
  # answers of the weather web service
  libjsoncpp-dev
  # play-log export to a spreadsheet, and the independent reader its tests check the workbook with
  libxlsxwriter-dev
  python3-openpyxl
  # spreadsheet import: the workbook reader unzips .xlsx with the minizip that libxlsxwriter
  # already brings (QuaZip's own copy of it clashes with that one in one process);
  # database import through Qt's ODBC driver
  libminizip-dev
  libqt5sql5-odbc
  unixodbc-dev
  # the database import's tests register SQLite's ODBC driver in a private odbcinst.ini
  libsqliteodbc
  # ... and fill its database through Qt's own SQLite driver
  libqt5sql5-sqlite
  # the brightness-curve plot of the timed-command editor
  libqcustomplot-dev
  # pictures of the editor's material buttons: the desktop's freedesktop icon theme,
  # Adwaita when the desktop sets none, with Qt's SVG support for its symbolic icons
  adwaita-icon-theme
  libqt5svg5
  # uploads of projects and software images to the player boxes by FTP, and the FTP
  # server their tests upload to
  libcurl4-openssl-dev
  python3-pyftpdlib
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Windows names of the Chinese fonts, for fontconfig (fc-match 宋体 names AR PL UMing CN).
font_names="$(dirname "$0")/fonts/64-windows-font-names.conf"
font_names_installed=/etc/fonts/conf.d/64-orvexa-windows-font-names.conf
if ! cmp -s "$font_names" "$font_names_installed"; then
  echo "Installing $font_names_installed"
  $sudo install -m 0644 "$font_names" "$font_names_installed"
fi
