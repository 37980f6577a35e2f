#!/bin/bash
# The real program, in a real window on a display of its own. Usage: desktop_test.sh BUILD_FOLDER CASE
set -euo pipefail

build=$(realpath "$1")
game=$build/brindlemoor
saves=$(realpath "$(dirname "$0")/../play/saves")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount -q "$save" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=none
save=$scratch/brindlemoor

fail() {
    echo "FAILED: $*"
    cat log 2>/dev/null
    exit 1
}

eventually() {
    local give_up=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < give_up)) || fail "never true: $*"
        sleep 0.1
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1024x800x24 -noreset 3>display 2>/dev/null &
    eventually test -s display
    DISPLAY=:$(<display)
    export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --name '^Brindlemoor$'); }

# A farm, and not a flat colour: the meadow is the commonest of many.
shows_ground() {
    import -silent -window "$window" -depth 8 -format %c histogram:info:- | sort -rn >colours
    (($(wc -l <colours) > 500)) && head -3 colours | grep -q '#93C96D'
}

launch() { launch_on after_tutorial.save "$@"; }

# launch_on SAVE OPTION...: the game on a farm of its own, its log in the file named by $errors (log).
launch_on() {
    "$build/playtest" --data-dir "$save" "$saves/$1" >/dev/null
    shift
    start_game "$@"
}

# start_game OPTION...: the game on the farm that is there.
start_game() {
    # A shell starts its background jobs with SIGINT ignored.
    # Another signal that the game is to find ignored, as nohup leaves SIGHUP, is named by $ignoring, and a command
    # that starts the game in its place, by $through.
    env --default-signal=INT ${ignoring:+--ignore-signal="$ignoring"} ${through:-} "$game" "$@" 2>"${errors:-log}" &
    pid=$!
    eventually is_playing
}

# The window shows the farm. A game that ends on the way there fails at once.
is_playing() {
    ! has_ended || fail "the game ended as it started"
    find_window && shows_ground
}

# The user and system time of the game, in hundredths of a second.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

has_ended() { ! kill -0 "$pid" 2>/dev/null; }

# is_running PID: neither gone nor a zombie.
is_running() {
    local state
    state=$(cut -d' ' -f3 "/proc/${1:?}/stat" 2>/dev/null) && [[ $state != [ZX] ]]
}

# Only the quit notification writes PREV_SYSTEM_TIME.
expect_clean_quit() {
    eventually has_ended
    wait "$pid" || fail "the exit status is $?"
    echo "expect PREV_SYSTEM_TIME > 0" >check.play
    "$build/playtest" --data-dir "$save" check.play >/dev/null || fail "the game did not save as it quit"
}

# expect_refusal MESSAGE_PATTERN COMMAND...
expect_refusal() {
    local status=0
    timeout 60 "${@:2}" 2>refusal || status=$?
    ((status == 1)) || fail "${*:2} ended with $status"
    [[ $(wc -l <refusal) == 1 && $(<refusal) == brindlemoor:*$1* ]] || fail "${*:2} said: $(<refusal)"
}

# The camera button is pinned to the bottom right corner, and leaves a picture of the window.
photograph() {
    rm -f "$save/screenshot.png"
    xdotool mousemove --window "$window" $(($1 - 30)) $(($2 - 30)) click 1
    eventually has_photograph "$1x$2"
}

has_photograph() { [[ $(identify -format %wx%h "$save/screenshot.png" 2>/dev/null) == "$1" ]]; }

case_mouse() {
    start_display
    launch --size 360x640
    photograph 360 640
    xdotool windowsize "$window" 440 640
    eventually shows_ground
    photograph 440 640
    xdotool windowfocus --sync "$window" key Escape
    expect_clean_quit
    [[ ! -s log ]] || fail "the game is not silent"
}

case_minimise() {
    start_display
    launch --debug
    [[ $(xdotool getwindowgeometry "$window") == *405x720* ]] || fail "the window does not fit the desktop"
    xdotool windowunmap "$window"
    eventually grep -qF '[PAUSE]' log
    # Asleep, it wakes ten times a second to look for a signal; awake, it draws sixty frames.
    local before
    before=$(cpu_ticks)
    sleep 1
    (($(cpu_ticks) - before < 10)) || fail "the loop runs on while the window is hidden"
    xdotool windowmap --sync "$window"
    eventually shows_ground
    xdotool windowunmap --sync "$window"
    kill -INT "$pid"
    expect_clean_quit
}

