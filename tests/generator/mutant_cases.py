"""Catalogue inputs that once made the generator fail other than cleanly, replayed by
test_mutations.py: each is the fixed order, one subsystem file, and whether it is accepted."""

CASES = []
