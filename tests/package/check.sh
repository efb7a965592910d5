#!/usr/bin/env bash
# The library as its users get it: builds it twice for one date in two fresh directories (the
# two must be identical), installs it into a temporary prefix, checks what was installed, and
# builds and runs a user of it through find_package and through pkg-config; checks what each
# component installs and what find_package says of each component in each install; builds and
# runs users against the table library installed alone with the stand-in in another prefix as
# the access layer, linked with --as-needed, and with both prefixes on the prefix path; compiles
# every table header under hardened warnings with each compiler there is; installs it again with
# the library directory lib64, whole and by components in two prefixes, checks that the
# pkg-config files, the CMake package and the run path name it and builds users there; then
# configures the library as a subdirectory; last, runs the README's own install commands (with
# this check's job count) and builds and runs its program as the README says, also with another
# access layer first on PKG_CONFIG_PATH, there also a program that calls only dbChkRevTbl(),
# linked with --as-needed. Every program's whole output is compared with what it must print,
# derived from the catalogue (expected.py); every build and run has a time limit.
#   tests/package/check.sh [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tests/package
jobs=${1:-2}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "usage: tests/package/check.sh [jobs], jobs a number from 1, not '$jobs'" >&2; exit 2; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zeldb-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
step() { echo "package: $*"; }

# Time limits in seconds, against a hang rather than for speed: about ten times what each took
# on two loaded cores (in parentheses), a program's run at least half a minute.
limit_library=1300  # building the libraries in a fresh directory, also by the README (128 s)
limit_step=90       # configuring or installing the libraries, configuring or building a user (7 s)
limit_headers=300   # compiling every table header in one file, with one compiler (29 s)
limit_readme=90     # one of the README's blocks that builds its program and runs it (8 s)
limit_run=30        # running a program (0.2 s)
grace=10            # between the end of the time and the kill
exec 3>&2           # a limit reached is said there, whatever the command's output is sent to
# A limited command runs in a process group of its own, so that a limit reached stops all that
# it started; an interruption at the terminal does not reach it there, so this check passes it
# on to each one running (listed in $tmp/limited/) and waits for them to end.
mkdir "$tmp/limited"
stop_limited() {
  local pid
  for pid in "$tmp"/limited/*; do
    [ ! -e "$pid" ] || kill -TERM "${pid##*/}" 2>/dev/null || true
  done
  wait || true
}
trap 'stop_limited; exit 130' INT
trap 'stop_limited; exit 143' TERM HUP
# limit SECONDS WHAT COMMAND...: runs COMMAND, stopped after SECONDS (killed GRACE later); one
# that took the time says so: WHAT timed out.
limit() {
  local seconds=$1 what=$2 started=$SECONDS status=0 pid
  shift 2
  # In the background, so that an interruption is taken at once (wait returns for it).
  timeout -k "$grace" "$seconds" "$@" &
  pid=$!
  : >"$tmp/limited/$pid"
  wait "$pid" || status=$?
  rm -f "$tmp/limited/$pid"
  if { [ "$status" = 124 ] || [ "$status" = 137 ]; } && [ $((SECONDS - started)) -ge "$seconds" ]; then
    echo "package: $what timed out after $seconds s" >&3
  fi
  return "$status"
}
# real_dir DIR: DIR without symbolic links, . or .. (empty if it does not exist).
real_dir() { (cd "$1" 2>/dev/null && pwd -P) || true; }
# same_output WHAT PROGRAM OUTPUT: the file OUTPUT holds exactly what expected.py says PROGRAM
# prints; else shows the difference and fails.
same_output() {
  python3 "$here/expected.py" "$root" "$2" >"$tmp/expected.txt"
  if ! diff -u --label "expected" --label "printed" "$tmp/expected.txt" "$3" >"$tmp/output.diff"; then
    cat "$tmp/output.diff" >&2
    echo "package: $1 did not print what expected.py gives for $2 (-: expected, +: printed)" >&2
    exit 1
  fi
}
# runs PROGRAM COMMAND...: runs a program of the user PROGRAM (consumer, revision) under the time
# limit; its whole output (stdout and stderr) must be what PROGRAM prints.
runs() {
  local program=$1 what=${*: -1} out=$tmp/run.out
  shift
  what=${what#"$tmp"/}
  if ! limit "$limit_run" "running $what" "$@" >"$out" 2>&1; then
    cat "$out" >&2
    echo "package: $what failed" >&2
    exit 1
  fi
  same_output "$what" "$program" "$out"
}

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}
# With the install RPATH from the start, the build directory leaves no trace in the library.
options=(-DZELDB_WERROR=ON -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON -DZELDB_BUILD_TESTS=OFF
  -DZELDB_BUILD_BENCH=OFF -DZELDB_BUILD_TOOLS=OFF)
