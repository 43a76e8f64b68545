#!/usr/bin/env bash
# Runs the benchmarks of a build folder; --smoke runs each once, very briefly.
set -euo pipefail
echo "no benchmarks yet"
