#!/usr/bin/env bash
# The machine code of dysize in FILE (an archive of one object that defines
# it, an object, a shared library or a DLL; ELF, Mach-O or PE), read from
# the file itself with LLVM's tools, whatever the platform that loads it:
#   arch ARCH            the file's processor, as llvm-readobj names it
#   entry N              where the code is entered: 0, or 1 for Thumb's
#   bytes HEX            the bytes from dysize's address to the next symbol
#                        or the end of its section
#   reloc OFFSET KIND TO each relocation of those bytes that is left to the
#                        linker (in an object) or to the loader (in a
#                        library), OFFSET from the first byte
# Status 1, saying why on standard error: no dysize in FILE.
#   dysize_bytes.sh FILE
set -euo pipefail
export LC_ALL=C  # tools' output is read in the C locale
file=$1
llvm() { local tool=$1; shift; timeout 60 "llvm-$tool" "$@"; }
no() { echo "$file: $*" >&2; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# An archive's member that defines dysize, taken out.
magic=""
IFS= read -r -n 7 magic <"$file" || true
if [ "$magic" = '!<arch>' ]; then
  member=$(llvm nm --defined-only "$file" 2>/dev/null | awk '
    /:$/ {m = $0; sub(/:$/, "", m); sub(/^.*\(/, "", m); sub(/\)$/, "", m); next}
    $2 ~ /^[Tt]$/ && ($3 == "dysize" || $3 == "_dysize") && !found++ {print m}')
  [ -n "$member" ] || no "no member defines dysize"
  llvm ar p "$file" "$member" >"$work/member" || no "cannot take out $member"
  file=$work/member
fi

headers=$(llvm readobj --file-headers "$file")
arch=$(sed -n 's/^Arch: //p' <<<"$headers")
format=$(sed -n 's/^Format: //p' <<<"$headers")
# dysize's address: its symbol, or (a DLL without symbols) its export.
address=$(llvm nm --defined-only "$file" 2>/dev/null \
  | awk '$2 ~ /^[Tt]$/ && ($3 == "dysize" || $3 == "_dysize") && !found++ {print $1}')
if [ -z "$address" ] && [[ $format == COFF* ]]; then
  base=$(sed -n 's/^ *ImageBase: 0x//p' <<<"$headers")
  rva=$(llvm readobj --coff-exports "$file" | awk '/Name: dysize$/ {on = 1} on && /RVA:/ && !found++ {print $2}')
  [ -n "$rva" ] && [ -n "$base" ] && address=$(printf '%x' $((0x$base + rva)))
fi
[ -n "$address" ] || no "no symbol or export dysize"
# (ARM's Thumb code: its symbol's value is odd, which llvm-nm clears and
# the symbol table keeps; it is entered there, and starts a byte before.)
entry=0 start=$((0x$address))
if [ "$arch" = arm ] && [[ $format == elf* ]]; then
  value=$(llvm readelf -sW "$file" | awk '$4 == "FUNC" && ($8 == "dysize" || $8 ~ /^dysize@/) && !found++ {print $2}')
  [ -n "$value" ] || no "no function symbol dysize in its symbol table"
  entry=$((0x$value & 1)) start=$((0x$value & ~1))
fi
# Its section: the one whose addresses hold it.
read -r section section_start section_size < <(llvm objdump -h "$file" | awk -v at="$start" '
  function hex(h,   i, n) { n = 0; for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", tolower(substr(h, i, 1))) - 1; return n }
  $1 ~ /^[0-9]+$/ && NF >= 4 && $NF == "TEXT" {
    s = hex($4); n = hex($3)
    if (at >= s && at < s + n && !found++) printf "%s %.0f %.0f\n", $2, s, n
  }') || no "no section holds dysize at $address"
# (A COFF object may hold several sections of one name, a function each:
# which one is dysize's, llvm-objdump's dump by name cannot tell.)
holders=$(llvm objdump -h "$file" | awk -v name="$section" -v at="$start" '
  function hex(h,   i, n) { n = 0; for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", tolower(substr(h, i, 1))) - 1; return n }
  $1 ~ /^[0-9]+$/ && $2 == name && hex($3) > 0 && at >= hex($4) && at < hex($4) + hex($3) {k++} END {print k + 0}')
[ "$holders" -eq 1 ] || no "$holders sections named $section hold code at dysize's address $address: which is dysize's cannot be told"
end=$((section_start + section_size))
# (To the next symbol of its section, if any comes before its end; in a
# DLL without symbols, to its entry point.)
point=$(sed -n 's/^ *AddressOfEntryPoint: 0x//p' <<<"$headers")
image_base=$(sed -n 's/^ *ImageBase: 0x//p' <<<"$headers")
while read -r next; do
  if [ "$next" -gt "$start" ] && [ "$next" -lt "$end" ]; then end=$next; fi
done < <({ llvm nm --defined-only "$file" 2>/dev/null | awk '$2 ~ /^[TtWw]$/ {print $1}'
           if [ -n "$point" ] && [ -n "$image_base" ]; then printf '%x\n' $((0x$image_base + 0x$point)); fi; } \
         | while read -r a; do echo $((0x$a)); done)
bytes=$(llvm objdump -s -j "$section" "$file" | awk -v from="$start" -v to="$end" '
  function hex(h,   i, n) { n = 0; for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1; return n }
  /^ [0-9a-f]+ / {
    at = hex($1)
    for (i = 2; i <= 5 && $i ~ /^[0-9a-f]+$/; i++)
      for (j = 1; j < length($i); j += 2) { if (at >= from && at < to) out = out substr($i, j, 2); at++ }
  }
  END { print out }')
[ -n "$bytes" ] || no "no bytes of dysize in $section"
echo "arch $arch"
echo "entry $entry"
echo "bytes $bytes"

# What is left to fill in: in an object, its relocations; in a library, the
# loader's (ELF's dynamic relocations, Mach-O's rebases and binds, PE's base
# relocations) that fall in those bytes.
in_range() {  # in_range BASE: lines "ADDRESS KIND TO", ADDRESS in hex from BASE
  awk -v base="$1" -v from="$start" -v to="$end" '
  function hex(h,   i, n) { n = 0; sub(/^0x/, "", h); for (i = 1; i <= length(h); i++) n = n * 16 + index("0123456789abcdef", tolower(substr(h, i, 1))) - 1; return n }
  { a = base + hex($1); if (a >= from && a < to) printf "reloc %.0f %s %s\n", a - from, $2, $3 }'; }
object_relocations() {
  llvm objdump -r "$file" | awk -v s="$section" '
    /^RELOCATION RECORDS FOR / {on = ($NF == "[" s "]:" || $NF ~ ("," s "\\]:$"))}
    on && /^[0-9a-f]+ [A-Za-z_0-9]+/ {print $1, $2, $3}' | in_range "$section_start"
}
type=$(sed -n '0,/^ *Type: /s/^ *Type: //p' <<<"$headers")
base=$(sed -n 's/^ *ImageBase: 0x//p' <<<"$headers")
case $format in
  elf*)
    if [[ $type == Relocatable* ]]; then
      object_relocations
    else
      llvm readelf -r "$file" | awk '/^[0-9a-f]+ +[0-9a-f]+ / {print $1, $3, $5}' | in_range 0
    fi ;;
  Mach-O*)
    if [[ $(llvm objdump --macho --private-header "$file") == *" OBJECT "* ]]; then
      object_relocations
    else
      llvm objdump --macho --rebase --bind --lazy-bind --weak-bind "$file" \
        | awk '$1 ~ /^__/ && $3 ~ /^0x/ {print $3, "bind", $NF}' | in_range 0
    fi ;;
  COFF*)
    if [ -n "$base" ]; then
      llvm readobj --coff-basereloc "$file" | awk '/Address: 0x/ {print $2, "base", "image"}' | in_range $((0x$base))
    else
      object_relocations
    fi ;;
esac
