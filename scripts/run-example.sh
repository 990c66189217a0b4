#!/usr/bin/env bash
# Sets up, builds and runs the example program, with the build's plug-ins.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target voba_example
VOBA_HOME="${VOBA_HOME:-$PWD/build/examples/home}" build/examples/voba_example
