#!/usr/bin/python3
"""Prints what the export tests check of a workbook, read by openpyxl, as JSON."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        cells[cell.coordinate] = {
            "value": cell.value,
            "type": cell.data_type,
            "bold": bool(cell.font.b),
            "italic": bool(cell.font.i),
            "size": cell.font.sz,
            "horizontal": cell.alignment.horizontal,
            "vertical": cell.alignment.vertical,
            "wrap": bool(cell.alignment.wrap_text),
        }
print(json.dumps({
    "sheets": book.sheetnames,
    "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
    "cells": cells,
    "widths": {get_column_letter(i): d.width for d in sheet.column_dimensions.values() if d.width
               for i in range(d.min, d.max + 1)},
    "heights": {str(k): v.height for k, v in sheet.row_dimensions.items() if v.height},
    "defaultHeight": sheet.sheet_format.defaultRowHeight,
    "maxRow": sheet.max_row,
}))
