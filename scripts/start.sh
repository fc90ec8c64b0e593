#!/usr/bin/env bash
# Sets up a fresh machine, builds the suite and starts the address book.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/bin/rupina" "$@"
