#!/usr/bin/env bash
# Refreshes docs/print-drawing.png and docs/print-parts.png: the print
# preview of a sample drawing, its drawing page and first parts-list page.
#   docs/take-print-screenshots.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
docs/run-screenshot-test.sh "${1:-build}/tests/test_view_wx" DocumentPrintPdfTest.ThePreviewShowsThePrintsPages
echo "wrote docs/print-drawing.png and docs/print-parts.png"
