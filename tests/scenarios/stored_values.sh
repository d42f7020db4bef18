#!/usr/bin/env bash
# What the hub makes of values found in the store when it is built, case by case: the substitutions
# for absent or zero values, and the grants of the tutorial's first pass (a sellable red cloth once
# a cloth is sewn; one red rope to sew while the dyeing is still to come).
source "$(dirname "$0")/launches.bash" "$@"

# Each case: a name, the keys stored before a launch straight into the map ("KEY TYPE VALUE; ..."),
# and what its first frame shows ("OBJECT Component.field VALUE; ...", or "OBJECT text VALUE").
cases=(
    "level_absent||GameLevelStatus GameLevelController.gameLevel 1"
    "level_zero|GameLevel int 0|GameLevelStatus GameLevelController.gameLevel 1"
    "level_one|GameLevel int 1|GameLevelStatus GameLevelController.gameLevel 1"
    "level_three|GameLevel int 3|GameLevelStatus GameLevelController.gameLevel 3"
    "yarn_level_zero|YarnUpdateLevel int 0|YarnController YarnAreaController.updateLevel 1; YarnPanel/0/1 text 1"
    "yarn_level_three|YarnUpdateLevel int 3|YarnController YarnAreaController.updateLevel 3; YarnPanel/0/1 text 3"
    "sewn_no_red|tutorialOrder int 5|GameLevelStatus GameLevelController.redCloth 1; StoreTimer/1 text 1"
    "sewn_some_red|tutorialOrder int 5; RedCloth int 3|GameLevelStatus GameLevelController.redCloth 3"
    "dyeing_next_no_red|tutorialOrder int 4|GameLevelStatus GameLevelController.redCloth 0"
    "spun_one_rope|tutorialOrder int 3; ColoredRopeGenerated int 1; ColoredBlueRopeGenerated int 1|TailorController TailorAreaController.generatedRedRope 1; TailorController TailorAreaController.generatedBlueRope 1"
    "spun_two_ropes|tutorialOrder int 3; ColoredRopeGenerated int 2; ColoredRedRopeGenerated int 2|TailorController TailorAreaController.generatedRedRope 0"
    "spun_no_rope|tutorialOrder int 3; ColoredRedRopeGenerated int 4|TailorController TailorAreaController.generatedRedRope 0"
    "dyed_keeps_red|tutorialOrder int 4; ColoredRopeGenerated int 2; ColoredRedRopeGenerated int 2|TailorController TailorAreaController.generatedRedRope 2"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name stored shown <<< "$row"
    rm -f "$db"*
    IFS=';' read -ra keys <<< "$stored"
    for key in "${keys[@]}"; do
        read -r k type value <<< "$key"
        [ -n "$k" ] && set_pref "$k" "$type" "$value"
    done
    {
        printf 'frames 1\n'
        IFS=';' read -ra expectations <<< "$shown"
        for e in "${expectations[@]}"; do
            read -r object what value <<< "$e"
            if [ "$what" = text ]; then echo "expect text $object \"$value\""; else echo "expect field $object $what $value"; fi
        done
    } > "$work/$name.script"
    launch "$name" 0 --scene Map
done

# The switches: only 2 means off, so a stored 0 (or anything else) plays the music.
rm -f "$db"*
set_pref Music int 0
set_pref Sound int 0
cat > "$work/switches_zero.script" <<'SCRIPT'
wait 2.4
expect scene Main
expect playing Music true
expect field Music MusicManager.isMusicActive true
expect field Sound SoundManager.isSoundActive true
expect field MusicON/0 Image.enabled false
expect field SoundON/0 Image.enabled false
SCRIPT
launch switches_zero 0

finish "stored values"
