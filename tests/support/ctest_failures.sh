#!/usr/bin/env bash
# What a failed ctest run (its log, written with --output-on-failure) says
# of each test that did not pass: the test's line and its whole output, and
# the summary, where the end of the log alone could lose a test's message.
#   ctest_failures.sh LOG
set -euo pipefail
export LC_ALL=C
awk '/^ *(Start +[0-9]+:|[0-9]+\/[0-9]+ Test +#)/ {on = 0}
     /^[0-9]+\/[0-9]+ Test +#.*(\*\*\*|Not Run)/ {on = 1}
     /^[0-9]+% tests passed/ {on = 1}
     on' "$1"
