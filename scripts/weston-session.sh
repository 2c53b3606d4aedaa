# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts and tests that need a Wayland session: sourced, not
# run. Starts a private headless Weston with Xwayland, with its own runtime
# folder and Wayland socket, takes screenshots of its output, and on exit
# stops the program, Weston and what Weston started, and removes the folder.
work=$(mktemp -d)
weston_pid=
app_pid=
socket=
display=
x_socket_inode=

# PID has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

stop_program() {
    [[ -n $app_pid ]] || return 0
    kill "$app_pid" 2>/dev/null || true
    wait_until "$wait_seconds" ended "$app_pid" || kill -KILL "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

# Weston starts its shell client and, on the first X client, Xwayland: they
# are its children, and end when it does; any that lingers is ended too.
stop_weston() {
    [[ -n $weston_pid ]] || return 0
    local pid=$weston_pid children
    children=$(ps -o pid= --ppid "$weston_pid" || true)
    kill "$weston_pid" 2>/dev/null || true
    wait_until "$wait_seconds" ended "$weston_pid" || kill -KILL "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
    local child
    for child in $children; do
        wait_until "$wait_seconds" ended "$child" || kill -KILL "$child" 2>/dev/null || true
    done
    # Weston does not always remove its X socket (nor, when it had to be
    # killed, its lock): only these, and only while no other server has taken
    # the display number since.
    [[ -n $display ]] || return 0
    local lock=/tmp/.X${display#:}-lock x_socket=/tmp/.X11-unix/X${display#:}
    if [[ -e $lock && $(tr -d ' \n' <"$lock" 2>/dev/null) == "$pid" ]]; then
        rm -f "$lock"
    fi
    if [[ -n $x_socket_inode && ! -e $lock &&
        $(stat -c %i "$x_socket" 2>/dev/null) == "$x_socket_inode" ]]; then
        rm -f "$x_socket"
    fi
    display=
}

cleanup() {
    stop_program
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/x-search.sh"

# Sets socket and display (Xwayland's); the output is WIDTH x HEIGHT logical
# pixels at SCALE device pixels each.
start_weston() { # width height [scale]
    local tool
    for tool in weston Xwayland weston-screenshooter; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
    done
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    mkdir -p "$work/shots"
    # Weston 10 crashes where no X server has made the X socket folder yet;
    # make it as an X server does (and leaves it, as one does).
    mkdir -p -m 1777 /tmp/.X11-unix
    socket=tamvira-$$-${3:-1}
    # A plain background, neither white nor a colour of the frame, and no
    # panel: nothing but the window can then look like it. No screen
    # blanking, and no on-screen keyboard.
    cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff002b36
panel-position=none
[input-method]
path=
INI
    # --debug lets weston-screenshooter read the output; the pixman renderer
    # draws it in memory.
    : >"$work/weston.log"
    weston --backend=headless-backend.so --use-pixman --width="$1" --height="$2" \
        --scale="${3:-1}" --socket="$socket" --xwayland --debug --config="$work/weston.ini" \
        --log="$work/weston.log" </dev/null >/dev/null 2>"$work/weston.err" &
    weston_pid=$!
    # Weston takes the first free X display number and says which.
    weston_listening() {
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
        [[ -n $display && -S $XDG_RUNTIME_DIR/$socket ]] || ended "$weston_pid"
    }
    wait_until "$wait_seconds" weston_listening
    [[ -n $display && -S $XDG_RUNTIME_DIR/$socket ]] ||
        fail "Weston did not start with Xwayland: $(cat "$work/weston.log" "$work/weston.err")"
    x_socket_inode=$(stat -c %i "/tmp/.X11-unix/X${display#:}" 2>/dev/null || true)
}

weston_shot() { # file: a screenshot of the whole output
    rm -f "$work"/shots/*.png
    (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout "$wait_seconds" weston-screenshooter) ||
        fail "weston-screenshooter failed or took over $wait_seconds s"
    mv "$work"/shots/*.png "$1"
}
