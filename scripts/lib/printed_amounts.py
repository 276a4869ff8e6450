"""Amounts as the reports print them, for the scripts and the script tests
that read a report's JSON beside its printed text."""
import re
from decimal import Decimal, ROUND_HALF_UP


def brl(value, places=2, parentheses=False):
    """A figure as the reports print it: rounded half away from zero,
    thousands with '.', decimals with ','; a negative with a minus, or in
    parentheses as the balance sheet prints it. A figure that rounds to zero
    has neither."""
    q = Decimal(value).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = f"{abs(q):,.{places}f}".replace(",", "_").replace(".", ",").replace("_", ".")
    if not q < 0:
        return text
    return f"({text})" if parentheses else "-" + text


def amounts(line):
    """The amounts printed on a line of a report's text: "1.234,56", "(0,05)"."""
    return re.findall(r"\(?\d{1,3}(?:\.\d{3})*,\d\d\)?", line)
