# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the toolchain recipes: fetch_sources fetches Debian source
# packages without touching the system's apt set-up. It uses the caller's
# $work folder and log function.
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
