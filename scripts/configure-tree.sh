# Sourced by the scripts that configure a build tree (build/ and the trees beside it):
#   configure_tree <build dir> [cmake arguments for the first configure...]
# Configures the tree once (Ninja, ccache when present) and again on later runs, so that new
# folders are picked up. The build type, VANTILE_BUILD_TYPE (default Debug), is applied on
# every run, so a tree follows a change of it. Exports what ccache needs for the build step
# that follows.
configure_tree() {
  local build="$1"
  shift
  local build_type=-DCMAKE_BUILD_TYPE="${VANTILE_BUILD_TYPE:-Debug}"
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja "$build_type" "${launcher[@]}" "$@"
  else
    cmake "$build" "$build_type" > /dev/null
  fi
}