for build in one two-two; do
  step "building the libraries in a fresh directory ($build)"
  limit "$limit_step" "configuring the libraries ($build)" cmake -S "$root" -B "$tmp/$build" "${options[@]}" >/dev/null
  limit "$limit_library" "building the libraries ($build)" cmake --build "$tmp/$build" -j "$jobs" >/dev/null
done
for library in source/libdbTbl.so platform/libdbplatform.so; do
  cmp "$tmp/one/$library" "$tmp/two-two/$library"
done
step "two builds for the date $SOURCE_DATE_EPOCH are identical"

prefix=$tmp/prefix
limit "$limit_step" "installing" cmake --install "$tmp/one" --prefix "$prefix" >/dev/null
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

# user DIR WHAT CMAKE-OPTION...: configures and builds tests/package/ in DIR under the time limit.
user() {
  local dir=$1 what=$2
  shift 2
  limit "$limit_step" "configuring $what" cmake -S "$here" -B "$dir" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "$@" >/dev/null
  limit "$limit_step" "building $what" cmake --build "$dir" >/dev/null
}
step "a user through find_package"
user "$tmp/user-cmake" "a user through find_package" -DCMAKE_PREFIX_PATH="$prefix"
runs consumer "$tmp/user-cmake/consumer"
runs revision "$tmp/user-cmake/revision"

step "a user through pkg-config"
PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --exists --print-errors dbTbl
PKG_CONFIG_PATH="$libdir/pkgconfig" limit "$limit_step" "building a user through pkg-config" \
  make -s -C "$here" OUT="$tmp/user-pkgconfig"
runs consumer "$tmp/user-pkgconfig"

# What each component holds, exactly as the README lists it: the table library, its headers,
# the package's configuration and table targets and dbTbl.pc in "tables"; the stand-in, its
# headers, its targets and dbplatform.pc in "standin"; both together in the whole install.
limit "$limit_step" "installing the tables" cmake --install "$tmp/one" --prefix "$tmp/tables-only" --component tables >/dev/null
limit "$limit_step" "installing the stand-in" cmake --install "$tmp/one" --prefix "$tmp/standin-only" --component standin >/dev/null
if find "$tmp/tables-only" -name '*dbplatform*' | grep -q .; then
  echo "the tables component installs the stand-in" >&2; exit 1
