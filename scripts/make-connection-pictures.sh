#!/bin/bash
# Draws the pictures of the connection page's eight preset buttons into
# configurator/connection/images (committed; the resources take them from there):
# each preset's cable path through a three-by-three grid of boxes, a dot at the box
# where it starts and an arrow head at the box where it ends.
# Needs ImageMagick (apt-get install imagemagick); run again only to change them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
images=$root/configurator/connection/images
mkdir -p "$images"

side=48
cell=16 # three cells a side
centre() { echo $(($1 * cell + cell / 2)); }

# One picture: $1 file number, then the cells (column,row) where the cable starts,
# turns and ends (ImageMagick draws a path through a point on a straight run astray).
picture() {
    local number=$1
    shift
    local path="M" grid="" column row
    for cell_at in "$@"; do
        column=${cell_at%,*}
        row=${cell_at#*,}
        path+=" $(centre "$column"),$(centre "$row") L"
    done
    path=${path% L}
    for ((i = 0; i < 3; i++)); do
        for ((j = 0; j < 3; j++)); do
            grid+="rectangle $((i * cell + 2)),$((j * cell + 2)) $((i * cell + cell - 3)),$((j * cell + cell - 3)) "
        done
    done
    local first=$1 last=${!#} before
    before=${*: -2:1}
    local sx=$(centre "${first%,*}") sy=$(centre "${first#*,}")
    local ex=$(centre "${last%,*}") ey=$(centre "${last#*,}")
    local bx=$(centre "${before%,*}") by=$(centre "${before#*,}")
    # The arrow head points along the last step: dx, dy are its direction.
    local dx=$(((ex > bx) - (ex < bx))) dy=$(((ey > by) - (ey < by)))
    local head="$((ex + 5 * dx)),$((ey + 5 * dy)) $((ex - 3 * dx + 4 * dy)),$((ey - 3 * dy + 4 * dx)) $((ex - 3 * dx - 4 * dy)),$((ey - 3 * dy - 4 * dx))"
    convert -size ${side}x${side} xc:'#f4f6f8' \
        -fill '#dde4ec' -stroke '#9aa8b8' -strokewidth 1 -draw "$grid" \
        -fill none -stroke '#1e5ac8' -strokewidth 3 -draw "path '$path'" \
        -fill '#1e5ac8' -stroke none -draw "polygon $head" \
        -fill '#c82828' -draw "circle $sx,$sy $((sx + 4)),$sy" \
        -strip "$images/connect$number.png"
}

# Rows from the top left, the top right, the bottom left and the bottom right, each
# line back the other way; then columns from the same four corners.
picture 1 0,0 2,0 2,1 0,1 0,2 2,2
picture 2 2,0 0,0 0,1 2,1 2,2 0,2
picture 3 0,2 2,2 2,1 0,1 0,0 2,0
picture 4 2,2 0,2 0,1 2,1 2,0 0,0
picture 5 0,0 0,2 1,2 1,0 2,0 2,2
picture 6 2,0 2,2 1,2 1,0 0,0 0,2
picture 7 0,2 0,0 1,0 1,2 2,2 2,0
picture 8 2,2 2,0 1,0 1,2 0,2 0,0
