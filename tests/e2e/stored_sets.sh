# Helper of the end-to-end tests that need stored configurations: writes a
# Tintmill.Res byte for byte, and reads its fields. The file is 20 DOS
# records of 99 bytes, then (from byte 1980) the extension: "TM+1" and 20
# records of 40 bytes, elements 54..88's packed attributes at offsets 0..34
# and their own-value flags at 35..39. Sourced after lib.sh.

# make_res FILE ATTR [SLOT:NAME]...: 20 records of 99 bytes, the given slots
# named, every slot's 53 attributes the byte ATTR (octal, e.g. 036). This is
# a file as older versions (and the DOS program) wrote it: add_plus gives it
# the extension.
make_res() {
  local file=$1 attr=$2 k name entry
  shift 2
  : > "$file"
  for k in $(seq 1 20); do
    name=""
    for entry in "$@"; do [ "${entry%%:*}" = "$k" ] && name=${entry#*:}; done
    printf "\\x$(printf %02x ${#name})%s" "$name" >> "$file"
    head -c $((45 - ${#name})) /dev/zero >> "$file"
    head -c 53 /dev/zero | tr '\0' "\\$attr" >> "$file"
  done
}

# res_name FILE SLOT: the name stored in a slot.
res_name() {
  local off=$((99 * ($2 - 1)))
  local len
  len=$(od -An -tu1 -j "$off" -N 1 "$1" | tr -d ' ')
  dd if="$1" bs=1 skip=$((off + 1)) count="$len" 2>/dev/null
}

# res_attr FILE SLOT ELEMENT: a slot's packed attribute of an element, in decimal.
res_attr() { od -An -tu1 -j $((99 * ($2 - 1) + 45 + $3)) -N 1 "$1" | tr -d ' '; }

# add_plus FILE [SLOT:ELEMENT:ATTR]...: appends the extension to a file of 20
# records, the given elements (54..88) of the given slots their own value
# ATTR (octal), every other element not set.
add_plus() {
  local file=$1 entry slot element attr rec k flag old
  shift
  printf 'TM+1' >> "$file"
  head -c 800 /dev/zero >> "$file"
  for entry in "$@"; do
    IFS=: read -r slot element attr <<<"$entry"
    rec=$((1984 + 40 * (slot - 1))) k=$((element - 54))
    printf "\\$attr" | dd of="$file" bs=1 seek=$((rec + k)) conv=notrunc 2>/dev/null
    flag=$((rec + 35 + k / 8))
    old=$(od -An -tu1 -j "$flag" -N 1 "$file" | tr -d ' ')
    printf "\\$(printf %03o $((old | 1 << (k % 8))))" | dd of="$file" bs=1 seek="$flag" conv=notrunc 2>/dev/null
  done
}

# res_plus FILE SLOT ELEMENT: a slot's extension value of element 54..88 in
# decimal, or "unset" when the element has no value of its own there (or
# the file has no extension).
res_plus() {
  local rec=$((1984 + 40 * ($2 - 1))) k=$(($3 - 54)) flags
  [ "$(stat -c %s "$1")" = 2784 ] && [ "$(head -c 1984 "$1" | tail -c 4)" = "TM+1" ] || { echo unset; return; }
  flags=$(od -An -tu1 -j $((rec + 35 + k / 8)) -N 1 "$1" | tr -d ' ')
  if (((flags >> (k % 8)) & 1)); then od -An -tu1 -j $((rec + k)) -N 1 "$1" | tr -d ' '; else echo unset; fi
}

# res_without_slot FILE SLOT: the file's bytes without that slot's DOS record
# and extension record, for comparing the other slots.
res_without_slot() {
  local dos=$((99 * ($2 - 1))) plus=$((1984 + 40 * ($2 - 1)))
  head -c "$dos" "$1"
  tail -c +$((dos + 99 + 1)) "$1" | head -c $((plus - dos - 99))
  tail -c +$((plus + 40 + 1)) "$1"
}
