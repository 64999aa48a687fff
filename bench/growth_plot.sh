#!/usr/bin/env bash
# Draws the growth figure as an SVG, which browsers and the README show as it is: paint
# time of the shaded patch against the view's pixel count, ours and the bare baseline, with
# a line in proportion to the pixels.
#   growth_plot.sh GROWTH_TXT OUTPUT_SVG   (lines of: size ours_us bare_us)
set -euo pipefail
data=$1
svg=$2
[ -s "$data" ] || { echo "growth_plot.sh: no measurements in $data" >&2; exit 1; }
mkdir -p "$(dirname "$svg")"
awk '
  { n++; px[n] = $1 * $1 / 1e6; ours[n] = $2 / 1000; bare[n] = $3 / 1000
    if (ours[n] > top) top = ours[n]; if (bare[n] > top) top = bare[n]; if (px[n] > right) right = px[n] }
  END {
    W = 720; H = 460; L = 70; R = 20; T = 40; B = 60
    top = top * 1.1; right = right * 1.05
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" font-family=\"DejaVu Sans\" font-size=\"13\">\n", W, H
    printf "<rect width=\"%d\" height=\"%d\" fill=\"white\"/>\n", W, H
    printf "<text x=\"%d\" y=\"24\" font-size=\"15\">Paint time of the shaded patch against window size</text>\n", L
    for (i = 0; i <= 5; i++) {
      y = T + (H - T - B) * (1 - i / 5); v = top * i / 5
      printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"#dddddd\"/>\n", L, y, W - R, y
      printf "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%.1f</text>\n", L - 6, y + 4, v
    }
    for (i = 0; i <= 4; i++) {
      v = i; x = L + (W - L - R) * v / right
      if (v > right) break
      printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#dddddd\"/>\n", x, T, x, H - B
      printf "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%d</text>\n", x, H - B + 18, v
    }
    printf "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">pixels (millions): 256x256 ... 2048x2048</text>\n", (L + W - R) / 2, H - 18
    printf "<text x=\"18\" y=\"%d\" transform=\"rotate(-90 18 %d)\" text-anchor=\"middle\">milliseconds per frame</text>\n", (T + H - B) / 2, (T + H - B) / 2
    printf "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"black\"/>\n", L, T, W - L - R, H - T - B
    # In proportion to the pixels, through the largest size of our own.
    printf "<line x1=\"%d\" y1=\"%d\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#999999\" stroke-dasharray=\"6,4\"/>\n", L, H - B, L + (W - L - R) * px[n] / right, T + (H - T - B) * (1 - ours[n] / top)
    split("bare ours", names, " ")
    colour["ours"] = "#1f5fbf"; colour["bare"] = "#d07020"
    for (k = 1; k <= 2; k++) {
      name = names[k]; pts = ""
      for (i = 1; i <= n; i++) {
        v = (name == "ours") ? ours[i] : bare[i]
        x = L + (W - L - R) * px[i] / right; y = T + (H - T - B) * (1 - v / top)
        pts = pts sprintf("%.1f,%.1f ", x, y)
        printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n", x, y, colour[name]
      }
      printf "<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>\n", pts, colour[name]
    }
    printf "<line x1=\"%d\" y1=\"58\" x2=\"%d\" y2=\"58\" stroke=\"#1f5fbf\" stroke-width=\"2\"/><text x=\"%d\" y=\"62\">Korva (the view'"'"'s paint)</text>\n", L + 12, L + 36, L + 42
    printf "<line x1=\"%d\" y1=\"78\" x2=\"%d\" y2=\"78\" stroke=\"#d07020\" stroke-width=\"2\"/><text x=\"%d\" y=\"82\">bare OpenGL window, same calls</text>\n", L + 12, L + 36, L + 42
    printf "<line x1=\"%d\" y1=\"98\" x2=\"%d\" y2=\"98\" stroke=\"#999999\" stroke-dasharray=\"6,4\"/><text x=\"%d\" y=\"102\">in proportion to the pixels</text>\n", L + 12, L + 36, L + 42
    print "</svg>"
  }' "$data" > "$svg.new"
mv "$svg.new" "$svg"
