#!/usr/bin/env bash
# Installs the Debian packages that the build needs, when they are missing.
# Another package operation (the system's own updates after a boot, say)
# may hold the package manager's locks: the set-up then waits for them, up
# to five minutes for each step, and says so.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev liblog4cxx-dev libboost-dev
          uuid-dev libsodium-dev libssl-dev libxml2-dev)

lock_wait_seconds=300

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

# Runs apt-get with its arguments. apt-get waits for the dpkg locks itself
# (DPkg::Lock::Timeout); the lock of the package lists, which `update` takes,
# it does not wait for, so a call that fails on a lock is tried again until
# the time is up.
apt_get_waiting() {
  local deadline=$((SECONDS + lock_wait_seconds)) errors status
  errors=$(mktemp)
  while true; do
    status=0
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o "DPkg::Lock::Timeout=$lock_wait_seconds" "$@" 2> >(tee "$errors" >&2) || status=$?
    wait
    if ((status == 0)); then break; fi
    if ! grep -q 'Could not get lock' "$errors" || ((SECONDS >= deadline)); then
      rm -f "$errors"
      return "$status"
    fi
    echo "Another package operation holds the package manager's lock; waiting for it (at most $((deadline - SECONDS)) s more)."
    sleep 5
  done
  rm -f "$errors"
}

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  echo "(When another package operation holds the package manager's lock, this waits up to $lock_wait_seconds s for it.)"
  apt_get_waiting update -qq
  apt_get_waiting install -y -qq "${missing[@]}"
fi
