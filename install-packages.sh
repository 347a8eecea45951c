#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, run and test,
# asking apt only when something is missing. Runs as root or through sudo.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  # libraries
  libwxgtk3.2-dev wx-common wx3.2-i18n libglib2.0-dev
  libpugixml-dev libcurl4-openssl-dev nlohmann-json3-dev libssl-dev
  libpng-dev libjpeg-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # GUI tests and screenshots
  xvfb xauth x11-utils fonts-liberation locales libglib2.0-bin libgtk-3-dev
  xclip openbox
  # test servers and readers of our outputs
  python3 python3-aiosmtpd python3-pyftpdlib python3-ezdxf poppler-utils
  python3-openssl openssl gettext
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests also run under a German locale (decimal comma); the
# program's languages bring their locales for GTK's texts and dates.
for name in de_DE nl_NL; do
  if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$"; then
    as_root sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen || echo "$name.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
  fi
done