# The disk driver writes what would be played: 16-bit stereo, so this many bytes to the second.
A_SECOND=176400
A_TENTH=$((A_SECOND / 10))
heard() { stat -c %s heard.raw; }
has_played() { (($(heard) >= $1)); }
last_second() { tail -c $A_SECOND heard.raw | tr -d '\0' | wc -c; }
is_sounding() { (($(last_second) > 10000)); }
is_silent() { (($(last_second) == 0)); }

# levels FROM_BYTE BYTES: the peak and the root mean square of each tenth of a second.
levels() {
    tail -c +$(($1 + 1)) heard.raw | head -c "$2" | od -An -v -td2 -w$A_TENTH |
        awk '{ peak = 0; sum = 0; for (i = 1; i <= NF; ++i) { peak = $i * $i > peak * peak ? $i : peak; sum += $i * $i }
               printf "%d %d\n", peak < 0 ? -peak : peak, sqrt(sum / NF) }'
}
loudest() { levels "$@" | sort -n | tail -1 | cut -d' ' -f1; }
quietest_tenth() { levels "$@" | sort -k2 -n | head -1 | cut -d' ' -f2; }

# The mixer bends whatever is louder than this, so a busy moment must stay under it.
KNEE=$((32767 * 3 / 4))

# Music, unlike a few effects, leaves no tenth of a second quiet.
expect_music() {
    local from=$(($(heard) - 2 * A_SECOND))
    (($(quietest_tenth $from $((2 * A_SECOND))) > 150)) || fail "no music: $(levels $from $((2 * A_SECOND)) | tr '\n' ,)"
}

# The farmhouse, then the switch in its menu, as they lie in a window of 360x640.
tap_farmhouse() { xdotool mousemove --window "$window" 180 110 click 1; }
tap_sound_switch_until() {
    tap_farmhouse
    eventually menu_is_open
    xdotool mousemove --window "$window" 270 278 click 1
    eventually "$1"
}

menu_is_open() { ! shows_ground; }

# The farmhouse's click stands out from the music before it.
expect_tap_heard() {
    local tap=$(heard)
    tap_farmhouse
    eventually has_played $((tap + A_SECOND / 2))
    local music=$(loudest $((tap - 2 * A_SECOND)) $((2 * A_SECOND - A_TENTH)))
    local click=$(loudest $((tap - A_TENTH)) $((A_SECOND / 2)))
    ((click * 2 > music * 3)) || fail "the tap is lost in the music: $click against $music"
    eventually menu_is_open
    xdotool key --window "$window" Escape
    eventually shows_ground
}

case_sound() {
    export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=heard.raw
    start_display
    launch --size 360x640
    eventually has_played $((3 * A_SECOND))
    expect_music
    expect_tap_heard
    tap_sound_switch_until is_silent
    kill -TERM "$pid"
    expect_clean_quit

    launch --size 360x640
    eventually has_played $A_SECOND
    [[ $(tr -d '\0' <heard.raw | wc -c) == 0 ]] || fail "the sound switch was forgotten"
    tap_sound_switch_until is_sounding
    kill -TERM "$pid"
    expect_clean_quit

    # On the fullest farm every worker harvests as it starts: a score of effects within a second.
    rm -r "$save"
    launch_on full_farm.save --size 360x640
    eventually has_played $((5 * A_SECOND))
    local burst=$(loudest 0 $((5 * A_SECOND)))
    ((burst > 5000)) || fail "the harvests are not heard: $burst"
    ((burst < KNEE)) || fail "the harvests are too loud: $burst"
}

# Hiding and showing the window logs a line each way.
log_a_line() {
    xdotool windowunmap --sync "$window" && xdotool windowmap --sync "$window" ||
        fail "the game ended as it wrote its log"
}

