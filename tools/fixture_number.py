"""The one way the fixture scripts write a computed number: 17 significant digits, the
precision of a double, always in the same form, so that running a script again on the
same machine rewrites every file byte for byte."""


def number(value):
    return "%.16e" % float(value)
