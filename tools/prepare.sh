# What ./play, ./test and .ci/run share: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

needed_packages() {
  sed -E 's/\s*#.*//; /^\s*$/d' "$root/packages.txt"
}

# A line may name alternatives: "first | second".
missing_packages() {
  local line
  needed_packages | while read -r line; do
    [[ $(dpkg-query -W -f '<${db:Status-Status}>' ${line//|/ } 2>/dev/null) == *'<installed>'* ]] || echo "$line"
  done
}

install_packages() {
  if ! grep -qsE '^ID(_LIKE)?=.*(debian|ubuntu)' /etc/os-release; then
    if [ ! -f "$root/build/build.ninja" ]; then
      echo "This is neither Debian nor Ubuntu, so nothing is installed for you. Top Six needs the equivalents of:"
      needed_packages | sed 's/^/  /'
    fi
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source need not stop us: the next step fails if it matters.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET. Sets $build_folder. With TOPSIX_WERROR=ON in the environment, warnings are errors.
build() {
  build_folder=$root/build
  [ "$1" = default ] || build_folder+=-$1
  if [ ! -f "$build_folder/build.ninja" ] || [ -n "${TOPSIX_WERROR-}" ]; then
    cmake -S "$root" --preset "$1" ${TOPSIX_WERROR:+"-DTOPSIX_WERROR=$TOPSIX_WERROR"}
  fi
  cmake --build "$build_folder" --target "$2"
}
