#!/usr/bin/env bash
# Sets up a fresh machine with what the programs need, builds them and starts the address book.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" programs
"$root/scripts/build.sh" programs
exec "$root/build/bin/rupina" "$@"
