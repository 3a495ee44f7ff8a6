# Shared by run.sh, test.sh and .ci/run, which source it from the top of the checkout.

# packages_in GROUP...: the packages listed under those headings of packages.txt.
packages_in() {
  awk -v wanted=" $* " '
    /^#/ { next }
    /^\[/ { taken = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
    taken { for (i = 1; i <= NF; i++) print $i }' scripts/packages.txt
}

as_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Installing needs root: install sudo, or run this once as root." >&2
    return 1
  fi
}

# install_packages GROUP...: installs those that are missing, and touches nothing if none is.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: assuming that what scripts/packages.txt lists is installed." >&2
    return
  fi
  local missing
  missing=$(comm -23 <(packages_in "$@" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing >&2
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure PRESET FOLDER ON|OFF: does nothing if the folder is already set up with or without the tests.
configure() {
  if [ ! -f "$2/build.ninja" ] || ! grep -qx "MV_TESTS:BOOL=$3" "$2/CMakeCache.txt"; then
    cmake --preset "$1" -DMV_TESTS="$3" --log-level=WARNING
  fi
}
