# Sourced by the scripts that keep a build tree of their own beside build/:
#   configure_tree <build dir> [cmake arguments for the first configure...]
# Configures the tree once (Ninja, ccache when present) and again on later runs, so that new
# folders are picked up. Exports what ccache needs for the build step that follows.
configure_tree() {
  local build="$1"
  shift
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" "$@"
  else
    cmake "$build" > /dev/null
  fi
}
