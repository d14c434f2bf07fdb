#!/usr/bin/env bash
# Installs what is missing, builds and starts tav. Arguments go to tav.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
exec build/bin/tav "$@"
