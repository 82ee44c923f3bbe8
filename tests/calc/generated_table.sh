#!/bin/bash
# The committed table of powers of ten is what its script writes today.
# Usage: generated_table.sh PYTHON CALC_DIR
set -euo pipefail
python=$1
calc=$2
if ! diff -u "$calc/PowersOfTen.cpp" <(cd "$calc" && "$python" PowersOfTen.py); then
  echo "calc/PowersOfTen.cpp differs from what PowersOfTen.py writes (run: python3 PowersOfTen.py > PowersOfTen.cpp)" >&2
  exit 1
fi
echo "calc/PowersOfTen.cpp is what PowersOfTen.py writes"
