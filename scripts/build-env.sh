# Shared by the build and test scripts: Ninja, ccache keyed on paths relative to
# the source root, so a fresh clone in another folder reuses the cache.
root=${root:?}
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

# A CI run builds once from a fresh clone: each target compiles in one batch, its
# headers parsed once (a third less processor time for the model library); a
# developer's build keeps batches of sixteen, for quick rebuilds after an edit.
orvexa_configure() {
  local dir=$1 batch=()
  shift
  [ "${CI:-}" != true ] || batch=(-DCMAKE_UNITY_BUILD_BATCH_SIZE=0)
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache "${batch[@]}" "$@" >/dev/null
}

orvexa_build() {
  local dir=$1; shift
  orvexa_configure "$dir" "$@"
  cmake --build "$dir"
}


# The libFuzzer build in build-fuzz: clang, no tests, no benchmarks.
orvexa_configure_fuzz() {
  orvexa_configure "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ \
    -DORVEXA_FUZZ=ON -DORVEXA_BUILD_TESTS=OFF -DORVEXA_BUILD_BENCH=OFF
}

# The sanitizer build in build-<label> (tsan or asan): the test binaries labelled for
# it and what they link, under ThreadSanitizer or AddressSanitizer.
orvexa_sanitizer_build() {
  local label=$1 san dir targets
  san=$([ "$label" = tsan ] && echo thread || echo address)
  dir="$root/build-$label"
  orvexa_configure "$dir" -DORVEXA_SANITIZER="$san" -DORVEXA_BUILD_BENCH=OFF
  targets=$(cat "$dir/tests-$label.txt")
  if [ -n "${targets// /}" ]; then
    # shellcheck disable=SC2086
    cmake --build "$dir" --target $targets
  fi
}
