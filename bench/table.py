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


def results(folder, target):
    """Each contestant of TARGET: (name, valid years, {stream: (ns, ratio)},
    instructions per call, or None where the call is inlined)."""
    ns = medians(f"{folder}/{target}.json")
    with open(f"{folder}/{target}.instructions") as f:
        instr = dict(line.split() for line in f)
    with open(f"{folder}/{target}.contestants") as f:
        contestants = [line.split() for line in f]
    out = []
    for name, _, first, last in contestants:
        full = first == "-2147483648" and last == "2147483647"
        floor = FLOOR.get(name, "floor")
        times = {s: (ns[(name, s)], ns[(name, s)] / ns[(floor, s)])
                 for s in STREAMS if (name, s) in ns}
        out.append((name, "all int" if full else f"{first}..{last}", times,
                    None if instr[name] == "-" else int(instr[name]) / CYCLE_CALLS))
    return out


def table(folder, target):
    head = ["contestant", "valid years"] + STREAMS + ["instr/call"]
    print(f"\n{target}: ns per call, median (ratio to the floor of the same linkage)\n")
    print("| " + " | ".join(head) + " |")
    print("|" + "|".join("---" for _ in head) + "|")
    for name, valid, times, instr in results(folder, target):
        cells = [f"{times[s][0]:.2f} ({times[s][1]:.2f}x)" if s in times else "-" for s in STREAMS]
        count = "-" if instr is None else f"{instr:.2f}"
        print("| " + " | ".join([name, valid] + cells + [count]) + " |")


if __name__ == "__main__":
    for t in sys.argv[2:]:
        table(sys.argv[1], t)
