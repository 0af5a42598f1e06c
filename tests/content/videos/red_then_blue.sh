#!/bin/sh
# Remakes red_then_blue.ogv: half a second of each colour, over a tone.
cd "$(dirname "$0")" || exit
ffmpeg -y -v error -f lavfi -i color=red:60x36:r=10:d=0.5 -f lavfi -i color=blue:60x36:r=10:d=0.5 \
  -f lavfi -i sine=440:r=22050:d=1 -filter_complex '[0][1]concat' -c:v libtheora -q:v 8 \
  -c:a libvorbis -fflags +bitexact red_then_blue.ogv
