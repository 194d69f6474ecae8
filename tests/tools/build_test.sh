#!/usr/bin/env bash
# ./check and ./play stop at packages that cannot be installed, and name them, before anything is built.
#   build_test.sh CHECKOUT
set -u
root=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
status=0

# stand_in NAME EXIT_CODE [TEXT]: a command that notes its call, says TEXT and exits so.
stand_in() {
    cat >"$fake/bin/$1" <<END
#!/bin/sh
echo "\$0 \$*" >>"$fake/calls"
${3:+echo "$3" >&2}
exit $2
END
    chmod +x "$fake/bin/$1"
}

# attempt UID SUDO_TEXT: a user of that id, with a sudo that refuses so, and an apt-get that fails.
attempt() {
    rm -rf "$fake/bin" "$fake/calls"
    mkdir "$fake/bin"
    printf '#!/bin/sh\necho %s\n' "$1" >"$fake/bin/id"
    chmod +x "$fake/bin/id"
    stand_in dpkg-query 1
    stand_in sudo 1 "$2"
    stand_in apt-get 100 "E: Could not open lock file"
    stand_in cmake 1
    stand_in ctest 1
    local command output code
    for command in check play; do
        code=0
        output=$(PATH="$fake/bin:$PATH" "$root/$command" 2>&1) || code=$?
        if [ $code -ne 1 ] || [[ $output != *"Could not install the packages that the build needs: g++ cmake"* ]] ||
            [[ $output != *"Install them as root (apt-get install g++ cmake"* ]] || grep -q "^$fake/bin/cmake" "$fake/calls"; then
            printf 'expected ./%s as user %s to stop at the packages, found exit code %s and:\n%s\n' "$command" "$1" $code \
                "$output"
            grep "^$fake/bin/cmake" "$fake/calls"
            status=1
        fi
    done
}

attempt 1000 "alice is not in the sudoers file."
attempt 1000 "sudo: a terminal is required to read the password"
attempt 0 ""
exit $status
