#!/usr/bin/env bash
# The music and sound switches of the main menu and their stored codes across launches, the music
# volume by scene (full in the menu, turned down in the mini-games, faded out and stopped on the
# map), and the farm ambience the hub plays when sound is on.
source "$(dirname "$0")/launches.bash" "$@"

# A fresh store: both on. Switching both off stores 2, stops the music and shows the off images.
cat > "$work/switch_off.script" <<'SCRIPT'
wait 2.4
expect scene Main
expect playing Music true
expect volume Music 1
expect field Music AudioSource.clip "a_sounds/music"
expect field Sound SoundManager.isSoundActive true
expect field MusicON/0 Image.enabled false
expect field SoundON/0 Image.enabled false
tap MusicON
expect pref Music 2
expect playing Music false
expect field Music MusicManager.isMusicActive false
expect field MusicON/0 Image.enabled true
tap SoundON
expect pref Sound 2
expect field Sound SoundManager.isSoundActive false
expect playing Sound false
expect field SoundON/0 Image.enabled true
# The shed's secondary player follows the stored code on its own.
tap PlayButton
wait 2.1
tap SheepTimer
wait 2.1
expect scene Cut
set field Other OtherSounds.isSoundActive true
frames 1
expect field Other OtherSounds.isSoundActive false
quit
SCRIPT
launch switch_off 0

# Relaunch: the music does not start, the menu shows both switches off, and the map's ambience
# never starts while sound is off (until sound is on again). Switching both on stores 1.
cat > "$work/switch_on.script" <<'SCRIPT'
wait 2.4
expect scene Main
expect playing Music false
expect field Music MusicManager.isMusicActive false
expect field Sound SoundManager.isSoundActive false
expect field MusicON/0 Image.enabled true
expect field SoundON/0 Image.enabled true
tap PlayButton
wait 2.1
expect scene Map
wait 1
expect playing GameFlowManager false
set field Sound SoundManager.isSoundActive true
frames 1
expect playing GameFlowManager true
set field Sound SoundManager.isSoundActive false
tap MenuButton
wait 2.1
expect scene Main
tap MusicON
expect pref Music 1
expect playing Music true
expect field MusicON/0 Image.enabled false
tap SoundON
expect pref Sound 1
expect field Sound SoundManager.isSoundActive true
expect playing Sound true
expect field Sound AudioSource.clip "a_sounds/click"
expect field SoundON/0 Image.enabled false
quit
SCRIPT
launch switch_on 0

# In a mini-game the music goes down from 1 toward 0.3 at 0.5 per second, and holds 0.3; back in
# the main menu it rises again to 1.
cat > "$work/mini_game.script" <<'SCRIPT'
expect scene Cut
expect volume Music 1
wait 0.5
expect playing Music true
expect volume Music 0.75
wait 0.9
expect volume Music 0.3
wait 2
expect volume Music 0.3
expect playing Music true
expect field Other OtherSounds.isSoundActive true
set field BackButton Button.onClick [{"target":"Main\u0020Camera","component":"SceneManagement","method":"loadScene","arg":"Main"}]
tap BackButton
wait 2.02
expect scene Main
wait 0.7
expect volume Music 0.65
wait 0.7
expect volume Music 1
expect playing Music true
SCRIPT
launch mini_game 0 --scene Cut

# The map: the hub fades the music out in about 0.4 s and stops it; the farm ambience plays at
# full volume on the map, fades out at 3 per second elsewhere, and back in on the map.
cat > "$work/map.script" <<'SCRIPT'
wait 2.4
tap PlayButton
wait 2.02
expect scene Map
expect volume Music 1
wait 0.2
expect volume Music 0.54
expect playing GameFlowManager true
expect field GameFlowManager AudioSource.clip "a_sounds/farm"
expect volume GameFlowManager 1
wait 0.18
expect playing Music true
wait 0.04
expect playing Music false
# The help button waits for the end of the guided first pass: skip it.
tap TutorialSkip/Skip
tap HelpButton
wait 2.02
expect scene Help
expect volume GameFlowManager 1
wait 0.2
expect volume GameFlowManager 0.4
wait 0.8
expect volume GameFlowManager 0
expect playing GameFlowManager true
tap BackButton
wait 2.02
expect scene Map
wait 0.2
expect volume GameFlowManager 0.6
wait 0.2
expect volume GameFlowManager 1
SCRIPT
launch map 0

finish "music and sound"