fi
lib=${libdir#"$prefix"/}
# listing DIR: every file under DIR, the build type in the targets files' names as CONFIG.
listing() {
  (cd "$1" && find . \( -type f -o -type l \) | sed -e 's#^\./##' -e 's#Targets-[a-z]*\.cmake$#Targets-CONFIG.cmake#') |
    LC_ALL=C sort
}
holds_tables() {
  (cd "$root/source/include" && find Db -type f | sed 's#^#include/#')
  printf "$lib/%s\n" libdbTbl.so pkgconfig/dbTbl.pc cmake/ZelDbTables/ZelDbTablesConfig.cmake \
    cmake/ZelDbTables/ZelDbTablesConfigVersion.cmake cmake/ZelDbTables/ZelDbTablesTargets.cmake \
    cmake/ZelDbTables/ZelDbTablesTargets-CONFIG.cmake
}
holds_standin() {
  (cd "$root/platform/include" && find dbplatform -type f | sed 's#^#include/#')
  printf "$lib/%s\n" libdbplatform.so pkgconfig/dbplatform.pc \
    cmake/ZelDbTables/ZelDbTablesStandInTargets.cmake cmake/ZelDbTables/ZelDbTablesStandInTargets-CONFIG.cmake
}
for install in tables:tables-only standin:standin-only "tables standin:prefix"; do
  if ! diff <(for component in ${install%%:*}; do holds_"$component"; done | LC_ALL=C sort) \
    <(listing "$tmp/${install#*:}") >"$tmp/holds.diff"; then
    cat "$tmp/holds.diff" >&2
    echo "the install of '${install%%:*}' holds other files than the README lists (<: missing, >: more)" >&2
    exit 1
  fi
done
step "each component holds what the README lists"

# access_layer HOW: the options that define ZelDbTables::dbplatform from the stand-in's prefix
# (library: an imported library; targets: the stand-in's own targets file) or name the folder of
# the stand-in's targets (dir), in $layer_options.
access_layer() {
  case $1 in
    library) layer_options=("-DZELDB_ACCESS_LAYER=$tmp/standin-only/$lib/libdbplatform.so"
      "-DZELDB_ACCESS_LAYER_INCLUDE_DIR=$tmp/standin-only/include") ;;
    targets) layer_options=("-DZELDB_STANDIN_TARGETS=$tmp/standin-only/$lib/cmake/ZelDbTables/ZelDbTablesStandInTargets.cmake") ;;
    dir) layer_options=("-DZelDbTablesStandIn_DIR=$tmp/standin-only/$lib/cmake/ZelDbTables") ;;
    *) layer_options=() ;;
  esac
}
# find_package with components, against the whole install, the table library alone (with the
# access layer defined before, or not), the stand-in alone, and the table library and the
# stand-in in two prefixes. Each case: prefixes (CMAKE_PREFIX_PATH, in order) | access layer (-,
# library, targets, dir) | COMPONENTS | OPTIONAL_COMPONENTS | what CMake's output says
# ("ZelDbTables found: ..." when found) | when found, the prefix of the library that
# ZelDbTables::dbplatform names.
no_standin="(the stand-in platform) is not installed in $tmp/tables-only: no ZelDbTablesStandInTargets.cmake in"
no_standin+=" $tmp/tables-only/$lib/cmake/ZelDbTables nor on the prefix path, searched as for a package"
no_standin+=" (CMAKE_PREFIX_PATH \"$tmp/tables-only\"; ZelDbTablesStandIn_DIR names its folder);"
unknown='(the package has "tables" and "standin")'
finds=(
  "prefix|-|||ZelDbTables found: tables=TRUE standin=TRUE|prefix"
  "prefix|-|tables||ZelDbTables found: tables=TRUE standin=TRUE|prefix"
  "prefix|-|standin||ZelDbTables found: tables=TRUE standin=TRUE|prefix"
  "prefix|-|tables;standin||ZelDbTables found: tables=TRUE standin=TRUE|prefix"
  "prefix|-|tables|standin;extra|ZelDbTables found: tables=TRUE standin=TRUE extra=FALSE|prefix"
  "prefix|-|tables;extra||unknown component \"extra\" $unknown|"
  "prefix|-|Tables;extra|standin|unknown components \"Tables\", \"extra\" $unknown|"
  "tables-only|-|||Reason given by package: the stand-in platform ${no_standin#*platform) } define ZelDbTables::dbplatform for the access layer|"
  "tables-only|-|tables||the component \"tables\" needs an access layer: the component \"standin\" $no_standin define ZelDbTables::dbplatform for the access layer before find_package(ZelDbTables)|"
  "tables-only|-||standin|the component \"tables\" needs an access layer|"
  "tables-only|-|standin||the component \"standin\" $no_standin without it, define ZelDbTables::dbplatform for the access layer before find_package(ZelDbTables)|"
  "tables-only|library|||ZelDbTables found: tables=TRUE standin=FALSE|standin-only"
  "tables-only|library|tables|standin|ZelDbTables found: tables=TRUE standin=FALSE|standin-only"
  "tables-only|library|standin||the component \"standin\" is not used: ZelDbTables::dbplatform was defined before find_package(ZelDbTables), for the access layer in the stand-in's place|"
  "tables-only|targets|tables;standin||ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
  "tables-only|dir|tables;standin||ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
  "standin-only|-|standin||Could not find a package configuration file provided by \"ZelDbTables\"|"
  "tables-only;standin-only|-|tables;standin||ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
  "standin-only;tables-only|-|tables|standin|ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
  "tables-only;standin-only|-|||ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
  "standin-only;prefix|-|standin||ZelDbTables found: tables=TRUE standin=TRUE|prefix"
  "tables-only;prefix|library|tables|standin|ZelDbTables found: tables=TRUE standin=FALSE|standin-only"
  "tables-only;prefix|targets|standin||ZelDbTables found: tables=TRUE standin=TRUE|standin-only"
)
count=0
for case in "${finds[@]}"; do
  IFS='|' read -r at layer components optional says from <<<"$case"
  count=$((count + 1))
  dir=$tmp/find-$count
  access_layer "$layer"
  limit "$limit_step" "configuring a user against $at (access layer: $layer)" \
    cmake -S "$here" -B "$dir" -DCMAKE_PREFIX_PATH="$tmp/${at//;/;$tmp/}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
    -DZELDB_COMPONENTS="$components" -DZELDB_OPTIONAL_COMPONENTS="$optional" "${layer_options[@]}" \
    >"$dir.log" 2>&1 && found=yes || found=no
  # CMake wraps the package's reason over lines. The package gives its own reason: no error
  # of CMake's (a file not found, say) comes before find_package's own.
  said=$(tr -s ' \n' '  ' <"$dir.log")
  other=$(grep -E '^CMake Error' "$dir.log" | grep -vE '^CMake Error at CMakeLists.txt:[0-9]+ \(find_package\):$' || true)
  # The access layer that the package's targets name, when found.
  named=
  if [ "$found" = yes ]; then
    named=$(sed -n 2p "$dir/imported-files.txt")
    named=$(real_dir "$(dirname "$named")")
  fi
  if [[ $said != *"$says"* ]] || [ -n "$other" ] ||
    [ "$found" != "$([[ $says = "ZelDbTables found:"* ]] && echo yes || echo no)" ] ||
    { [ "$found" = yes ] && [ "$named" != "$(real_dir "$tmp/$from/$lib")" ]; }; then
    cat "$dir.log" >&2
    echo "find_package against $at (access layer: $layer) with COMPONENTS '$components'" \
      "OPTIONAL_COMPONENTS '$optional' did not say (alone): $says${from:+, with ZelDbTables::dbplatform from $from}" >&2
    [ "$found" = no ] || echo "ZelDbTables::dbplatform names a library in '$named'" >&2
    exit 1
  fi
