#!/usr/bin/env bash
# Installs a build, then builds and runs examples/library against it, with no display and no view.
#   installed_package.sh BUILD_FOLDER [CMAKE OPTIONS...]
set -euo pipefail
example=$(dirname "$0")/../../examples/library
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix" >/dev/null
cmake -S "$example" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" "${@:2}"
cmake --build "$work/build"
diff <(env -u DISPLAY -u WAYLAND_DISPLAY "$work/build/rooms") - <<<$'15 m2\n25 m2'
