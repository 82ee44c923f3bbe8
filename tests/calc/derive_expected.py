#!/usr/bin/env python3
"""Derives the bit-exact expected amounts that the calc tests spell as
hex-float literals, by exact rational arithmetic: every step of a rule is
computed exactly and then rounded to the 80-bit format (64-bit mantissa,
to nearest, ties to even), just as the x87 unit does it.

Run:  python3 derive_expected.py   (prints one line per expected value)
"""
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


TARIFF = {1: (450, 235), 2: (1100, 440), 3: (1550, 700)}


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
