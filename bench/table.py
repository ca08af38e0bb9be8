"""Prints bench/run's table from the results it left in one folder."""
import json
import sys

CYCLE_CALLS = 400 * 1000  # dysize_bench --cycle: 1000 times 400 years
STREAMS = ["consecutive", "random32", "random1900_2100", "multiples4", "multiples100"]
FLOOR = {"dysize.so": "floor.so", "floor.so": "floor.so"}  # the rest: "floor"


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    ns = {}
    for r in runs:
        if r.get("aggregate_name") == "median":
            name, stream = r["run_name"].split("/")
            ns[(name, stream)] = 1e9 / r["items_per_second"]
    return ns


def table(folder, target):
    ns = medians(f"{folder}/{target}.json")
    contestants = [line.split() for line in open(f"{folder}/{target}.contestants")]
    instr = dict(line.split() for line in open(f"{folder}/{target}.instructions"))
    head = ["contestant", "valid years"] + STREAMS + ["instr/call"]
    rows = []
    for name, _, first, last in contestants:
        full = first == "-2147483648" and last == "2147483647"
        row = [name, "all int" if full else f"{first}..{last}"]
        floor = FLOOR.get(name, "floor")
        for s in STREAMS:
            if (name, s) in ns:
                t = ns[(name, s)]
                row.append(f"{t:.2f} ({t / ns[(floor, s)]:.2f}x)")
            else:
                row.append("-")
        row.append(f"{int(instr[name]) / CYCLE_CALLS:.2f}")
        rows.append(row)
    print(f"\n{target}: ns per call, median (ratio to the floor of the same linkage)\n")
    print("| " + " | ".join(head) + " |")
    print("|" + "|".join("---" for _ in head) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


for target in sys.argv[2:]:
    table(sys.argv[1], target)
