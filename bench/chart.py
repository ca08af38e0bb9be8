"""Draws bench/run's results as one SVG: for each target a panel of grouped
bars, each contestant's median time per call as a ratio to the floor of its
own linkage, one group per stream, with the floor itself at 1.0.
    chart.py FOLDER OUTPUT.svg TARGET...
"""
import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402  (after the backend is chosen)

from table import STREAMS, results  # noqa: E402

folder, output, targets = sys.argv[1], sys.argv[2], sys.argv[3:]
# Reproducible output: no date in the file, the same ids on every run.
matplotlib.rcParams["svg.hashsalt"] = "dysize"
matplotlib.rcParams["svg.fonttype"] = "none"

fig, axes = plt.subplots(len(targets), 1, figsize=(11, 4.2 * len(targets)), squeeze=False)
for ax, target in zip(axes[:, 0], targets):
    # The floors are the baseline, drawn as the line at 1.0, not as bars.
    rows = [r for r in results(folder, target) if not r[0].startswith("floor")]
    width = 0.8 / len(rows)
    for i, (name, valid, times, _) in enumerate(rows):
        xs = [s + (i - (len(rows) - 1) / 2) * width for s in range(len(STREAMS))]
        ratios = [times[s][1] if s in times else 0 for s in STREAMS]
        ax.bar(xs, ratios, width, label=f"{name} ({valid})")
    ax.axhline(1.0, color="black", linewidth=1, linestyle="--")
    ax.set_xticks(range(len(STREAMS)), STREAMS)
    ax.set_ylabel("time per call / floor")
    ax.set_title(f"{target}: median ns per call, as a ratio to an empty call of the same linkage")
    ax.legend(fontsize="small", ncol=3, loc="upper left")
    ax.set_ylim(0, max(1.0, ax.get_ylim()[1]) * 1.25)
fig.tight_layout()
fig.savefig(output, metadata={"Date": None})
