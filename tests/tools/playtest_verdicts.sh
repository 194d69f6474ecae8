#!/usr/bin/env bash
# Every other playtest passes; these show that one can fail, and how it says so.
set -u
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0

# verdict EXIT_CODE OUTPUT STEP...
verdict() {
    local code=$1 text=$2
    shift 2
    {
        echo 'assets: {assets/cash: {type: FloatValue, value: 1.5}}'
        echo 'objects: [{name: A, position: [1, 2, 3], components: {EasyDelay: {}, ResetTrans: {resetPos: .}}}]'
        echo 'steps:'
        printf '  - %s\n' "$@"
    } >"$folder/script.yaml"
    output=$("$playtest" "$folder/script.yaml" 2>&1)
    if [ $? -ne "$code" ] || [[ $output != *"$text"* ]]; then
        printf 'expected exit code %s and "%s" from: %s\n%s\n' "$code" "$text" "$*" "$output"
        status=1
    fi
}

verdict 0 'steps hold' 'set: [/A, Object.position.y, 5]' 'expect: [/A, ResetTrans.resetPos.position, [1, 5.00005, 3]]'
verdict 0 'steps hold' 'call: [!asset assets/cash, FloatValue.Add, 1]' 'restart: true' \
    'expect: [!asset assets/cash, FloatValue.value, 1.5]'
verdict 1 'script.yaml:4: /A Object.position.x: expected 1.001, found 1' 'expect: [/A, Object.position.x, 1.001]'
verdict 1 'found 3' 'expect: [/A, Object.position.z, {min: 0, max: 2}]'
verdict 1 'expected /A, found null' 'wait_until: [/A, EasyDelay.obj, /A, 1]'
verdict 1 "no object at '/B'" 'call: [/B, Object.SetActive, true]'
verdict 1 'found none' 'expect_log: Saved'
verdict 1 'expected no error in the log' 'call: [/A, ResetTrans.ResetPosition]'
verdict 2 "script.yaml:5: unknown step 'jump'" 'frames: 1' 'jump: 1'
# A repeat stops as soon as its value holds, and fails once its rounds are spent.
add='{call: [!asset assets/cash, FloatValue.Add, 1]}'
verdict 0 'steps hold' "repeat: {steps: [$add], until: [!asset assets/cash, FloatValue.value, 3.5], most: 5}" \
    'expect: [!asset assets/cash, FloatValue.value, 3.5]'
verdict 1 'expected 9, found 3.5' "repeat: {steps: [$add], until: [!asset assets/cash, FloatValue.value, 9], most: 2}"
verdict 2 "unknown step 'jump'" "repeat: {steps: [{jump: 1}], until: [/A, Object.position.x, 1], most: 1}"
verdict 2 "unknown type 'Nonesuch'" 'call: [/A, Nonesuch.Run]'
exit $status
