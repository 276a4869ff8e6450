#!/usr/bin/python3
"""The ruled table of report_bench drawn with ReportLab's canvas API.

    ruled_table.py [--pages N] OUTPUT.pdf

The same rows (the same formulas), texts, fonts (Liberation Sans, the font
the engine finds for Arial), positions, fills and rules as ReportBench.cpp
builds them as a report, cut into pages by the same band heights. It lays
nothing out the engine's way: each string is drawn at its baseline, and
right-aligned numbers with the font's own widths. bench/report/compare
checks that both PDFs hold the same words on every page.
"""

import argparse
import sys
import time

from reportlab.lib.pagesizes import landscape, letter
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONTS = "/usr/share/fonts/truetype/liberation"
MM = 72 / 25.4  # points per millimetre
# Liberation Sans: the baseline sits 0.905 em below the top of the line box.
ASCENT = 0.905

MARGIN = 6.35
LINE = 3.97
HEADER = 20.0
FOOTER = 5.0
HEADING = 8.0
SUMMARY = 6.0
LINES_PER_PAGE = 42
PRINT_MOMENT = "15/12/2026 10:00"
TITLE = "DEMONSTRATIVO POR FAMILIA E GRUPO"

# field, heading, left mm, width mm, decimals (None: text), multiplier,
# modulus, scale: value in cents = (row * multiplier) % modulus * scale.
COLUMNS = [
    ("CODIGO_FAMILIA", "Fam", 0, 10, None, 0, 0, 0),
    ("CODIGO_GRUPO", "Grupo", 11, 10, None, 0, 0, 0),
    ("NOME_GRUPO", "", 23, 60, None, 0, 0, 0),
    ("COMPRA_QUANTIDADE", "Qtd", 85, 25, 0, 7919, 100000, 100),
    ("COMPRA_PESO", "Peso", 111, 25, 3, 104729, 9999999, 1),
    ("COMPRA_VALOR", "Valor", 137, 30, 2, 1299709, 999999999, 1),
    ("VENDA_QUANTIDADE", "Qtd", 168, 25, 0, 15485863, 100000, 100),
    ("VENDA_PESO", "Peso", 194, 30, 3, 32452843, 9999999, 1),
    ("VENDA_VALOR", "Valor", 225, 40, 2, 49979687, 999999999, 1),
]


