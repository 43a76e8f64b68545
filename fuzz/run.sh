#!/usr/bin/env bash
# Builds the fuzz targets with clang in the given folder and runs each for the given seconds.
set -euo pipefail
echo "no fuzz targets yet"
