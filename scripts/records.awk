# The records of scripts/builds.txt, flat: a line "NAME<tab>FIELD<tab>VALUE"
# for each line of a field's value, in their order, where NAME is a build's
# name (its record begins with Build:) or @ and a platform's (with
# Platform:); and "?<tab>-<tab>LINE" for a line that is of no field, which
# the source check names.
#   awk -f scripts/records.awk scripts/builds.txt
BEGIN { OFS = "\t"; start = 1 }
/^#/ { next }
/^[ \t]*$/ { name = ""; field = ""; start = 1; next }
/^ / {
  if (field == "") { print (name == "" ? "?" : name), "-", $0; next }
  value = $0; sub(/^ +/, "", value); print name, field, value; next
}
{
  if (!match($0, /^[A-Z][A-Za-z0-9-]*:/)) { print (name == "" ? "?" : name), "-", $0; field = ""; next }
  field = substr($0, 1, RLENGTH - 1)
  value = substr($0, RLENGTH + 1); sub(/^ +/, "", value); sub(/ +$/, "", value)
  if (start && field == "Build") name = value
  else if (start && field == "Platform") name = "@" value
  start = 0
  if (name == "") { print "?", "-", $0; field = ""; next }
  print name, field, value
}
