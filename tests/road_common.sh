# What the road scripts share: a data folder (kept when named), one race per process, and the
# stored progress a restarted game prints. Sourced with NAME, BUILD_DIR and an optional KEEP_DIR.
road_name=$1
build=$2
if [[ $# -ge 3 ]]; then
    data=$3
    mkdir -p "$data"
else
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
fi
game="$build/dustrun"
fail() { echo "$road_name: $*" >&2; exit 1; }

race() {
    local out
    out=$("$game" --headless --autoplay --race campaign --seed 3 --data-dir "$data" "$@" 2>"$data/last.log" | tail -n 1)
    echo "  $out"
    [[ $out == race=campaign* && $out != *end=no-fuel* && $out != *end=unfinished* ]] || fail "race did not run: $out"
}
stored() { "$game" --dump-progress --data-dir "$data" 2>/dev/null; }
has() {
    local progress
    progress=$(stored)
    [[ $progress == *"$1"* ]] || fail "progress lacks $1"
}
logged() { grep -F "$1" "$data/last.log" > /dev/null || fail "$2"; }
