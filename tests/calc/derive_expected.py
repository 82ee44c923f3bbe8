#!/usr/bin/env python3
"""Derives the bit-exact expected amounts that the calc tests spell as
hex-float literals, by exact rational arithmetic: every step of a rule is
computed exactly and then rounded to the 80-bit format (64-bit mantissa,
to nearest, ties to even), just as the x87 unit does it.

The tariffs are read from calc/Allowance.cpp. After a tariff change, the
rows of the tables that pin results (printed after the single values, each
under the name of its file and table) are pasted over the old ones.

Run:  python3 derive_expected.py   (prints one line per expected value, then
      the C++ rows of the pinned tables)
"""
import decimal
import pathlib
import re
from fractions import Fraction

MANTISSA = 64
MIN_EXP = -16382  # exponent of the smallest normal number, 2^-16382


def rnd(x):
    """x rounded to the nearest 80-bit number (subnormals included)."""
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # a in [2^e, 2^(e+1)); quantum of the 64-bit mantissa, floored at subnormals
    q = max(e - (MANTISSA - 1), MIN_EXP - (MANTISSA - 1))
    scaled = a / Fraction(2) ** q
    n, rest = divmod(scaled.numerator, scaled.denominator)
    frac = Fraction(rest, scaled.denominator)
    if frac > Fraction(1, 2) or (frac == Fraction(1, 2) and n & 1):
        n += 1
    return sign * n * Fraction(2) ** q


def hexlit(x):
    x = Fraction(x)
    if x == 0:
        return "0.0L"
    sign = "-" if x < 0 else ""
    a = abs(x)
    e = 0
    while a.denominator != 1:
        a *= 2
        e -= 1
    m = a.numerator
    while m.bit_length() < MANTISSA and e > MIN_EXP - 63:
        m <<= 1
        e -= 1
    while m.bit_length() > MANTISSA:
        assert m & 1 == 0
        m >>= 1
        e += 1
    return f"{sign}0x{m:016X}p{e:+d}L"


def power(k):
    return rnd(Fraction(10) ** k)


