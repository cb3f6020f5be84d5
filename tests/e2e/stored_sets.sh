# Helper of the end-to-end tests that need stored configurations: writes a
# Tintmill.Res byte for byte. Sourced after lib.sh.

# make_res FILE ATTR [SLOT:NAME]...: 20 records of 99 bytes, the given slots
# named, every slot's 53 attributes the byte ATTR (octal, e.g. 036).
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