# The terminal's hang-up ends the game as SIGTERM does, unless the game was started with it ignored, and a log whose
# reader has gone does not end it.
case_signals() {
    start_display
    launch
    kill -HUP "$pid"
    expect_clean_quit

    rm -r "$save"
    ignoring=HUP launch
    kill -HUP "$pid"
    sleep 1
    ! has_ended || fail "SIGHUP ended a game started with it ignored"
    is_playing || fail "a game started with SIGHUP ignored stopped playing at SIGHUP"
    kill -TERM "$pid"
    expect_clean_quit

    # The log's reader is a FIFO, or a socket, as a desktop's journal reads the programs that it starts, and goes
    # after the first line. The socket's is no child of the game's, which would keep it as a zombie.
    cat >through_socket <<'END'
use Socket;
socketpair(my $log, my $reader, AF_UNIX, SOCK_STREAM, 0) or die "socketpair: $!";
if (!fork) {
    fork and exit;
    open(my $pid, ">", "reader.pid.new") or die "reader.pid: $!";
    print $pid $$;
    close $pid;
    rename "reader.pid.new", "reader.pid";
    read($reader, my $start, 20);
    exit;
}
wait;
open(STDERR, ">&", $log) or die "stderr: $!";
exec @ARGV;
END
    local kind reader
    for kind in fifo socket; do
        rm -rf "$save" reader reader.pid
        if [[ $kind == fifo ]]; then
            mkfifo reader
            head -c 20 <reader >/dev/null &
            reader=$!
            errors=reader launch --debug
        else
            through="perl through_socket" launch --debug
            eventually test -s reader.pid
            reader=$(<reader.pid)
        fi
        while is_running "$reader"; do log_a_line; done
        log_a_line
        # Nor does a line of the save's: the files removed are written anew.
        rm "$save"/save.*
        kill -TERM "$pid"
        expect_clean_quit
    done
}

# flood SIGNAL SECONDS: the signal, as fast as a shell sends it, for as long as the game lives or SECONDS.
flood() { timeout "$2" bash -c 'while kill -"$1" "$2" 2>/dev/null; do :; done' flood "$1" "$pid" || true; }

# A flood of SIGTERM ends the game with its quit save soon after the first, shown or hidden, and not only once the
# flood is over.
case_flood() {
    start_display
    local hidden ended=""
    for hidden in false true; do
        rm -rf "$save"
        launch --debug
        if $hidden; then
            xdotool windowunmap "$window"
            eventually grep -qF '[PAUSE]' log
        fi
        local start=$EPOCHREALTIME
        flood TERM 5 &
        timeout 3 tail --pid="$pid" -s 0.1 -f /dev/null || fail "a flood of SIGTERM froze the game (hidden: $hidden)"
        ended+=$(awk "BEGIN { printf \" %.1f s\", $EPOCHREALTIME - $start }")
        wait $!
        expect_clean_quit
    done
    echo "ended, shown and then hidden, in$ended"
}

# A disk that is full from the start: the game plays on, says so on screen and in its log, and its quit says that
# the latest changes are not on disk, with status 1.
case_full_disk() {
    if [[ ! -v own_mounts ]]; then
        unshare --mount true 2>/dev/null || exit 77
        cd / && rm -rf "$scratch"
        own_mounts=1 exec unshare --mount --propagation private "$0" "$build" full_disk
    fi
    mkdir "$save" && mount -t tmpfs -o size=4m tmpfs "$save" || exit 77
    "$build/playtest" --data-dir "$save" "$saves/after_tutorial.save" >/dev/null
    head -c 8m /dev/zero >"$save/filler" 2>/dev/null || true
    start_display
    start_game
    eventually grep -qF "No space left on device. The game goes on" log
    kill -TERM "$pid"
    eventually has_ended
    local status=0
    wait "$pid" || status=$?
    ((status == 1)) || fail "the quit ended with status $status"
    [[ $(tail -1 log) == "brindlemoor: The farm's latest changes are not on disk,"*": No space left on device." ]] ||
        fail "the quit did not say that the farm is not on disk"
}

