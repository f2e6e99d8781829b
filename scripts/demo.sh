#!/usr/bin/env bash
# Starts the tool for a demonstration.
set -euo pipefail
build=${1:-build}
exec "$build/src/app/ro400-config"
