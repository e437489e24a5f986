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
# and orca_pid. Orca's own record of its work goes to orca-debug.txt beside the spoken file.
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
    orca --user-prefs "$folder/orca-settings" --debug-file "$folder/orca-debug.txt" \
        2>"$folder/orca.err" &
    orca_pid=$!
    until grep -q "Screen reader on" "$spoken_file"; do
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
