# Sourced by the scripts that run the sanitizer build:
#   source Tests/sanitizer/environment.sh <sanitizer build>
# Sets the sanitizers' options and builds the library that keeps shared
# libraries loaded ($TRENDORA_KEEP_LIBRARIES, for LD_PRELOAD).
sanitizer_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TRENDORA_KEEP_LIBRARIES="$1/keep-libraries.so"
cc -shared -fPIC -O1 -o "$TRENDORA_KEEP_LIBRARIES" "$sanitizer_dir/keep_libraries.c"
export TRENDORA_KEEP_LIBRARIES
# Leaks of the system's own libraries (the OpenGL driver, SDL, fontconfig,
# D-Bus) are suppressed; everything else fails the test. Libraries stay
# loaded to the end so that a leak report can name them.
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's software renderer starts one rasterizer thread per core and never
# stops them before exit; LeakSanitizer's tracer, stopping every thread at
# exit, now and then crashed on them ("Tracer caught signal 11") after the
# test had passed. The renderer draws the same pictures without them.
export LP_NUM_THREADS=0
