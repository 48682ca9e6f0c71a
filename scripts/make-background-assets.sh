#!/bin/bash
# Draws the player's built-in background pictures, background animations and border
# pictures into player/assets (committed; the build copies them beside the player).
# Needs ImageMagick (apt-get install imagemagick); run again only to change them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gifs=$root/player/assets/gifIcon
borders=$root/player/assets/DAZavuzAvi
mkdir -p "$gifs" "$borders"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frames=8
width=160
height=90

# One animation: a background colour and a shape drawn at a place that moves with the frame.
# $1 file, $2 background, $3 fill, $4 a draw command with I (0..frames-1) to substitute.
animation() {
    local file=$1 background=$2 fill=$3 draw=$4 i
    for ((i = 0; i < frames; i++)); do
        local command
        command=$(echo "$draw" | sed "s/I/$i/g" | awk '{ while (match($0, /\[[^]]*\]/)) {
            expr = substr($0, RSTART + 1, RLENGTH - 2); cmd = "echo $((" expr "))"; cmd | getline v; close(cmd);
            $0 = substr($0, 1, RSTART - 1) v substr($0, RSTART + RLENGTH) } print }')
        convert -size ${width}x${height} "xc:$background" -fill "$fill" -stroke "$fill" -strokewidth 3 \
            -draw "$command" "$work/frame$i.png"
    done
    convert -delay 10 -loop 0 "$work"/frame?.png -colors 16 "$gifs/$file"
}

animation chakra.gif '#101040' '#f0c020' 'circle 80,45 [80+30*(I%2)],[45+30*(I/4)] line 80,45 [80-30*(I%2)],[45-30*(I/4)]'
animation flame_trails.gif '#200800' '#ff6010' 'ellipse [20*I],60 18,10 0,360 ellipse [160-20*I],30 12,8 0,360'
animation GoldStreaks.gif '#000000' '#d4af37' 'line [20*I],0 [20*I+40],90 line [20*I-80],0 [20*I-40],90'
animation organic_flow.gif '#003018' '#40c080' 'circle [20+15*I],45 [35+15*I],45 circle [140-10*I],[20+6*I] [150-10*I],[20+6*I]'
animation rainbow_trails.gif '#101010' '#ff2080' 'rectangle [20*I],10 [20*I+30],25 rectangle [150-20*I],60 [170-20*I],80'
animation ribbon_breeze.gif '#103060' '#80e0ff' 'bezier 0,[45+3*I] 40,[10+8*I] 120,[80-8*I] 160,[45-3*I]'

convert -size 320x180 radial-gradient:'#ffe060-#a01000' -fill '#fff0a0' -draw 'circle 160,90 160,110' \
    -quality 85 "$gifs/fire_shine.jpg"

# Border strips, 40 x 10, read tiled along the window's edges with their top outwards.
border() {
    convert -size 40x10 "xc:$2" -fill "$3" -draw "$4" "$borders/$1"
}
border border0.png '#ff0000' '#ffff00' 'rectangle 0,0 19,9'
border border1.png '#00a0ff' '#ffffff' 'rectangle 0,0 9,9 rectangle 20,0 29,9'
border border2.png '#20c020' '#004000' 'polygon 0,9 20,0 40,9'
border border3.png '#ffffff' '#ff00ff' 'circle 10,5 10,9 circle 30,5 30,9'
border border4.png '#202020' '#ffa000' 'rectangle 0,3 39,6'
border border5.png '#0000ff' '#ff0000' 'polygon 0,0 20,9 40,0'
border border6.png '#ffd700' '#8b4513' 'line 0,0 39,9 line 0,9 39,0'
