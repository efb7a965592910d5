#!/usr/bin/env bash
# The library as its users get it: builds it twice for one date in two fresh directories (the
# two must be identical), installs it into a temporary prefix, checks what was installed, and
# builds and runs a user of it through find_package, through pkg-config and with the product's
# access layer in place of the stand-in; then configures the library as a subdirectory; last,
# runs the README's own install commands and builds and runs its program as the README says.
#   tests/package/check.sh [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tests/package
jobs=${1:-2}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zeldb-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
step() { echo "package: $*"; }

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}
# With the install RPATH from the start, the build directory leaves no trace in the library.
options=(-DZELDB_WERROR=ON -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON)
for build in one two-two; do
  step "building the libraries in a fresh directory ($build)"
  cmake -S "$root" -B "$tmp/$build" "${options[@]}" -DZELDB_BUILD_TESTS=OFF -DZELDB_BUILD_BENCH=OFF \
    -DZELDB_BUILD_TOOLS=OFF >/dev/null
  cmake --build "$tmp/$build" -j "$jobs" >/dev/null
done
for library in source/libdbTbl.so platform/libdbplatform.so; do
  cmp "$tmp/one/$library" "$tmp/two-two/$library"
done
step "two builds for the date $SOURCE_DATE_EPOCH are identical"

prefix=$tmp/prefix
cmake --install "$tmp/one" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name libdbTbl.so)")
diff -r "$root/source/include/Db" "$prefix/include/Db"
diff -r "$root/platform/include/dbplatform" "$prefix/include/dbplatform"
for file in "$libdir/libdbplatform.so" "$libdir/cmake/ZelDbTables/ZelDbTablesConfig.cmake" \
  "$libdir/cmake/ZelDbTables/ZelDbTablesConfigVersion.cmake" "$libdir/pkgconfig/dbTbl.pc" \
  "$libdir/pkgconfig/dbplatform.pc"; do
  [ -f "$file" ] || { echo "not installed: ${file#"$prefix"/}" >&2; exit 1; }
done
objcopy --dump-section "ZelVersion=$tmp/stamp" "$libdir/libdbTbl.so" "$tmp/copy"
version=$(sed -n 's/^project(ZelDbTables VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
expected="$version $(date -u -d "@$SOURCE_DATE_EPOCH" '+%m/%d/%y %H:%M:%S')"
[ "$(cat "$tmp/stamp")" = "$expected" ] || {
  echo "version stamp '$(cat "$tmp/stamp")', expected '$expected'" >&2; exit 1; }
step "installed: every header, both libraries, the CMake package, pkg-config files; stamp $expected"

step "a user through find_package"
cmake -S "$here" -B "$tmp/user-cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$tmp/user-cmake" >/dev/null
"$tmp/user-cmake/consumer"

step "a user through pkg-config"
PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --exists --print-errors dbTbl
PKG_CONFIG_PATH="$libdir/pkgconfig" make -s -C "$here" OUT="$tmp/user-pkgconfig"
"$tmp/user-pkgconfig"

step "a user with another access layer (the table library installed alone)"
cmake --install "$tmp/one" --prefix "$tmp/tables-only" --component tables >/dev/null
if find "$tmp/tables-only" -name '*dbplatform*' | grep -q .; then
  echo "the tables component installs the stand-in" >&2; exit 1
fi
cmake -S "$here" -B "$tmp/user-other" -DCMAKE_PREFIX_PATH="$tmp/tables-only" \
  -DZELDB_ACCESS_LAYER="$libdir/libdbplatform.so" -DZELDB_ACCESS_LAYER_INCLUDE_DIR="$prefix/include" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$tmp/user-other" >/dev/null
"$tmp/user-other/consumer"

step "the library as a subdirectory builds only its libraries"
cmake -S "$here" -B "$tmp/user-subdirectory" -DZELDB_SOURCE_DIR="$root" >/dev/null

# The README's blocks as they stand, with a prefix and build directory of this check's own.
readme() { python3 "$here/readme_block.py" "$root/README.md" "$1"; }
in_tmp() { sed -e "s#/opt/zeldb#$tmp/readme-prefix#g" -e "s#build-release#$tmp/readme-build#g"; }
# run_readme BLOCK DIR: runs a shell block in DIR; its output is kept in $tmp/readme-BLOCK.log.
run_readme() {
  local log=$tmp/readme-$1.log
  readme "$1" >/dev/null
  if ! (cd "$2" && readme "$1" | in_tmp | bash -euo pipefail >"$log" 2>&1); then
    cat "$log" >&2
    echo "the README's '$1' block failed" >&2
    exit 1
  fi
}
# printed_both LOG: the README's program printed both of its lines.
printed_both() {
  grep -E "^Table APP_Client: [0-9]+ columns$" "$1"
  grep -E "^revision check over every table: " "$1"
}
step "the README's install commands"
run_readme install "$root"
step "the README's program, built with CMake"
mkdir -p "$tmp/readme-cmake" "$tmp/readme-pkgconfig"
readme app.cpp >"$tmp/readme-cmake/app.cpp"
readme app.cpp >"$tmp/readme-pkgconfig/app.cpp"
readme CMakeLists.txt >"$tmp/readme-cmake/CMakeLists.txt"
run_readme cmake "$tmp/readme-cmake"
printed_both "$tmp/readme-cmake.log"
step "the README's program, built with pkg-config"
run_readme pkg-config "$tmp/readme-pkgconfig"
printed_both "$tmp/readme-pkg-config.log"
step "all passed"
