#!/usr/bin/env bash
# Writes assets/fonts/DejaVuSans.ttf and DejaVuSans-Bold.ttf: the DejaVu fonts of Debian's
# fonts-dejavu-core cut down to the characters the game can show. Run it again only to change
# that set; it needs Debian's fonttools (pyftsubset), which the build does not.
#
# What the game draws with these fonts:
#  - its labels (SDL_ttf, bold): digits, "+", "_", "%", the year picker's numbers;
#  - the GUI's buttons (bold) and the F1 inspector (regular): ImGui loads only U+0020-U+00FF of
#    a font, and shows object names, field values and options from the scene files.
# Latin-1 is kept whole so a name or label never shows boxes, with a few punctuation marks
# (quotes, dashes, ellipsis, bullet, euro, trade mark) a remote text may hold, and U+FFFD,
# which SDL_ttf draws for bytes that are not UTF-8. The layout tables and the hinting programs
# stay, so every kept character is drawn exactly as the full font draws it. The old-style
# 'kern' table goes: the full font's is never applied by SDL_ttf, but a cut-down one is, and
# would move letters closer than the game has always drawn them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source_dir="${1:-/usr/share/fonts/truetype/dejavu}"
unicodes="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201A,U+201C-201E,U+2022,U+2026,U+20AC,U+2122,U+FFFD"

command -v pyftsubset >/dev/null || { echo "subset.sh: pyftsubset is missing (apt-get install fonttools)" >&2; exit 1; }
for name in DejaVuSans DejaVuSans-Bold; do
  from="$source_dir/$name.ttf"
  [ -f "$from" ] || { echo "subset.sh: $from is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }
  # FFTM (FontForge's time stamps) has no subsetting rule; it is dropped, nothing reads it.
  pyftsubset "$from" --unicodes="$unicodes" --layout-features='*' \
    --notdef-outline --name-IDs='*' --name-languages='*' --drop-tables+=FFTM \
    --output-file="$root/assets/fonts/$name.ttf"
  echo "subset.sh: $name.ttf $(stat -c %s "$from") -> $(stat -c %s "$root/assets/fonts/$name.ttf") bytes"
done
