#!/usr/bin/env bash
# The alarm shows its buttons with their captions; a click returns that button's number, Enter the first,
# Escape (closing the box without a button) 0.
source "$(dirname "$0")/e2e_lib.sh"
probe=$1

# how the box is answered | the number it returns
cases=("key Return|1" "click Um|1" "click Dois|2" "click Tres|3" "key Escape|0")
for case in "${cases[@]}"; do
    action=${case%|*} expected=${case#*|}
    echo "case: $action" >&2
    launch "$probe" alarm
    wait_shown "TkProbe Alarm"
    for caption in Um Dois Tres; do
        item "$caption" "$SHOWN_AT" || fail "no button '$caption'"
    done
    xdotool windowfocus --sync "$WIN"
    if [[ $action == key* ]]; then
        xdotool key "${action#key }"
    else
        click_item "${action#click }" "$SHOWN_AT"
    fi
    wait_exit $pid
    grep -qx "button $expected" "$work/out" || fail "$action did not return button $expected"
done
echo PASS
