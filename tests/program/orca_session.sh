# SPDX-License-Identifier: MIT
# Orca with speech-dispatcher on the test's own session bus, writing what Orca says to a file
# instead of a sound card. Sourced after accessibility_session.sh.

readonly orca_timeout=40

# Prints why Orca cannot run here, or nothing when it can.
orca_missing() {
    local command
    for command in orca speech-dispatcher; do
        command -v "$command" >/dev/null || { echo "$command is not installed"; return; }
    done
    [[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] ||
        echo "speech-dispatcher has no generic output module"
}

# A speech-dispatcher configuration whose one output module appends each message to the
# file, one line each, and whose sound goes to libao's null driver.
write_speech_capture() {
    local folder=$1 spoken=$2
    mkdir -p "$folder/modules" "$folder/home"
    echo "default_driver=null" >"$folder/home/.libao"
    cat >"$folder/speechd.conf" <<CONF
LogLevel 3
LogDir "$folder"
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
CONF
    # The module splits messages at sentence ends unless told that only "~", which no message
    # here holds, ends one.
    cat >"$folder/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericDelimiters "~"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "capture"
DefaultVoice "capture"
CONF
}

# Starts speech-dispatcher and Orca with settings of their own; sets spoken_file, speech_pid
# and orca_pid.
start_orca() {
    local folder=$1
    spoken_file=$folder/spoken.txt
    : >"$spoken_file"
    write_speech_capture "$folder/speechd" "$spoken_file"
    HOME=$folder/speechd/home speech-dispatcher --run-single --timeout 0 \
        --config-dir "$folder/speechd" --communication-method unix_socket \
        --socket-path "$folder/speechd.sock" \
        --module-dir /usr/lib/speech-dispatcher-modules 2>"$folder/speechd.err" &
    speech_pid=$!
    export SPEECHD_ADDRESS=unix_socket:$folder/speechd.sock
    local deadline=$((SECONDS + orca_timeout))
    until [[ -S $folder/speechd.sock ]]; do
        ((SECONDS < deadline)) || fail "speech-dispatcher did not start: $(cat "$folder/speechd.err")"
        sleep 0.2
    done
    mkdir -p "$folder/orca-settings"
    # Orca keeps to one Orca per user, asking pgrep for a process named orca. This one has a
    # display, a bus and a speech server of its own, so another suite's Orca on the machine is
    # no concern of it: it runs under its interpreter's name, and its pgrep finds no other.
    mkdir -p "$folder/orca-bin"
    printf '#!/bin/sh\nexit 1\n' >"$folder/orca-bin/pgrep"
    chmod +x "$folder/orca-bin/pgrep"
    # With a settings folder of its own (its defaults, as a new user has them), its record of
    # events and speech in orca-debug.txt.
    deadline=$((SECONDS + orca_timeout))
    PATH=$folder/orca-bin:$PATH "$atspi_python" "$(command -v orca)" \
        --user-prefs "$folder/orca-settings" \
        --debug --debug-file "$folder/orca-debug.txt" >"$folder/orca.err" 2>&1 &
    orca_pid=$!
    until grep -q "Screen reader on" "$spoken_file"; do
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -5 "$folder/orca.err")"
        ((SECONDS < deadline)) || fail "Orca did not start: $(tail -5 "$folder/orca.err")"
        sleep 0.2
    done
}

stop_orca() {
    kill "$orca_pid" "$speech_pid" 2>/dev/null || true
    wait "$orca_pid" "$speech_pid" 2>/dev/null || true
}

# Runs a scenario of heard_with_orca.py against the running program and the spoken file.
hear_board() {
    "$atspi_python" "$(dirname "$0")/heard_with_orca.py" "$1" "$program_pid" "$spoken_file"
}
