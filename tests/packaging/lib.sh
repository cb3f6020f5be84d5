# Helpers of the packaging tests: a failure says what was wrong and ends the
# test with status 1; every check counts, and the test ends by naming them.
checks=0

# fresh_scratch DIR: DIR emptied and made, for a test's files.
fresh_scratch() {
  rm -rf "$1"
  mkdir -p "$1"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pass() {
  checks=$((checks + 1))
}

# expect_file PATH: a regular file (not empty) is there.
expect_file() {
  [ -f "$1" ] && [ -s "$1" ] || fail "missing or empty: $1"
  pass
}

# expect_in TEXT WORD WHAT: WORD occurs in TEXT.
expect_in() {
  grep -qF -- "$2" <<<"$1" || fail "$3: no '$2' in:"$'\n'"$1"
  pass
}

done_checks() {
  echo "PASS: $checks checks"
}