done
step "find_package: the components found, and the reason for an unknown or missing one ($count cases)"

# The table library and the stand-in in two prefixes: a program that calls only dbChkRevTbl(),
# linked with --as-needed, needs libdbplatform.so itself and finds it by its own run path.
# The stand-in defined before find_package, or found by it on the prefix path (path).
step "a user with another access layer (the table library installed alone), linked with --as-needed"
for layer in library targets path; do
  access_layer $layer
  at=$tmp/tables-only
  [ $layer != path ] || at+=";$tmp/standin-only"
  user "$tmp/user-other-$layer" "a user with the access layer apart ($layer)" -DCMAKE_PREFIX_PATH="$at" \
    "${layer_options[@]}" -DCMAKE_EXE_LINKER_FLAGS=-Wl,--as-needed
  runs consumer env -u LD_LIBRARY_PATH "$tmp/user-other-$layer/consumer"
  runs revision env -u LD_LIBRARY_PATH "$tmp/user-other-$layer/revision"
done

# Every table header in one user, through pkg-config's plain -I, with the warnings that hardened
# builds turn on, on each compiler there is and each standard it knows.
step "the table headers under -Wformat=2 -Werror"
{
  (cd "$prefix/include" && for header in Db/Tbl/*; do printf '#include "%s"\n' "$header"; done)
  printf '#include "%s"\n' "$here/consumer.cpp"
} >"$tmp/headers.cpp"
hardened=(-O2 -Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Werror)
read -ra cflags <<<"$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags dbTbl)"
started=$SECONDS
compiled=()
for cxx in g++ clang++; do
  if ! command -v "$cxx" >/dev/null; then
    step "  $cxx is not installed: the headers are not compiled with it"
    continue
  fi
  # C++20 and C++23 by their drafts' names on a compiler that knows no other.
  for std in 17:17 20:2a 23:2b; do
    flag=
    for name in "${std%%:*}" "${std#*:}"; do
      if "$cxx" "-std=c++$name" -x c++ -fsyntax-only - </dev/null 2>/dev/null; then
        flag=-std=c++$name
        break
      fi
    done
    [ -n "$flag" ] || { echo "$cxx knows no C++${std%%:*}" >&2; exit 1; }
    log=$tmp/headers-$cxx$flag.log
    (limit "$limit_headers" "compiling the table headers with $cxx $flag" \
      "$cxx" "$flag" "${hardened[@]}" "${cflags[@]}" -c "$tmp/headers.cpp" -o /dev/null >"$log" 2>&1 ||
      echo "failed: $cxx $flag ${hardened[*]} ${cflags[*]}" >>"$log") &
    compiled+=("$cxx $flag")
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  done
done
wait
for log in "$tmp"/headers-*.log; do
  if [ -s "$log" ]; then cat "$log" >&2; echo "the table headers are not quiet: $log" >&2; exit 1; fi
done
step "  quiet with ${compiled[*]} ($((SECONDS - started)) s)"

step "installed with the library directory lib64"
# The install's library directory is fixed when it is configured: the second build, configured
# again with lib64, relinks nothing (its run path is \$ORIGIN) and installs by new rules. Whole
# into one prefix, and by components into two, where the libraries lie in different directories.
limit "$limit_step" "configuring the libraries with lib64" \
  cmake -S "$root" -B "$tmp/two-two" "${options[@]}" -DCMAKE_INSTALL_LIBDIR=lib64 >/dev/null
limit "$limit_library" "building the libraries with lib64" cmake --build "$tmp/two-two" -j "$jobs" >/dev/null
prefix64=$tmp/prefix-lib64
limit "$limit_step" "installing with lib64" cmake --install "$tmp/two-two" --prefix "$prefix64" >/dev/null
limit "$limit_step" "installing the tables with lib64" \
  cmake --install "$tmp/two-two" --prefix "$tmp/tables-lib64" --component tables >/dev/null
limit "$limit_step" "installing the stand-in with lib64" \
  cmake --install "$tmp/two-two" --prefix "$tmp/standin-lib64" --component standin >/dev/null
for dir in "$prefix64" "$tmp/tables-lib64" "$tmp/standin-lib64"; do
  stray=$(find "$dir" -mindepth 1 -maxdepth 1 ! -name include ! -name lib64)
  [ -z "$stray" ] || { echo "installed outside include/ and lib64/: ${stray//"$tmp"\//}" >&2; exit 1; }
done
# installed_in PREFIX LIB: the real directory of libLIB.so, which must be PREFIX/lib64.
installed_in() {
  local file
  file=$(find "$1" -name "lib$2.so")
  [ "$file" = "$1/lib64/lib$2.so" ] || { echo "lib$2.so installed as '$file'" >&2; exit 1; }
  real_dir "$(dirname "$file")"
}
declare -A dir_of  # where each library really is, in the two prefixes
dir_of[dbTbl]=$(installed_in "$tmp/tables-lib64" dbTbl)
dir_of[dbplatform]=$(installed_in "$tmp/standin-lib64" dbplatform)
path64=$tmp/standin-lib64/lib64/pkgconfig:$tmp/tables-lib64/lib64/pkgconfig
# names_libs MODULE LIB...: the module's libdir is its library's directory, and its --libs link
# each LIB from that LIB's directory.
names_libs() {
  local module=$1 libdir flags flag lib dirs=()
  shift
  libdir=$(PKG_CONFIG_PATH=$path64 pkg-config --variable=libdir "$module")
  [ "$(real_dir "$libdir")" = "${dir_of[$module]}" ] || {
    echo "pkg-config: $module's libdir is '$libdir', lib$module.so is in ${dir_of[$module]}" >&2; exit 1; }
  flags=$(PKG_CONFIG_PATH=$path64 pkg-config --libs "$module")
  for flag in $flags; do
    [[ $flag = -L* ]] && dirs+=("$(real_dir "${flag#-L}")")
  done
  for lib in "$@"; do
    if [[ " $flags " != *" -l$lib "* ]] || [[ " ${dirs[*]} " != *" ${dir_of[$lib]} "* ]]; then
      echo "pkg-config: '--libs $module' is '$flags', lib$lib.so is in ${dir_of[$lib]}" >&2; exit 1
    fi
  done
}
names_libs dbTbl dbTbl dbplatform
names_libs dbplatform dbplatform
# Debian's CMake searches no lib64/ under a prefix (FIND_LIBRARY_USE_LIB64_PATHS is off there):
# the user names the package's directory.
limit "$limit_step" "configuring a user with lib64" cmake -S "$here" -B "$tmp/user-lib64" \
  -DZelDbTables_DIR="$prefix64/lib64/cmake/ZelDbTables" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
# The package's targets, in the order the user's project writes them.
{ for lib in dbTbl dbplatform; do
    read -r file || file=
    real=$(installed_in "$prefix64" $lib)/lib$lib.so
    [ "$(real_dir "$(dirname "$file")")/$(basename "$file")" = "$real" ] || {
      echo "the CMake package's ZelDbTables::$lib is '$file', lib$lib.so is $real" >&2; exit 1; }
  done; } <"$tmp/user-lib64/imported-files.txt"
dynamic=$(readelf -d "$prefix64/lib64/libdbTbl.so")
# shellcheck disable=SC2016 # readelf's text, not an expansion
[[ $dynamic = *'Library runpath: [$ORIGIN]'* ]] || { echo "libdbTbl.so's run path is not \$ORIGIN" >&2; exit 1; }
found=$(env -u LD_LIBRARY_PATH ldd "$prefix64/lib64/libdbTbl.so")
[[ $found = *"libdbplatform.so => $(real_dir "$prefix64/lib64")/libdbplatform.so "* ]] || {
  echo "libdbTbl.so in lib64 does not find libdbplatform.so beside it: $found" >&2; exit 1; }
step "lib64: pkg-config, the CMake package and libdbTbl.so's run path name where the libraries are"
limit "$limit_step" "building a user with lib64" cmake --build "$tmp/user-lib64" >/dev/null
runs consumer "$tmp/user-lib64/consumer"
PKG_CONFIG_PATH=$path64 limit "$limit_step" "building a user through pkg-config with lib64" \
  make -s -C "$here" OUT="$tmp/user-pkgconfig-lib64"
runs consumer "$tmp/user-pkgconfig-lib64"

step "the library as a subdirectory builds only its libraries"
limit "$limit_step" "configuring the library as a subdirectory" \
  cmake -S "$here" -B "$tmp/user-subdirectory" -DZELDB_SOURCE_DIR="$root" >/dev/null

# The README's blocks as they stand, with a prefix and build directory of this check's own.
readme() { python3 "$here/readme_block.py" "$root/README.md" "$1"; }
in_tmp() { sed -e "s#/opt/zeldb#$tmp/readme-prefix#g" -e "s#build-release#$tmp/readme-build#g"; }
# run_readme BLOCK DIR [LOG REWRITE [PROGRAM [SECONDS]]]: runs a shell block in DIR under a time
# limit (SECONDS, else $limit_readme), its paths rewritten by REWRITE (in_tmp); its output is
# kept in $tmp/readme-LOG.log (LOG: BLOCK). With PROGRAM, the block's one line that runs a
# program (./...) has its output kept apart, and that must be what PROGRAM prints.
run_readme() {
  local name=${3:-$1} rewrite=${4:-in_tmp} program=${5:-} seconds=${6:-$limit_readme}
  local script=$tmp/readme-$name.sh log=$tmp/readme-$name.log out=$tmp/readme-$name.out
  readme "$1" >/dev/null
  readme "$1" | $rewrite >"$script"
  if [ -n "$program" ]; then
    [ "$(grep -c '^\./[^ ]*$' "$script")" = 1 ] || {
      echo "the README's '$1' block has not one line that runs its program (./...)" >&2; exit 1; }
    sed -i "s#^\./[^ ]*\$#& >'$out' 2>\&1#" "$script"
  fi
  if ! limit "$seconds" "the README's '$1' block${3:+ ($3)}" \
    env -C "$2" -u LD_LIBRARY_PATH bash -euo pipefail "$script" >"$log" 2>&1; then
    cat "$log" >&2
    [ ! -s "$out" ] || { echo "its program printed:" >&2; cat "$out" >&2; }
    echo "the README's '$1' block failed${3:+ ($3)}" >&2
    exit 1
  fi
  [ -z "$program" ] || same_output "the README's program (its '$1' block${3:+, $3})" "$program" "$out"
}
# with_jobs: the install block with this check's job count in place of its -j4.
with_jobs() { in_tmp | sed -E "s/(^| )-j4( |\$)/\1-j$jobs\2/"; }
readme install | grep -Eq '(^| )-j4( |$)' || {
  echo "the README's 'install' block has no -j4 to give this check's job count ($jobs) in its place" >&2; exit 1; }
step "the README's install commands, with -j$jobs"
run_readme install "$root" "" with_jobs "" "$limit_library"
step "the README's program, built with CMake"
mkdir -p "$tmp/readme-cmake" "$tmp/readme-pkgconfig"
readme app.cpp >"$tmp/readme-cmake/app.cpp"
readme app.cpp >"$tmp/readme-pkgconfig/app.cpp"
readme CMakeLists.txt >"$tmp/readme-cmake/CMakeLists.txt"
run_readme cmake "$tmp/readme-cmake" "" in_tmp app
step "the README's program, built with pkg-config"
run_readme pkg-config "$tmp/readme-pkgconfig" "" in_tmp app

# The table library installed alone in one prefix, the stand-in alone in another standing for
# another access layer, whose dbplatform.pc comes first on PKG_CONFIG_PATH as the README says.
step "the README's program, built with pkg-config, with another access layer first"
apart() {
  sed -e "s#PKG_CONFIG_PATH=/opt/zeldb/#PKG_CONFIG_PATH=$tmp/standin-only/lib/pkgconfig:/opt/zeldb/#" \
    -e "s#/opt/zeldb#$tmp/tables-only#g"
}
[[ $(readme pkg-config | apart) = *"PKG_CONFIG_PATH=$tmp/standin-only/lib/pkgconfig:$tmp/tables-only/"* ]] || {
  echo "the README's 'pkg-config' block sets no PKG_CONFIG_PATH=/opt/zeldb/..." >&2; exit 1; }
mkdir -p "$tmp/readme-apart"
readme app.cpp >"$tmp/readme-apart/app.cpp"
run_readme pkg-config "$tmp/readme-apart" pkg-config-apart apart app
# The same for a program that calls only dbChkRevTbl(), linked with --as-needed (before the
# libraries, as compilers that turn it on by default put it): it needs the access layer itself.
step "the same, linked with --as-needed, for a program that calls only dbChkRevTbl()"
as_needed() { apart | sed 's#^c++ #c++ -Wl,--as-needed #'; }
[[ $(readme pkg-config | as_needed) = *"c++ -Wl,--as-needed "* ]] || {
  echo "the README's 'pkg-config' block has no line that begins with 'c++ '" >&2; exit 1; }
mkdir -p "$tmp/readme-revision"
cp "$here/revision.cpp" "$tmp/readme-revision/app.cpp"
run_readme pkg-config "$tmp/readme-revision" pkg-config-revision as_needed revision
step "all passed"
