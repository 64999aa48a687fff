# Sourced by the scripts that run sanitized test programs: installs what is missing,
# builds the targets given as arguments in the sanitized tree, and sets the sanitizers'
# options and the X platform for the run.
scripts/deps.sh
# KORVA_WERROR=ON in the environment (CI sets it) makes every warning an error.
cmake --preset sanitized -DKORVA_WERROR="${KORVA_WERROR:-OFF}" >/dev/null
cmake --build build-tests -j"$(nproc)" --target "$@"

# The sanitizers' options, the same that ctest gives the tests (tests/CMakeLists.txt).
source build-tests/sanitizers.env
export QT_QPA_PLATFORM=xcb