def brazilian(cents, decimals):
    """ "##,#0.00"-style text of a value in cents: '.' between thousands,
    ',' before the decimals, blank for zero; rounded half away from zero."""
    if cents == 0:
        return ""
    shift = decimals - 2
    scaled = cents * 10**shift if shift >= 0 else (abs(cents) + 10 ** -shift // 2) // 10**-shift
    whole, fraction = divmod(abs(scaled), 10**decimals)
    text = f"{whole:,}".replace(",", ".")
    if decimals:
        text += "," + str(fraction).rjust(decimals, "0")
    return ("-" if cents < 0 else "") + text


def cell(row, column):
    field, _, _, _, decimals, multiplier, modulus, scale = column
    if field == "CODIGO_FAMILIA":
        return str(row // 40 + 1)
    if field == "CODIGO_GRUPO":
        return str(row % 40 + 1)
    if field == "NOME_GRUPO":
        return f"GRUPO DE PRODUTOS {row}"
    return brazilian((row * multiplier) % modulus * scale, decimals)


class Table:
    def __init__(self, pdf, rows):
        self.pdf = pdf
        self.rows = rows
        self.width_mm = landscape(letter)[0] / MM
        self.height_mm = landscape(letter)[1] / MM
        self.printable = self.width_mm - 2 * MARGIN
        self.body_bottom = self.height_mm - MARGIN - FOOTER
        self.page = 0
        self.y = 0.0

    # Model coordinates: millimetres from the paper's top left corner.
    def text(self, x, top, width, text, size, bold=False, right=False):
        if not text:
            return
        font = "LiberationSans-Bold" if bold else "LiberationSans"
        self.pdf.setFont(font, size)
        baseline = self.height_mm - top - ASCENT * size / MM
        if right:
            self.pdf.drawRightString((MARGIN + x + width) * MM, baseline * MM, text)
        else:
            self.pdf.drawString((MARGIN + x) * MM, baseline * MM, text)

    def rule(self, top, weight, grey=0.0):
        self.pdf.setLineWidth(weight)
        self.pdf.setStrokeGray(grey)
        y = (self.height_mm - top - weight / MM / 2) * MM
        self.pdf.line(MARGIN * MM, y, (MARGIN + self.printable) * MM, y)

    def open_page(self, heading):
        self.page += 1
        self.text(0, MARGIN + 0.5, 150, TITLE, 8, bold=True)
        self.rule(MARGIN + 18, 0.75)
        self.y = MARGIN + HEADER
        if heading:
            self.heading()

    def close_page(self):
        # The footer's texts keep the report's default font, 10 points.
        top = self.body_bottom + 0.5
        self.text(150, top, 30, PRINT_MOMENT, 10)
        self.text(self.printable - 20, top, 20, str(self.page), 10)
        self.pdf.showPage()

    def heading(self):
        for field, title, left, width, decimals, *_ in COLUMNS:
            self.text(left, self.y + 0.5, width, title, 8, bold=True, right=decimals is not None)
        self.rule(self.y + 7.5, 0.75)
        self.y += HEADING

    def detail(self, row):
        if row % 2 == 1:  # every second line of the run, from the second
            self.pdf.setFillGray(192 / 255)
            bottom = self.height_mm - self.y - LINE
            self.pdf.rect(MARGIN * MM, bottom * MM, self.printable * MM, LINE * MM, stroke=0, fill=1)
            self.pdf.setFillGray(0)
        for n, column in enumerate(COLUMNS):
            _, _, left, width, decimals, *_ = column
            self.text(left, self.y, width, cell(row, column), 7, right=decimals is not None or n < 2)
        self.rule(self.y + LINE - 0.3, 0.25, grey=128 / 255)
        self.y += LINE

    def summary(self):
        for column in COLUMNS:
            field, _, left, width, decimals, multiplier, modulus, scale = column
            if decimals is None:
                continue
            total = sum((row * multiplier) % modulus * scale for row in range(self.rows))
            self.text(left, self.y + 1, width, brazilian(total, decimals), 7, bold=True, right=True)
        self.y += SUMMARY

    def fits(self, height):
        return self.y + height <= self.body_bottom + 1e-6

    def draw(self):
        self.open_page(heading=True)
        for row in range(self.rows):
            if not self.fits(LINE):
                self.close_page()
                self.open_page(heading=True)
            self.detail(row)
        if not self.fits(SUMMARY):
            self.close_page()
            self.open_page(heading=False)
        self.summary()
        self.close_page()


def main():
    parser = argparse.ArgumentParser(description="report_bench's ruled table, drawn with ReportLab's canvas.")
    parser.add_argument("--pages", type=int, default=500)
    parser.add_argument("output")
    args = parser.parse_args()
    if args.pages < 1:
        parser.error("--pages must be at least 1")

    started = time.perf_counter()
    pdfmetrics.registerFont(TTFont("LiberationSans", f"{FONTS}/LiberationSans-Regular.ttf"))
    pdfmetrics.registerFont(TTFont("LiberationSans-Bold", f"{FONTS}/LiberationSans-Bold.ttf"))
    pdf = canvas.Canvas(args.output, pagesize=landscape(letter))
    pdf.setTitle("bench")
    table = Table(pdf, args.pages * LINES_PER_PAGE - 2)
    table.draw()
    pdf.save()
    print(f"pages                {table.page}")
    print(f"ReportLab canvas     {time.perf_counter() - started:7.3f} s wall {time.process_time():7.3f} s CPU")
    return 0


if __name__ == "__main__":
    sys.exit(main())
