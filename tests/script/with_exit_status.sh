#!/usr/bin/env bash
# Runs a command and prints its exit status after its output. A test judged
# by its output (PASS_REGULAR_EXPRESSION) has its exit status ignored by
# CTest; printed, the status is part of what the expression must match.
#   with_exit_status.sh PROGRAM [ARGUMENTS...]
"$@"
echo "exit status $?"
