#!/usr/bin/env python3
"""Derives the bit-exact expected amounts that the calc tests spell as
Amount::fromBinary(significand, exponent), by exact rational arithmetic:
every step of a rule is computed exactly and then rounded to the 80-bit
format (64-bit significand, to nearest, ties to even), as calc::Amount and
the x87 unit do it.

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
    """x as the tests spell an exact amount: Amount::fromBinary(0x..., e)."""
    x = Fraction(x)
    if x == 0:
        return "Amount(0)"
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
    return f"{sign}Amount::fromBinary(0x{m:016X}, {e})"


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
    rows = re.findall(r"\{Amount\((\d+)\), Amount\((\d+)\)\},\s*// level (\d)", source.read_text(encoding="utf-8"))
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
    """The value of an amount as the tests spell it: Amount(450), -Amount(100),
    Nearest("450.005") (the nearest 80-bit number to the decimal)."""
    spelled = re.fullmatch(r'(-?)(?:Amount\((-?\d+)\)|Nearest\("([^"]+)"\))', text)
    if not spelled:
        raise SystemExit(f"not an amount spelling: {text}")
    sign, whole, decimal_text = spelled.groups()
    value = rnd(Fraction(whole) if whole is not None else Fraction(decimal_text))
    return -value if sign else value


def cents_literal(k):
    """k cents as the test tables spell them: whole euros as Amount(n), other
    amounts as Nearest("..."), whose nearest 80-bit number is the rounded
    result, or by their fields where they are large."""
    if abs(k) >= 10**15:
        return hexlit(rnd(Fraction(k, 100)))
    whole, rest = divmod(abs(k), 100)
    sign = "-" if k < 0 else ""
    if rest == 0:
        return f"{sign}Amount({whole})"
    fraction = f"{rest:02d}".rstrip("0")
    return "Nearest(\"" + f"{sign}{whole}.{fraction}" + "\")"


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
    ("NoBillLevel1", 1, 'Amount(0)'), ("NoBillLevel2", 2, 'Amount(0)'), ("NoBillLevel3", 3, 'Amount(0)'),
    ("Bill100Level1", 1, 'Amount(100)'), ("Bill100Level2", 2, 'Amount(100)'), ("Bill100Level3", 3, 'Amount(100)'),
    ("BillAtBenefitLevel1", 1, 'Amount(450)'), ("Bill450Level2", 2, 'Amount(450)'), ("Bill450Level3", 3, 'Amount(450)'),
    ("Bill1000Level1", 1, 'Amount(1000)'), ("Bill1000Level2", 2, 'Amount(1000)'), ("Bill1000Level3", 3, 'Amount(1000)'),
    ("Bill1100Level1", 1, 'Amount(1100)'), ("BillAtBenefitLevel2", 2, 'Amount(1100)'), ("Bill1100Level3", 3, 'Amount(1100)'),
    ("Bill1550Level1", 1, 'Amount(1550)'), ("Bill1550Level2", 2, 'Amount(1550)'), ("BillAtBenefitLevel3", 3, 'Amount(1550)'),
    ("NegativeBillLevel1", 1, '-Amount(100)'), ("NegativeBillLevel2", 2, '-Amount(100)'),
    ("NegativeBillLevel3", 3, '-Amount(100)'),
    ("HalfCentTiesDown", 1, 'Nearest("281.25")', "88.125 exactly: the half cent goes to the even cent."),
    ("HalfCentTiesUp", 1, 'Nearest("393.75")', "29.375 exactly: the half cent goes to the even cent, here upwards."),
    ("TinyNegativeGivesPositiveZero", 1, 'Nearest("450.005")',
     "About -0.0026: rounds to zero cents, which must come back positive."),
    ("OneCentBelowZero", 1, 'Nearest("450.01")'),
    ("HugeBillStillFits", 1, 'Nearest("1e17")', None),
    ("HugeNegativeBillStillFits", 2, 'Nearest("-2e17")'),
]

# tests/calc/AllowanceTest.cpp, ComputeAllowance.RoundsEachStepInTheRulesOrder.
UNROUNDED = [(1, 'Amount(100)'), (3, 'Amount(1000)'), (1, 'Nearest("450.005")'), (1, 'Nearest("1e17")')]

# tests/calc/FormatAmountTest.cpp, kChain: bill texts, results of levels 1 to 3.
CHAIN_BILLS = ["0", "100", "450", "1000", "281,25", "-9E16"]

# The smoke values: where they stand, level, bill.
SMOKE = [
    ("tests/ui/CalculatorTest.cpp, Bills/CalculatorChain Level3Bill100", 3, 'Amount(100)'),
    ("tests/ui/AccessibilityTest.cpp, PressActionsRunTheClickHandlers", 1, 'Amount(0)'),
    ("tests/e2e/atspi_check.py", 1, 'Amount(0)'),
    ("bench/ClickBench.cpp", 1, 'Nearest("1234.56")'),
]


def print_tables():
    print("\n// tests/calc/AllowanceTest.cpp, TariffTable.HoldsTheThreeLevels:")
    for level in (1, 2, 3):
        for field, value in zip(("BenefitMaximum", "AllowanceMaximum"), TARIFF[level]):
            print(f"    EXPECT_AMOUNT_IDENTICAL(Amount({int(value)}), TariffOf({LEVEL[level]}).{field});")
    print("\n// tests/calc/AllowanceTest.cpp, kRoundedAllowances:")
    for name, level, bill, *comment in ROUNDED_ALLOWANCES:
        if comment and comment[0]:
            print(f"    // {comment[0]}")
        k, _ = cents(allowance(level, literal(bill)))
        if name == "HugeBillStillFits":
            print("    // Values of derive_expected.py: "
                  f"{cents(allowance(1, rnd(Fraction(10**17))))[0]} cents, and")
            print(f"    // {cents(allowance(2, rnd(Fraction(-2 * 10**17))))[0]} cents, "
                  "both inside the signed 64-bit range.")
        print(f'    {{"{name}", {LEVEL[level]}, {bill}, {cents_literal(k)}}},')
    print("\n// tests/calc/AllowanceTest.cpp, ComputeAllowance.RoundsEachStepInTheRulesOrder:")
    for level, bill in UNROUNDED:
        print(f"    EXPECT_AMOUNT_IDENTICAL({hexlit(allowance(level, literal(bill)))}, "
              f"ComputeAllowance({LEVEL[level]}, {bill}));")
    print("\n// tests/calc/FormatAmountTest.cpp, kChain:")
    for text in CHAIN_BILLS:
        bill = literal('Nearest("' + text.replace(",", ".") + '")')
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
