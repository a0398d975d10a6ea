# Shared by the scripts: moves to the project's root, and installs and builds on request.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

say() { printf '\n== %s\n' "$*" >&2; }

# install_packages [EXTRA...]: installs what is missing of packages.txt and the extra packages.
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -vE '^(#|$)' scripts/packages.txt)
  wanted+=("$@")

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    say "This is not Debian, so nothing is installed for you. The equivalents of these are needed:"
    echo "${wanted[*]}" | fold -s >&2
    return
  fi

  local installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "These packages are missing. Install them as root, then run this again:"
      echo "apt-get install --no-install-recommends ${missing[*]}" | fold -s >&2
      exit 1
    fi
    sudo=(sudo)
    say "Installing through sudo, which may ask for your password: ${missing[*]}"
  else
    say "Installing ${missing[*]}"
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures if need be, and builds the targets, or everything.
build() {
  local preset=$1
  shift
  say "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Prints the project's C++ files, each ended by a NUL.
cpp_files() {
  find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0
}