# A file size limit lowered during play: the game plays on and names the cause, and saves once the limit is lifted.
# A quit while it lasts ends with status 1 and names the cause. The log goes through a pipe, which has no size.
case_file_limit() {
    start_display
    local limited
    for limited in lifted quit; do
        rm -f said && mkfifo said
        cat <said >log &
        local reader=$!
        errors=said launch
        prlimit --pid "$pid" --fsize=0:unlimited
        eventually grep -qF "save.db: File too large. The game goes on" log
        is_playing || fail "the game stopped playing under the limit"
        if [[ $limited == lifted ]]; then
            prlimit --pid "$pid" --fsize=unlimited:unlimited
            eventually grep -qF "save.db works again" log
            kill -TERM "$pid"
            expect_clean_quit
        else
            kill -TERM "$pid"
            eventually has_ended
            local status=0
            wait "$pid" || status=$?
            wait "$reader"
            ((status == 1)) || fail "the quit under the limit ended with status $status"
            [[ $(tail -1 log) == "brindlemoor: The farm's latest changes are not on disk,"*": File too large." ]] ||
                fail "the quit did not name the cause"
        fi
    done
}

case_second_game() {
    start_display
    launch
    expect_refusal "already running" "$game"
    kill -TERM "$pid"
    expect_clean_quit

    # Started without standard error, the game keeps its lock on the folder under a number that is not the
    # log's, which programs that it starts would be handed.
    env --default-signal=INT "$game" 2>&- &
    pid=$!
    eventually is_playing
    [[ $(readlink "/proc/$pid/fd/2") == /dev/null ]] || fail "its log is $(readlink "/proc/$pid/fd/2")"
    kill -TERM "$pid"
    expect_clean_quit
}

case_bad_start() {
    [[ $("$game" --help) == *--data-dir* && $("$game" --version) == Brindlemoor\ [0-9]* ]] || fail "no help"
    expect_refusal --sise "$game" --sise
    expect_refusal --size "$game" --size 540
    expect_refusal "no display" "$game"
    DISPLAY=:9999 expect_refusal "no display" "$game"
    # A folder that can never hold a save is refused before the window is looked for.
    touch plain
    ln -s nowhere dangling
    for folder in plain/save dangling /proc/self; do expect_refusal "$folder" "$game" --data-dir "$folder"; done
    # Nor is a folder with an empty name, as an unset variable gives, the player's own.
    expect_refusal "--data-dir: expected a folder" "$game" --data-dir ""
}

