# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the toolchain recipes (build-windows-toolchain.sh,
# build-web-toolchain.sh): fetch_sources fetches Debian source packages
# without touching the system's apt set-up; open_cache and publish keep each
# built prefix in ~/.cache/tamvira/ under its own name and lock. They use the
# caller's log function; open_cache sets $cache, $prefix, $work, $stage,
# $start and $jobs for the build.
# Source lists of our own, made from the system's binary lists, so that the
# system's apt set-up stays as it is; then the named source packages,
# unpacked with Debian's patches applied, into $work/src.
fetch_sources() {
    local apt=$work/apt file
    mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
    sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list" 2>/dev/null || true
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -e $file ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
    done
    for file in /etc/apt/sources.list.d/*.list; do
        [[ -e $file ]] && sed -n 's/^deb[[:space:]]/deb-src /p' "$file" >"$apt/parts/$(basename "$file")"
    done
    local apt_options=(
        -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root
    )
    log "fetching $*"
    apt-get "${apt_options[@]}" -q update >&2
    (cd "$work/src" && apt-get "${apt_options[@]}" -q source --only-source "$@" >&2)
}

# Prints the finished prefix NAME and ends the script when it is there;
# otherwise takes NAME's lock and makes the build's work folder. The
# finished prefix appears only by one rename at the very end (publish), so
# its mere existence means complete; a lock of its own keeps two runs from
# building it twice, while other toolchains may build at the same time.
open_cache() {
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tamvira
    prefix=$cache/$1
    [[ -d $prefix ]] && { echo "$prefix"; exit 0; }
    mkdir -p "$cache"
    exec 9>"$cache/$1.lock"
    flock 9
    [[ -d $prefix ]] && { echo "$prefix"; exit 0; }
    # With this lock held no other build of this toolchain runs: what a
    # killed run left is litter.
    rm -rf "$cache/.partial-$1".*
    work=$(mktemp -d "$cache/.partial-$1.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    start=$SECONDS
    jobs=${TAMVIRA_JOBS:-$(nproc)}
    stage=$work/stage
}

# Moves the staged prefix into place with DESCRIPTION (its versions and
# recipe) in tamvira-toolchain.txt, and prints its path.
publish() {
    printf '%s\n' "$1" >"$stage$prefix/tamvira-toolchain.txt"
    mv -T "$stage$prefix" "$prefix"
    log "done in $((SECONDS - start)) s: $prefix ($(du -sh "$prefix" | cut -f1))"
    echo "$prefix"
}
