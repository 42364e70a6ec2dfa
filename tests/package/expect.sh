# SPDX-License-Identifier: MIT
# Sourced by the package checks: each check counts, a failed one says what failed, and
# `report_checks` prints the tally and fails when any check did.
passed=0
failures=0
# Runs a command as a check.
expect() {
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $*"
        failures=$((failures + 1))
    fi
}
# Checks that ACTUAL equals EXPECTED; names WHAT when it does not.
expect_same() {
    local what=$1 actual=$2 expected=$3
    if [ "$actual" = "$expected" ]; then
        passed=$((passed + 1))
    else
        echo "FAILED: $what is '$actual', not '$expected'"
        failures=$((failures + 1))
    fi
}
report_checks() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
