# shellcheck shell=sh
# The options the sanitizer build's tests run with, for the scripts that run
# them (sourced): a report stops the program, with its stack. The toolkit's
# own allocations live until exit, so leaks are not checked. A build without
# the sanitizers reads none of these.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
