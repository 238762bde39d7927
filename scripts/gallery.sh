#!/usr/bin/env bash
# Screenshots of every screen in several languages and phone shapes, with a contact sheet
# (index.html, and sheet-<shape>-<lang>.png when ImageMagick's montage is installed).
# Usage: scripts/gallery.sh [OUT_DIR] [--all-shapes] [--langs "en ar jp ru"]
#   OUT_DIR       where the pictures go (default: build/gallery)
#   --all-shapes  also the small phone, the tablet and a landscape window
# Builds the release game first if it is missing. Runs headless: no display needed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/gallery"
all_shapes=0
langs="en ar jp ru"
while [ $# -gt 0 ]; do
  case "$1" in
    --all-shapes) all_shapes=1 ;;
    --langs) langs="$2"; shift ;;
    -h|--help) sed -n 2,7p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "gallery: unknown option $1" >&2; exit 2 ;;
    *) out="$1" ;;
  esac
  shift
done

game="$root/build/src/app/tripletile"
[ -x "$game" ] || "$root/scripts/build.sh" release

# name|window|safe area (left,top,right,bottom)
shapes=("phone|540x960|0,0,0,0" "notch|1080x2340|0,96,0,64")
if [ "$all_shapes" = 1 ]; then
  shapes+=("small|360x640|0,0,0,0" "tall|1080x1920|0,0,0,0" "tablet|1200x1600|0,0,0,0"
           "landscape|1280x720|0,0,0,0")
fi

# name|options|frames. The screens come from the game's developer options (README).
screens=(
  "menu||150"
  "countdown|--show countdown|120"
  "hearts|--show hearts|150"
  "modes|--show modes|150"
  "exit|--show exit|150"
  "reward|--show reward|150"
  "message|--show message|150"
  "shop|--show shop|150"
  "shop-video|--show shop|260"
  "interstitial|--show-ad interstitial|200"
  "rewarded|--show-ad rewarded|200"
  "collection|--show collection|150"
  "picture|--show picture|170"
  "box|--show box|200"
  "wheel|--show wheel|170"
  "spin|--show spin|260"
  "level|--show level|150"
  "tray|--show tray|400"
  "coins|--show coins|170"
  "hints|--show hints|200"
  "hint-coins|--show hintcoins|220"
  "hint-lamp|--show hintlamp|220"
  "settings|--show settings|170"
  "language|--show language|170"
  "tutorial|--show tutorial|200"
  "pause|--show pause|200"
  "win|--show win|200"
  "lose|--show lose|200"
)
sheet_font=/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf

mkdir -p "$out"
rm -f "$out"/*.png "$out"/index.html
failed=0
html="$out/index.html"
{
  echo '<!doctype html><meta charset="utf-8"><title>Triple Tile - every screen</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee}'
  echo 'figure{display:inline-block;margin:6px;text-align:center}'
  echo 'img{height:420px;border:1px solid #555}figcaption{font-size:13px}</style>'
  echo '<h1>Triple Tile - every screen</h1>'
} >"$html"

# A returning player's data folder per language: the first start's language choice and the
# first level's tutorial made (by one autoplay level), so they cover no other screen; both have
# screens of their own above.
tmp_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp_root=/dev/shm
seeds="$(mktemp -d -p "$tmp_root" tripletile-gallery.XXXXXX)"
trap 'rm -rf "$seeds"' EXIT
for lang in $langs; do
  "$game" --headless --seed 7 --data-dir "$seeds/$lang" --lang "$lang" --autoplay 1 \
    >"$seeds/$lang.log" 2>&1 || { echo "gallery: the $lang player could not be seeded" >&2; cat "$seeds/$lang.log" >&2; exit 1; }
done

for shape in "${shapes[@]}"; do
  IFS='|' read -r sname window safe <<<"$shape"
  for lang in $langs; do
    echo "<h2>$sname ($window, safe area $safe) - $lang</h2>" >>"$html"
    shots=()
    for screen in "${screens[@]}"; do
      IFS='|' read -r name opts frames <<<"$screen"
      file="$sname-$lang-$name.png"
      data="$(mktemp -d -p "$tmp_root")"
      cp -a "$seeds/$lang/." "$data/"
      # shellcheck disable=SC2086
      status=0
      "$game" --headless --seed 7 --data-dir "$data" --window "$window" --safe-area "$safe" \
        --lang "$lang" --frames "$frames" --screenshot "$out/$file" $opts \
        >"$out/${file%.png}.log" 2>&1 || status=$?
      if [ "$status" = 2 ]; then
        # A screen this build has no option for (yet): skipped, not failed.
        rm -rf "$data" "$out/${file%.png}.log"
        continue
      fi
      if [ "$status" = 0 ] && [ -s "$out/$file" ]; then
        rm -f "$out/${file%.png}.log"
        shots+=("$out/$file")
        echo "<figure><img src=\"$file\" loading=\"lazy\"><figcaption>$name</figcaption></figure>" >>"$html"
      else
        echo "gallery: $file failed (see $out/${file%.png}.log)" >&2
        failed=1
      fi
      rm -rf "$data"
    done
    if command -v montage >/dev/null && montage -version >/dev/null 2>&1 && [ ${#shots[@]} -gt 0 ]; then
      font=(); [ -f "$sheet_font" ] && font=(-font "$sheet_font")
      montage "${font[@]}" -label '%t' "${shots[@]}" -tile 6x -geometry 270x+6+6 \
        -background '#222222' -fill white "$out/sheet-$sname-$lang.png" ||
        echo "gallery: no contact sheet for $sname-$lang (montage failed)" >&2
    fi
  done
done
echo "gallery: $(ls "$out"/*-*.png | grep -vc '/sheet-') screenshots in $out (open $html)"
exit "$failed"