def scale(v, n):
    """The three rounded steps of the amount text rule."""
    m = abs(n)
    if n < 0 and m >= 5120:
        return Fraction(0)
    for p in (m % 32, 32 * ((m // 32) % 16), 512 * (m // 512)):
        if p:
            v = rnd(v * power(p)) if n > 0 else rnd(v / power(p))
    return v


def digits_value(digits):
    v = Fraction(0)
    for d in digits:
        v = rnd(v * 10)
        v = rnd(v + int(d))
    return v


def parse(int_digits, frac_digits, exponent):
    return scale(digits_value(int_digits + frac_digits), exponent - len(frac_digits))


def read_tariffs():
    """{level: (benefit maximum, allowance maximum)} from calc/Allowance.cpp."""
    source = pathlib.Path(__file__).resolve().parents[2] / "calc" / "Allowance.cpp"
    rows = re.findall(r"\{([0-9.]+)L, ([0-9.]+)L\},\s*// level (\d)", source.read_text(encoding="utf-8"))
    tariffs = {int(level): (Fraction(b), Fraction(a)) for b, a, level in rows}
    if sorted(tariffs) != [1, 2, 3]:
        raise SystemExit(f"{source}: no tariff table of levels 1 to 3 found")
    return tariffs


TARIFF = read_tariffs()


def allowance(level, bill):
    b, a = TARIFF[level]
    q = rnd(Fraction(bill) / b)
    r = rnd(1 - q)
    return rnd(a * r)


def cents(x):
    s = rnd(x * 100)
    n, rest = divmod(s.numerator, s.denominator)
    frac = Fraction(rest, s.denominator)
    if frac > Fraction(1, 2) or (frac == Fraction(1, 2) and n & 1):
        n += 1
    return n, rnd(Fraction(n, 100))


LEVEL = {1: "CareLevel::One", 2: "CareLevel::Two", 3: "CareLevel::Three"}


def literal(text):
    """The value of a C++ long double literal such as 450.005L or -2e17L."""
    return rnd(Fraction(text.rstrip("L")))


def cents_literal(k):
    """k cents as the test tables spell them: a decimal literal, whose nearest
    80-bit number is the rounded result, or a hex float where it is large."""
    if abs(k) >= 10**15:
        return hexlit(rnd(Fraction(k, 100)))
    whole, rest = divmod(abs(k), 100)
    sign = "-" if k < 0 else ""
    fraction = f"{rest:02d}".rstrip("0") or "0"
    return f"{sign}{whole}.{fraction}L"


def format_amount(x, separator=","):
    """The result text of an 80-bit number: 15 significant digits at most,
    trailing zeros dropped, fixed from 0.0001 to below 10^15, else E."""
    if x == 0:
        return "0"
    with decimal.localcontext() as context:
        context.prec = 15
        context.rounding = decimal.ROUND_HALF_EVEN
        d = decimal.Decimal(x.numerator) / decimal.Decimal(x.denominator)
    sign = "-" if d < 0 else ""
    t = abs(d).as_tuple()
    mantissa = "".join(map(str, t.digits)).rstrip("0") or "0"
    power = len(t.digits) - 1 + t.exponent  # decimal exponent of the first digit
    if Fraction(1, 10000) <= abs(x) and power < 15:
        if power >= 0:
            whole = mantissa[: power + 1].ljust(power + 1, "0")
            fraction = mantissa[power + 1 :]
        else:
            whole, fraction = "0", "0" * (-power - 1) + mantissa
        return sign + whole + (separator + fraction if fraction else "")
    rest = mantissa[1:]
    return sign + mantissa[0] + (separator + rest if rest else "") + f"E{power}"


def result_text(level, bill):
    return format_amount(cents(allowance(level, bill))[1])


# tests/calc/AllowanceTest.cpp, kRoundedAllowances: name, level, bill literal,
# and the comment line above the row, if any.
ROUNDED_ALLOWANCES = [
    ("NoBillLevel1", 1, "0.0L"), ("NoBillLevel2", 2, "0.0L"), ("NoBillLevel3", 3, "0.0L"),
    ("Bill100Level1", 1, "100.0L"), ("Bill100Level2", 2, "100.0L"), ("Bill100Level3", 3, "100.0L"),
    ("BillAtBenefitLevel1", 1, "450.0L"), ("Bill450Level2", 2, "450.0L"), ("Bill450Level3", 3, "450.0L"),
    ("Bill1000Level1", 1, "1000.0L"), ("Bill1000Level2", 2, "1000.0L"), ("Bill1000Level3", 3, "1000.0L"),
    ("Bill1100Level1", 1, "1100.0L"), ("BillAtBenefitLevel2", 2, "1100.0L"), ("Bill1100Level3", 3, "1100.0L"),
    ("Bill1550Level1", 1, "1550.0L"), ("Bill1550Level2", 2, "1550.0L"), ("BillAtBenefitLevel3", 3, "1550.0L"),
    ("NegativeBillLevel1", 1, "-100.0L"), ("NegativeBillLevel2", 2, "-100.0L"),
    ("NegativeBillLevel3", 3, "-100.0L"),
    ("HalfCentTiesDown", 1, "281.25L", "88.125 exactly: the half cent goes to the even cent."),
    ("HalfCentTiesUp", 1, "393.75L", "29.375 exactly: the half cent goes to the even cent, here upwards."),
    ("TinyNegativeGivesPositiveZero", 1, "450.005L",
     "About -0.0026: rounds to zero cents, which must come back positive."),
    ("OneCentBelowZero", 1, "450.01L"),
    ("HugeBillStillFits", 1, "1e17L", None),
    ("HugeNegativeBillStillFits", 2, "-2e17L"),
]

# tests/calc/AllowanceTest.cpp, ComputeAllowance.RoundsEachStepInTheRulesOrder.
UNROUNDED = [(1, "100.0L"), (3, "1000.0L"), (1, "450.005L"), (1, "1e17L")]

# tests/calc/FormatAmountTest.cpp, kChain: bill texts, results of levels 1 to 3.
CHAIN_BILLS = ["0", "100", "450", "1000", "281,25", "-9E16"]

# The smoke values: where they stand, level, bill.
SMOKE = [
    ("tests/ui/CalculatorTest.cpp, Bills/CalculatorChain Level3Bill100", 3, "100L"),
    ("tests/ui/AccessibilityTest.cpp, PressActionsRunTheClickHandlers", 1, "0L"),
    ("tests/e2e/atspi_check.py", 1, "0L"),
    ("bench/ClickBench.cpp", 1, "1234.56L"),
]


def print_tables():
    print("\n// tests/calc/AllowanceTest.cpp, TariffTable.HoldsTheThreeLevels:")
    for level in (1, 2, 3):
        for field, value in zip(("BenefitMaximum", "AllowanceMaximum"), TARIFF[level]):
            print(f"    EXPECT_AMOUNT_IDENTICAL({float(value)!r}L, TariffOf({LEVEL[level]}).{field});")
    print("\n// tests/calc/AllowanceTest.cpp, kRoundedAllowances:")
    for name, level, bill, *comment in ROUNDED_ALLOWANCES:
        if comment and comment[0]:
            print(f"    // {comment[0]}")
        k, _ = cents(allowance(level, literal(bill)))
        if name == "HugeBillStillFits":
            print("    // Values of derive_expected.py: "
                  f"{cents(allowance(1, literal('1e17L')))[0]} cents, and")
            print(f"    // {cents(allowance(2, literal('-2e17L')))[0]} cents, "
                  "both inside the signed 64-bit range.")
        print(f'    {{"{name}", {LEVEL[level]}, {bill}, {cents_literal(k)}}},')
    print("\n// tests/calc/AllowanceTest.cpp, ComputeAllowance.RoundsEachStepInTheRulesOrder:")
    for level, bill in UNROUNDED:
        print(f"    EXPECT_AMOUNT_IDENTICAL({hexlit(allowance(level, literal(bill)))}, "
              f"ComputeAllowance({LEVEL[level]}, {bill}));")
    print("\n// tests/calc/FormatAmountTest.cpp, kChain:")
    for text in CHAIN_BILLS:
        bill = literal(text.replace(",", ".") + "L")
        results = ", ".join(f'"{result_text(level, bill)}"' for level in (1, 2, 3))
        print(f'    {{"{text}", {results}}},')
    print("\n// tests/calc/FormatAmountTest.cpp, WholeChainEdge.NegativeZeroBillGivesWholeAllowance:")
    print(f'    EXPECT_EQ("{result_text(1, Fraction(0))}", FormatAmount(RoundToCents(ComputeAllowance('
          "CareLevel::One, ParseAmount(\"-,\", ','))), ','));")
    print("\n// The one result each window-level check spells out as a smoke check:")
    for where, level, bill in SMOKE:
        print(f'{where}: "{result_text(level, literal(bill))}"')


if __name__ == "__main__":
    print("1E0500", hexlit(parse("1", "", 500)))
    print("1E4932", hexlit(parse("1", "", 4932)))
    print("30 digits 123456789012345678901234567890", hexlit(parse("123456789012345678901234567890", "", 0)))
    print("1, and 300 zeros", hexlit(parse("1", "0" * 300, 0)))
    print("same ,10 fraction", hexlit(parse("12345678901234567890", "1234567890", 0)))
    for level, bill in [(1, 100), (2, 100), (3, 1000), (1, "450.005"), (1, 10**17), (2, -2 * 10**17)]:
        bill = rnd(Fraction(bill))
        x = allowance(level, bill)
        k, r = cents(x)
        print(f"level {level} bill {float(bill)}: allowance {hexlit(x)} cents {k} rounded {hexlit(r)}")
    top = rnd(Fraction(2**63, 100))
    print("nearest 2^63/100", hexlit(top), "x100 ->", rnd(top * 100) - 2**63)
    print_tables()
