#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and tav need, only when
# one of them is missing.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ ccache lld pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qtwebengine5-dev
  zlib1g-dev libssl-dev libhowardhinnant-date-dev libexiv2-dev libheif-dev libjpeg-dev
  libquazip1-qt5-dev
  # AUTOMOC runs moc through a cache of its outputs (cmake/kx-moc-cache.py).
  python3
  # xxHash64 checks the importer's copies against their sources.
  libxxhash-dev
  # The importer reads cameras on USB through libgphoto2; gphoto2 lists the
  # cameras it knows when one is not found.
  libgphoto2-dev gphoto2
  # Spell checking while typing uses Hunspell dictionaries.
  libhunspell-dev
  # The desktop keychain that keeps saved passwords.
  qtkeychain-qt5-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  exiv2 openssl
  # pdfinfo and pdftoppm check the production PDFs.
  poppler-utils
  # djpeg and jpegtran read production JPEGs back; the MIME database Qt
  # names file types by.
  libjpeg-turbo-progs shared-mime-info
  xvfb xauth imagemagick xdotool ffmpeg
  # The journeys that drive tav as on a desktop run it under a window
  # manager; xwininfo and xprop tell where its title bar's buttons are.
  openbox x11-utils
  # The importer's last step shows the event folders with the desktop's
  # opener where the slideshow program is missing: xdg-open and a file
  # manager for folders.
  xdg-utils pcmanfm
  curl
  # The mouse-only journeys find buttons and read the screen's German texts.
  tesseract-ocr tesseract-ocr-deu
  # genisoimage writes the ISO image of a store order; its isoinfo reads
  # the image back in tests.
  genisoimage
  # xmllint checks the rendered bill and confirmation HTML.
  libxml2-utils
  qttranslations5-l10n
  # The icon theme that tav falls back to where the desktop has none.
  breeze-icon-theme
  # Photos from phones and cameras: HEIF, AVIF, JPEG XL, camera RAW (KDE's
  # image plugins), TIFF and WebP; heif-enc makes the tests' HEIC photos.
  qt5-image-formats-plugins kimageformat-plugins libheif-examples
  # The book assistant finds faces with OpenCV's cascade detector.
  libopencv-objdetect-dev opencv-data
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
