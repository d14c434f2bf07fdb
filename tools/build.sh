#!/usr/bin/env bash
# Configures and builds into the given folder with all cores through ccache.
#   tools/build.sh <build-dir> [--configure-only] [cmake options...]
#   tools/build.sh <build-dir> --build-only [--target <targets...>]
# KX_BUILD_JOBS sets the number of compile jobs (default: all cores), for
# several builds sharing one machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
mode=all
case "${1:-}" in
  --configure-only) mode=configure; shift ;;
  --build-only) mode=build; shift ;;
esac
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths relative to the checkout, so that every clone of it shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Sources that use a precompiled header are cached too: the header's own
# macros and dates are the same for every source that reuses it.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# Every source hashes the precompiled header (144 and 181 MB) and the Qt
# headers it includes: the hashes are kept by file identity and time, which
# halves the time of a build served from the cache.
export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
if [ "$mode" != build ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
if [ "$mode" != configure ]; then
  build_options=()
  [ "$mode" = build ] && build_options=("$@")
  cmake --build "$dir" -j"${KX_BUILD_JOBS:-$(nproc)}" "${build_options[@]}"
fi