case_installed() {
    # A file of an older version, which this one no longer ships and which would clash with one that it does.
    mkdir -p usr/share/brindlemoor/templates/hud
    cp "$build/assets/templates/hud/notes.xml" usr/share/brindlemoor/templates/hud/photo.xml
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    [[ ! -e usr/share/brindlemoor/templates/hud/photo.xml ]] || fail "the install kept a file that it no longer ships"
    desktop-file-validate usr/share/applications/*.desktop
    appstreamcli validate --no-net usr/share/metainfo/*.xml
    game=$scratch/usr/bin/brindlemoor
    start_display
    launch
    kill -TERM "$pid"
    expect_clean_quit

    local assets=usr/share/brindlemoor
    mv $assets/sound/click.wav .
    expect_refusal click.wav "$game"
    mv click.wav $assets/sound/
    # The dice board's pictures are not shown at start, yet their loss is found there.
    rm $assets/art/dice/die.pack
    expect_refusal die.pack "$game"
    rm -r $assets
    expect_refusal share/brindlemoor "$game"
}

# refused_before_window COPY: the game of that copy of the install, on a farm of its own, ends with status 1 and one
# line in `said`. With no display to open, a refusal for anything else shows that it came before the window.
refused_before_window() {
    status=0
    cp -r "$save" "$1/save"
    timeout 60 "$1/bin/brindlemoor" --data-dir "$1/save" 2>"$1/said" || status=$?
    said=$(<"$1/said")
    [[ $status == 1 && $(wc -l <"$1/said") == 1 && $said == brindlemoor:* && $said != *"no display"* ]]
}

# refuses_without FILE: the installed game, with one file of its assets taken away.
refuses_without() {
    local copy=copy.$BASHPID status said
    cp -al usr "$copy" && rm "$copy/share/brindlemoor/$1"
    refused_before_window "$copy" || echo "without $1 it ended with $status and said: $said"
    rm -r "$copy"
}

# refuses_damaged FILE garbled|cut: the installed game, with one file of its assets garbled in its middle or cut to
# half its length; the refusal names it.
refuses_damaged() {
    local copy=copy.$BASHPID status said
    cp -al usr "$copy"
    # A copy of its own, since the link would carry the damage into the install.
    local file=$copy/share/brindlemoor/$1
    cp --remove-destination "usr/share/brindlemoor/$1" "$file"
    local size length
    size=$(stat -c %s "$file")
    length=$((size > 65536 ? 4096 : 8))
    if [[ $2 == cut ]]; then
        truncate -s $((size / 2)) "$file"
    else
        head -c $length /dev/urandom |
            dd of="$file" bs=$length seek=$(((size - length) / 2)) oflag=seek_bytes conv=notrunc status=none
    fi
    refused_before_window "$copy" && [[ $said == *"$1"* ]] || echo "$2 $1 ended with $status and said: $said"
    rm -r "$copy"
}

# Ways to make the file named by $1 odd, for case_odd_files.
fifo() { rm "$1" && mkfifo "$1"; }
device() { rm "$1" && ln -s /dev/zero "$1"; }
unreadable_line() { sed -i '1c ZZZZ art/app/icon.pack' "$1"; }
# What an older version may have left beside the file: one that clashes with it, garbage, and FIFOs.
left_by_older() {
    local folder
    folder=$(dirname "$1")
    cp "$1" "$folder/older.xml"
    printf '\1 not markup' >"$folder/garbage.xml"
    mkfifo "$folder/fifo.xml" "${1%/templates/*}/sound/fifo.wav"
}

# An odd file in the install is refused in one line that names it, and soon, rather than waited on or read forever.
# One that the manifest does not list is never even opened, so that game goes as far as the window, which there is
# no display for.
case_odd_files() {
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    local odd file expected status copy
    while IFS='|' read -r odd file expected; do
        copy=copy.$odd
        cp -al usr "$copy"
        "$odd" "$copy/share/brindlemoor/$file"
        status=0
        timeout 10 "$copy/bin/brindlemoor" --data-dir "$copy/save" 2>said || status=$?
        [[ $status == 1 && $(wc -l <said) == 1 && $(<said) == "brindlemoor: "*"$expected"* ]] ||
            fail "$odd $file ended with $status and said: $(<said)"
        rm -r "$copy"
    done <<'EOF'
fifo|templates/hud/notes.xml|share/brindlemoor/templates/hud/notes.xml: is not a plain file
fifo|manifest|share/brindlemoor/manifest: is not a plain file
device|art/basic.pack|share/brindlemoor/art/basic.pack: is not a plain file
unreadable_line|manifest|share/brindlemoor/manifest:1: cannot read "ZZZZ art/app/icon.pack"
left_by_older|templates/hud/notes.xml|no display
EOF
}

# Installs the game and a full farm, and lists the installed assets in `files`.
install_beside_farm() {
    cmake --install "$build" --prefix "$scratch/usr" >/dev/null
    "$build/playtest" --data-dir "$save" "$saves/full_farm.save" >/dev/null
    mapfile -t files < <(find usr/share/brindlemoor -type f -printf '%P\n' | sort)
    ((${#files[@]} > 200)) || fail "only ${#files[@]} files are installed"
}

# four_at_a_time COMMAND...: runs it in the background, adding what it says to the verdicts, and waits while four run.
four_at_a_time() {
    "$@" >>verdicts &
    (($(jobs -rp | wc -l) < 4)) || wait -n
}

# Whichever file of an install is lost, the game says so in one line before it opens a window.
case_each_file() {
    local files file
    install_beside_farm
    for file in "${files[@]}"; do four_at_a_time refuses_without "$file"; done
    wait
    [[ ! -s verdicts ]] || fail "$(sort verdicts)"
    echo "${#files[@]} files, each refused in one line"
}

# Whichever file of an install is garbled, and every third one cut short, the game names it in one line before it
# opens a window.
case_each_damaged_file() {
    local files i
    install_beside_farm
    for i in "${!files[@]}"; do
        four_at_a_time refuses_damaged "${files[i]}" garbled
        ((i % 3)) || four_at_a_time refuses_damaged "${files[i]}" cut
    done
    wait
    [[ ! -s verdicts ]] || fail "$(sort verdicts)"
    echo "${#files[@]} files, each refused in one line when garbled, and every third when cut"
}

"case_$2"
