#!/usr/bin/env bash
# Fails on an #include that points up the layer order drawn in ARCHITECTURE.md ("Layers").
# A file's layer comes from its path, an included header's from its path under src/; a layer may
# include itself and the layers listed after it below, nothing else.
# Given a build folder (scripts/check-layers.sh build/release), it also fails when a layer's
# library calls a function that only a library it may not include defines: a static library is
# not linked on its own, so the link alone lets such a call through whenever the program pulls
# in the definition for another reason.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# layer: the layers it may include besides itself
declare -A MAY=(
  [linkboard]=""
  [engine]=""
  [java]="engine"
  [sdl]="engine"
  [foundation]="engine linkboard"
  [ui]="foundation engine linkboard"
  [services]="ui foundation engine java linkboard"
  [economy]="services ui foundation engine java linkboard"
  [play]="economy services ui foundation engine java linkboard"
  [screens]="play economy services ui foundation engine java linkboard"
  [app]="screens play economy services ui foundation engine java sdl linkboard"
  [tools]="app screens play economy services ui foundation engine java sdl linkboard"
)

# Includes against the order that stay, each with its reason: "file header: reason".
ALLOWED=(
)

rules="$(for layer in "${!MAY[@]}"; do echo "$layer ${MAY[$layer]}"; done)"
allowed="$(printf '%s\n' "${ALLOWED[@]}" | sed 's/:.*//')"
failed=0
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src tools --include='*.h' --include='*.cpp' |
  awk -v rules="$rules" -v allowed="$allowed" '
    # The layer of a path relative to src/ (a header) or to the checkout (a source file); ""
    # for a header that is no layer'"'"'s (a tool'"'"'s own, one beside the file).
    function layer(p) {
      sub(/^src\//, "", p)
      if (p ~ /^tools\//) return "tools"
      if (p ~ /^(linkboard|foundation\/random|foundation\/log)\//) return "linkboard"
      if (p ~ /^foundation\//) return "foundation"
      if (p ~ /^engine\/platform\/java\//) return "java"
      if (p ~ /^engine\/(platform\/web\/|.*\/sdl\/)/) return "sdl"
      if (p ~ /^engine\//) return "engine"
      if (p ~ /^ui\/screens\//) return "screens"
      if (p ~ /^(ui|services|economy|play|app)\//) { split(p, part, "/"); return part[1] }
      return ""
    }
    BEGIN {
      n = split(rules, line, "\n")
      for (i = 1; i <= n; i++) { k = split(line[i], w, " "); for (j = 2; j <= k; j++) may[w[1] " " w[j]] = 1 }
      n = split(allowed, line, "\n")
      for (i = 1; i <= n; i++) if (line[i] != "") { ok[line[i]] = 1; unused[line[i]] = 1 }
    }
    {
      split($0, f, ":"); file = f[1]; at = f[2]
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      from = layer(file); to = layer(header)
      if (from == "" || to == "" || from == to || ((from " " to) in may)) next
      if ((file " " header) in ok) { delete unused[file " " header]; next }
      printf "%s:%s: %s includes %s (%s), which is above it\n", file, at, from, header, to > "/dev/stderr"
      bad = 1
    }
    END {
      for (e in unused) { print "allowed but no longer there, take it off the list: " e > "/dev/stderr"; bad = 1 }
      exit bad
    }' || failed=1

if [[ -n "${1:-}" ]]; then
  declare -A LIB=([engine]=pp_engine [sdl]=pp_engine_sdl [java]=pp_java)
  defined="$(mktemp)" undefined="$(mktemp)"
  trap 'rm -f "$defined" "$undefined"' EXIT
  for layer in "${!MAY[@]}"; do
    lib="$1/lib${LIB[$layer]:-pp_$layer}.a"
    [[ -f "$lib" ]] || continue
    # Strong definitions only: inline functions and templates are emitted weak wherever used.
    nm -g --defined-only "$lib" 2>/dev/null | awk -v l="$layer" 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3, l }' >>"$defined"
    nm -g --undefined-only "$lib" 2>/dev/null | awk -v l="$layer" '$1 == "U" { print $2, l }' >>"$undefined"
  done
  while read -r symbol user owner; do
    [[ " ${MAY[$user]} " == *" $owner "* ]] && continue
    echo "the $user library calls $(c++filt "$symbol"), defined in the $owner library, which is above it" >&2
    failed=1
  done < <(LC_ALL=C join <(LC_ALL=C sort -u "$undefined") <(LC_ALL=C sort -u "$defined") | awk '$2 != $3')
fi

if ((failed)); then
  echo "check-layers: against the layer order (ARCHITECTURE.md, Layers)" >&2
  exit 1
fi
echo "check-layers: every include${1:+ and every call between the libraries} keeps to the layer order"
