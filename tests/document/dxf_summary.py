"""Reads a DXF with ezdxf, an independent reader, and writes what the tests
compare: audit errors, layers, entity counts and the first line's ends.

usage: dxf_summary.py <file.dxf> <summary.txt>
"""
import re
import sys

import ezdxf


def main(dxf_path, summary_path):
    with open(dxf_path, "rb") as f:
        text = f.read().decode("ascii")
    doc = ezdxf.readfile(dxf_path)
    auditor = doc.audit()
    entities = list(doc.modelspace())
    lines = [e for e in entities if e.dxftype() == "LINE"]
    out = [
        "audit_errors %d" % len(auditor.errors),
        "layers %s" % ",".join(sorted({e.dxf.layer for e in entities})),
        "nonfinite %d" % len(re.findall(r"(?i)\b(nan|inf)", text)),
    ]
    for kind in ("LINE", "ARC", "CIRCLE"):
        out.append("%s %d" % (kind, sum(1 for e in entities if e.dxftype() == kind)))
    if lines:
        s, e = lines[0].dxf.start, lines[0].dxf.end
        out.append("first_line %g %g %g %g" % (s.x, s.y, e.x, e.y))
    with open(summary_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
