# Sourced by the scripts that run sanitized test programs: installs what is missing,
# builds the targets given as arguments in the sanitized tree, and sets the sanitizers'
# options and the X platform for the run.
scripts/deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON -DKORVA_TESTS=ON >/dev/null
cmake --build build-tests -j"$(nproc)" --target "$@"

# intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes some dynamic TLS blocks for
# a header that glibc stopped writing in 2.25 and reads the words before them as a range;
# now and then the leak check's tracer then faults after a passing test. The
# leak check does not need the interceptor here: the libraries with dynamic TLS (Mesa,
# LLVM) are already in the suppressions.
# handle_abort=1: an abort (a failed assertion, a fatal Qt message) gets a stack and the
# death callback like any sanitizer report, so the soak still names the action to replay.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:handle_abort=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=xcb
