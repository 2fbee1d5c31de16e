# shellcheck shell=bash
# Helpers the benchmark scripts source: reading figures lines and medians.

# The value of key=... in a figures line on standard input.
field() { sed -n "s/.*[ :]$1=\([^ ]*\).*/\1/p"; }

# The median of the numbers on standard input, one a line; "n/a" for none.
median() { sort -g | awk '{ v[NR] = $1 } END {
  if (NR == 0) { print "n/a"; exit }
  if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
