# What ./run, ./test and scripts/tidy share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${NOCTURO_JOBS:-$(nproc)}

missing_packages() {
  comm -23 <(printf '%s\n' "$@" | cat - "$root/scripts/packages.txt" | grep -Ev '^(#|$)' | sort) \
    <(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
}

# install_packages [PACKAGE...] installs those of the list, and any that are named besides.
install_packages() {
  if ! command -v dpkg-query > /dev/null; then
    echo "This is not Debian: the likes of scripts/packages.txt must be installed by hand." >&2
    return
  fi
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet)
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  echo "Installing ${missing[*]}" >&2
  "${apt[@]}" update >&2
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...] reports on standard error, which leaves standard output to the game.
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  ninja -C "$folder" -j "$jobs" "$@" >&2
}
